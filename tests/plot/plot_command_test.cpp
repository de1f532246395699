#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include "tests/plot/aiuti.h"
#include "tests/funzioni_cli.h"
#include "plot/tela.h"
#include "plot/colori.h"
#include "plot/geometria.h"
#include "plot/piano.h"
#include "tools/comando_grafico.h"
#include "plot/richiesta.h"

namespace {

struct Esecuzione {
  int codice;
  std::string errori;
  QImage immagine;   // of the file @FILE, or of stdout with "-o -"
  bool fileFatto;    // whether a file named "-" appeared
  QStringList cartella;  // every file in the folder afterwards
};

// Runs "funzioni-cli plot <argomenti>" in a fresh folder; @FILE names a file
// in it with `suffisso`, `ingresso` is fed to standard input.
Esecuzione Esegui(QStringList argomenti, const QString& suffisso = QStringLiteral(".png"),
                  const QByteArray& ingresso = {}) {
  QTemporaryDir cartella;
  const QString file = cartella.filePath(QStringLiteral("grafico") + suffisso);
  argomenti.replaceInStrings(QStringLiteral("@FILE"), file);
  argomenti.prepend(QStringLiteral("plot"));
  ModoCli modo;
  modo.cartella = cartella.path();
  // A runtime folder of its own keeps Qt's complaint about a missing one off
  // stderr; the C locale gives the labels a decimal point whoever runs this.
  modo.ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), cartella.path());
  modo.ambiente.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  modo.ingresso = ingresso;
  const EsitoCli esito = EseguiFunzioniCli(argomenti, modo);
  const qsizetype o = argomenti.indexOf(QStringLiteral("-o"));
  const bool suUscita = o >= 0 && o + 1 < argomenti.size() && argomenti[o + 1] == QStringLiteral("-");
  return {esito.codice, esito.errori.toStdString(),
          suUscita ? QImage::fromData(esito.uscita) : QImage(file),
          QFile::exists(cartella.filePath(QStringLiteral("-"))),
          QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden)};
}

// The same plot drawn here, in the process, through the window's routines,
// with the field texts and the labels in `separatore`.
QImage InProcesso(const char* funzione, const char* xmax, const char* xmin, const char* y,
                  const char* spostamento, QChar separatore = u'.') {
  Superficie superficie(separatore);
  const CampiXY campi{xmax, xmin, y, spostamento};
  Pulsanti(superficie, funzione, &campi);
  return superficie.tela.immagine();
}

TEST(ComandoPlot, DrawsTheSamePictureAsTheWindow) {
  const struct {
    QStringList argomenti;
    QByteArray ingresso;
    const char *funzione, *xmax, *xmin, *y, *spostamento;
  } casi[] = {
      {{"X*X", "--xmax", "2", "--xmin", "-2", "--y", "4", "-o", "@FILE"}, {}, "X*X", "2", "-2", "4", "0"},
      {{"1", "-o", "@FILE", "--y=4", "--shift", "1", "--xmin", "-2", "--xmax", "2"}, {}, "1", "2", "-2", "4", "1"},
      {{"-X", "--xmax", "2", "--xmin", "-2", "--y", "4", "-o", "@FILE"}, {}, "-X", "2", "-2", "4", "0"},
      // "-" as TEXT reads one line from standard input; as FILE, writes to standard output.
      {{"-", "--xmax", "2", "--xmin", "-2", "--y", "4", "-o", "@FILE"}, "SIN(X)\n", "SIN(X)", "2", "-2", "4", "0"},
      {{"-", "--xmax", "2", "--xmin", "-2", "--y", "4", "-o", "@FILE"}, "X*X", "X*X", "2", "-2", "4", "0"},
      {{"X*X", "--xmax", "2", "--xmin", "-2", "--y", "4", "-o", "-"}, {}, "X*X", "2", "-2", "4", "0"},
      // Options before TEXT, and "--", after which every argument is TEXT.
      {{"--xmax", "2", "--xmin", "-2", "--y", "4", "-o", "@FILE", "X*X"}, {}, "X*X", "2", "-2", "4", "0"},
      {{"--xmax", "2", "-o", "@FILE", "-X", "--xmin", "-2", "--y", "4"}, {}, "-X", "2", "-2", "4", "0"},
      {{"--xmax", "2", "--xmin", "-2", "--y", "4", "-o", "@FILE", "--", "-X"}, {}, "-X", "2", "-2", "4", "0"},
      {{"X*X", "--xmax", "2", "--xmin", "-2", "--y", "4", "-o", "@FILE", "--"}, {}, "X*X", "2", "-2", "4", "0"},
      {{"--xmax", "2", "--xmin", "-2", "--y", "4", "-o", "@FILE", "--", "-"}, "SIN(X)\n", "SIN(X)", "2", "-2", "4", "0"},
  };
  for (const auto& c : casi) {
    const Esecuzione e = Esegui(c.argomenti, QStringLiteral(".png"), c.ingresso);
    EXPECT_EQ(e.codice, 0) << e.errori;
    EXPECT_EQ(e.errori, "");
    EXPECT_FALSE(e.fileFatto);
    ASSERT_FALSE(e.immagine.isNull()) << e.errori;
    EXPECT_EQ(e.immagine.convertToFormat(QImage::Format_RGB32),
              InProcesso(c.funzione, c.xmax, c.xmin, c.y, c.spostamento))
        << c.funzione;
  }
}

