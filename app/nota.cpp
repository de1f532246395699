// The note that tells the user when a box shows something that "&Disegna"
// would not use: the function text differs from the text of the latest check,
// or a coordinate field from the text last entered with "I&nserisci   X , Y"
// (before any entry, from the text it had at start, which stands for the
// start values). It names the boxes, and each such box says it to assistive
// technology in its description. Under it, why the last view step was not
// taken. It never touches the verdict box and changes nothing that a button
// does.
#include "app/stato.h"
#include "plot/testinumerici.h"

namespace {

// "A", "A e B", "A, B e C".
QString Elenco(const QStringList& nomi) {
  if (nomi.size() < 2) return nomi.join(QString());
  return nomi.mid(0, nomi.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" e ") + nomi.back();
}

// What the note says when these boxes differ: the function box, and the
// names of the fields in order. Empty when nothing differs. Before the first
// check there is no previous function to speak of.
QString Testo(bool funzione, bool controllata, const QStringList& campi) {
  QStringList paragrafi;
  if (funzione) {
    paragrafi << (controllata ? QStringLiteral("F(x) non ancora inserita: «Disegna» usa la precedente. Premere "
                                               "Invio nella casella gialla o «Inserisci F(x)».")
                              : QStringLiteral("F(x) non ancora inserita: premere Invio nella casella gialla o "
                                               "«Inserisci F(x)»."));
  }
  if (!campi.isEmpty()) {
    paragrafi << Elenco(campi) +
                     (campi.size() == 1 ? QStringLiteral(" non ancora inserito")
                                        : QStringLiteral(" non ancora inseriti")) +
                     QStringLiteral(": «Disegna» usa i valori precedenti. Premere Invio in un "
                                    "campo o «Inserisci X , Y».");
  }
  return paragrafi.join(u'\n');
}

QString TestoSuggerimento(Suggerimento suggerimento) {
  switch (suggerimento) {
    case Suggerimento::Nessuno:
      return {};
    case Suggerimento::Ingrandimento:
      return QStringLiteral("Ingrandimento massimo: più vicino le etichette non distinguerebbero più i valori.");
    case Suggerimento::Riduzione:
      return QStringLiteral("Riduzione massima: una vista più ampia uscirebbe dai limiti di calcolo.");
    case Suggerimento::VistaSenzaAmpiezza:
      return QStringLiteral("Vista senza ampiezza in x: inserire Asse X max e Asse X min diversi.");
    case Suggerimento::AdattaYSenzaValori:
      return QStringLiteral("Adatta Y: nessun valore da adattare, la curva non ha valori nella vista o supera i "
                            "limiti di calcolo.");
  }
  return {};
}

}  // namespace

Nota NotaDelloStato(const StatoFinestra& stato, const TestiCampi& nomiCampi) {
  Nota nota;
  // Before the first check the engine's function has no prepared text at all.
  const bool controllata = !stato.funzione.preparata().empty();
  const bool funzione = !stato.funzioneInUso();
  nota.descrizioneFunzione = !funzione    ? QString()
                             : controllata ? QStringLiteral("Non ancora inserita: «Disegna» usa la F(x) precedente")
                                           : QStringLiteral("Non ancora inserita");
  QStringList campi;
  for (std::size_t i = 0; i < NumeroCampi; ++i) {
    const bool diverso = !stato.campoInUso(i);
    if (diverso) campi << nomiCampi[i];
    nota.descrizioniCampi[i] =
        diverso ? QStringLiteral("Non ancora inserito: «Disegna» usa il valore precedente") : QString();
  }
  QStringList nonInseriti = campi;
  if (funzione) nonInseriti.prepend(QStringLiteral("F(x)"));
  nota.testo = stato.primaInserire ? QStringLiteral("Prima inserire ") + Elenco(nonInseriti) +
                                         QStringLiteral(": ingrandire, spostare e tornare alle viste usano i "
                                                        "valori inseriti. Premere Invio nella casella.")
                                   : Testo(funzione, controllata, campi);
  // A view explored away from y = 0 says where its middle row stands: the
  // fields tell the half-range and the shift, not the centre.
  if (CentroY(stato.finestra) != 0) {
    nota.testo += (nota.testo.isEmpty() ? QString() : QStringLiteral("\n")) + QStringLiteral("Centro Y: ") +
                  TestoPiuBreve(CentroY(stato.finestra), stato.separatore);
  }
  const QString suggerimento = TestoSuggerimento(stato.suggerimento);
  if (!suggerimento.isEmpty()) {
    nota.testo += (nota.testo.isEmpty() ? QString() : QStringLiteral("\n")) + suggerimento;
  }
  return nota;
}
