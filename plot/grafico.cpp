#include "grafico.h"

#include <array>
#include <cstdint>
#include <exception>

#include "FCALCD.h"
#include "testinumerici.h"

namespace {

// The entry converts the fields in this order and stops at the first that
// fails, so the first that fails on its own is the one at fault. Nessuno when
// every field converts: then the frame, not a field, raised the fault.
CampoErrato PrimoCampoErrato(const CampiXY& campi, QChar separatore) {
  const std::array<std::pair<const QString*, CampoErrato>, 4> ordine{{
      {&campi.xmax, CampoErrato::Xmax},
      {&campi.xmin, CampoErrato::Xmin},
      {&campi.y, CampoErrato::Y},
      {&campi.spostamento, CampoErrato::Spostamento},
  }};
  for (const auto& [testo, campo] : ordine) {
    try {
      StrToFloat(*testo, separatore);
    } catch (const std::exception&) {
      return campo;
    }
  }
  return CampoErrato::Nessuno;
}

}  // namespace

EsitoGrafico DisegnaGrafico(PianoCartesiano& piano, std::string_view funzione, const CampiXY* campi) {
  const FCALCD::Funzione controllata(funzione);
  EsitoGrafico esito;
  if (campi != nullptr) {
    try {
      piano.InserisciXY(campi->xmax, campi->xmin, campi->y, campi->spostamento);
    } catch (const std::exception& e) {
      esito.messaggio = e.what();
      esito.campo = PrimoCampoErrato(*campi, piano.separatore());
      return esito;
    }
  }
  try {
    piano.Disegna(controllata);
  } catch (const std::exception& e) {
    esito.messaggio = e.what();
  }
  return esito;
}