TEST(ComandoPlot, AFaultIsReportedAndThePictureSoFarKept) {
  const struct {
    QStringList argomenti;
    const char* errori;
    const char *funzione, *xmax, *xmin, *y, *spostamento;
  } casi[] = {
      {{"X", "--xmax", "2", "--xmin", "-2", "--y", "0", "-o", "@FILE"},
       "funzioni-cli: Invalid floating point operation.\n", "X", "2", "-2", "0", "0"},
      {{"X", "--xmax", "2", "--xmin", "-2", "--y", "0", "--shift", "1", "-o", "@FILE"},
       "funzioni-cli: Floating point division by zero.\n", "X", "2", "-2", "0", "1"},
      {{"X*X", "--xmax", "1E200", "--xmin", "-1E200", "--y", "4", "-o", "@FILE"},
       "funzioni-cli: Floating point overflow.\n", "X*X", "1E200", "-1E200", "4", "0"},
      // The zero row beyond the 64-bit range: the frame is drawn, the curve is not.
      {{"X", "--xmax", "1", "--xmin", "-1", "--y", "450", "--shift", "-18446744073709551616", "-o", "@FILE"},
       "funzioni-cli: Invalid floating point operation.\n", "X", "1", "-1", "450", "-18446744073709551616"},
  };
  for (const auto& c : casi) {
    const Esecuzione e = Esegui(c.argomenti);
    EXPECT_EQ(e.codice, 1);
    EXPECT_EQ(e.errori, c.errori);
    ASSERT_FALSE(e.immagine.isNull());
    EXPECT_EQ(e.immagine.convertToFormat(QImage::Format_RGB32),
              InProcesso(c.funzione, c.xmax, c.xmin, c.y, c.spostamento));
  }
}

