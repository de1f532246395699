// Program start: the application object, the one window, the message loop.
#include <QApplication>
#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include "mainwindow.h"
#include "superficie.h"

namespace {

// Test hook, not a user feature: when FUNZIONI_DUMP_SURFACE names a PNG file,
// the surface's picture is written there after every drawing button's work,
// so that a test driving the real program by keyboard can compare it with the
// picture of the command-line tool. The file is replaced in one step, so a
// reader never sees half of it.
void ImpostaCopiaSuperficie(TfrmFunzioni& finestra) {
  const QByteArray percorso = qgetenv("FUNZIONI_DUMP_SURFACE");
  if (percorso.isEmpty()) return;
  finestra.DopoDisegno = [&finestra, file = QString::fromLocal8Bit(percorso)] {
    QSaveFile destinazione(file);
    if (destinazione.open(QIODevice::WriteOnly) &&
        finestra.pntPianoCartesiano->tela().immagine().save(&destinazione, "PNG")) {
      destinazione.commit();
    }
  };
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication applicazione(argc, argv);
  TfrmFunzioni finestra;  // stored maximised; FormCreate has run
  frmFunzioni = &finestra;
  ImpostaCopiaSuperficie(finestra);
  finestra.show();
  applicazione.exec();
  // Closing the window ends the loop; the program then ends with exit code 0.
  return 0;
}
