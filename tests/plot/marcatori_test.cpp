// The markers of the study on the curve: each kind its colour and shape,
// standing at the curve's own column (x - AsseXmin) / IncrementoX - 1 and
// on the row of f(x) plus the shift, at any scale, in pixels and as lines;
// and none without the toggle, or on a curve stopped by a fault. The
// asymptotes at infinity are dashed lines across the surface, under the
// markers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QSvgGenerator>

#include "tests/plot/aiuti.h"
#include "plot/colori.h"
#include "plot/geometria.h"
#include "plot/marcatori.h"
#include "plot/richiesta.h"
#include "plot/tela.h"
#include "plot/vettoriale.h"
#include "studio/punti.h"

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

namespace {

using FSTUDIO::AsintotoInfinito;
using FSTUDIO::PuntoNotevole;
using FSTUDIO::TipoPunto;
using Caselle = std::set<std::pair<int, int>>;

// The dashes' length at scale 1, the vertical asymptote's.
constexpr int LunghezzaTratti = 4;

// -5…5 both ways: 60 columns and 45 rows to the unit at scale 1.
const FinestraGrafico Quadrata{5, 5, -5, -5, 0};

QImage SuTelaNuda(const std::vector<PuntoNotevole>& punti, const std::vector<AsintotoInfinito>& rette,
                  const FinestraGrafico& f, double scala) {
  Tela tela(DimensioneScalata(scala), clBtnFace, scala);
  DisegnaPuntiNotevoli(punti, rette, f, tela);
  return tela.immagine();
}

// The dashes of the line y = m·x + q by the rules: the line placed as the
// curve's samples are (column c at x = AsseXmin + (c + 1)·IncrementoX, the
// row of the zero row less y / ScalaY), one pixel at each step along its
// longer axis, the nearest to the line; a step lit while its distance along
// the line from the surface's edge, in dashes' lengths, is even. A step
// within `margine` of a tie or of a dash's end may go either way: its
// pixels are free.
struct Tratteggio {
  Caselle accese, spente, libere;
};

Tratteggio TrattiAttesi(const FinestraGrafico& f, double scala, long double m, long double q, long double margine) {
  const QSize superficie = DimensioneScalata(scala);
  const long double incrementoX = (static_cast<long double>(f.AsseXmax) - f.AsseXmin) / superficie.width();
  const long double scalaY = (static_cast<long double>(f.AsseYmax) - f.AsseYmin) / superficie.height();
  const long double rigaZero = superficie.height() / 2 - std::nearbyint(f.SpostamentoY / scalaY);
  const long double pendenza = -m * incrementoX / scalaY;
  const bool lungoX = std::fabs(pendenza) <= 1;
  const long double minore = lungoX ? std::fabs(pendenza) : 1 / std::fabs(pendenza);
  const long double passo = std::sqrt(1 + minore * minore);
  const int tratto = std::max(1, PixelScalati(LunghezzaTratti, scala));
  const int passi = lungoX ? superficie.width() : superficie.height();
  const int altro = lungoX ? superficie.height() : superficie.width();
  Tratteggio t;
  for (int k = 0; k < passi; ++k) {
    long double v = 0;
    if (lungoX) {
      v = rigaZero - (m * (f.AsseXmin + (k + 1) * incrementoX) + q) / scalaY;
    } else {
      v = (((rigaZero - k) * scalaY - q) / m - f.AsseXmin) / incrementoX - 1;
    }
    if (v < -2 || v > altro + 1) continue;
    const auto casella = [&](long double w) {
      const int n = static_cast<int>(w);
      return lungoX ? std::pair{k, n} : std::pair{n, k};
    };
    const long double lunghezza = k * passo / tratto;
    const bool dubbio = (k > 0 && std::fabs(lunghezza - std::nearbyint(lunghezza)) < margine) ||
                        std::fabs(v - std::floor(v) - 0.5L) < margine;
    if (dubbio) {
      t.libere.insert(casella(std::floor(v)));
      t.libere.insert(casella(std::ceil(v)));
      continue;
    }
    const bool acceso = static_cast<std::int64_t>(std::floor(lunghezza)) % 2 == 0;
    (acceso ? t.accese : t.spente).insert(casella(std::nearbyint(v)));
  }
  for (Caselle* c : {&t.accese, &t.spente, &t.libere}) {
    std::erase_if(*c, [&](const std::pair<int, int>& p) {
      return p.first < 0 || p.second < 0 || p.first >= superficie.width() || p.second >= superficie.height();
    });
  }
  return t;
}

void UnisciTratti(Tratteggio& a, const Tratteggio& b) {
  a.accese.insert(b.accese.begin(), b.accese.end());
  a.spente.insert(b.spente.begin(), b.spente.end());
  a.libere.insert(b.libere.begin(), b.libere.end());
}

// Every lit pixel of `t` purple; every purple pixel of `immagine` lit or
// free, but for the columns of `escluse` (where a vertical asymptote runs).
testing::AssertionResult Tratteggiata(const QImage& immagine, const Tratteggio& t,
                                      const std::set<int>& escluse = {}) {
  for (const auto& [x, y] : t.accese) {
    if (immagine.pixelColor(x, y) != clPurple) {
      return testing::AssertionFailure() << "pixel " << x << "," << y << " of a dash is "
                                         << immagine.pixelColor(x, y).name().toStdString();
    }
  }
  for (int y = 0; y < immagine.height(); ++y) {
    for (int x = 0; x < immagine.width(); ++x) {
      if (immagine.pixelColor(x, y) != clPurple || escluse.count(x) != 0) continue;
      if (t.accese.count({x, y}) == 0 && t.libere.count({x, y}) == 0) {
        return testing::AssertionFailure() << "pixel " << x << "," << y << " is purple, off every dash";
      }
    }
  }
  return testing::AssertionSuccess();
}

std::string Descrizione(const char* cosa, double scala) {
  return std::string(cosa) + " at scale " + std::to_string(scala);
}

}  // namespace