// "--y auto" draws the very picture of "--y C" with the half-range that the
// fit gives from the mathematics of the samples: (2 + 1/150)^2 = 4.027 for X*X
// over -2 ... 2, 1.05 times it 4.228, so 5; for 1/X over -10 ... 10 the kept
// samples nearest the pole at 0 lie at +-0.1, so 10.5, so 15.
TEST(ComandoPlot, FitsTheHalfRangeOfY) {
  const struct {
    QStringList argomenti;
    const char *funzione, *xmax, *xmin, *y;
  } casi[] = {
      {{"X*X", "--xmax", "2", "--xmin", "-2", "--y", "auto", "-o", "@FILE"}, "X*X", "2", "-2", "5"},
      {{"--y=auto", "X*X", "--xmax", "2", "--xmin", "-2", "-o", "@FILE"}, "X*X", "2", "-2", "5"},
      {{"1/X", "--xmax", "10", "--xmin", "-10", "--y", "auto", "-o", "@FILE"}, "1/X", "10", "-10", "15"},
      {{"EXP(X)", "--xmax", "10", "--xmin", "-10", "--y", "auto", "-o", "@FILE"}, "EXP(X)", "10", "-10", "25000"},
  };
  for (const auto& c : casi) {
    const Esecuzione e = Esegui(c.argomenti);
    EXPECT_EQ(e.codice, 0) << e.errori;
    EXPECT_EQ(e.errori, "");
    ASSERT_FALSE(e.immagine.isNull()) << c.funzione;
    EXPECT_EQ(e.immagine.convertToFormat(QImage::Format_RGB32), InProcesso(c.funzione, c.xmax, c.xmin, c.y, "0"))
        << c.funzione;
  }

  // No sample with a value: said on stderr, exit 1, no file.
  for (const char* funzione : {"SQRT(X)", "1/(X-X)"}) {
    const Esecuzione e = Esegui({funzione, "--xmax", "-1", "--xmin", "-2", "--y", "auto", "-o", "@FILE"});
    EXPECT_EQ(e.codice, 1) << funzione;
    EXPECT_EQ(e.errori,
              "funzioni-cli: --y auto: no half-range fits: no sample of the curve has a value, or the largest "
              "passes 1.4e308\n");
    EXPECT_EQ(e.cartella, QStringList()) << funzione;
  }

  // The shift of a fitted y is 0: asking for one is a misused command line.
  const Esecuzione spostato = Esegui({"X", "--xmax", "2", "--xmin", "-2", "--y", "auto", "--shift", "0", "-o", "@FILE"});
  EXPECT_EQ(spostato.codice, 2);
  EXPECT_EQ(spostato.errori,
            "funzioni-cli: --shift: not with --y auto, whose shift is 0 (see funzioni-cli plot --help)\n");
  EXPECT_EQ(spostato.cartella, QStringList());
}

// A wrong text is plotted all the same, with where its first fault stands on stderr.
TEST(ComandoPlot, AWrongTextIsPlottedAndDiagnosed) {
  const Esecuzione e = Esegui({"2X", "--xmax", "2", "--xmin", "-2", "--y", "4", "-o", "@FILE"});
  EXPECT_EQ(e.codice, 0);
  const QRegularExpression riga(QStringLiteral("^funzioni-cli: position [0-9]+: .+\n$"));
  EXPECT_TRUE(riga.match(QString::fromStdString(e.errori)).hasMatch()) << e.errori;
  EXPECT_EQ(e.immagine.convertToFormat(QImage::Format_RGB32), InProcesso("2X", "2", "-2", "4", "0"));
}

// The file's suffix names its format; one Qt cannot write is refused before
// anything is drawn, and no suffix at all means PNG.
TEST(ComandoPlot, TheSuffixNamesTheFormat) {
  const struct {
    const char* suffisso;
    int codice;
    const char* formato;  // as Qt reads the file back; null: no file
  } casi[] = {
      {".png", 0, "png"}, {".PNG", 0, "png"}, {"", 0, "png"}, {".bmp", 0, "bmp"},
      {".jpg", 0, "jpeg"}, {".ppm", 0, "ppm"}, {".gif", 2, nullptr}, {".pngx", 2, nullptr},
  };
  for (const auto& c : casi) {
    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("grafico") + QString::fromLatin1(c.suffisso));
    const EsitoCli esito = EseguiFunzioniCli({"plot", "X", "--xmax", "2", "--xmin", "-2", "--y", "4", "-o", file});
    EXPECT_EQ(esito.codice, c.codice) << c.suffisso;
    if (c.formato == nullptr) {
      EXPECT_FALSE(QFile::exists(file)) << c.suffisso;
      EXPECT_TRUE(esito.errori.startsWith("funzioni-cli: -o: ")) << c.suffisso;
    } else {
      EXPECT_EQ(QImageReader(file).format(), QByteArray(c.formato)) << c.suffisso;
    }
  }
}

