#include "vista.h"

#include "campionatore.h"
#include "guasti.h"

using FCALCD::Memorizza;

double XDellaColonna(const FinestraGrafico& finestra, std::int64_t colonna, std::int32_t larghezza) {
  const long double ampiezza = static_cast<long double>(finestra.AsseXmax) - finestra.AsseXmin;
  return Memorizza(finestra.AsseXmin + static_cast<long double>(colonna) * ampiezza / larghezza);
}

FinestraGrafico Ingrandita(const FinestraGrafico& finestra, std::int64_t colonna, std::int32_t larghezza,
                           bool avvicina) {
  const long double xc = XDellaColonna(finestra, colonna, larghezza);
  const auto scala = [avvicina](long double distanza) {
    return avvicina ? distanza / FattoreIngrandimento : distanza * FattoreIngrandimento;
  };
  FinestraGrafico nuova = finestra;
  nuova.AsseXmax = Memorizza(xc + scala(finestra.AsseXmax - xc));
  nuova.AsseXmin = Memorizza(xc - scala(xc - finestra.AsseXmin));
  nuova.AsseYmax = Memorizza(scala(finestra.AsseYmax));
  nuova.AsseYmin = -nuova.AsseYmax;
  return nuova;
}

FinestraGrafico Trascinata(const FinestraGrafico& allaPressione, const GeometriaTela& geometria,
                           std::int64_t colonne, std::int64_t righe) {
  const Campionatore scale(allaPressione, geometria);
  const long double spostamentoX = static_cast<long double>(colonne) * scale.incrementoX();
  FinestraGrafico nuova = allaPressione;
  nuova.AsseXmax = Memorizza(allaPressione.AsseXmax - spostamentoX);
  nuova.AsseXmin = Memorizza(allaPressione.AsseXmin - spostamentoX);
  nuova.SpostamentoY =
      Memorizza((static_cast<long double>(scale.spostamentoPixel()) + righe) * scale.scalaY());
  return nuova;
}