// Each asymptote at infinity, y = m·x + q, dashed across the bare surface
// exactly where its samples would stand, the shift included: level,
// slanting, steep, several at once, one beyond the surface.
TEST(Marcatori, AsintotiAllInfinitoTratteggiati) {
  const struct {
    const char* cosa;
    FinestraGrafico finestra;
    std::vector<AsintotoInfinito> rette;
  } casi[] = {
      {"level, y = 1", Quadrata, {{0, 1}}},
      {"level, y = 0.8, the curve shifted by 0.5", {5, 4, -5, -4, 0.5}, {{0, 0.8}}},
      {"slanting, y = x/2 + 1.01", Quadrata, {{0.5, 1.01}}},
      {"steep, y = -4x", Quadrata, {{-4, 0}}},
      {"steep and shifted, y = 3x - 1", {5, 4, -5, -4, 0.5}, {{3, -1}}},
      {"y = -2, y = x + 0.01 and y = 100", Quadrata, {{0, -2}, {1, 0.01}, {0, 100}}},
  };
  for (const double scala : {1.0, 2.0}) {
    for (const auto& c : casi) {
      Tratteggio attesi;
      for (const AsintotoInfinito& r : c.rette) UnisciTratti(attesi, TrattiAttesi(c.finestra, scala, r.m, r.q, 1e-9));
      // About half of each line on the surface is lit.
      const int passi = DimensioneScalata(scala).width();
      EXPECT_GT(attesi.accese.size(), static_cast<std::size_t>(passi / 4)) << Descrizione(c.cosa, scala);
      EXPECT_TRUE(Tratteggiata(SuTelaNuda({}, c.rette, c.finestra, scala), attesi)) << Descrizione(c.cosa, scala);
    }
  }
  // Level: the dashes fall at the columns the vertical asymptote's fall at
  // rows, four lit and four dark from the edge; twice that at scale 2.
  const QImage livello = SuTelaNuda({}, {{0, 1}}, Quadrata, 1.0);
  for (int x = 0; x < 600; ++x) EXPECT_EQ(livello.pixelColor(x, 180) == clPurple, x % 8 < 4) << x;
  const QImage doppio = SuTelaNuda({}, {{0, 1}}, Quadrata, 2.0);
  for (int x = 0; x < 1200; ++x) EXPECT_EQ(doppio.pixelColor(x, 360) == clPurple, x % 16 < 8) << x;
  // Slanting: each dash about as long along the line as a level one, from
  // its first pixel's centre to the one past its last.
  const QImage obliqua = SuTelaNuda({}, {{-4, 0}}, Quadrata, 1.0);
  std::vector<QPoint> viola;
  for (int y = 0; y < 450; ++y) {
    for (int x = 0; x < 600; ++x) {
      if (obliqua.pixelColor(x, y) == clPurple) viola.emplace_back(x, y);
    }
  }
  ASSERT_FALSE(viola.empty());
  std::size_t inizio = 0;
  for (std::size_t i = 1; i <= viola.size(); ++i) {
    if (i < viola.size() && viola[i].y() == viola[i - 1].y() + 1) continue;
    const QPoint primo = viola[inizio], ultimo = viola[i - 1];
    const double lunghezza = std::hypot(ultimo.x() - primo.x(), ultimo.y() - primo.y()) * (ultimo.y() - primo.y() + 1) /
                             std::max(1, ultimo.y() - primo.y());
    if (primo.y() > 0 && ultimo.y() < 449) {
      EXPECT_GE(lunghezza, LunghezzaTratti - 1) << primo.x() << "," << primo.y();
      EXPECT_LE(lunghezza, LunghezzaTratti + 1.5) << primo.x() << "," << primo.y();
    }
    inizio = i;
  }
}

