#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include "FCALCD.h"
#include "canvas.h"
#include "colori.h"
#include "geometria.h"
#include "piano.h"

namespace {

struct Esecuzione {
  int codice;
  std::string errori;
  QImage immagine;
};

// Runs "<program> plot <argomenti>" writing into a fresh folder.
Esecuzione Esegui(const std::string& programma, QStringList argomenti) {
  QTemporaryDir cartella;
  const QString file = cartella.filePath(QStringLiteral("grafico.png"));
  argomenti.replaceInStrings(QStringLiteral("@FILE"), file);
  argomenti.prepend(QStringLiteral("plot"));
  QProcess processo;
  // A runtime folder of its own keeps Qt's complaint about a missing one off stderr.
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), cartella.path());
  processo.setProcessEnvironment(ambiente);
  processo.start(QString::fromStdString(programma), argomenti);
  processo.waitForFinished(-1);
  return {processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1,
          processo.readAllStandardError().toStdString(), QImage(file)};
}

// The same plot drawn here, in the process, through the window's routines.
QImage InProcesso(const char* funzione, const char* xmax, const char* xmin, const char* y,
                  const char* spostamento) {
  std::uint8_t errata = 0;
  FCALCD::ControllaFunzione(funzione, errata);
  Tela tela(QSize(600, 450), clBtnFace);
  PianoCartesiano piano(tela, CalcolaGeometria(600, 450), u'.');
  try {
    piano.InserisciXY(xmax, xmin, y, spostamento);
    piano.Disegna();
  } catch (const std::exception&) {
  }
  return tela.immagine();
}

// The programs that have the subcommand, by path.
std::vector<std::string> Programmi() {
  std::vector<std::string> programmi;
  for (const QString& p : QString::fromUtf8(PROGRAMMI_PLOT).split(u'|')) programmi.push_back(p.toStdString());
  return programmi;
}

class ComandoPlot : public ::testing::TestWithParam<std::string> {};

TEST_P(ComandoPlot, DrawsTheSamePictureAsTheWindow) {
  const struct {
    QStringList argomenti;
    const char *funzione, *xmax, *xmin, *y, *spostamento;
  } casi[] = {
      {{"X*X", "--xmax", "2", "--xmin", "-2", "--y", "4", "-o", "@FILE"}, "X*X", "2", "-2", "4", "0"},
      {{"1", "-o", "@FILE", "--y=4", "--shift", "1", "--xmin", "-2", "--xmax", "2"}, "1", "2", "-2", "4", "1"},
      {{"-X", "--xmax", "2", "--xmin", "-2", "--y", "4", "-o", "@FILE"}, "-X", "2", "-2", "4", "0"},
  };
  for (const auto& c : casi) {
    const Esecuzione e = Esegui(GetParam(), c.argomenti);
    EXPECT_EQ(e.codice, 0) << e.errori;
    ASSERT_FALSE(e.immagine.isNull()) << e.errori;
    EXPECT_EQ(e.immagine.convertToFormat(QImage::Format_RGB32),
              InProcesso(c.funzione, c.xmax, c.xmin, c.y, c.spostamento))
        << c.funzione;
  }
}

TEST_P(ComandoPlot, AFaultIsReportedAndThePictureSoFarKept) {
  const struct {
    QStringList argomenti;
    const char* errori;
    const char *funzione, *xmax, *xmin, *y, *spostamento;
  } casi[] = {
      {{"X", "--xmax", "2", "--xmin", "-2", "--y", "abc", "-o", "@FILE"},
       "'abc' is not a valid floating point value.\n", "X", "2", "-2", "abc", "0"},
      {{"X", "--xmax", "2", "--xmin", "-2", "--y", "0", "-o", "@FILE"},
       "Invalid floating point operation.\n", "X", "2", "-2", "0", "0"},
      {{"X", "--xmax", "2", "--xmin", "-2", "--y", "0", "--shift", "1", "-o", "@FILE"},
       "Floating point division by zero.\n", "X", "2", "-2", "0", "1"},
  };
  for (const auto& c : casi) {
    const Esecuzione e = Esegui(GetParam(), c.argomenti);
    EXPECT_EQ(e.codice, 1);
    EXPECT_EQ(e.errori, c.errori);
    ASSERT_FALSE(e.immagine.isNull());
    EXPECT_EQ(e.immagine.convertToFormat(QImage::Format_RGB32),
              InProcesso(c.funzione, c.xmax, c.xmin, c.y, c.spostamento));
  }
}

TEST_P(ComandoPlot, AMisusedCommandLineIsAUsageError) {
  const QStringList casi[] = {
      {},
      {"X", "--xmax", "2", "--xmin", "-2", "--y", "4"},
      {"X", "--xmax", "2", "--xmin", "-2", "-o", "@FILE"},
      {"X", "--xmax", "2", "--xmin", "-2", "--y", "4", "-o"},
      {"X", "--xmax", "2", "--xmin", "-2", "--y", "4", "-o", "@FILE", "--colour", "red"},
      {"X", "--xmax", "2", "--xmax", "3", "--xmin", "-2", "--y", "4", "-o", "@FILE"},
  };
  for (const auto& argomenti : casi) {
    const Esecuzione e = Esegui(GetParam(), argomenti);
    EXPECT_EQ(e.codice, 2) << argomenti.join(u' ').toStdString();
    EXPECT_NE(e.errori.find("usage: funzioni-cli plot TEXT"), std::string::npos) << e.errori;
    EXPECT_EQ(e.errori.find('\n'), e.errori.size() - 1) << e.errori;  // one line
    EXPECT_TRUE(e.immagine.isNull());
  }
}

INSTANTIATE_TEST_SUITE_P(Programmi, ComandoPlot,
                         ::testing::ValuesIn(Programmi()),
                         [](const ::testing::TestParamInfo<std::string>& programma) {
                           return QDir(QString::fromStdString(programma.param))
                               .dirName()
                               .replace(u'-', u'_')
                               .toStdString();
                         });

}  // namespace
