#include "app/avviso.h"

#include <QLabel>
#include <QLineEdit>
#include <QStringList>

namespace {

// "A", "A e B", "A, B e C".
QString Elenco(const QStringList& nomi) {
  if (nomi.size() < 2) return nomi.join(QString());
  return nomi.mid(0, nomi.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" e ") +
         nomi.back();
}

// Sets a box's description only when it changes: assistive technology is told
// of every change.
void Descrivi(QLineEdit* casella, const QString& descrizione) {
  if (casella->accessibleDescription() != descrizione)
    casella->setAccessibleDescription(descrizione);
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

}  // namespace

AvvisoModifiche::AvvisoModifiche(QLabel* nota, QLineEdit* funzione,
                                 const std::array<QLineEdit*, 4>& campi)
    : nota_(nota), funzione_(funzione), campi_(campi) {
  for (std::size_t i = 0; i < campi_.size(); ++i) inseriti_[i] = campi_[i]->text();
  nota_->hide();
}

void AvvisoModifiche::CampiInseriti(const std::array<QString, 4>& testi, int quanti) {
  for (int i = 0; i < quanti; ++i) inseriti_[std::size_t(i)] = testi[std::size_t(i)];
}

QStringList AvvisoModifiche::NonInseriti() const {
  QStringList nomi;
  if (funzione_->text() != funzioneControllata_) nomi << QStringLiteral("F(x)");
  for (std::size_t i = 0; i < campi_.size(); ++i) {
    if (campi_[i]->text() != inseriti_[i]) nomi << campi_[i]->accessibleName();
  }
  return nomi;
}

void AvvisoModifiche::PrimaInserire() {
  primaInserire_ = true;
  Mostra();
}

void AvvisoModifiche::Suggerisci(const QString& suggerimento) {
  if (suggerimento == suggerimento_) return;
  suggerimento_ = suggerimento;
  Mostra();
}

void AvvisoModifiche::Aggiorna(const QString& funzioneControllata, bool controllata) {
  funzioneControllata_ = funzioneControllata;
  controllata_ = controllata;
  Mostra();
}

void AvvisoModifiche::Mostra() {
  const bool funzione = funzione_->text() != funzioneControllata_;
  Descrivi(funzione_, !funzione      ? QString()
                      : controllata_ ? QStringLiteral("Non ancora inserita: «Disegna» usa la F(x) precedente")
                                     : QStringLiteral("Non ancora inserita"));
  QStringList campi;
  for (std::size_t i = 0; i < campi_.size(); ++i) {
    const bool diverso = campi_[i]->text() != inseriti_[i];
    if (diverso) campi << campi_[i]->accessibleName();
    Descrivi(campi_[i], diverso ? QStringLiteral("Non ancora inserito: «Disegna» usa il valore "
                                                 "precedente")
                                : QString());
  }

  // Once the boxes are in use, the steps act again and the request goes.
  const QStringList nonInseriti = NonInseriti();
  if (nonInseriti.isEmpty()) primaInserire_ = false;
  QString testo = primaInserire_ ? QStringLiteral("Prima inserire ") + Elenco(nonInseriti) +
                                       QStringLiteral(": ingrandire, spostare e tornare alle viste usano i "
                                                      "valori inseriti. Premere Invio nella casella.")
                                 : Testo(funzione, controllata_, campi);
  if (!suggerimento_.isEmpty()) testo += (testo.isEmpty() ? QString() : QStringLiteral("\n")) + suggerimento_;
  if (testo == nota_->text()) return;
  nota_->setText(testo);
  if (testo.isEmpty()) {
    nota_->hide();
    return;
  }
  // As tall as its lines at its fixed width, in the free space beside the
  // surface: nothing else moves.
  nota_->resize(nota_->width(), nota_->heightForWidth(nota_->width()));
  nota_->show();
}
