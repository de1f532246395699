#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/plot/aiuti.h"
#include "plot/campionatore.h"
#include "plot/tela.h"
#include "plot/geometria.h"
#include "plot/testinumerici.h"
#include "plot/piano.h"

namespace {

// A canvas that remembers the points the curve is joined through: what the
// frame draws is forgotten when the frame is kept, so what remains is the
// curve's first MoveTo, its LineTo calls and the closing line.
class TelaRegistrata : public TelaBase {
 public:
  explicit TelaRegistrata(QSize dimensione) : dimensione_(dimensione) {}
  std::vector<std::pair<std::int64_t, std::int64_t>> linee;

  QSize dimensione() const override { return dimensione_; }
  void ImpostaPenna(QColor) override {}
  void Rectangle(int, int, int, int) override {}
  void MoveTo(std::int64_t, std::int64_t) override {}
  void LineTo(std::int64_t x, std::int64_t y) override { linee.emplace_back(x, y); }
  void TextOut(int, int, const QString&) override {}
  QSize CellaTesto(const QString&) override { return {}; }
  void Repaint() override {}
  void ConservaCornice(const ChiaveCornice&) override { linee.clear(); }

 private:
  QSize dimensione_;
};

FinestraGrafico Finestra(const char* xmax, const char* xmin, const char* y, const char* spostamento) {
  FinestraGrafico f;
  f.AsseXmax = StrToFloat(QString::fromLatin1(xmax), u'.');
  f.AsseXmin = StrToFloat(QString::fromLatin1(xmin), u'.');
  f.AsseYmax = StrToFloat(QString::fromLatin1(y), u'.');
  f.AsseYmin = -f.AsseYmax;
  f.SpostamentoY = StrToFloat(QString::fromLatin1(spostamento), u'.');
  return f;
}


// The readout reads the very samples the plot joins, up to the fault that
// stops it, on the stock surface and on a denser one.
TEST(CampionaCurva, GivesTheRowsThePlotJoins) {
  const struct {
    const char *funzione, *xmax, *xmin, *y, *spostamento;
    int larghezza, altezza;
  } casi[] = {
      {"X*X", "2", "-2", "4", "0", 600, 450},
      {"X*X", "2", "-2", "4", "0", 1200, 900},
      {"X*X", "2", "-2", "4", "0", 900, 675},
      {"1/X", "2", "-2", "4", "0", 600, 450},
      {"SIN(X)*EXP(X/(5))", "-10", "10", "3", "1.3", 600, 450},
      {"LN(X)", "3", "-3", "2", "-0.5", 1200, 900},
      {"X*X", "1E200", "-1E200", "4", "0", 600, 450},   // a fault in the first value
      {"1", "1.796E308", "0", "4", "1", 600, 450},     // a fault in the last x
      {"X*X", "2", "-2", "1E-300", "0", 600, 450},     // a fault in the first row
  };
  for (const auto& c : casi) {
    const FinestraGrafico finestra = Finestra(c.xmax, c.xmin, c.y, c.spostamento);
    const GeometriaTela geometria = CalcolaGeometria(c.larghezza, c.altezza);
    const FCALCD::Funzione funzione(c.funzione);
    TelaRegistrata tela(QSize(c.larghezza, c.altezza));
    PianoCartesiano piano(tela, geometria, u'.', finestra);
    std::string guasto;
    try {
      piano.Disegna(funzione);
    } catch (const std::exception& e) {
      guasto = e.what();
    }

    const Campionamento campionamento = CampionaCurva(finestra, geometria, funzione);
    EXPECT_EQ(campionamento.guasto, guasto) << c.funzione;
    std::vector<std::pair<std::int64_t, std::int64_t>> attese;
    for (const Campione& campione : campionamento.campioni) attese.emplace_back(campione.colonna, campione.riga);
    if (guasto.empty()) {
      // The closing line along the zero row ends the picture.
      attese.emplace_back(c.larghezza, campionamento.scale->rigaZero());
    }
    EXPECT_EQ(tela.linee, attese) << c.funzione << " " << c.larghezza;
  }
}

TEST(CampionaCurva, TheWorkedExampleColumnByColumn) {
  const Campionamento c = CampionaCurva(Finestra("2", "-2", "4", "0"), Stock, FCALCD::Funzione("X*X"));
  ASSERT_EQ(c.guasto, "");
  ASSERT_EQ(c.campioni.size(), std::size_t{601});
  EXPECT_EQ(c.scale->incrementoX(), static_cast<double>(4.0L / 600));
  EXPECT_EQ(c.scale->scalaY(), static_cast<double>(8.0L / 450));
  EXPECT_EQ(c.scale->rigaZero(), 225);
  const struct {
    int colonna;
    double x;
    std::int64_t riga;
  } casi[] = {{0, -1.99333, 1}, {1, -1.98667, 3}, {149, -1.0, 169}, {449, 1.0, 169}, {599, 2.0, 0}, {600, 2.00667, -2}};
  for (const auto& atteso : casi) {
    const Campione& campione = c.campioni[std::size_t(atteso.colonna)];
    EXPECT_EQ(campione.colonna, atteso.colonna);
    EXPECT_NEAR(campione.x, atteso.x, 1e-5) << atteso.colonna;
    EXPECT_EQ(campione.y, campione.x * campione.x) << atteso.colonna;
    EXPECT_FALSE(campione.fuoriDominio);
    EXPECT_EQ(campione.riga, atteso.riga) << atteso.colonna;
  }
  // The accumulated x of column 299 misses 0 by the sums' rounding.
  EXPECT_NE(c.campioni[299].x, 0.0);
  EXPECT_LT(std::fabs(c.campioni[299].x), 1e-14);
}

// The unrounded row is the zero row less y / ScalaY, from the same stored
// values as the row, which is its rounding; far off the surface it is held
// at +-RigaEsattaMassima, on the side the row lies.
TEST(CampionaCurva, TheUnroundedRowIsTheRowBeforeRounding) {
  const struct {
    const char *funzione, *xmax, *xmin, *y, *spostamento;
  } casi[] = {
      {"X*X", "2", "-2", "4", "0"},
      {"X*X", "0.2", "-0.2", "0.04", "0"},
      {"SIN(X)*EXP(X/(5))", "10", "-10", "3", "1.3"},
      {"1/X", "2", "-2", "4", "0"},                        // rows beyond the hold at the pole
      {"X", "1", "-1", "1E-9", "0"},                       // every row but the middle ones beyond it
      {"X*X", "2", "-2", "4", "-0.5"},                     // the zero row 28 rows down
      {"X", "1", "-1", "450", "-1E8"},                     // a zero row beyond the hold
  };
  for (const auto& c : casi) {
    const FinestraGrafico finestra = Finestra(c.xmax, c.xmin, c.y, c.spostamento);
    const Campionamento campionamento = CampionaCurva(finestra, Stock, FCALCD::Funzione(c.funzione));
    ASSERT_EQ(campionamento.guasto, "") << c.funzione << " " << c.y;
    ASSERT_EQ(campionamento.campioni.size(), std::size_t{601});
    const long double rigaZero = static_cast<long double>(campionamento.scale->rigaZero());
    const double scalaY = campionamento.scale->scalaY();
    for (const Campione& campione : campionamento.campioni) {
      const long double esatta = rigaZero - static_cast<long double>(campione.y) / scalaY;
      if (std::fabs(esatta) <= RigaEsattaMassima) {
        EXPECT_EQ(campione.rigaEsatta, static_cast<double>(esatta)) << c.funzione << " " << campione.colonna;
        EXPECT_LE(std::fabs(campione.rigaEsatta - static_cast<double>(campione.riga)), 0.5)
            << c.funzione << " " << campione.colonna;
      } else {
        EXPECT_EQ(campione.rigaEsatta, esatta > 0 ? RigaEsattaMassima : -RigaEsattaMassima)
            << c.funzione << " " << campione.colonna;
      }
    }
  }
  // Rows of the worked example: 225 - y / (8/450).
  const Campionamento esempio = CampionaCurva(Finestra("2", "-2", "4", "0"), Stock, FCALCD::Funzione("X*X"));
  const std::pair<int, double> righe[] = {{0, 1.4975}, {1, 2.99}, {149, 168.75}, {299, 225.0}, {599, 0.0}, {600, -1.5025}};
  for (const auto& [colonna, riga] : righe) {
    EXPECT_NEAR(esempio.campioni[std::size_t(colonna)].rigaEsatta, riga, 1e-9) << colonna;
  }
}

// Column 299 of 1/X falls under the division guard: value 0, flagged, on the
// zero row, between neighbours far above and below the surface.
TEST(CampionaCurva, ThePoleOf1OverX) {
  const Campionamento c = CampionaCurva(Finestra("2", "-2", "4", "0"), Stock, FCALCD::Funzione("1/X"));
  ASSERT_EQ(c.guasto, "");
  EXPECT_EQ(c.campioni[298].riga, 8662);
  EXPECT_FALSE(c.campioni[298].fuoriDominio);
  EXPECT_TRUE(c.campioni[299].fuoriDominio);
  EXPECT_EQ(c.campioni[299].y, 0.0);
  EXPECT_EQ(c.campioni[299].riga, 225);
  EXPECT_EQ(c.campioni[300].riga, -8213);
  EXPECT_FALSE(c.campioni[300].fuoriDominio);
  // The samples keep the function, which tells the readout why one has no value.
  EXPECT_EQ(c.funzione.testo(), "1/X");
  EXPECT_EQ(c.funzione.MotivoErrore(c.campioni[299].x), FCALCD::Motivo::Polo);
  EXPECT_EQ(c.funzione.MotivoErrore(c.campioni[300].x), FCALCD::Motivo::Nessuno);
}

// Where the plot stops, and whether the x of that column was stored first.
TEST(CampionaCurva, TheFaultThatStopsThePlot) {
  const struct {
    const char *funzione, *xmax, *xmin, *y, *spostamento;
    const char* guasto;
    std::size_t campioni;
    bool scale, xNoto;
  } casi[] = {
      {"X", "2", "-2", "0", "0", "Invalid floating point operation", 0, false, false},
      {"X", "2", "-2", "0", "1", "Floating point division by zero", 0, false, false},
      {"X*X", "1E200", "-1E200", "4", "0", "Floating point overflow", 0, true, true},
      {"X*X", "2", "-2", "1E-300", "0", "Invalid floating point operation", 0, true, true},
      {"1", "1.796E308", "0", "4", "1", "Floating point overflow", 600, true, false},
  };
  for (const auto& atteso : casi) {
    const Campionamento c = CampionaCurva(Finestra(atteso.xmax, atteso.xmin, atteso.y, atteso.spostamento), Stock,
                                          FCALCD::Funzione(atteso.funzione));
    EXPECT_EQ(c.guasto, atteso.guasto) << atteso.funzione << " " << atteso.xmax;
    EXPECT_EQ(c.campioni.size(), atteso.campioni) << atteso.funzione << " " << atteso.xmax;
    EXPECT_EQ(c.scale.has_value(), atteso.scale) << atteso.funzione << " " << atteso.xmax;
    EXPECT_EQ(c.xGuasto.has_value(), atteso.xNoto) << atteso.funzione << " " << atteso.xmax;
    EXPECT_EQ(c.funzione.testo(), atteso.funzione);
  }
}

// A row stands for (zero row - row) x ScalaY: the curve's own y, shift included.
TEST(Campionatore, TheYOfARow) {
  const Campionatore senza(Finestra("2", "-2", "4", "0"), Stock);
  EXPECT_EQ(senza.YDellaRiga(225), 0.0);
  EXPECT_EQ(senza.YDellaRiga(169), static_cast<double>(56.0L * static_cast<double>(8.0L / 450)));
  const Campionatore spostato(Finestra("2", "-2", "4", "1"), Stock);
  EXPECT_EQ(spostato.spostamentoPixel(), 56);
  EXPECT_EQ(spostato.rigaZero(), 169);
  EXPECT_EQ(spostato.YDellaRiga(169), 0.0);
  EXPECT_EQ(spostato.YDellaRiga(225), static_cast<double>(-56.0L * static_cast<double>(8.0L / 450)));
}

}  // namespace
