// What the window needs from outside itself: the boxes and dialogs that wait
// for a person, and the end of the program. Each comes in through the
// window's constructor; the defaults are the program's own, and tests put
// recorders and fixed answers in their place. A new dialog is one more member
// here with its default beside it.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QWidget>
#include <functional>

#include "app/erroreapplicazione.h"
#include "app/esporta.h"
#include "app/tabellavalori.h"

class QImage;
class QPrinter;
struct StatoFinestra;

struct Collaboratori {
  // The error box that shows why a button's work stopped: modal, error icon,
  // the message, one OK button. `finestra` is the box's parent.
  std::function<void(QWidget* finestra, const QString& messaggio)> MostraEccezione =
      MostraEccezioneStandard;

  // Where to save the picture; an empty text when the user cancels. The
  // dialog opens in the folder last chosen in it through these
  // collaborators: the folder is theirs, in memory only, not the process's.
  std::function<QString(QWidget* finestra)> ChiediFileImmagine = [cartella = QString()](QWidget* finestra) mutable {
    return ChiediFileConDialogo(finestra, cartella);
  };

  // Where "Esporta studio…" writes the sheet (.pdf or .tex); an empty text
  // when the user cancels. Its folder is its own, as the picture's is.
  std::function<QString(QWidget* finestra)> ChiediFileStudio = [cartella = QString()](QWidget* finestra) mutable {
    return ChiediFileStudioConDialogo(finestra, cartella);
  };

  // Where "Tabella dei valori" saves its CSV; an empty text when the user
  // cancels.
  std::function<QString(QWidget* dialogo)> ChiediFileCsv = DialogoTabella::ChiediFileCsvConDialogo;

  // Sets up the printer for "Stampa…"; false when the user cancels.
  std::function<bool(QPrinter& stampante, QWidget* finestra)> ChiediStampante = ChiediStampanteConDialogo;

  // How "&Esci" ends the program: the event loop ends at once with this code,
  // which main returns, without asking the window whether it may close.
  std::function<void(int codice)> Termina = [](int codice) { QCoreApplication::exit(codice); };

  // Told the surface's picture after every drawing button's work and every
  // view step, also after one that stopped on an error. Nobody by default.
  std::function<void(const QImage& immagine)> DopoDisegno;

  // Told the window's state after every button's work and every view step.
  // Nobody by default.
  std::function<void(const StatoFinestra& stato)> StatoAggiornato;

  // The density of the screen that `superficie` is on: device pixels per
  // layout pixel.
  std::function<double(const QWidget* superficie)> Densita = [](const QWidget* superficie) {
    return superficie->devicePixelRatioF();
  };
};