TEST(ComandoPlot, AMisusedCommandLineIsAUsageError) {
  const struct {
    QStringList argomenti;
    const char* inizio;  // of the one line on stderr
  } casi[] = {
      {{}, "funzioni-cli: missing TEXT"},
      {{"X", "--xmax", "2", "--xmin", "-2", "--y", "4"}, "funzioni-cli: -o: missing"},
      {{"X", "--xmax", "2", "--xmin", "-2", "-o", "@FILE"}, "funzioni-cli: --y: missing"},
      {{"X", "--xmax", "2", "--xmin", "-2", "--y", "4", "-o"}, "funzioni-cli: -o: missing value"},
      {{"X", "--xmax", "2", "--xmin", "-2", "--y", "4", "-o", "@FILE", "--colour", "red"},
       "funzioni-cli: '--colour': unknown option"},
      {{"X", "--xmax", "2", "--xmax", "3", "--xmin", "-2", "--y", "4", "-o", "@FILE"},
       "funzioni-cli: --xmax: given twice"},
      {{"X", "--xmax", "2", "--xmin", "-2", "--y", "4", "-o", "@FILE", "Y"},
       "funzioni-cli: unexpected argument 'Y'"},
      {{"--xmax", "2", "--xmin", "-2", "--y", "4", "-o", "@FILE", "--", "X", "--y"},
       "funzioni-cli: unexpected argument '--y'"},
      {{"--xmax", "2", "--xmin", "-2", "--y", "4", "-o", "@FILE", "--"}, "funzioni-cli: missing TEXT"},
      // An empty file name is no file to write: the command line's fault.
      {{"X", "--xmax", "2", "--xmin", "-2", "--y", "4", "-o", ""}, "funzioni-cli: -o: empty file name"},
      {{"-o", "", "X*X", "--xmax", "2", "--xmin", "-2", "--y", "4", "--scale", "2"},
       "funzioni-cli: -o: empty file name"},
      {{"-", "--xmax", "2", "--xmin", "-2", "--y", "4", "--shift", "1", "-o", ""}, "funzioni-cli: -o: empty file name"},
      // A centre needs a half-range given as a number.
      {{"X", "--xmax", "2", "--xmin", "-2", "--y", "auto", "--ycenter", "1", "-o", "@FILE"},
       "funzioni-cli: --ycenter: needs --y with a number, not --y auto"},
      {{"--ycenter=0", "X", "--xmax", "2", "--xmin", "-2", "--y=auto", "-o", "@FILE"},
       "funzioni-cli: --ycenter: needs --y with a number, not --y auto"},
      {{"X", "--xmax", "2", "--xmin", "-2", "--ycenter", "1", "-o", "@FILE"}, "funzioni-cli: --y: missing"},
      {{"X", "--xmax", "2", "--xmin", "-2", "--y", "4", "--ycenter", "1", "--ycenter", "1", "-o", "@FILE"},
       "funzioni-cli: --ycenter: given twice"},
  };
  for (const auto& c : casi) {
    const Esecuzione e = Esegui(c.argomenti);
    EXPECT_EQ(e.codice, 2) << c.argomenti.join(u' ').toStdString();
    EXPECT_TRUE(e.errori.starts_with(c.inizio)) << e.errori;
    EXPECT_NE(e.errori.find("(see funzioni-cli plot --help)"), std::string::npos) << e.errori;
    EXPECT_EQ(e.errori.find('\n'), e.errori.size() - 1) << e.errori;  // one line
    EXPECT_EQ(e.cartella, QStringList());
  }
}

