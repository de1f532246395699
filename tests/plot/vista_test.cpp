#include <gtest/gtest.h>

#include <cmath>

#include "aiuti.h"
#include "campionatore.h"
#include "geometria.h"
#include "guasti.h"
#include "testinumerici.h"
#include "piano.h"
#include "vista.h"

namespace {

const GeometriaTela Stock = CalcolaGeometria(Larghezza, Altezza);

double Campo(const char* testo) { return StrToFloat(QString::fromLatin1(testo), u'.'); }

// xc = AsseXmin + c (AsseXmax - AsseXmin) / Larghezza, in this order.
TEST(XDellaColonna, TheColumnsOfTheFrame) {
  const FinestraGrafico parabola{2, 4, -2, -4, 0};
  const struct {
    int colonna;
    double x;
  } casi[] = {{0, -2}, {150, -1}, {300, 0}, {450, 1}, {600, 2}};
  for (const auto& c : casi) EXPECT_EQ(XDellaColonna(parabola, c.colonna, 600), c.x) << c.colonna;
}

// One notch about column 300 of -2 ... 2 with y 4 gives the window that the
// fields 1.6, -1.6, 3.2 give; one notch out from there comes back.
TEST(Ingrandita, OneNotchAboutTheMiddleColumn) {
  const FinestraGrafico parabola{2, 4, -2, -4, 0.5};
  const FinestraGrafico dentro = Ingrandita(parabola, 300, 600, true);
  EXPECT_EQ(dentro.AsseXmax, Campo("1.6"));
  EXPECT_EQ(dentro.AsseXmin, Campo("-1.6"));
  EXPECT_EQ(dentro.AsseYmax, Campo("3.2"));
  EXPECT_EQ(dentro.AsseYmin, Campo("-3.2"));
  EXPECT_EQ(dentro.SpostamentoY, 0.5);
  const FinestraGrafico fuori = Ingrandita(parabola, 300, 600, false);
  EXPECT_EQ(fuori.AsseXmax, 2.5);
  EXPECT_EQ(fuori.AsseXmin, -2.5);
  EXPECT_EQ(fuori.AsseYmax, 5.0);
  EXPECT_EQ(fuori.AsseYmin, -5.0);
  EXPECT_EQ(Ingrandita(fuori, 300, 600, true).AsseXmax, 2.0);
}

// The x under the pointer's column stays under it, whichever way the range
// runs; the ends move toward it by the factor.
TEST(Ingrandita, TheXUnderThePointerStays) {
  const FinestraGrafico finestre[] = {{2, 4, -2, -4, 0}, {-3, 1, 7, -1, 0}, {1e-3, 2, 0, -2, 0}, {1e6, 1, 9e5, -1, 0}};
  for (const FinestraGrafico& f : finestre) {
    for (const int colonna : {0, 1, 137, 300, 599}) {
      for (const bool avvicina : {true, false}) {
        const FinestraGrafico g = Ingrandita(f, colonna, 600, avvicina);
        const double xc = XDellaColonna(f, colonna, 600);
        const double ampiezza = std::fabs(f.AsseXmax - f.AsseXmin);
        EXPECT_NEAR(XDellaColonna(g, colonna, 600), xc, ampiezza * 1e-14) << f.AsseXmax << " " << colonna;
        const double fattore = avvicina ? 1 / 1.25 : 1.25;
        EXPECT_NEAR(g.AsseXmax - xc, (f.AsseXmax - xc) * fattore, ampiezza * 1e-14);
        EXPECT_NEAR(g.AsseXmin - xc, (f.AsseXmin - xc) * fattore, ampiezza * 1e-14);
        EXPECT_EQ(g.AsseYmax, static_cast<double>(avvicina ? f.AsseYmax / 1.25L : f.AsseYmax * 1.25L));
      }
    }
  }
}

TEST(Ingrandita, BeyondTheDoubleRangeIsAnOverflow) {
  const FinestraGrafico enorme{1.5e308, 1, -1.5e308, -1, 0};
  try {
    Ingrandita(enorme, 300, 600, false);
    FAIL() << "no fault";
  } catch (const FCALCD::ErroreVirgolaMobile& e) {
    EXPECT_EQ(e.tipo(), FCALCD::Guasto::Overflow);
  }
}

// Dragged 150 columns right and 45 rows up, -2 ... 2 becomes -3 ... 1 (150
// steps of the stored 4/600 land a hair below 1) and the curve stands 45 rows
// higher: on the layout, and twice as many device rows on a screen of twice
// the density.
TEST(Trascinata, TheRangeMovesAgainstTheDragAndTheCurveWithIt) {
  const FinestraGrafico parabola{2, 4, -2, -4, 0};
  const FinestraGrafico g = Trascinata(parabola, Stock, 150, 45);
  EXPECT_EQ(TestoPiuBreve(g.AsseXmax, u'.').toStdString(), "0.9999999999999999");
  EXPECT_EQ(g.AsseXmin, -3.0);
  EXPECT_EQ(TestoPiuBreve(g.SpostamentoY, u'.').toStdString(), "0.8");
  EXPECT_EQ(g.AsseYmax, 4.0);
  EXPECT_EQ(g.AsseYmin, -4.0);
  EXPECT_EQ(Campionatore(g, Stock).spostamentoPixel(), 45);
  EXPECT_EQ(Campionatore(g, CalcolaGeometria(1200, 900)).spostamentoPixel(), 90);
}

// The x of a column before the drag is the x of the column the pointer
// dragged it to, whichever way the range runs; the curve moves by whole rows
// from where it stood at the press, a shift of a fraction of a row included.
TEST(Trascinata, ThePointFollowsThePointer) {
  const FinestraGrafico finestre[] = {{2, 4, -2, -4, 0}, {-3, 1, 7, -1, 0.3}, {5, -2, 1, 2, -1}};
  const struct {
    int colonne, righe;
  } trascinamenti[] = {{0, 0}, {1, 0}, {-37, 12}, {250, -200}};
  for (const FinestraGrafico& f : finestre) {
    const Campionatore prima(f, Stock);
    for (const auto& t : trascinamenti) {
      const FinestraGrafico g = Trascinata(f, Stock, t.colonne, t.righe);
      const double ampiezza = std::fabs(f.AsseXmax - f.AsseXmin);
      EXPECT_NEAR(XDellaColonna(g, 100 + t.colonne, 600), XDellaColonna(f, 100, 600), ampiezza * 1e-14);
      EXPECT_EQ(Campionatore(g, Stock).spostamentoPixel(), prima.spostamentoPixel() + t.righe);
      EXPECT_EQ(g.AsseYmax, f.AsseYmax);
    }
  }
}

TEST(Trascinata, AYRangeOf0HasNoRows) {
  EXPECT_THROW(Trascinata(FinestraGrafico{2, 0, -2, 0, 0}, Stock, 10, 0), FCALCD::ErroreVirgolaMobile);
}

}  // namespace
