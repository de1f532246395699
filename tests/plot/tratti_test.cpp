// The curve drawn by stretches: nothing joins two samples across a gap of
// the domain, a pole or a jump, nothing stands where f has no value, and
// each stretch reaches its ends. The places follow from the drawing rules:
// column c shows x = AsseXmin + (c + 1)·IncrementoX, y stands on the zero
// row less y / ScalaY.
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include <QImage>

#include "plot/richiesta.h"
#include "tests/plot/aiuti.h"

namespace {

Richiesta PerTratti(const char* funzione, FinestraGrafico finestra, bool tratti = true, bool punti = false) {
  Richiesta r{Contenuto::Curva, finestra, FCALCD::Funzione(funzione), u'.', punti};
  r.perTratti = tratti;
  return r;
}

// The frame alone for the same view: what the curve draws is what differs.
QImage Cornice(const FinestraGrafico& finestra) {
  Richiesta r{Contenuto::Piano, finestra, FCALCD::Funzione(), u'.', false};
  return ImmagineRichiesta(r, 1.0);
}

// The black pixels of the curve in `rettangolo`: black in the picture and
// not so in the frame alone.
std::set<std::pair<int, int>> PixelCurva(const QImage& immagine, const QImage& cornice, const QRect& rettangolo) {
  std::set<std::pair<int, int>> trovati;
  for (int y = rettangolo.top(); y <= rettangolo.bottom(); ++y) {
    for (int x = rettangolo.left(); x <= rettangolo.right(); ++x) {
      if (immagine.pixelColor(x, y) == clBlack && cornice.pixelColor(x, y) != clBlack) trovati.emplace(x, y);
    }
  }
  return trovati;
}

// 1/X over -5…5, y ±5: IncrementoX 1/60, pole at column 299; within 0.05
// of 0 (columns 296 to 302) |1/x| >= 20, far off the surface.
const FinestraGrafico Iperbole{5, 5, -5, -5, 0};
// SQRT(X) over -1…4, y ±3: IncrementoX 1/120, x = 0 at column 119.
const FinestraGrafico Radice{4, 3, -1, -3, 0};
// TRONCA(X) over -3…3, y ±4: IncrementoX 0.01, k at column 100k + 299,
// ScalaY 8/450, y = k on row 225 - 56.25k.
const FinestraGrafico Gradini{3, 4, -3, -4, 0};
// TAN(X) over -5…5, y ±5: the poles ±π/2, ±3π/2 at columns (x + 5)·60 - 1.
const FinestraGrafico Tangente{5, 5, -5, -5, 0};

// Where the plain drawing has a stroke that the stretches must not.
TEST(PerTratti, NessunTrattoDoveLaCurvaNonE) {
  const struct {
    const char* cosa;
    const char* funzione;
    FinestraGrafico finestra;
    QRect vuoto;          // no pixel of the curve in it
    bool ancheSemplice;   // the plain drawing does have some there
  } casi[] = {
      {"1/X: no vertical stroke at the pole", "1/X", Iperbole, QRect(QPoint(296, 0), QPoint(302, 449)), true},
      {"SQRT(X): nothing left of 0", "SQRT(X)", Radice, QRect(QPoint(0, 0), QPoint(117, 449)), false},
      {"1/(X-1): no stroke at x = 1", "1/(X-1)", Iperbole, QRect(QPoint(356, 0), QPoint(362, 449)), true},
  };
  for (const auto& c : casi) {
    const QImage cornice = Cornice(c.finestra);
    const QImage tratti = ImmagineRichiesta(PerTratti(c.funzione, c.finestra), 1.0);
    EXPECT_TRUE(PixelCurva(tratti, cornice, c.vuoto).empty()) << c.cosa;
    const QImage semplice = ImmagineRichiesta(PerTratti(c.funzione, c.finestra, false), 1.0);
    if (c.ancheSemplice) {
      EXPECT_FALSE(PixelCurva(semplice, cornice, c.vuoto).empty()) << c.cosa;
    }
    // Both branches are drawn all the same.
    EXPECT_FALSE(PixelCurva(tratti, cornice, QRect(0, 0, 600, 450)).empty()) << c.cosa;
  }
}

// TRONCA(X): no riser at any integer, strictly between the rows of k - 1
// and k (away from the dots, radius 4), and the dots: filled at (k, k), open
// at (k, k - 1).
TEST(PerTratti, GradiniSenzaAlzate) {
  const QImage cornice = Cornice(Gradini);
  const QImage tratti = ImmagineRichiesta(PerTratti("TRONCA(X)", Gradini), 1.0);
  const QImage semplice = ImmagineRichiesta(PerTratti("TRONCA(X)", Gradini, false), 1.0);
  // The curve's rows round halves to even, the dots' away from 0.
  const auto riga = [](int k) { return static_cast<int>(std::nearbyint(225 - 56.25 * k)); };
  const auto rigaPallino = [](int k) { return static_cast<int>(std::llround(225 - 56.25 * k)); };
  for (int k = -2; k <= 2; ++k) {
    const int colonna = 100 * k + 299;
    const QRect alzata(QPoint(colonna - 1, riga(k) + 6), QPoint(colonna + 1, riga(k - 1) - 6));
    EXPECT_TRUE(PixelCurva(tratti, cornice, alzata).empty()) << k;
    if (k != 0) {
      EXPECT_FALSE(PixelCurva(semplice, cornice, alzata).empty()) << k;
    }
    EXPECT_EQ(tratti.pixelColor(colonna, rigaPallino(k)), clBlack) << "filled dot at " << k;
    EXPECT_EQ(tratti.pixelColor(colonna, rigaPallino(k - 1)), clWhite) << "open dot's inside at " << k;
    EXPECT_EQ(tratti.pixelColor(colonna, rigaPallino(k - 1) - 4), clBlack) << "open dot's ring at " << k;
    // The step itself: level, half way between two integers.
    EXPECT_EQ(tratti.pixelColor(colonna + 50, riga(k)), clBlack) << k;
  }
}

// TAN(X): beside each pole the curve reaches the frame's top row inside its
// black outline (row 1, y = 224·10/450) on the left, where tan x = 5 at
// atan 5 - π/2 from the pole, and its bottom row (448) as far to the right;
// it never joins the two across the pole.
TEST(PerTratti, TangenteFinoAlBordo) {
  const QImage cornice = Cornice(Tangente);
  const QImage tratti = ImmagineRichiesta(PerTratti("TAN(X)", Tangente), 1.0);
  const double pi = std::acos(-1.0);
  const double scarto = pi / 2 - std::atan(5.0);
  const auto colonna = [](double x) { return static_cast<int>(std::lround((x + 5) * 60 - 1)); };
  for (const double polo : {-1.5 * pi, -0.5 * pi, 0.5 * pi, 1.5 * pi}) {
    const int sinistra = colonna(polo - scarto), destra = colonna(polo + scarto);
    EXPECT_FALSE(PixelCurva(tratti, cornice, QRect(QPoint(sinistra - 2, 1), QPoint(sinistra + 2, 1))).empty())
        << polo;
    EXPECT_FALSE(PixelCurva(tratti, cornice, QRect(QPoint(destra - 2, 448), QPoint(destra + 2, 448))).empty())
        << polo;
    EXPECT_TRUE(
        PixelCurva(tratti, cornice, QRect(QPoint(sinistra + 3, 1), QPoint(destra - 3, 448))).empty())
        << polo;
  }
}

// As lines, no polyline of the curve passes x = 0 (column 299, drawn at
// 299.5); each branch is one.
TEST(PerTratti, SvgSenzaLineaAttraversoIlPolo) {
  const auto attraversano = [](const QByteArray& svg, int& rami) {
    int quante = 0;
    rami = 0;
    for (const Polilinea& l : Polilinee(svg)) {
      if (l.colore != QStringLiteral("#000000") || l.punti.size() < 2) continue;
      bool livello = true, verticale = true, sinistra = false, destra = false;
      for (const QPointF& p : l.punti) {
        livello = livello && p.y() == l.punti.front().y();
        verticale = verticale && p.x() == l.punti.front().x();
        sinistra = sinistra || p.x() < 299.5;
        destra = destra || p.x() > 299.5;
      }
      if (livello || verticale) continue;  // the frame, the axes, the closing line
      ++rami;
      if (sinistra && destra) ++quante;
    }
    return quante;
  };
  int rami = 0;
  EXPECT_EQ(attraversano(SvgRichiesta(PerTratti("1/X", Iperbole)), rami), 0);
  EXPECT_EQ(rami, 2);
  EXPECT_GT(attraversano(SvgRichiesta(PerTratti("1/X", Iperbole, false)), rami), 0);
}

// The flag is part of the picture, and a curve by stretches is studied.
TEST(PerTratti, RichiestaEStudio) {
  const Richiesta semplice = PerTratti("1/X", Iperbole, false);
  const Richiesta tratti = PerTratti("1/X", Iperbole);
  EXPECT_TRUE(StessaRichiesta(tratti, tratti));
  EXPECT_FALSE(StessaRichiesta(semplice, tratti));
  EXPECT_FALSE(StudioDellaRichiesta(semplice).has_value());
  const std::optional<FSTUDIO::Studio> studio = StudioDellaRichiesta(tratti);
  ASSERT_TRUE(studio.has_value());
  ASSERT_EQ(studio->asintoti.size(), 1u);
  EXPECT_EQ(studio->asintoti.front().x, 0.0);
  // With the markers too, the same study, and the dots drawn over the curve.
  EXPECT_TRUE(StudioDellaRichiesta(PerTratti("1/X", Iperbole, true, true)).has_value());
}

// A hole: the line runs on both sides up to it, under its open dot.
// (X*X-1)/(X-1) over -3…3, y ±5: x = 1 at column 399, y = 2 on row 135.
TEST(PerTratti, BucoConIlSuoAnello) {
  const FinestraGrafico finestra{3, 5, -3, -5, 0};
  const QImage tratti = ImmagineRichiesta(PerTratti("(X*X-1)/(X-1)", finestra), 1.0);
  EXPECT_EQ(tratti.pixelColor(399, 135), clWhite);
  EXPECT_EQ(tratti.pixelColor(399, 131), clBlack);
  // y = x + 1 right and left of the dot: rows 225 - 45·(x + 1).
  for (const int colonna : {390, 408}) {
    const double x = -3 + (colonna + 1) * 0.01;
    const int riga = static_cast<int>(std::lround(225 - 45 * (x + 1)));
    const QImage cornice = Cornice(finestra);
    EXPECT_FALSE(PixelCurva(tratti, cornice, QRect(QPoint(colonna, riga - 1), QPoint(colonna, riga + 1))).empty())
        << colonna;
  }
}

// A fault stops the curve by stretches as it stops the plain one, with the
// same message: X*X past 1e299 overflows at its first sample; a shift of
// -1e300 has no row before any sample. Neither draws anything but the frame.
TEST(PerTratti, UnGuastoLaFermaComeSempre) {
  const struct {
    const char* funzione;
    FinestraGrafico finestra;
  } casi[] = {
      {"X*X", {1e300, 1, 1e299, -1, 0}},
      {"X*X*X-3*X", {3, 5, -3, -5, -1e300}},
  };
  for (const auto& c : casi) {
    std::string semplice, tratti;
    const QImage a = ImmagineRichiesta(PerTratti(c.funzione, c.finestra, false), 1.0, &semplice);
    const QImage b = ImmagineRichiesta(PerTratti(c.funzione, c.finestra), 1.0, &tratti);
    EXPECT_FALSE(tratti.empty()) << c.funzione;
    EXPECT_EQ(tratti, semplice) << c.funzione;
    EXPECT_EQ(a, b) << c.funzione;
  }
}

}  // namespace