// The study's own asymptotes at infinity on the whole picture: ARCTAN(X)
// tends to ±π/2, (X*X-1)/(X-2) to the line y = x + 2 both ways (and has its
// vertical asymptote at x = 2, the column 359 at scale 1, 719 at scale 2).
TEST(Marcatori, AsintotiAllInfinitoDelloStudio) {
  const double pi = std::acos(-1.0);
  const struct {
    const char* funzione;
    FinestraGrafico finestra;
    std::vector<AsintotoInfinito> rette;
    std::set<int> escluse1, escluse2;
  } casi[] = {
      {"ARCTAN(X)", {10, 2, -10, -2, 0}, {{0, -pi / 2}, {0, pi / 2}}, {}, {}},
      {"(X*X-1)/(X-2)", {10, 20, -10, -20, 0}, {{1, 2}}, {359}, {719}},
  };
  for (const double scala : {1.0, 2.0}) {
    for (const auto& c : casi) {
      Tratteggio attesi;
      for (const AsintotoInfinito& r : c.rette) UnisciTratti(attesi, TrattiAttesi(c.finestra, scala, r.m, r.q, 0.01));
      const QImage immagine = ImmagineRichiesta(ConPunti(c.funzione, c.finestra), scala);
      EXPECT_TRUE(Tratteggiata(immagine, attesi, scala == 1.0 ? c.escluse1 : c.escluse2))
          << Descrizione(c.funzione, scala);
    }
  }
  // ARCTAN's at the rows of ±π/2: 225 ∓ (π/2)·112.5, that is 48 and 402.
  const QImage arcotangente = ImmagineRichiesta(ConPunti("ARCTAN(X)", {10, 2, -10, -2, 0}), 1.0);
  for (const int riga : {48, 402}) {
    EXPECT_EQ(arcotangente.pixelColor(0, riga), clPurple) << riga;
    EXPECT_NE(arcotangente.pixelColor(4, riga), clPurple) << riga;
  }
  // None without the toggle.
  const QImage senza = ImmagineRichiesta(ConPunti("ARCTAN(X)", {10, 2, -10, -2, 0}, false), 1.0);
  EXPECT_NE(senza.pixelColor(0, 48), clPurple);
}

// As lines, a slanting asymptote's dashes run along the line itself, each
// from a column's centre to another's, over the very columns the pixels'
// dashes light: (X*X-1)/(X-2) over -10…10, y ±20, whose y = x + 2 lies on
// the rows 315 - 0.375 (c + 1) of the columns c.
TEST(Marcatori, AsintotiComeLinee) {
  const FinestraGrafico finestra{10, 20, -10, -20, 0};
  const auto riga = [](double c) { return 315 - 0.375 * (c + 1); };
  const QByteArray svg = SvgRichiesta(ConPunti("(X*X-1)/(X-2)", finestra));
  const QImage immagine = ImmagineRichiesta(ConPunti("(X*X-1)/(X-2)", finestra), 1.0);
  std::set<int> colonneSvg;
  for (const Polilinea& l : Polilinee(svg)) {
    if (l.colore != QStringLiteral("#800080") || l.punti.front().x() == l.punti.back().x()) continue;
    for (const QPointF& p : l.punti) EXPECT_NEAR(p.y() - 0.5, riga(p.x() - 0.5), 2e-3) << p.x();
    const double da = l.punti.front().x() - 0.5, a = l.punti.back().x() - 0.5;
    ASSERT_EQ(da, std::round(da));
    ASSERT_TRUE(a == std::round(a) || l.punti.back().x() == 600) << a;
    for (int c = static_cast<int>(da); c < static_cast<int>(std::ceil(a)); ++c) colonneSvg.insert(c);
  }
  std::set<int> colonnePixel;
  for (int c = 0; c < 600; ++c) {
    if (c == 359) continue;  // the vertical asymptote's column
    const double v = riga(c);
    if (immagine.pixelColor(c, static_cast<int>(std::floor(v))) == clPurple ||
        immagine.pixelColor(c, static_cast<int>(std::ceil(v))) == clPurple) {
      colonnePixel.insert(c);
    }
  }
  colonneSvg.erase(359);
  EXPECT_GT(colonnePixel.size(), 200u);
  EXPECT_EQ(colonneSvg, colonnePixel);
}

