#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tests/plot/aiuti.h"
#include "plot/tela.h"
#include "plot/colori.h"
#include "plot/geometria.h"
#include "plot/campionatore.h"
#include "plot/piano.h"

namespace {


struct Grafico {
  Superficie superficie;
  Tela& tela = superficie.tela;
  std::string messaggio;  // of the fault that stopped the plot, if any

  // Checks the function, enters the fields (unless xmax is null, which keeps
  // the start window) and plots.
  Grafico(const char* funzione, const char* xmax, const char* xmin, const char* y,
          const char* spostamento) {
    const CampiXY campi{xmax, xmin, y, spostamento};
    messaggio = Pulsanti(superficie, funzione, xmax != nullptr ? &campi : nullptr).messaggio;
  }

  // The rows of a column in a colour.
  std::set<int> Righe(int x, const QColor& colore) const {
    std::set<int> righe;
    for (int y = 0; y < Altezza; ++y) {
      if (Di(tela, x, y, colore)) righe.insert(y);
    }
    return righe;
  }
};

// The frame alone for the same fields.
QImage SoloCornice(const char* xmax, const char* xmin, const char* y, const char* spostamento) {
  Superficie superficie;
  InserisciXY(superficie, {xmax, xmin, y, spostamento});
  return superficie.tela.immagine();
}

TEST(Disegna, TheParabolaOfTheWorkedExample) {
  const Grafico g("X*X", "2", "-2", "4", "0");
  ASSERT_EQ(g.messaggio, "");
  // Each sample (column, row) is where the next line starts.
  const struct {
    int colonna, riga;
  } campioni[] = {{0, 1}, {1, 3}, {149, 169}, {299, 225}, {449, 169}, {598, 1}, {599, 0}};
  for (const auto& c : campioni) {
    EXPECT_TRUE(Di(g.tela, c.colonna, c.riga, clBlack)) << c.colonna;
  }
  // Where the curve is flat enough, a column holds one curve pixel besides
  // the outline and the axis.
  EXPECT_EQ(g.Righe(149, clBlack), (std::set<int>{0, 169, 225, 449}));
  EXPECT_EQ(g.Righe(449, clBlack), (std::set<int>{0, 169, 225, 449}));
  // The first stroke runs up the left edge from the zero row; the last
  // sample lies one column past the right edge.
  const Campione ultimo = CampionaCurva(g.superficie.finestra, Stock, FCALCD::Funzione("X*X")).campioni.back();
  EXPECT_NEAR(ultimo.x, 2.0 + 4.0 / 600, 1e-12);
  EXPECT_DOUBLE_EQ(ultimo.y, ultimo.x * ultimo.x);
}

TEST(Disegna, AShiftMovesTheCurveAndDrawsTheZeroLineInRed) {
  const struct {
    const char* spostamento;
    int rigaCurva, rigaZero;
    QColor coloreZero;
  } casi[] = {
      {"0", 169, 225, clBlack},
      {"1", 113, 169, clRed},
      {"0.008", 169, 225, clBlack},  // less than half a row rounds to no shift
      {"-1", 225, 281, clRed},
  };
  for (const auto& c : casi) {
    Grafico g("1", "2", "-2", "4", c.spostamento);
    ASSERT_EQ(g.messaggio, "");
    for (int x = 0; x < Larghezza; ++x) {
      ASSERT_TRUE(Di(g.tela, x, c.rigaZero, c.coloreZero)) << c.spostamento << " " << x;
      if (x > 0) {
        ASSERT_TRUE(Di(g.tela, x, c.rigaCurva, clBlack)) << c.spostamento << " " << x;
      }
    }
    // The pen keeps the zero line's colour: a line drawn next, over white,
    // comes out in it.
    g.tela.MoveTo(10, 400);
    g.tela.LineTo(50, 400);
    for (int x = 10; x < 50; ++x) {
      ASSERT_TRUE(Di(g.tela, x, 400, c.coloreZero)) << c.spostamento << " " << x;
    }
  }
}

// A view explored to the centre c draws y at the rows of y - c: the
// constant c lies on the middle row, and the closing line where y = 0
// falls, (shift - c) / ScalaY rows above the middle one, black without a
// shift and red with one. Half-ranges of 225 and 225/64 give ScalaY 1 and
// 1/64, so that every row is an exact count.
TEST(Disegna, AnExploredViewDrawsYAboutItsCentre) {
  const struct {
    const char* y;
    double centro;
    const char *spostamento, *funzione;
    int rigaCurva, rigaZero;
    QColor coloreZero;
  } casi[] = {
      {"225", 100, "0", "100", 225, 325, clBlack},
      {"225", -100, "0", "-100", 225, 125, clBlack},
      {"225", 0, "0", "0", 225, 225, clBlack},
      // The shift moves the curve up by 50 rows, its zero to where y = 50 falls.
      {"225", 100, "50", "100", 175, 275, clRed},
      {"225", 100, "50", "50", 225, 275, clRed},
      {"3.515625", 1.5, "0", "1.5", 225, 321, clBlack},
      {"3.515625", 1.5, "-0.5", "1.5", 257, 353, clRed},
      {"3.515625", -1.5, "1", "-1.5", 161, 65, clRed},
  };
  for (const auto& c : casi) {
    Superficie superficie;
    InserisciXY(superficie, {"2", "-2", c.y, c.spostamento});
    superficie.finestra.CentroVistaY = c.centro;
    superficie.Piano().Disegna(FCALCD::Funzione(c.funzione));
    const Tela& t = superficie.tela;
    const auto quale = [&c] { return testing::Message() << c.y << " " << c.centro << " " << c.spostamento; };
    // The closing line is drawn last, across the whole surface.
    for (int x = 0; x < Larghezza; ++x) ASSERT_TRUE(Di(t, x, c.rigaZero, c.coloreZero)) << quale() << " " << x;
    // Columns clear of every label and grid line hold the outline, the axis,
    // the curve and, in black, the closing line, and nothing else.
    std::set<int> nere{0, 225, Altezza - 1, c.rigaCurva};
    if (c.coloreZero == clBlack) nere.insert(c.rigaZero);
    for (const int x : {30, 150, 450, 570}) {
      std::set<int> righe;
      for (int y = 0; y < Altezza; ++y) {
        if (Di(t, x, y, clBlack)) righe.insert(y);
      }
      EXPECT_EQ(righe, nere) << quale() << " column " << x;
    }
    const Campionamento campioni = CampionaCurva(superficie.finestra, Stock, FCALCD::Funzione(c.funzione));
    ASSERT_EQ(campioni.guasto, "");
    EXPECT_EQ(campioni.scale->rigaZero(), c.rigaZero) << quale();
    for (const Campione& campione : campioni.campioni) {
      ASSERT_EQ(campione.riga, c.rigaCurva) << quale() << " column " << campione.colonna;
    }
  }
}

TEST(Disegna, TheStartWindowShowsOnlyHalfOfX) {
  const Grafico g("X", nullptr, nullptr, nullptr, nullptr);
  ASSERT_EQ(g.messaggio, "");
  // Column i shows x = (i + 1) / 600 on row 225 - 0.75 (i + 1).
  EXPECT_TRUE(Di(g.tela, 3, 222, clBlack));
  EXPECT_TRUE(Di(g.tela, 99, 150, clBlack));
  EXPECT_TRUE(Di(g.tela, 299, 0, clBlack));
  // From column 300 on the curve is above the surface.
  EXPECT_EQ(g.Righe(450, clBlack), (std::set<int>{0, 225, 449}));
  EXPECT_EQ(g.Righe(340, clBlack), (std::set<int>{0, 225, 449}));
}

TEST(Disegna, ThroughThePoleOf1OverX) {
  const Grafico g("1/X", "2", "-2", "4", "0");
  ASSERT_EQ(g.messaggio, "");
  // Column 299 falls under the division guard (row 225); its neighbours lie
  // on rows 8662 and -8213, so the curve runs through the whole height next
  // to the vertical axis, and column 298 shows none of it.
  EXPECT_EQ(g.Righe(299, clBlack).size(), std::size_t{Altezza});
  EXPECT_EQ(g.Righe(298, clBlack), (std::set<int>{0, 225, 449}));
}

TEST(Disegna, FaultsStopThePlotAfterTheFrame) {
  const struct {
    const char *funzione, *xmax, *xmin, *y, *spostamento;
    const char* messaggio;
  } casi[] = {
      {"X", "2", "-2", "0", "0", "Invalid floating point operation"},
      {"X", "2", "-2", "0", "1", "Floating point division by zero"},
      {"X", "2", "-2", "4", "1E300", "Invalid floating point operation"},  // shift beyond 64 bits
      {"X*X", "2", "-2", "1E-300", "0", "Invalid floating point operation"},  // row beyond 64 bits
      {"X*X", "1E200", "-1E200", "4", "0", "Floating point overflow"},  // in the evaluation
  };
  for (const auto& c : casi) {
    const Grafico g(c.funzione, c.xmax, c.xmin, c.y, c.spostamento);
    EXPECT_EQ(g.messaggio, c.messaggio) << c.funzione << " " << c.y << " " << c.spostamento;
    EXPECT_EQ(g.tela.immagine(), SoloCornice(c.xmax, c.xmin, c.y, c.spostamento))
        << c.funzione << " " << c.y << " " << c.spostamento;
  }
}

TEST(Disegna, AnXThatLeavesTheDoubleRangeStopsTheLastSample) {
  const Grafico g("1", "1.796E308", "0", "4", "1");
  EXPECT_EQ(g.messaggio, "Floating point overflow");
  // Samples up to column 599 are drawn, the closing red line is not.
  EXPECT_TRUE(Di(g.tela, 598, 113, clBlack));
  EXPECT_TRUE(Di(g.tela, 598, 169, clWhite));
  const Campionamento campioni = CampionaCurva(g.superficie.finestra, Stock, FCALCD::Funzione("1"));
  EXPECT_EQ(campioni.guasto, "Floating point overflow");
  EXPECT_NEAR(campioni.campioni.back().x / g.superficie.finestra.AsseXmax, 1.0, 1e-12);
}

// A shift beyond 32 bits keeps every row far above the surface: only the frame shows.
TEST(Disegna, RowsBeyond32BitsAreClippedLikeAnyOther) {
  const Grafico g("1", "2", "-2", "4", "1E8");
  EXPECT_EQ(g.messaggio, "");
  EXPECT_EQ(g.tela.immagine(), SoloCornice("2", "-2", "4", "1E8"));
}

}  // namespace
