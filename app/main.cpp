// Program start: the application object, the one window, the message loop.
#include <QApplication>
#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <optional>
#include <string_view>
#include <utility>

#include "app/esporta.h"
#include "app/finestra.h"
#include "app/traduzioni.h"
#include "generato/versione.h"

namespace {

constexpr const char* Aiuto =
    "Usage: funzioni [--help | --version] [--surface-png FILE]\n"
    "Opens the window of Grafici di funzioni: type a function of x as text, check\n"
    "it, enter the range of x and y and draw its graph. The window's interface is\n"
    "Italian. funzioni-cli does the same without a display.\n"
    "\n"
    "Options:\n"
    "  --help              print this help and exit\n"
    "  --version           print the name and version and exit\n"
    "  --surface-png FILE  after every drawing, write the surface's picture to FILE\n"
    "                      as PNG, the file replaced whole each time\n"
    "\n"
    "Any other argument is left to Qt (for instance -platform).\n";

constexpr std::string_view OpzioneSuperficie = "--surface-png";

// --help and --version are answered before the application object exists,
// so they work without a display; so is an option without its value. The
// exit code when the program ends here.
std::optional<int> RispondiOpzione(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argomento = argv[i];
    if (argomento == "--help") {
      std::fputs(Aiuto, stdout);
      return 0;
    }
    if (argomento == "--version") {
      std::printf("funzioni (Grafici di funzioni) %s\n%s", VersioneProgramma, AvvisoLicenza);
      return 0;
    }
    if (argomento == OpzioneSuperficie && i + 1 == argc) {
      std::fputs("funzioni: --surface-png needs a FILE (see funzioni --help)\n", stderr);
      return 2;
    }
  }
  return std::nullopt;
}

// The FILE of --surface-png, if it is given.
std::optional<QString> FileSuperficie(int argc, char* argv[]) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (argv[i] == OpzioneSuperficie) return QString::fromLocal8Bit(argv[i + 1]);
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (const std::optional<int> codice = RispondiOpzione(argc, argv)) return *codice;
  const std::optional<QString> fileSuperficie = FileSuperficie(argc, argv);
  QApplication applicazione(argc, argv);
  // The window is Italian: so are the toolkit's own dialogs, whatever the
  // locale, which still gives the numbers their decimal separator.
  CaricaTraduzioniQt(applicazione);
  SenzaImpostazioni();
  // Desktops match the window with its desktop entry, and so with its icon.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(IdDesktop));
  Collaboratori collaboratori;
  if (fileSuperficie) collaboratori.DopoDisegno = ScriviSuperficie(*fileSuperficie);
  TfrmFunzioni finestra(std::move(collaboratori));  // stored maximised; FormCreate has run
  finestra.show();
  // Closing the window and "&Esci" both end the loop with code 0.
  return applicazione.exec();
}