// A coordinate whose text the window's field refuses stops the command before
// anything is drawn, with the window's message after the option at fault.
TEST(ComandoPlot, ACoordinateTheFieldRefusesIsAUsageError) {
  const struct {
    const char* valore;
    const char* messaggio;
  } valori[] = {
      {"abc", "'abc' is not a valid floating point value."},
      {"", "'' is not a valid floating point value."},
      {"1E400", "Floating point overflow."},
      {"1E5000", "'1E5000' is not a valid floating point value."},
      {"1,5", "'1,5' is not a valid floating point value."},  // the C locale's separator is "."
  };
  for (const char* opzione : {"--xmax", "--xmin", "--y", "--shift", "--ycenter"}) {
    for (const auto& v : valori) {
      QStringList argomenti{"X", "--xmax", "2", "--xmin", "-2", "--y", "4", "--shift", "0", "-o", "@FILE"};
      // The centre is read as the fields are, after them.
      if (QByteArray(opzione) == "--ycenter") argomenti << QStringLiteral("--ycenter") << QStringLiteral("0");
      argomenti[argomenti.indexOf(QString::fromLatin1(opzione)) + 1] = QString::fromLatin1(v.valore);
      const Esecuzione e = Esegui(argomenti);
      EXPECT_EQ(e.codice, 2) << opzione << " " << v.valore;
      EXPECT_EQ(e.errori, std::string("funzioni-cli: ") + opzione + ": " + v.messaggio +
                              " (see funzioni-cli plot --help)\n");
      EXPECT_EQ(e.cartella, QStringList()) << opzione << " " << v.valore;
    }
  }
}

// The labels carry the locale's decimal separator, as in the window; the
// values are read with it or with ".". Run in this process with the locale
// given, since no system locale need be installed.
TEST(ComandoPlot, TakesTheLocaleSeparatorLikeTheWindow) {
  const QLocale italiano(QLocale::Italian, QLocale::Italy);
  const struct {
    QLocale locale;
    const char *xmax, *xmin;
    int codice;
    QChar separatore;    // of the window's picture for the same request
    const char* errore;  // on stderr after "funzioni-cli: --xmax: "
  } casi[] = {
      {italiano, "0,5", "-0,5", 0, u',', ""},
      {italiano, "0.5", "-0.5", 0, u',', ""},
      {italiano, "0.5", "-0,5", 0, u',', ""},
      {QLocale::c(), "0.5", "-0.5", 0, u'.', ""},
      {QLocale::c(), "0,5", "-0.5", 2, {}, "'0,5' is not a valid floating point value."},
      {italiano, "0.5,5", "-0.5", 2, {}, "'0.5,5' is not a valid floating point value."},
      {italiano, "1.5E400", "-0.5", 2, {}, "Floating point overflow."},
  };
  QImage conVirgola, conPunto;
  for (const auto& c : casi) {
    QTemporaryDir cartella;
    const std::string file = cartella.filePath(QStringLiteral("grafico.png")).toStdString();
    std::vector<std::string> argomenti{"plot", "X", "--xmax", c.xmax, "--xmin", c.xmin,
                                       "--y", "4", "-o", file};
    std::vector<char*> argv;
    for (std::string& a : argomenti) argv.push_back(a.data());
    argv.push_back(nullptr);

    testing::internal::CaptureStderr();
    EXPECT_EQ(EseguiPlot(static_cast<int>(argomenti.size()), argv.data(), c.locale), c.codice)
        << c.xmax << " " << c.xmin;
    const std::string errori = testing::internal::GetCapturedStderr();
    if (c.codice != 0) {
      EXPECT_EQ(errori, std::string("funzioni-cli: --xmax: ") + c.errore +
                            " (see funzioni-cli plot --help)\n");
      EXPECT_FALSE(QFile::exists(QString::fromStdString(file))) << c.xmax << " " << c.xmin;
      continue;
    }
    EXPECT_EQ(errori, "");
    const bool virgola = c.separatore == u',';
    const QImage finestra = InProcesso("X", virgola ? "0,5" : "0.5", virgola ? "-0,5" : "-0.5", "4",
                                       "0", c.separatore);
    EXPECT_EQ(QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_RGB32), finestra)
        << c.xmax << " " << c.xmin;
    (virgola ? conVirgola : conPunto) = finestra;
  }
  // The separator shows in the labels.
  EXPECT_NE(conVirgola, conPunto);
}

