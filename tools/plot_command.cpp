// funzioni-cli plot TEXT --xmax A --xmin B --y C [--shift D] -o FILE.png
//
// Draws what the window's "Disegna" draws for the function TEXT and the four
// coordinate fields, on a surface of the stock size, and saves it as a PNG.
// The same frame and curve code as the window, on the same canvas; no
// display is needed. The field values are texts read as the window reads
// them, with "." as the decimal separator.
#include <array>
#include <cstdint>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>

#include "FCALCD.h"
#include "canvas.h"
#include "colori.h"
#include "errori.h"
#include "geometria.h"
#include "piano.h"

int EseguiPlot(int argc, char** argv);

namespace {

constexpr const char* Uso =
    "usage: funzioni-cli plot TEXT --xmax A --xmin B --y C [--shift D] -o FILE.png";

int ErroreUso(const std::string& motivo) {
  std::cerr << "funzioni-cli plot: " << motivo << "; " << Uso << '\n';
  return 2;
}

struct Argomenti {
  std::string testo;
  std::optional<std::string> xmax, xmin, y, spostamento, file;
};

// Every option takes the next argument as its value, whatever it looks like,
// so "--xmin -2" is a value of -2; "--xmin=-2" works too. TEXT is always the
// first argument, so a function such as "-X" needs no quoting trick.
std::optional<std::string> LeggiArgomenti(int argc, char** argv, Argomenti& a) {
  if (argc < 2) return "missing TEXT";
  a.testo = argv[1];
  const std::array<std::pair<std::string_view, std::optional<std::string>*>, 5> opzioni{{
      {"--xmax", &a.xmax},
      {"--xmin", &a.xmin},
      {"--y", &a.y},
      {"--shift", &a.spostamento},
      {"-o", &a.file},
  }};
  for (int k = 2; k < argc; ++k) {
    std::string_view argomento = argv[k];
    std::optional<std::string_view> valore;
    if (const auto uguale = argomento.find('='); argomento.starts_with("--") && uguale != argomento.npos) {
      valore = argomento.substr(uguale + 1);
      argomento = argomento.substr(0, uguale);
    }
    std::optional<std::string>* destinazione = nullptr;
    for (const auto& [nome, campo] : opzioni) {
      if (argomento == nome) destinazione = campo;
    }
    if (destinazione == nullptr) return "unknown argument '" + std::string(argv[k]) + "'";
    if (destinazione->has_value()) return std::string(argomento) + " given twice";
    if (!valore) {
      if (k + 1 == argc) return "missing value after " + std::string(argomento);
      valore = argv[++k];
    }
    *destinazione = std::string(*valore);
  }
  if (!a.xmax) return "missing --xmax";
  if (!a.xmin) return "missing --xmin";
  if (!a.y) return "missing --y";
  if (!a.file) return "missing -o FILE.png";
  return std::nullopt;
}

QtMessageHandler gestorePrecedente = nullptr;

// Drawing offscreen needs no runtime directory: Qt's complaint that none is
// set would only clutter the stderr that scripts read for errors.
void FiltraMessaggi(QtMsgType tipo, const QMessageLogContext& contesto, const QString& messaggio) {
  if (messaggio.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
  if (gestorePrecedente != nullptr) gestorePrecedente(tipo, contesto, messaggio);
}

}  // namespace

int EseguiPlot(int argc, char** argv) {
  Argomenti a;
  if (const auto errore = LeggiArgomenti(argc, argv, a)) return ErroreUso(*errore);

  std::unique_ptr<QGuiApplication> applicazione;
  if (QCoreApplication::instance() == nullptr) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    gestorePrecedente = qInstallMessageHandler(FiltraMessaggi);
    static int argcQt = 1;
    static char nome[] = "funzioni-cli";
    static char* argvQt[] = {nome, nullptr};
    applicazione = std::make_unique<QGuiApplication>(argcQt, argvQt);
  }

  std::uint8_t errata = 0;
  FCALCD::ControllaFunzione(a.testo, errata);
  // The window plots a rejected text all the same; so does this command.
  if (errata == 1) std::cerr << "F(x) errata\n";

  Tela tela(QSize(LarghezzaSuperficie, AltezzaSuperficie), clBtnFace);
  PianoCartesiano piano(tela, CalcolaGeometria(LarghezzaSuperficie, AltezzaSuperficie), u'.');
  int esito = 0;
  try {
    piano.InserisciXY(QString::fromLocal8Bit(*a.xmax), QString::fromLocal8Bit(*a.xmin),
                      QString::fromLocal8Bit(*a.y),
                      QString::fromLocal8Bit(a.spostamento.value_or("0")));
    piano.Disegna();
  } catch (const std::exception& e) {
    // As the window's error box words it; the picture drawn so far is kept.
    std::cerr << ConPuntoFinale(e.what()) << '\n';
    esito = 1;
  }

  if (!tela.immagine().save(QString::fromLocal8Bit(*a.file), "PNG")) {
    std::cerr << "funzioni-cli plot: cannot write " << *a.file << '\n';
    return 1;
  }
  return esito;
}
