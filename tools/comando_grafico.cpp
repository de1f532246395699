// Draws what the window's "Disegna" draws for the function TEXT and the four
// coordinate fields, on a surface of the stock size or at a scale of it, or
// as lines and text in SVG or PDF, and saves it. The same
// frame and curve code as the window, on the same canvas; no display is
// needed. The field values are texts read as the window reads them, with the
// locale's decimal separator, and with "." besides, so that a script works
// under any locale; the labels are written with the locale's separator.
#include "tools/comando_grafico.h"

#include <array>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageWriter>
#include <QString>

#include "plot/adatta.h"
#include "tools/valori_opzioni.h"
#include "tools/opzioni.h"
#include "plot/colori.h"
#include "tools/comune.h"
#include "plot/errori.h"
#include "plot/geometria.h"
#include "plot/campi.h"
#include "plot/testinumerici.h"
#include "plot/piano.h"
#include "plot/richiesta.h"
#include "plot/scrittura.h"

namespace {

constexpr std::string_view Sottocomando = "plot";

// The options in the order the window's fields are entered; the first four
// are those fields.
struct Argomenti {
  std::optional<std::string> xmax, xmin, y, spostamento, centro, file, scala, punti, tratti;
};

constexpr std::array<Opzione<Argomenti>, 9> Opzioni{{
    {"--xmax", &Argomenti::xmax},
    {"--xmin", &Argomenti::xmin},
    {"--y", &Argomenti::y},
    {"--shift", &Argomenti::spostamento},
    {"--ycenter", &Argomenti::centro},
    {"-o", &Argomenti::file},
    {"--scale", &Argomenti::scala},
    {"--points", &Argomenti::punti, true},
    {"--pieces", &Argomenti::tratti, true},
}};

// The command line by the rules every subcommand shares; then the options
// the picture cannot do without.
std::optional<std::string> LeggiArgomenti(int argc, char** argv, std::optional<std::string>& testo, Argomenti& a) {
  if (auto errore = LeggiArgomenti<Argomenti>(argc, argv, Opzioni, testo, a)) return errore;
  for (const Opzione<Argomenti>& o : Opzioni) {
    if (o.nome != "--shift" && o.nome != "--ycenter" && o.nome != "--scale" && o.nome != "--points" &&
        o.nome != "--pieces" && !(a.*(o.campo)).has_value()) {
      return std::string(o.nome) + ": missing";
    }
  }
  // No file has an empty name: a misused command line, not a failed write.
  if (a.file->empty()) return "-o: empty file name (- for standard output)";
  return std::nullopt;
}

// The scale of a picture in pixels: from half the surface to eight times it.
constexpr double ScalaMinima = 0.5;
constexpr double ScalaMassima = 8.0;

// The value of --scale, read like the coordinates; nothing when it is no
// number in that range.
std::optional<double> LeggiScala(const std::string& valore, QChar separatore) {
  try {
    const double scala = StrToFloat(TestoDelCampo(valore, separatore), separatore);
    if (scala >= ScalaMinima && scala <= ScalaMassima) return scala;
  } catch (const std::exception&) {
  }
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

std::unique_ptr<QGuiApplication> ApplicazioneSenzaSchermo() {
  if (QCoreApplication::instance() != nullptr) return nullptr;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  gestorePrecedente = qInstallMessageHandler(FiltraMessaggi);
  static int argcQt = 1;
  static char nome[] = "funzioni-cli";
  static char* argvQt[] = {nome, nullptr};
  return std::make_unique<QGuiApplication>(argcQt, argvQt);
}

int EseguiPlot(int argc, char** argv) { return EseguiPlot(argc, argv, QLocale::system()); }

int EseguiPlot(int argc, char** argv, const QLocale& locale) {
  Argomenti a;
  std::optional<std::string> testoArgomento;
  if (const auto errore = LeggiArgomenti(argc, argv, testoArgomento, a)) return ErroreUso(Sottocomando, *errore);
  // "--y auto" fits the half-range once the x range and the function are
  // known, and the shift is then 0; till then the field holds any number.
  const bool yAdattata = *a.y == "auto";
  if (yAdattata && a.spostamento) return ErroreUso(Sottocomando, "--shift: not with --y auto, whose shift is 0");
  // A centre is the middle of a half-range given as a number, as a view
  // explored in the window has both.
  if (yAdattata && a.centro) return ErroreUso(Sottocomando, "--ycenter: needs --y with a number, not --y auto");
  const std::string y = yAdattata ? std::string("1") : *a.y;

  // The fields are read before anything is drawn: a value that the window's
  // field would refuse is a misused command line, and no file is made.
  const QChar separatore = SeparatoreDecimale(locale);
  CampiXY campi;
  const std::string spostamento = a.spostamento.value_or("0");
  const struct {
    std::string_view opzione;
    const std::string& valore;
    QString& campo;
  } ordine[] = {
      {"--xmax", *a.xmax, campi.xmax},
      {"--xmin", *a.xmin, campi.xmin},
      {"--y", y, campi.y},
      {"--shift", spostamento, campi.spostamento},
  };
  for (const auto& c : ordine) {
    try {
      c.campo = TestoDelCampo(c.valore, separatore);
    } catch (const std::exception& e) {
      // As the window's error box words it, after the option at fault.
      return ErroreUso(Sottocomando, std::string(c.opzione) + ": " + ConPuntoFinale(e.what()));
    }
  }

  // The fields as "I&nserisci X , Y" enters them, then what "&Disegna" draws
  // there.
  const Inserimento inserimento = InserisciCampi(campi, separatore, {});
  if (!inserimento.riuscito()) {
    return ErroreUso(Sottocomando, std::string(ordine[inserimento.inseriti()].opzione) + ": " +
                                       ConPuntoFinale(inserimento.messaggio));
  }
  // The y centre, read as the fields are: the view is then one explored to
  // it, whose labels the frame keeps whole inside the surface.
  std::optional<double> centro;
  if (a.centro) {
    double letto = 0.0;
    if (const auto errore = LeggiNumero("--ycenter", *a.centro, separatore, letto)) {
      return ErroreUso(Sottocomando, *errore);
    }
    centro = letto;
  }

  const std::unique_ptr<QGuiApplication> applicazione = ApplicazioneSenzaSchermo();
  // Standard output gets PNG; a file, the format its suffix names.
  const QByteArray formato = *a.file == "-" ? QByteArrayLiteral("png") : FormatoDalNome(QString::fromLocal8Bit(*a.file));
  if (formato.isEmpty()) {
    return ErroreUso(Sottocomando, "-o: '" + *a.file + "': no image format for this suffix");
  }
  const bool vettoriale = FormatoVettoriale(formato);
  double scala = 1.0;
  if (a.scala) {
    if (vettoriale) return ErroreUso(Sottocomando, "--scale: an SVG or PDF picture has no pixels to scale");
    const std::optional<double> letta = LeggiScala(*a.scala, separatore);
    if (!letta) {
      return ErroreUso(Sottocomando, "--scale: '" + *a.scala + "' is not a number from 0.5 to 8");
    }
    scala = *letta;
  }

  const std::string testo = LeggiTesto(*testoArgomento);
  // The window plots a rejected text all the same; so does this command.
  SegnalaDiagnosi(testo);

  const FCALCD::Funzione funzione(testo);
  FinestraGrafico finestra = inserimento.finestra;
  finestra.CentroVistaY = centro;
  if (yAdattata) {
    // The very picture of "--y C": C is stored as that field would store it.
    const std::optional<double> semiampiezza = AdattaY(funzione, finestra.AsseXmin, finestra.AsseXmax);
    if (!semiampiezza) {
      Segnala("--y auto: no half-range fits: no sample of the curve has a value, or the largest passes 1.4e308");
      return 1;
    }
    finestra.AsseYmax = *semiampiezza;
    finestra.AsseYmin = -*semiampiezza;
  }

  // With --points, the markers of the study of the curve, as the window's
  // "Punti notevoli" draws them; with --pieces, the curve by stretches.
  const Richiesta richiesta{Contenuto::Curva, finestra, funzione, separatore, a.punti.has_value(),
                            a.tratti.has_value()};

  // Encoded in memory first, so that a failure of the format and one of the
  // output are told apart and neither leaves half a file.
  std::string guasto;
  const bool suUscita = *a.file == "-";
  const auto nonScritto = [&](const QString& motivo) {
    Segnala((suUscita ? std::string("cannot write standard output: ")
                      : "-o: cannot write '" + *a.file + "': ") +
            motivo.toStdString());
    return CodiceScritturaFallita;
  };
  QString errore;
  const QImage immagine = vettoriale ? QImage() : ImmagineRichiesta(richiesta, scala, &guasto);
  const std::optional<QByteArray> dati = CodificaRichiesta(richiesta, immagine, formato, &guasto, &errore);
  if (!dati) return nonScritto(errore);
  // As the window's error box words it; the picture drawn so far is kept.
  if (!guasto.empty()) Segnala(ConPuntoFinale(guasto));

  const std::optional<QString> motivo =
      suUscita ? ScriviUscitaStandard(*dati) : ScriviFile(QString::fromLocal8Bit(*a.file), *dati);
  if (motivo) return nonScritto(*motivo);
  return guasto.empty() ? 0 : 1;
}