Richiesta Parabola() {
  return {Contenuto::Curva, FinestraGrafico{2, 4, -2, -4, 0}, FCALCD::Funzione("X*X"), u'.'};
}

// --scale S draws the picture for a denser device, the very picture the
// renderer gives at that scale; a scale out of its range, or one for a
// picture of lines and text, is refused before anything is made.
TEST(ComandoPlot, DrawsAtTheScaleAsked) {
  const QStringList parabola{"X*X", "--xmax", "2", "--xmin", "-2", "--y", "4", "-o", "@FILE"};
  const struct {
    const char* scala;
    QSize dimensione;
  } casi[] = {{"2", {1200, 900}}, {"1.5", {900, 675}}, {"1", {600, 450}}, {"0.5", {300, 225}}, {"8", {4800, 3600}}};
  for (const auto& c : casi) {
    const Esecuzione e = Esegui(parabola + QStringList{"--scale", c.scala});
    EXPECT_EQ(e.codice, 0) << e.errori;
    ASSERT_EQ(e.immagine.size(), c.dimensione) << c.scala;
    EXPECT_EQ(e.immagine.convertToFormat(QImage::Format_RGB32),
              ImmagineRichiesta(Parabola(), QString::fromLatin1(c.scala).toDouble()))
        << c.scala;
  }
  const struct {
    const char* scala;
    const char* suffisso;
    const char* inizio;
  } rifiutate[] = {
      {"9", ".png", "funzioni-cli: --scale: '9' is not a number from 0.5 to 8"},
      {"0.4", ".png", "funzioni-cli: --scale: '0.4' is not a number from 0.5 to 8"},
      {"abc", ".png", "funzioni-cli: --scale: 'abc' is not a number from 0.5 to 8"},
      {"", ".png", "funzioni-cli: --scale: '' is not a number from 0.5 to 8"},
      {"2", ".svg", "funzioni-cli: --scale: an SVG or PDF picture has no pixels to scale"},
      {"2", ".pdf", "funzioni-cli: --scale: an SVG or PDF picture has no pixels to scale"},
  };
  for (const auto& r : rifiutate) {
    const Esecuzione e = Esegui(parabola + QStringList{"--scale", r.scala}, QString::fromLatin1(r.suffisso));
    EXPECT_EQ(e.codice, 2) << r.scala;
    EXPECT_TRUE(e.errori.starts_with(r.inizio)) << e.errori;
    EXPECT_EQ(e.cartella, QStringList()) << r.scala;
  }
}

// .svg and .pdf give the picture as lines and text: the SVG is the
// renderer's own for the request; the PDF is one page of 450 x 337.5 points.
// A fault stops the curve there as in a picture of pixels.
TEST(ComandoPlot, WritesSvgAndPdf) {
  const QStringList parabola{"X*X", "--xmax", "2", "--xmin", "-2", "--y", "4", "-o", "@FILE"};
  QTemporaryDir cartella;
  for (const char* suffisso : {".svg", ".pdf"}) {
    const QString file = cartella.filePath(QStringLiteral("grafico") + QString::fromLatin1(suffisso));
    QStringList argomenti = parabola;
    argomenti.replaceInStrings(QStringLiteral("@FILE"), file);
    EXPECT_EQ(EseguiFunzioniCli(QStringList{"plot"} + argomenti).codice, 0) << suffisso;
    QFile scritto(file);
    ASSERT_TRUE(scritto.open(QIODevice::ReadOnly)) << suffisso;
    const QByteArray dati = scritto.readAll();
    if (QByteArray(suffisso) == ".svg") {
      EXPECT_EQ(dati, SvgRichiesta(Parabola()));
    } else {
      EXPECT_TRUE(dati.startsWith("%PDF-"));
      EXPECT_TRUE(dati.contains("/Count 1"));
      EXPECT_TRUE(dati.contains("/MediaBox [0 0.5 450 338"));
    }
  }
  const Esecuzione guasto = Esegui({"X", "--xmax", "2", "--xmin", "-2", "--y", "0", "-o", "@FILE"},
                                   QStringLiteral(".svg"));
  EXPECT_EQ(guasto.codice, 1);
  EXPECT_EQ(guasto.errori, "funzioni-cli: Invalid floating point operation.\n");
  EXPECT_EQ(guasto.cartella, QStringList{QStringLiteral("grafico.svg")});
}

