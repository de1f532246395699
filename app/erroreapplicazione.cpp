/*
 * Turns an exception's message into text with a final full stop, and shows a text in a blocking
 * error box titled with the program file's name.
 */
#include "app/erroreapplicazione.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

#include "plot/errori.h"

QString TitoloApplicazione() {
  return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

QString MessaggioEccezione(const std::exception& errore) {
  // fromStdString reads what() as UTF-8, so messages must be thrown in it.
  return QString::fromStdString(ConPuntoFinale(errore.what()));
}

void MostraEccezioneStandard(QWidget* genitore, const QString& messaggio) {
  QMessageBox box(QMessageBox::Critical, TitoloApplicazione(), messaggio, QMessageBox::Ok,
                  genitore);
  box.setTextFormat(Qt::PlainText);  // the message may quote what the user typed
  box.exec();
}
