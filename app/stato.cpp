/*
 * Puts what the window shows into one line of Italian text: the subject first, then the ranges and
 * shift of the plot window, last the outcome of the drawing.
 */
#include "app/stato.h"

#include "app/lettura.h"
#include "plot/testinumerici.h"

QString DescrizioneGrafico(const StatoFinestra& stato) {
  const Richiesta& mostrata = stato.mostrata;
  // Leaves before any number is written: with nothing drawn there is no view to describe.
  if (mostrata.contenuto == Contenuto::Nessuno) return QStringLiteral("Nessun grafico disegnato");
  const FinestraGrafico& w = mostrata.finestra;
  const auto numero = [&stato](double valore) { return FloatToStr(valore, stato.separatore); };
  QString descrizione;
  // Tested before the text, so a frame without a curve is named as such even when its request
  // holds a function.
  if (mostrata.contenuto == Contenuto::Piano) {
    descrizione = QStringLiteral("Piano cartesiano senza curva");
  } else if (mostrata.funzione.testo().empty()) {
    descrizione = QStringLiteral("Nessuna funzione inserita");
  } else {
    descrizione = QStringLiteral("Funzione ") + QString::fromStdString(mostrata.funzione.testo());
  }
  // No branch above ends with punctuation, so the joining semicolon starts here.
  descrizione += QStringLiteral("; x da ") + numero(w.AsseXmin) + QStringLiteral(" a ") + numero(w.AsseXmax) +
                 QStringLiteral("; y da ") + numero(w.AsseYmin) + QStringLiteral(" a ") + numero(w.AsseYmax) +
                 QStringLiteral(", spostamento ") + numero(w.SpostamentoY) + QStringLiteral("; ");
  descrizione += stato.guasto.empty() ? QStringLiteral("disegno completo")
                                      : QStringLiteral("disegno interrotto: ") + GuastoItaliano(stato.guasto);
  return descrizione;
}