// The rightmost column up to `ultimaColonna` with a black pixel in the rows
// of the right end's label of x, right of the last grid line; -1 for none.
int UltimaColonnaNera(const QImage& immagine, int ultimaColonna) {
  int ultima = -1;
  for (int y = 212; y < 212 + QFontMetrics(FontSuperficie()).height(); ++y) {
    for (int x = 541; x <= ultimaColonna; ++x) {
      if (immagine.pixel(x, y) == clBlack.rgb()) ultima = std::max(ultima, x);
    }
  }
  return ultima;
}

// Whether column x is black in every row of that label.
bool ColonnaNera(const QImage& immagine, int x) {
  for (int y = 212; y < 212 + QFontMetrics(FontSuperficie()).height(); ++y) {
    if (immagine.pixel(x, y) != clBlack.rgb()) return false;
  }
  return true;
}

// --ycenter C draws the view explored to that centre: the window's picture
// of the fields with that centre. Its labels stand whole inside the surface:
// the right end of x, wider than the 20 pixels left of the edge, ends
// 2 pixels before it, its ink left of column 598; without --ycenter it
// stands at 580 and the edge cuts it.
// --pieces draws the curve by stretches, alone or with --points: the very
// picture of the request with those flags.
TEST(ComandoPlot, DrawsTheCurveByStretches) {
  const struct {
    QStringList opzioni;
    bool punti;
  } casi[] = {
      {{"--pieces"}, false},
      {{"--pieces", "--points"}, true},
      {{"--points", "--pieces"}, true},
  };
  const FinestraGrafico finestra{5, 5, -5, -5, 0};
  for (const auto& c : casi) {
    const Esecuzione e =
        Esegui(QStringList{"1/X", "--xmax", "5", "--xmin", "-5", "--y", "5"} + c.opzioni + QStringList{"-o", "@FILE"});
    ASSERT_EQ(e.codice, 0) << e.errori;
    Richiesta richiesta{Contenuto::Curva, finestra, FCALCD::Funzione("1/X"), u'.', c.punti};
    richiesta.perTratti = true;
    EXPECT_EQ(e.immagine.convertToFormat(QImage::Format_RGB32),
              ImmagineRichiesta(richiesta, 1.0).convertToFormat(QImage::Format_RGB32))
        << c.opzioni.join(u' ').toStdString();
  }
}

