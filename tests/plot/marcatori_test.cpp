// The markers of the study on the curve: each kind its colour and shape,
// standing at the curve's own column (x - AsseXmin) / IncrementoX - 1 and
// on the row of f(x) plus the shift, at any scale, in pixels and as lines;
// and none without the toggle, or on a curve stopped by a fault.
#include <gtest/gtest.h>

#include <cmath>

#include <QByteArray>
#include <QImage>

#include "plot/colori.h"
#include "plot/geometria.h"
#include "plot/marcatori.h"
#include "plot/richiesta.h"

namespace {

Richiesta ConPunti(const char* funzione, FinestraGrafico finestra, bool punti = true) {
  return {Contenuto::Curva, finestra, FCALCD::Funzione(funzione), u'.', punti};
}

// X*X*X-3*X over -3…3, y ±5: IncrementoX 0.01, ScalaY 1/45, zero row 225.
const FinestraGrafico Cubica{3, 5, -3, -5, 0};

struct Segno {
  const char* cosa;
  int colonna, riga;  // at scale 1
  QColor colore;
};

}  // namespace

TEST(Marcatori, OgniTipoAlSuoPostoESuoColore) {
  const QImage immagine = ImmagineRichiesta(ConPunti("X*X*X-3*X", Cubica), 1.0);
  // Column (x + 3) / 0.01 - 1, row 225 - y·45; the triangles' bases and the
  // diamond's sides four and seven pixels from the point.
  const Segno segni[] = {
      {"maximum at (-1, 2): base of the triangle up", 199, 135 + 4, clRed},
      {"maximum: its apex", 199, 135 - 4, clRed},
      {"minimum at (1, -2): base of the triangle down", 399, 315 - 4, clBlue},
      {"zero at √3, a disc", 472, 225 + 3, clGreen},
      {"zero at -√3", 125, 225 - 3, clGreen},
      {"inflection at 0: the diamond's left corner", 299 - 7, 225, clFuchsia},
      {"inflection: its top corner", 299, 225 - 7, clFuchsia},
      {"the zero inside the inflection's diamond", 299 + 2, 225 + 2, clGreen},
  };
  for (const Segno& s : segni) {
    EXPECT_EQ(immagine.pixelColor(s.colonna, s.riga), s.colore) << s.cosa;
  }
  // Without the toggle, nothing of it.
  const QImage senza = ImmagineRichiesta(ConPunti("X*X*X-3*X", Cubica, false), 1.0);
  for (const Segno& s : segni) EXPECT_NE(senza.pixelColor(s.colonna, s.riga), s.colore) << s.cosa;
}

// A dashed purple line down the surface at each asymptote: 1/X over -2…2
// has its pole at column 299; dashes of four pixels, four apart.
TEST(Marcatori, AsintotoTratteggiato) {
  const QImage immagine = ImmagineRichiesta(ConPunti("1/X", {2, 4, -2, -4, 0}), 1.0);
  for (int riga = 0; riga < 4; ++riga) EXPECT_EQ(immagine.pixelColor(299, riga), clPurple) << riga;
  for (int riga = 4; riga < 8; ++riga) EXPECT_NE(immagine.pixelColor(299, riga), clPurple) << riga;
  EXPECT_EQ(immagine.pixelColor(299, 440), clPurple);
}

// At scale 2 the markers stand on the scaled geometry, twice as large.
TEST(Marcatori, AScalaDue) {
  const QImage immagine = ImmagineRichiesta(ConPunti("X*X*X-3*X", Cubica), 2.0);
  ASSERT_EQ(immagine.size(), QSize(1200, 900));
  // Column (x + 3) / 0.005 - 1 = 399, row 450 - 2·90 = 270; base 8 below.
  EXPECT_EQ(immagine.pixelColor(399, 270 + 8), clRed);
  EXPECT_EQ(immagine.pixelColor(399, 270 - 8), clRed);
  EXPECT_NE(immagine.pixelColor(399 + 9, 270 + 8), clRed);
}

// The place follows the view: reversed, shifted, and none where the plot
// has no scales.
TEST(Marcatori, PostoDelPunto) {
  const GeometriaTela g = CalcolaGeometria(LarghezzaSuperficie, AltezzaSuperficie);
  const auto posto = PostoDelPunto({3, 5, -3, -5, 0}, g, -1, 2);
  ASSERT_TRUE(posto);
  EXPECT_NEAR(posto->x(), 199, 1e-9);
  EXPECT_NEAR(posto->y(), 135, 1e-9);
  // x from 3 down to -3: IncrementoX is -0.01.
  const auto rovesciata = PostoDelPunto({-3, 5, 3, -5, 0}, g, -1, 2);
  ASSERT_TRUE(rovesciata);
  EXPECT_NEAR(rovesciata->x(), 399, 1e-9);
  // A shift of 1 moves the row up by 45.
  const auto spostata = PostoDelPunto({3, 5, -3, -5, 1}, g, -1, 2);
  ASSERT_TRUE(spostata);
  EXPECT_NEAR(spostata->y(), 90, 1e-9);
  EXPECT_FALSE(PostoDelPunto({3, 0, -3, 0, 0}, g, -1, 2));
}

// A curve stopped by a fault gets no markers: a shift beyond the 64-bit
// rows stops it before its first sample.
TEST(Marcatori, NessunoSuUnaCurvaInterrotta) {
  std::string guasto;
  const QImage immagine =
      ImmagineRichiesta(ConPunti("X*X*X-3*X", {3, 5, -3, -5, -1e300}), 1.0, &guasto);
  EXPECT_FALSE(guasto.empty());
  for (int x = 0; x < immagine.width(); ++x) {
    for (int y = 0; y < immagine.height(); ++y) ASSERT_NE(immagine.pixelColor(x, y), clFuchsia);
  }
}

// As lines, the same markers: the SVG holds the kinds' colours.
TEST(Marcatori, ComeLinee) {
  const QByteArray svg = SvgRichiesta(ConPunti("TAN(X)", {5, 10, -5, -10, 0}));
  for (const char* colore : {"#008000", "#ff00ff", "#800080"}) {
    EXPECT_TRUE(svg.contains(colore)) << colore;
  }
  EXPECT_FALSE(SvgRichiesta(ConPunti("TAN(X)", {5, 10, -5, -10, 0}, false)).contains("#800080"));
}
