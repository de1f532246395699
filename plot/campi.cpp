/*
 * Converts the typed fields one by one into a copy of the caller's plot window, stopping at the
 * first conversion that throws.
 */
#include "plot/campi.h"

#include <array>
#include <exception>

#include "plot/testinumerici.h"

Inserimento InserisciCampi(const CampiXY& campi, QChar separatore, FinestraGrafico finestra) {
  Inserimento esito{finestra, CampoErrato::Nessuno, {}};
  FinestraGrafico& f = esito.finestra;
  // Must follow CampoErrato's declared order, since inseriti() subtracts one from the enum value:
  // a fault at Y, value 3, means 2 fields taken.
  const std::array<CampoErrato, 4> ordine{CampoErrato::Xmax, CampoErrato::Xmin, CampoErrato::Y,
                                          CampoErrato::Spostamento};
  for (const CampoErrato campo : ordine) {
    try {
      switch (campo) {
        case CampoErrato::Xmax:
          f.AsseXmax = StrToFloat(campi.xmax, separatore);
          break;
        case CampoErrato::Xmin:
          f.AsseXmin = StrToFloat(campi.xmin, separatore);
          break;
        case CampoErrato::Y:
          f.AsseYmax = StrToFloat(campi.y, separatore);
          // Reached only once the conversion above has succeeded, so both y ends change together
          // or neither does.
          f.AsseYmin = -f.AsseYmax;
          break;
        case CampoErrato::Spostamento:
          f.SpostamentoY = StrToFloat(campi.spostamento, separatore);
          break;
        case CampoErrato::Nessuno:
          break;
      }
    } catch (const std::exception& errore) {
      esito.campo = campo;
      esito.messaggio = errore.what();
      return esito;
    }
  }
  return esito;
}