TEST(ComandoPlot, CentresTheViewOnYCenter) {
  const QStringList vista{"X", "--xmin", "-2000", "--xmax", "-1234.56", "--y", "1", "-o", "@FILE"};
  const struct {
    QStringList opzioni;
    std::optional<double> centro;
    const char* spostamento;
  } casi[] = {
      {{}, std::nullopt, "0"},
      {{"--ycenter", "0"}, 0.0, "0"},
      {{"--ycenter=0.25", "--shift", "-0.5"}, 0.25, "-0.5"},
      {{"--ycenter", "-1e-3"}, -1e-3, "0"},
  };
  for (const auto& c : casi) {
    const Esecuzione e = Esegui(vista + c.opzioni);
    EXPECT_EQ(e.codice, 0) << e.errori;
    EXPECT_EQ(e.errori, "");
    ASSERT_FALSE(e.immagine.isNull());
    const QImage immagine = e.immagine.convertToFormat(QImage::Format_RGB32);
    Superficie superficie;
    InserisciXY(superficie, {"-1234.56", "-2000", "1", c.spostamento});
    superficie.finestra.CentroVistaY = c.centro;
    superficie.Piano().Disegna(FCALCD::Funzione("X"));
    EXPECT_EQ(immagine, superficie.tela.immagine()) << c.opzioni.join(u' ').toStdString();

    const QString fine = QStringLiteral("-1234.56");
    const int larghezza = LarghezzaCella(1.0, fine);
    ASSERT_GT(580 + larghezza, Larghezza);
    if (c.centro) {
      // Whole, its ink left of column 598; the outline untouched beside it.
      EXPECT_TRUE(EtichettaIn(immagine, 1.0, Larghezza - 2 - larghezza, 212, fine));
      EXPECT_GT(UltimaColonnaNera(immagine, Larghezza - 2), 541);
      EXPECT_LT(UltimaColonnaNera(immagine, Larghezza - 2), Larghezza - 2);
      EXPECT_TRUE(ColonnaNera(immagine, Larghezza - 1));
    } else {
      // Cut: its cell covers the outline, its ink reaches column 598.
      EXPECT_TRUE(EtichettaIn(immagine, 1.0, 580, 212, fine));
      EXPECT_EQ(UltimaColonnaNera(immagine, Larghezza - 2), Larghezza - 2);
      EXPECT_FALSE(ColonnaNera(immagine, Larghezza - 1));
    }
  }

  // Under an Italian locale the centre is read with "," as the fields are,
  // and the label "-1234,56" stands whole inside the surface too.
  QTemporaryDir cartella;
  const std::string file = cartella.filePath(QStringLiteral("grafico.png")).toStdString();
  std::vector<std::string> argomenti{"plot", "X", "--xmin", "-2000", "--xmax", "-1234,56", "--y", "1",
                                     "--ycenter", "0,25", "-o", file};
  std::vector<char*> argv;
  for (std::string& a : argomenti) argv.push_back(a.data());
  argv.push_back(nullptr);
  testing::internal::CaptureStderr();
  EXPECT_EQ(EseguiPlot(static_cast<int>(argomenti.size()), argv.data(), QLocale(QLocale::Italian, QLocale::Italy)),
            0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  const QImage italiana = QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_RGB32);
  Superficie superficie(u',');
  InserisciXY(superficie, {"-1234,56", "-2000", "1", "0"});
  superficie.finestra.CentroVistaY = 0.25;
  superficie.Piano().Disegna(FCALCD::Funzione("X"));
  EXPECT_EQ(italiana, superficie.tela.immagine());
  const QString fine = QStringLiteral("-1234,56");
  EXPECT_TRUE(EtichettaIn(italiana, 1.0, Larghezza - 2 - LarghezzaCella(1.0, fine), 212, fine));
  EXPECT_LT(UltimaColonnaNera(italiana, Larghezza - 2), Larghezza - 2);
  EXPECT_TRUE(ColonnaNera(italiana, Larghezza - 1));
}

// The field whose text stopped the entry is named; a fault of the frame or
// the curve names none.
TEST(InserisciCampi, NamesTheFieldAtFault) {
  const struct {
    const char *xmax, *xmin, *y, *spostamento;
    CampoErrato campo;
  } casi[] = {
      {"2", "-2", "4", "0", CampoErrato::Nessuno},     {"x", "-2", "4", "0", CampoErrato::Xmax},
      {"2", "1E400", "4", "0", CampoErrato::Xmin},      {"2", "-2", "+", "0", CampoErrato::Y},
      {"2", "-2", "4", "1,5,5", CampoErrato::Spostamento}, {"x", "y", "4", "0", CampoErrato::Xmax},
      {"2", "-2", "0", "0", CampoErrato::Nessuno},  // the curve's fault
  };
  for (const auto& c : casi) {
    Superficie superficie;
    const CampiXY campi{c.xmax, c.xmin, c.y, c.spostamento};
    EXPECT_EQ(Pulsanti(superficie, "X", &campi).campo, c.campo) << c.xmax << c.xmin << c.y << c.spostamento;
  }
}

}  // namespace
