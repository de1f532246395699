#include "engine/FCALCD.h"
#include "plot/campionatore.h"
#include "plot/colori.h"
#include "plot/piano.h"
#include "plot/tela.h"

void PianoCartesiano::Disegna(const FCALCD::Funzione& funzione) {
  DisegnaPiano();
  Campionatore campionatore(finestra_, geometria_);

  tela_.ImpostaPenna(clBlack);
  tela_.MoveTo(0, campionatore.rigaZero());
  // Consecutive samples are always joined, however far apart their rows; a
  // canvas that draws between pixels gets the rows unrounded, at the same
  // columns, from the same zero row.
  const bool reali = tela_.CoordinateReali();
  for (std::int64_t i = 0; i < campionatore.colonne(); ++i) {
    const Campione campione = campionatore.Prossimo(funzione);
    if (reali) {
      tela_.LineToReale(i, campione.rigaEsatta);
    } else {
      tela_.LineTo(i, campione.riga);
    }
  }

  LineaDiChiusura(campionatore);
}

// The closing line marks the curve's own zero: red when the curve is shifted.
void PianoCartesiano::LineaDiChiusura(const Campionatore& campionatore) {
  tela_.ImpostaPenna(clBlack);
  if (campionatore.spostamentoPixel() != 0) tela_.ImpostaPenna(clRed);
  tela_.MoveTo(0, campionatore.rigaZero());
  tela_.LineTo(geometria_.Larghezza, campionatore.rigaZero());
}
