#include <gtest/gtest.h>

#include <string>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include "canvas.h"
#include "colori.h"
#include "geometria.h"
#include "grafico.h"
#include "piano.h"

namespace {

struct Esecuzione {
  int codice;
  std::string errori;
  QImage immagine;   // of the file @FILE, or of stdout with "-o -"
  bool fileFatto;    // whether a file named "-" appeared
};

// Runs "funzioni-cli plot <argomenti>" in a fresh folder; @FILE names a file
// in it with `suffisso`, `ingresso` is fed to standard input.
Esecuzione Esegui(QStringList argomenti, const QString& suffisso = QStringLiteral(".png"),
                  const QByteArray& ingresso = {}) {
  QTemporaryDir cartella;
  const QString file = cartella.filePath(QStringLiteral("grafico") + suffisso);
  argomenti.replaceInStrings(QStringLiteral("@FILE"), file);
  argomenti.prepend(QStringLiteral("plot"));
  QProcess processo;
  processo.setWorkingDirectory(cartella.path());
  // A runtime folder of its own keeps Qt's complaint about a missing one off stderr.
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), cartella.path());
  processo.setProcessEnvironment(ambiente);
  processo.start(QStringLiteral(FUNZIONI_CLI), argomenti);
  processo.write(ingresso);
  processo.closeWriteChannel();
  processo.waitForFinished(-1);
  const QByteArray uscita = processo.readAllStandardOutput();
  const qsizetype o = argomenti.indexOf(QStringLiteral("-o"));
  const bool suUscita = o >= 0 && o + 1 < argomenti.size() && argomenti[o + 1] == QStringLiteral("-");
  return {processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1,
          processo.readAllStandardError().toStdString(),
          suUscita ? QImage::fromData(uscita) : QImage(file),
          QFile::exists(cartella.filePath(QStringLiteral("-")))};
}

// The same plot drawn here, in the process, through the window's routines.
QImage InProcesso(const char* funzione, const char* xmax, const char* xmin, const char* y,
                  const char* spostamento) {
  Tela tela(QSize(LarghezzaSuperficie, AltezzaSuperficie), clBtnFace);
  PianoCartesiano piano(tela, CalcolaGeometria(LarghezzaSuperficie, AltezzaSuperficie), u'.');
  const CampiXY campi{xmax, xmin, y, spostamento};
  DisegnaGrafico(piano, funzione, &campi);
  return tela.immagine();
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
      {{"X", "--xmax", "2", "--xmin", "-2", "--y", "abc", "-o", "@FILE"},
       "funzioni-cli: --y: 'abc' is not a valid floating point value.\n", "X", "2", "-2", "abc", "0"},
      {{"X", "--xmax", "abc", "--xmin", "-2", "--y", "4", "-o", "@FILE"},
       "funzioni-cli: --xmax: 'abc' is not a valid floating point value.\n", "X", "abc", "-2", "4", "0"},
      {{"X", "--xmax", "2", "--xmin", "1E400", "--y", "4", "-o", "@FILE"},
       "funzioni-cli: --xmin: Floating point overflow.\n", "X", "2", "1E400", "4", "0"},
      {{"X", "--xmax", "2", "--xmin", "-2", "--y", "4", "--shift", "", "-o", "@FILE"},
       "funzioni-cli: --shift: '' is not a valid floating point value.\n", "X", "2", "-2", "4", ""},
      {{"X", "--xmax", "2", "--xmin", "-2", "--y", "0", "-o", "@FILE"},
       "funzioni-cli: Invalid floating point operation.\n", "X", "2", "-2", "0", "0"},
      {{"X", "--xmax", "2", "--xmin", "-2", "--y", "0", "--shift", "1", "-o", "@FILE"},
       "funzioni-cli: Floating point division by zero.\n", "X", "2", "-2", "0", "1"},
      {{"X*X", "--xmax", "1E200", "--xmin", "-1E200", "--y", "4", "-o", "@FILE"},
       "funzioni-cli: Floating point overflow.\n", "X*X", "1E200", "-1E200", "4", "0"},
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
    QProcess processo;
    processo.start(QStringLiteral(FUNZIONI_CLI),
                   {"plot", "X", "--xmax", "2", "--xmin", "-2", "--y", "4", "-o", file});
    processo.waitForFinished(-1);
    EXPECT_EQ(processo.exitCode(), c.codice) << c.suffisso;
    if (c.formato == nullptr) {
      EXPECT_FALSE(QFile::exists(file)) << c.suffisso;
      EXPECT_TRUE(processo.readAllStandardError().startsWith("funzioni-cli: -o: ")) << c.suffisso;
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
  };
  for (const auto& c : casi) {
    const Esecuzione e = Esegui(c.argomenti);
    EXPECT_EQ(e.codice, 2) << c.argomenti.join(u' ').toStdString();
    EXPECT_TRUE(e.errori.starts_with(c.inizio)) << e.errori;
    EXPECT_NE(e.errori.find("(see funzioni-cli plot --help)"), std::string::npos) << e.errori;
    EXPECT_EQ(e.errori.find('\n'), e.errori.size() - 1) << e.errori;  // one line
    EXPECT_TRUE(e.immagine.isNull());
  }
}

// The field whose text stopped the entry is named; a fault of the frame or
// the curve names none.
TEST(DisegnaGrafico, NamesTheFieldAtFault) {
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
    Tela tela(QSize(LarghezzaSuperficie, AltezzaSuperficie), clBtnFace);
    PianoCartesiano piano(tela, CalcolaGeometria(LarghezzaSuperficie, AltezzaSuperficie), u'.');
    const CampiXY campi{c.xmax, c.xmin, c.y, c.spostamento};
    EXPECT_EQ(DisegnaGrafico(piano, "X", &campi).campo, c.campo) << c.xmax << c.xmin << c.y << c.spostamento;
  }
}

}  // namespace
