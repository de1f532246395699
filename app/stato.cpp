#include "stato.h"

#include "testinumerici.h"

QString DescrizioneGrafico(const StatoFinestra& stato) {
  if (stato.ultimoDisegno == Disegno::Nessuno) return QStringLiteral("Nessun grafico disegnato");
  const FinestraGrafico& w = stato.finestra;
  const auto numero = [&stato](double valore) { return FloatToStr(valore, stato.separatore); };
  QString descrizione;
  if (stato.ultimoDisegno == Disegno::Piano) {
    descrizione = QStringLiteral("Piano cartesiano senza curva");
  } else if (stato.funzione.testo().empty()) {
    descrizione = QStringLiteral("Nessuna funzione inserita");
  } else {
    descrizione = QStringLiteral("Funzione ") + QString::fromStdString(stato.funzione.testo());
  }
  descrizione += QStringLiteral("; x da ") + numero(w.AsseXmin) + QStringLiteral(" a ") + numero(w.AsseXmax) +
                 QStringLiteral("; y da ") + numero(w.AsseYmin) + QStringLiteral(" a ") + numero(w.AsseYmax) +
                 QStringLiteral(", spostamento ") + numero(w.SpostamentoY) + QStringLiteral("; ");
  descrizione += stato.erroreUltimoDisegno ? QStringLiteral("disegno interrotto: ") + *stato.erroreUltimoDisegno
                                           : QStringLiteral("disegno completo");
  return descrizione;
}
