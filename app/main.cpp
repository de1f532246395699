// Program start: the application object, the one window, the message loop.
#include <QApplication>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QString>

#include <cstdio>
#include <functional>
#include <string_view>
#include <utility>

#include "app/esporta.h"
#include "app/finestra.h"
#include "app/traduzioni.h"
#include "generato/versione.h"

namespace {

constexpr const char* Aiuto =
    "Usage: funzioni [--help | --version]\n"
    "Opens the window of Grafici di funzioni: type a function of x as text, check\n"
    "it, enter the range of x and y and draw its graph. The window's interface is\n"
    "Italian. funzioni-cli does the same without a display.\n"
    "\n"
    "Options:\n"
    "  --help     print this help and exit\n"
    "  --version  print the name and version and exit\n"
    "\n"
    "Any other argument is left to Qt (for instance -platform).\n";

// --help and --version are answered before the application object exists,
// so they work without a display.
bool RispondiOpzione(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argomento = argv[i];
    if (argomento == "--help") {
      std::fputs(Aiuto, stdout);
      return true;
    }
    if (argomento == "--version") {
      std::printf("funzioni (Grafici di funzioni) %s\n%s", VersioneProgramma, AvvisoLicenza);
      return true;
    }
  }
  return false;
}

// Test hook, not a user feature: when FUNZIONI_DUMP_SURFACE names a PNG file,
// the surface's picture is written there after every drawing button's work,
// so that a test driving the real program by keyboard can compare it with the
// picture of the command-line tool. The file is replaced in one step, so a
// reader never sees half of it.
std::function<void(const QImage&)> CopiaSuperficie() {
  const QByteArray percorso = qgetenv("FUNZIONI_DUMP_SURFACE");
  if (percorso.isEmpty()) return {};
  return [file = QString::fromLocal8Bit(percorso)](const QImage& immagine) {
    QSaveFile destinazione(file);
    if (destinazione.open(QIODevice::WriteOnly) && immagine.save(&destinazione, "PNG")) {
      destinazione.commit();
    }
  };
}

}  // namespace

int main(int argc, char* argv[]) {
  if (RispondiOpzione(argc, argv)) return 0;
  QApplication applicazione(argc, argv);
  // The window is Italian: so are the toolkit's own dialogs, whatever the
  // locale, which still gives the numbers their decimal separator.
  CaricaTraduzioniQt(applicazione);
  SenzaImpostazioni();
  // Desktops match the window with its desktop entry, and so with its icon.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(IdDesktop));
  Collaboratori collaboratori;
  collaboratori.DopoDisegno = CopiaSuperficie();
  TfrmFunzioni finestra(std::move(collaboratori));  // stored maximised; FormCreate has run
  finestra.show();
  // Closing the window and "&Esci" both end the loop with code 0.
  return applicazione.exec();
}
