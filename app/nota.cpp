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

// The note's text grows in one string, one paragraph to a line.
void NuovoParagrafo(QString& testo) {
  if (!testo.isEmpty()) testo += u'\n';
}

// "A", "A e B", "A, B e C".
void AggiungiElenco(QString& testo, const QStringList& nomi) {
  for (qsizetype i = 0; i < nomi.size(); ++i) {
    if (i > 0) testo += i + 1 < nomi.size() ? QLatin1String(", ") : QLatin1String(" e ");
    testo += nomi[i];
  }
}

// What the note says when these boxes differ: the function box, and the
// names of the fields in order. Nothing when nothing differs. Before the
// first check there is no previous function to speak of.
void AggiungiNonInseriti(QString& testo, bool funzione, bool controllata, const QStringList& campi) {
  if (funzione) {
    NuovoParagrafo(testo);
    testo += controllata ? QStringLiteral("F(x) non ancora inserita: «Disegna» usa la precedente. Premere "
                                          "Invio nella casella gialla o «Inserisci F(x)».")
                         : QStringLiteral("F(x) non ancora inserita: premere Invio nella casella gialla o "
                                          "«Inserisci F(x)».");
  }
  if (!campi.isEmpty()) {
    NuovoParagrafo(testo);
    AggiungiElenco(testo, campi);
    testo += campi.size() == 1 ? QStringLiteral(" non ancora inserito") : QStringLiteral(" non ancora inseriti");
    testo += QStringLiteral(": «Disegna» usa i valori precedenti. Premere Invio in un campo o «Inserisci X , Y».");
  }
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
    case Suggerimento::StudioSenzaCurva:
      return QStringLiteral("Esporta studio: nessuna curva disegnata. Premere «Disegna» e poi di nuovo Ctrl+E.");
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
  campi.reserve(qsizetype(NumeroCampi) + 1);
  for (std::size_t i = 0; i < NumeroCampi; ++i) {
    const bool diverso = !stato.campoInUso(i);
    if (diverso) campi << nomiCampi[i];
    nota.descrizioniCampi[i] =
        diverso ? QStringLiteral("Non ancora inserito: «Disegna» usa il valore precedente") : QString();
  }
  QString& testo = nota.testo;
  if (stato.primaInserire) {
    if (funzione) campi.prepend(QStringLiteral("F(x)"));
    testo += QStringLiteral("Prima inserire ");
    AggiungiElenco(testo, campi);
    testo += QStringLiteral(": ingrandire, spostare e tornare alle viste usano i valori inseriti. Premere "
                            "Invio nella casella.");
    nota.perche = testo;
  } else {
    AggiungiNonInseriti(testo, funzione, controllata, campi);
  }
  // A view explored away from y = 0 says where its middle row stands: the
  // fields tell the half-range and the shift, not the centre.
  if (CentroY(stato.finestra) != 0) {
    NuovoParagrafo(testo);
    testo += QStringLiteral("Centro Y: ");
    testo += TestoPiuBreve(CentroY(stato.finestra), stato.separatore);
  }
  if (const QString suggerimento = TestoSuggerimento(stato.suggerimento); !suggerimento.isEmpty()) {
    NuovoParagrafo(testo);
    testo += suggerimento;
    if (nota.perche.isEmpty()) nota.perche = suggerimento;
  }
  return nota;
}
