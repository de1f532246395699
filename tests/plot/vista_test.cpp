#include <gtest/gtest.h>

#include <cmath>

#include "tests/plot/aiuti.h"
#include "plot/campionatore.h"
#include "plot/geometria.h"
#include "engine/guasti.h"
#include "plot/testinumerici.h"
#include "plot/piano.h"
#include "plot/vista.h"

namespace {



// xc = AsseXmin + c (AsseXmax - AsseXmin) / Larghezza, in this order.
TEST(XDellaColonna, TheColumnsOfTheFrame) {
  const FinestraGrafico parabola{2, 4, -2, -4, 0};
  const struct {
    int colonna;
    double x;
  } casi[] = {{0, -2}, {150, -1}, {300, 0}, {450, 1}, {600, 2}};
  for (const auto& c : casi) EXPECT_EQ(XDellaColonna(parabola, c.colonna, 600), c.x) << c.colonna;
}

// The number of significant digits of a field's or a label's text.
int Cifre(const QString& testo) {
  QString mantissa = testo.section(u'E', 0, 0).section(u'e', 0, 0);
  mantissa.remove(u'-').remove(u'.').remove(u'+');
  while (mantissa.startsWith(u'0')) mantissa.remove(0, 1);
  while (mantissa.endsWith(u'0')) mantissa.chop(1);
  return int(mantissa.size());
}

// Every field's shortest text and every label of the frame, at most six
// significant digits; the label where 0 stands reads 0.
void ControllaBreve(const FinestraGrafico& f) {
  for (const double campo : {f.AsseXmax, f.AsseXmin, f.AsseYmax}) {
    EXPECT_LE(Cifre(TestoPiuBreve(campo, u'.')), 6) << TestoPiuBreve(campo, u'.').toStdString();
  }
  for (int i = 0; i <= 10; ++i) {
    const QString x = FloatToStr(ValoreColonnaX(f, i), u'.');
    const QString y = FloatToStr(ValoreRigaY(f, i), u'.');
    EXPECT_LE(Cifre(x), 6) << x.toStdString();
    EXPECT_LE(Cifre(y), 6) << y.toStdString();
  }
}

// From an explored view on the ladders, N notches in and then N out at one
// point come back to that very view, bit for bit: its fields and its picture.
TEST(Ingrandita, NotchesInAndOutComeBack) {
  const FinestraGrafico viste[] = {
      {10, 10, -10, -10, 0, 0.0}, {5, 25, -5, -25, 0, 5.0}, {10, 10, -10, -10, 1.3, -0.2}, {2.5, 4, -2.5, -4, 0, 0.8}};
  for (const FinestraGrafico& inizio : viste) {
    for (const auto& [colonna, riga] : {std::pair{0, 0}, {300, 225}, {377, 100}, {599, 449}}) {
      for (const int scatti : {1, 5, 10, 60}) {
        FinestraGrafico f = inizio;
        int fatti = 0;
        for (int i = 0; i < scatti; ++i) {
          const Passo p = Ingrandita(f, colonna, riga, Stock, true);
          if (!p.vista) break;  // the limit: only notches that zoomed count
          f = *p.vista;
          ++fatti;
          ControllaBreve(f);
        }
        for (int i = 0; i < fatti; ++i) {
          const Passo p = Ingrandita(f, colonna, riga, Stock, false);
          ASSERT_TRUE(p.vista.has_value()) << colonna << " " << scatti;
          f = *p.vista;
        }
        EXPECT_TRUE(StessaVista(f, inizio)) << "column " << colonna << ", row " << riga << ", " << scatti
                                            << " notches: " << f.AsseXmin << " ... " << f.AsseXmax << " y "
                                            << f.AsseYmax << " about " << CentroY(f);
      }
    }
  }
}

// The ladder: 20 -> 10 -> 5 -> 2 -> 1; from a range off it, the first notch
// lands on it. The y half-range moves three places along 1, 1.5, 2, 2.5, 3,
// 4, 5, 6, 8 x 10^k (from one off them, the nearest that way is the first);
// the shift stays; at the middle row the centre is 0.
TEST(Ingrandita, RangesStepAlongTheLadder) {
  const struct {
    FinestraGrafico prima;
    bool avvicina;
    double ampiezza, y;
  } casi[] = {
      {{10, 10, -10, -10, 0}, true, 10, 5},   {{5, 5, -5, -5, 0}, true, 5, 2.5},
      {{2.5, 2.5, -2.5, -2.5, 0}, true, 2, 1}, {{1, 1, -1, -1, 0}, true, 1, 0.5},
      {{2, 4, -2, -4, 0}, true, 2, 2},        {{2, 4, -2, -4, 0}, false, 5, 8},
      {{3, 3, -3, -3, 0.7}, true, 5, 1.5},    {{10, 10, -10, -10, 0}, false, 50, 25},
      {{3, 6.6666, -3, -6.6666, 0}, true, 5, 4}, {{3, 6.6666, -3, -6.6666, 0}, false, 10, 15},
      {{1, -2, -1, 2, 0}, true, 1, -0.8},
  };
  for (const auto& c : casi) {
    const Passo p = Ingrandita(c.prima, 300, 225, Stock, c.avvicina);
    ASSERT_TRUE(p.vista.has_value());
    EXPECT_DOUBLE_EQ(p.vista->AsseXmax - p.vista->AsseXmin, c.ampiezza) << c.prima.AsseXmax;
    EXPECT_EQ(p.vista->AsseYmax, c.y) << c.prima.AsseXmax;
    EXPECT_EQ(p.vista->AsseYmin, -c.y);
    EXPECT_EQ(p.vista->SpostamentoY, c.prima.SpostamentoY);
    EXPECT_EQ(p.vista->CentroVistaY, std::optional<double>(0.0));
  }
}

// The y of a row of the layout on the frame's scale.
double YDellaRigaDiStock(const FinestraGrafico& f, int riga) {
  return CentroY(f) + f.AsseYmax - riga * 2 * f.AsseYmax / 450;
}

// The point under the pointer stays under it within one grid step each way:
// a hundredth of the new x range, a fiftieth of the new half-range; every
// label and field stays short; 0 reads 0.
TEST(Ingrandita, ThePointUnderThePointerStaysWithinAGridStep) {
  const FinestraGrafico seno{10, 10, -10, -10, 0};
  for (const int colonna : {0, 1, 137, 299, 300, 377, 451, 599}) {
    for (const int riga : {0, 60, 225, 301, 449}) {
      for (const bool avvicina : {true, false}) {
        FinestraGrafico f = seno;
        for (int i = 0; i < 12; ++i) {
          const double prima = XDellaColonna(f, colonna, 600);
          const double primaY = YDellaRigaDiStock(f, riga);
          const Passo p = Ingrandita(f, colonna, riga, Stock, avvicina);
          ASSERT_TRUE(p.vista.has_value());
          f = *p.vista;
          const double griglia = (f.AsseXmax - f.AsseXmin) / 100;
          EXPECT_LE(std::fabs(XDellaColonna(f, colonna, 600) - prima), griglia * (1 + 1e-9))
              << colonna << " " << avvicina << " " << i;
          EXPECT_LE(std::fabs(YDellaRigaDiStock(f, riga) - primaY), f.AsseYmax / 50 * (1 + 1e-9))
              << riga << " " << avvicina << " " << i;
          ControllaBreve(f);
        }
      }
    }
  }
}

// One notch at x = 8 once made the 0 label read -3.5527136788005E-16.
TEST(Ingrandita, TheLabelAtZeroReadsZero) {
  FinestraGrafico f{10, 10, -10, -10, 0};
  for (int i = 0; i < 40; ++i) {
    const Passo p = Ingrandita(f, 540, 225, Stock, true);
    if (!p.vista) break;
    f = *p.vista;
    for (int j = 1; j <= 9; ++j) {
      const double v = ValoreGriglia(f.AsseXmax, f.AsseXmin, j);
      EXPECT_TRUE(v == 0 || std::fabs(v) >= (f.AsseXmax - f.AsseXmin) / 20) << v;
    }
  }
}

// Zooming in stops where the labels could no longer tell their values apart
// in six digits (or the shift's rows would leave 32 bits); zooming out where
// the view would leave the range the frame can draw; the other way always
// works, and no step raises a fault.
TEST(Ingrandita, StopsAtTheLimitsBothWays) {
  const struct {
    FinestraGrafico inizio;
    bool avvicina;
    LimitePasso limite;
  } casi[] = {
      {{10, 10, -10, -10, 0}, true, LimitePasso::Ingrandimento},
      {{1000.5, 10, 999.5, -10, 0}, true, LimitePasso::Ingrandimento},
      {{10, 10, -10, -10, 1e6}, true, LimitePasso::Ingrandimento},
      // Far from y = 0 the y labels are the first to run out of digits.
      {{10, 10, -10, -10, 0, 1000.4}, true, LimitePasso::Ingrandimento},
      {{10, 10, -10, -10, 0}, false, LimitePasso::Riduzione},
  };
  for (const auto& c : casi) {
    FinestraGrafico f = c.inizio;
    int fatti = 0;
    Passo p;
    for (; fatti < 5000; ++fatti) {
      p = Ingrandita(f, 377, 225, Stock, c.avvicina);
      if (!p.vista) break;
      f = *p.vista;
    }
    ASSERT_FALSE(p.vista.has_value());
    EXPECT_EQ(p.limite, c.limite);
    ControllaBreve(f);
    const Passo indietro = Ingrandita(f, 377, 225, Stock, !c.avvicina);
    EXPECT_TRUE(indietro.vista.has_value()) << fatti;
  }
  EXPECT_EQ(Ingrandita({1, 1, 1, -1, 0}, 300, 225, Stock, true).limite, LimitePasso::VistaSenzaAmpiezza);
}

// From views entered at the ends of the doubles, tiny or huge, the notch
// that leads back toward the ordinary works at once.
TEST(Ingrandita, FromTheEndsOfTheDoublesTheWayBackWorks) {
  const struct {
    FinestraGrafico inizio;
    bool avvicina;
  } casi[] = {
      {{1e-323, 10, -1e-323, -10, 0}, false},
      {{1.5e308, 10, -1.5e308, -10, 0}, true},
      {{1.7e308, 10, 1e308, -10, 0}, true},
  };
  for (const auto& c : casi) {
    const Passo p = Ingrandita(c.inizio, 377, 225, Stock, c.avvicina);
    ASSERT_TRUE(p.vista.has_value()) << c.inizio.AsseXmax;
    ControllaBreve(*p.vista);
    EXPECT_TRUE(Ingrandita(*p.vista, 377, 225, Stock, c.avvicina).vista.has_value());
  }
}

// A drag moves x only, in whole grid steps against the drag: the nearest to
// the columns dragged, or the one after when that view's labels would not
// read short; the range, the y range and the shift stay.
TEST(Trascinata, MovesXInWholeGridStepsAndLeavesTheShift) {
  const struct {
    FinestraGrafico prima;
    int colonne;
    double griglia;
    int passi;
  } casi[] = {
      {{10, 10, -10, -10, 1.3}, 30, 0.2, -5},  // 30 columns are 1.0
      {{10, 10, -10, -10, 0}, -31, 0.2, 5},    // 1.0333
      {{2, 4, -2, -4, 0}, 150, 0.02, -50},     // off the ladder: the grid of 2
      {{5, 25, -5, -25, 0}, 4, 0.1, -1},       // 0.0667
  };
  for (const auto& c : casi) {
    const Passo p = Trascinata(c.prima, Stock, c.colonne);
    ASSERT_TRUE(p.vista.has_value());
    const double passi = (p.vista->AsseXmin - c.prima.AsseXmin) / c.griglia;
    EXPECT_NEAR(passi, std::round(passi), 1e-6) << c.colonne;
    EXPECT_TRUE(std::round(passi) == c.passi || std::round(passi) == c.passi + (c.passi > 0 ? 1 : -1))
        << c.colonne << ": " << passi;
    EXPECT_NEAR(p.vista->AsseXmax - p.vista->AsseXmin, c.prima.AsseXmax - c.prima.AsseXmin, 1e-12);
    EXPECT_EQ(p.vista->AsseYmax, c.prima.AsseYmax);
    EXPECT_EQ(p.vista->SpostamentoY, c.prima.SpostamentoY);
    ControllaBreve(*p.vista);
  }
}

// Ctrl+arrow: a grid step either way, two where one would leave a label
// with a binary tail; back the other way to the same view.
TEST(Spostata, AGridStepEitherWay) {
  const FinestraGrafico seno{10, 10, -10, -10, 0, 0.0};
  FinestraGrafico f = seno;
  for (int i = 0; i < 30; ++i) {
    const Passo destra = Spostata(f, Stock, 1);
    ASSERT_TRUE(destra.vista.has_value());
    const double passi = (destra.vista->AsseXmin - f.AsseXmin) / 0.2;
    EXPECT_TRUE(std::fabs(passi - 1) < 1e-6 || std::fabs(passi - 2) < 1e-6) << passi;
    ControllaBreve(*destra.vista);
    f = *destra.vista;
  }
  for (int i = 0; i < 30 && !StessaVista(f, seno); ++i) {
    const Passo sinistra = Spostata(f, Stock, -1);
    ASSERT_TRUE(sinistra.vista.has_value());
    f = *sinistra.vista;
  }
  EXPECT_TRUE(StessaVista(f, seno));
}

// Ctrl+left and Ctrl+right: a step of the grid drawn, a tenth of the range
// (in whole steps of the fine grid), either way.
TEST(SpostataDiUnDecimo, ATenthOfTheRange) {
  const struct {
    FinestraGrafico prima;
    int verso;
    double xmin, xmax;
  } casi[] = {
      {{3, 4, -3, -4, 0}, 1, -2.4, 3.6},
      {{3, 4, -3, -4, 0}, -1, -3.6, 2.4},
      {{10, 10, -10, -10, 0}, 1, -8, 12},
      {{0.5, 1, 0, -1, 0, 0.25}, -1, -0.05, 0.45},
  };
  for (const auto& c : casi) {
    const Passo p = SpostataDiUnDecimo(c.prima, Stock, c.verso);
    ASSERT_TRUE(p.vista.has_value());
    EXPECT_EQ(p.vista->AsseXmin, c.xmin);
    EXPECT_EQ(p.vista->AsseXmax, c.xmax);
    EXPECT_EQ(p.vista->AsseYmax, c.prima.AsseYmax);
    EXPECT_EQ(CentroY(*p.vista), CentroY(c.prima));
  }
}

// The y centre moves by whole steps of a fiftieth of the half-range, and the
// labels read the exact decimals: with y 4 about 0.08 after one step up, the
// row labels run 4.08, 3.28, ... -3.92.
TEST(SpostataY, WholeStepsOfTheCentresGrid) {
  const FinestraGrafico entrata{3, 4, -3, -4, 0};
  const Passo su = SpostataY(entrata, Stock, 1);
  ASSERT_TRUE(su.vista.has_value());
  EXPECT_EQ(su.vista->CentroVistaY, std::optional<double>(0.08));
  EXPECT_EQ(ValoreRigaY(*su.vista, 0), 4.08);
  EXPECT_EQ(ValoreRigaY(*su.vista, 1), 3.28);
  EXPECT_EQ(ValoreRigaY(*su.vista, 5), 0.08);
  EXPECT_EQ(ValoreRigaY(*su.vista, 10), -3.92);
  const Passo dieci = SpostataY(*su.vista, Stock, -10);
  ASSERT_TRUE(dieci.vista.has_value());
  EXPECT_EQ(dieci.vista->CentroVistaY, std::optional<double>(-0.72));
  // Ten steps back up and one down: the centre 0 again, the label at 0 "0".
  const Passo ritorno = SpostataY(*SpostataY(*dieci.vista, Stock, 10).vista, Stock, -1);
  ASSERT_TRUE(ritorno.vista.has_value());
  EXPECT_EQ(ritorno.vista->CentroVistaY, std::optional<double>(0.0));
  EXPECT_EQ(ritorno.vista->AsseXmin, entrata.AsseXmin);
  EXPECT_EQ(ritorno.vista->SpostamentoY, entrata.SpostamentoY);
}

// A drag up by 45 rows (a tenth of the height) shows smaller y: the centre
// moves down by ten of its steps; x and the shift stay.
TEST(Trascinata, RowsMoveTheCentreAgainstTheDrag) {
  const FinestraGrafico prima{1, 2, -1, -2, 0.5, 1.0};
  const struct {
    int righe;
    double centro;
  } casi[] = {{45, 0.6}, {-45, 1.4}, {2, 1.0}, {3, 0.96}, {-450, 5.0}};
  for (const auto& c : casi) {
    const Passo p = Trascinata(prima, Stock, 0, c.righe);
    ASSERT_TRUE(p.vista.has_value()) << c.righe;
    EXPECT_EQ(p.vista->CentroVistaY, std::optional<double>(c.centro)) << c.righe;
    EXPECT_EQ(p.vista->AsseXmin, prima.AsseXmin);
    EXPECT_EQ(p.vista->AsseYmax, prima.AsseYmax);
    EXPECT_EQ(p.vista->SpostamentoY, prima.SpostamentoY);
  }
}

// "Adatta Y" on an explored view: the smallest round half-range holding the
// band with a margin of a twentieth of its half-width, about a centre on its
// grid; a constant gets the half-range of its own value; the shift goes to 0.
TEST(AdattataAllaBanda, TheSmallestRoundHalfRangeAboutTheBand) {
  const FinestraGrafico vista{1, 3, -1, -3, 0.5, 0.0};
  const struct {
    double minimo, massimo;
    double semi, centro;
  } casi[] = {
      {-1, 3, 2.5, 1},          // middle 1, half-width 2: 2.1 needs 2.5
      {0.99, 1, 0.006, 0.99504},  // the top of COS(X) near 0: grid 0.00012
      {5, 5, 6, 5.04},          // a constant: its own value's half-range, 5 off the grid of 0.12
      {0, 0, 1, 0},
      {-10, -2, 5, -6},
  };
  for (const auto& c : casi) {
    const Passo p = AdattataAllaBanda(vista, Stock, c.minimo, c.massimo);
    ASSERT_TRUE(p.vista.has_value()) << c.minimo << " " << c.massimo;
    EXPECT_EQ(p.vista->AsseYmax, c.semi) << c.minimo << " " << c.massimo;
    EXPECT_EQ(p.vista->AsseYmin, -c.semi);
    EXPECT_EQ(p.vista->CentroVistaY, std::optional<double>(c.centro)) << c.minimo << " " << c.massimo;
    EXPECT_EQ(p.vista->SpostamentoY, 0);
    EXPECT_LE(ValoreRigaY(*p.vista, 10), c.minimo);
    EXPECT_GE(ValoreRigaY(*p.vista, 0), c.massimo);
    ControllaBreve(*p.vista);
  }
}

}  // namespace
