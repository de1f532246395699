// The markers of the study on the curve: each kind its colour and shape,
// standing at the curve's own column (x - AsseXmin) / IncrementoX - 1 and
// on the row of f(x) plus the shift, at any scale, in pixels and as lines;
// and none without the toggle, or on a curve stopped by a fault. The
// asymptotes at infinity are dashed lines across the surface, under the
// markers; holes and jumps are dots over everything.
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

// The rules of the new shapes, in pixels at scale 1: the dots' radius (the
// zero's disc's), their ring's thickness, the dashes' length (the vertical
// asymptote's).
constexpr int RaggioDeiPallini = 4;
constexpr int SpessoreDelBordo = 1;
constexpr int LunghezzaTratti = 4;

// -5…5 both ways: 60 columns and 45 rows to the unit at scale 1.
const FinestraGrafico Quadrata{5, 5, -5, -5, 0};

PuntoNotevole Discontinuita(TipoPunto tipo, double x, std::optional<double> y, std::optional<double> sinistro,
                            std::optional<double> destro) {
  PuntoNotevole p;
  p.tipo = tipo;
  p.x = x;
  p.y = y;
  p.limiteSinistro = sinistro;
  p.limiteDestro = destro;
  return p;
}

PuntoNotevole Segnato(TipoPunto tipo, double x, std::optional<double> y) {
  return Discontinuita(tipo, x, y, std::nullopt, std::nullopt);
}

// Where (x, y) of `f` falls at `scala`, worked out from the plot's
// mathematics: column (x - AsseXmin) / IncrementoX - 1, row the middle one
// less the shift's whole rows less y / ScalaY. The cases pick places that
// fall on whole pixels or clear of halves.
QPoint CentroAtteso(const FinestraGrafico& f, double scala, double x, double y) {
  const QSize superficie = DimensioneScalata(scala);
  const long double incrementoX = (static_cast<long double>(f.AsseXmax) - f.AsseXmin) / superficie.width();
  const long double scalaY = (static_cast<long double>(f.AsseYmax) - f.AsseYmin) / superficie.height();
  const long double riga = superficie.height() / 2 - std::nearbyint(f.SpostamentoY / scalaY) - y / scalaY;
  const long double colonna = (x - f.AsseXmin) / incrementoX - 1;
  return {static_cast<int>(std::lround(colonna)), static_cast<int>(std::lround(riga))};
}

enum class Zona { Dentro, Bordo, Fuori };

// Where the pixel (dx, dy) from a dot's centre lies at `scala`: inside when
// its centre is nearer than r - spessore + 1/2, on the ring up to r + 1/2.
Zona ZonaDelPallino(int dx, int dy, double scala) {
  const int r = PixelScalati(RaggioDeiPallini, scala);
  const int interno = r - std::max(1, PixelScalati(SpessoreDelBordo, scala));
  const int d = 4 * (dx * dx + dy * dy);
  if (d < (2 * interno + 1) * (2 * interno + 1)) return Zona::Dentro;
  if (d < (2 * r + 1) * (2 * r + 1)) return Zona::Bordo;
  return Zona::Fuori;
}

// Whether `immagine` shows a dot at `centro`: its ring black, its inside
// white when open, black when filled.
testing::AssertionResult Pallino(const QImage& immagine, QPoint centro, double scala, bool pieno) {
  const int r = PixelScalati(RaggioDeiPallini, scala);
  for (int dy = -r; dy <= r; ++dy) {
    for (int dx = -r; dx <= r; ++dx) {
      const Zona zona = ZonaDelPallino(dx, dy, scala);
      if (zona == Zona::Fuori) continue;
      const QPoint p = centro + QPoint(dx, dy);
      if (!immagine.rect().contains(p)) continue;
      const QColor atteso = zona == Zona::Bordo || pieno ? clBlack : clWhite;
      if (immagine.pixelColor(p) != atteso) {
        return testing::AssertionFailure() << (pieno ? "filled" : "open") << " dot at " << centro.x() << ","
                                           << centro.y() << ": pixel " << p.x() << "," << p.y() << " is "
                                           << immagine.pixelColor(p).name().toStdString();
      }
    }
  }
  return testing::AssertionSuccess();
}

struct PallinoAtteso {
  double x, y;
  bool pieno;
};

// A bare surface in the window's colour with the dots, one after another.
QImage SoloPallini(const FinestraGrafico& f, double scala, const std::vector<PallinoAtteso>& pallini) {
  QImage immagine(DimensioneScalata(scala), QImage::Format_RGB32);
  immagine.fill(clBtnFace);
  const int r = PixelScalati(RaggioDeiPallini, scala);
  for (const PallinoAtteso& p : pallini) {
    const QPoint centro = CentroAtteso(f, scala, p.x, p.y);
    for (int dy = -r; dy <= r; ++dy) {
      for (int dx = -r; dx <= r; ++dx) {
        const Zona zona = ZonaDelPallino(dx, dy, scala);
        const QPoint q = centro + QPoint(dx, dy);
        if (zona == Zona::Fuori || !immagine.rect().contains(q)) continue;
        immagine.setPixelColor(q, zona == Zona::Bordo || p.pieno ? clBlack : clWhite);
      }
    }
  }
  return immagine;
}

testing::AssertionResult StessiPixel(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return testing::AssertionFailure() << "sizes differ";
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) {
        return testing::AssertionFailure() << "pixel " << x << "," << y << ": "
                                           << a.pixelColor(x, y).name().toStdString() << " and "
                                           << b.pixelColor(x, y).name().toStdString();
      }
    }
  }
  return testing::AssertionSuccess();
}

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

// An open dot at a hole's limit; at a jump a dot at each one-sided limit,
// filled at f's value and open at the other end, both open where f has no
// value there; nothing off the surface. On a bare surface the picture is
// the dots and nothing else.
TEST(Marcatori, BuchiESaltiComePallini) {
  const struct {
    const char* cosa;
    std::vector<PuntoNotevole> punti;
    std::vector<PallinoAtteso> pallini;  // in the order drawn: the open ones first
  } casi[] = {
      {"a hole: an open dot at its limit",
       {Discontinuita(TipoPunto::Buco, 1, 2, 2, 2)},
       {{1, 2, false}}},
      {"a jump with f's value on the left",
       {Discontinuita(TipoPunto::Salto, -2, 1, 1, -1)},
       {{-2, -1, false}, {-2, 1, true}}},
      {"no value at the jump: both ends open",
       {Discontinuita(TipoPunto::Salto, 0, std::nullopt, 2, -2)},
       {{0, 2, false}, {0, -2, false}}},
      {"a value apart from both ends: a filled dot of its own",
       {Discontinuita(TipoPunto::Salto, 2, 0, -1, 1)},
       {{2, -1, false}, {2, 1, false}, {2, 0, true}}},
      {"f's value and a limit a part in 1e10 apart are one end",
       {Discontinuita(TipoPunto::Salto, 3, 2 * (1 + 1e-10), 2, -2)},
       {{3, -2, false}, {3, 2, true}}},
      {"a limit on one side only",
       {Discontinuita(TipoPunto::Salto, -4, -3, std::nullopt, -4)},
       {{-4, -4, false}, {-4, -3, true}}},
      {"half over the left edge", {Discontinuita(TipoPunto::Buco, -5, 0, 0, 0)}, {{-5, 0, false}}},
      {"off the surface: nothing",
       {Discontinuita(TipoPunto::Buco, 1, 7, 7, 7), Discontinuita(TipoPunto::Salto, 7, 0, -1, 1),
        Discontinuita(TipoPunto::Buco, -5.1, 0, 0, 0), Discontinuita(TipoPunto::Salto, 0, -6, -6, -7)},
       {}},
  };
  for (const double scala : {1.0, 2.0}) {
    for (const auto& c : casi) {
      const QImage immagine = SuTelaNuda(c.punti, {}, Quadrata, scala);
      EXPECT_TRUE(StessiPixel(immagine, SoloPallini(Quadrata, scala, c.pallini))) << Descrizione(c.cosa, scala);
      for (const PallinoAtteso& p : c.pallini) {
        EXPECT_TRUE(Pallino(immagine, CentroAtteso(Quadrata, scala, p.x, p.y), scala, p.pieno))
            << Descrizione(c.cosa, scala);
      }
    }
  }
  // The shape at scale 1, pixel by pixel: the ring four from the centre
  // across and down, three on the diagonal; white within.
  const QImage buco = SuTelaNuda({Discontinuita(TipoPunto::Buco, 1, 2, 2, 2)}, {}, Quadrata, 1.0);
  const QPoint c(359, 135);
  const struct {
    int dx, dy;
    QColor colore;
  } pixel[] = {{0, 0, clWhite},  {3, 0, clWhite},  {-3, 0, clWhite}, {0, 3, clWhite},   {2, 2, clWhite},
               {4, 0, clBlack},  {-4, 0, clBlack}, {0, 4, clBlack},  {0, -4, clBlack},  {3, 3, clBlack},
               {-3, 2, clBlack}, {2, -4, clBlack}, {5, 0, clBtnFace}, {0, -5, clBtnFace}, {4, 3, clBtnFace}};
  for (const auto& p : pixel) EXPECT_EQ(buco.pixelColor(c + QPoint(p.dx, p.dy)), p.colore) << p.dx << "," << p.dy;
}

// The dots of the study's holes and jumps on the whole picture, the curve
// and the frame beneath them: TRONCA(X) jumps at every integer k from k - 1
// to its value k, X/ABS(X) has no value at 0, SIN(X)/X tends to 1 there.
TEST(Marcatori, BuchiESaltiDelloStudio) {
  const struct {
    const char* funzione;
    FinestraGrafico finestra;
    std::vector<PallinoAtteso> pallini;
  } casi[] = {
      {"TRONCA(X)",
       {3, 5, -3, -5, 0},
       {{-2, -2, true}, {-2, -3, false}, {-1, -1, true}, {-1, -2, false}, {0, 0, true}, {0, -1, false},
        {1, 1, true}, {1, 0, false}, {2, 2, true}, {2, 1, false}}},
      {"X/ABS(X)", {2, 3, -2, -3, 0}, {{0, -1, false}, {0, 1, false}}},
      {"SIN(X)/X", {10, 3, -10, -3, 0}, {{0, 1, false}}},
  };
  for (const double scala : {1.0, 2.0}) {
    for (const auto& c : casi) {
      const QImage immagine = ImmagineRichiesta(ConPunti(c.funzione, c.finestra), scala);
      for (const PallinoAtteso& p : c.pallini) {
        EXPECT_TRUE(Pallino(immagine, CentroAtteso(c.finestra, scala, p.x, p.y), scala, p.pieno))
            << Descrizione(c.funzione, scala) << " at " << p.x << "," << p.y;
      }
    }
  }
}

// The dots go over every other marker and every line, the lines under every
// marker: a hole on a zero, on a vertical asymptote and on an asymptote at
// infinity keeps its white inside; a jump's filled dot on a maximum stays
// whole; and every pixel of the markers is the same as without the lines.
TEST(Marcatori, PalliniSopraLineeSotto) {
  const std::vector<PuntoNotevole> punti = {
      Segnato(TipoPunto::Massimo, -2, 1),
      Discontinuita(TipoPunto::Salto, -2, 1, 1, -1),
      Segnato(TipoPunto::Zero, 1, 0),
      Segnato(TipoPunto::Asintoto, 1, std::nullopt),
      Discontinuita(TipoPunto::Buco, 1, 0, 0, 0),
      Segnato(TipoPunto::Flesso, 3, -2),
      Segnato(TipoPunto::Minimo, 4, -1),
  };
  const std::vector<AsintotoInfinito> rette = {{0, 0}, {0, 1}, {-0.5, -0.5}, {0, -1}};
  for (const double scala : {1.0, 2.0}) {
    const QImage con = SuTelaNuda(punti, rette, Quadrata, scala);
    EXPECT_TRUE(Pallino(con, CentroAtteso(Quadrata, scala, 1, 0), scala, false)) << scala;
    EXPECT_TRUE(Pallino(con, CentroAtteso(Quadrata, scala, -2, 1), scala, true)) << scala;
    EXPECT_TRUE(Pallino(con, CentroAtteso(Quadrata, scala, -2, -1), scala, false)) << scala;
    const QImage senza = SuTelaNuda(punti, {}, Quadrata, scala);
    int segnati = 0;
    for (int y = 0; y < senza.height(); ++y) {
      for (int x = 0; x < senza.width(); ++x) {
        if (senza.pixel(x, y) == clBtnFace.rgb()) continue;
        ++segnati;
        ASSERT_EQ(con.pixel(x, y), senza.pixel(x, y)) << x << "," << y << " at scale " << scala;
      }
    }
    EXPECT_GT(segnati, 0);
    // The lines do show elsewhere: y = 1 dashed from the left edge.
    EXPECT_EQ(con.pixelColor(0, CentroAtteso(Quadrata, scala, -5, 1).y()), clPurple) << scala;
  }
}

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

namespace {

QByteArray SvgDi(const std::vector<PuntoNotevole>& punti, const std::vector<AsintotoInfinito>& rette,
                 const FinestraGrafico& f) {
  QByteArray dati;
  QBuffer memoria(&dati);
  memoria.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&memoria);
  svg.setSize(DimensioneScalata(1.0));
  svg.setViewBox(QRect(QPoint(0, 0), DimensioneScalata(1.0)));
  QPainter pittore(&svg);
  {
    TelaVettoriale tela(pittore, DimensioneScalata(1.0), clBtnFace);
    DisegnaPuntiNotevoli(punti, rette, f, tela);
  }
  pittore.end();
  return dati;
}

// The pixels that the SVG's level and upright lines stand for, each in its
// colour and in the order drawn: a line through the centres from one pixel
// to another covers the first and those up to the last, not the last.
QImage PixelDelleLinee(const QByteArray& svg) {
  QImage immagine(DimensioneScalata(1.0), QImage::Format_RGB32);
  immagine.fill(clBtnFace);
  for (const Polilinea& l : Polilinee(svg)) {
    for (std::size_t i = 1; i < l.punti.size(); ++i) {
      const QPointF a = l.punti[i - 1], b = l.punti[i];
      const bool livello = a.y() == b.y();
      EXPECT_TRUE(livello || a.x() == b.x()) << "a slanting line among the dots";
      const double da = std::min(livello ? a.x() : a.y(), livello ? b.x() : b.y());
      const double a1 = std::max(livello ? a.x() : a.y(), livello ? b.x() : b.y());
      const int fisso = static_cast<int>(std::floor(livello ? a.y() : a.x()));
      for (int k = static_cast<int>(std::ceil(da - 0.5)); k < static_cast<int>(std::ceil(a1 - 0.5)); ++k) {
        const QPoint p = livello ? QPoint(k, fisso) : QPoint(fisso, k);
        if (immagine.rect().contains(p)) immagine.setPixelColor(p, QColor(l.colore));
      }
    }
  }
  return immagine;
}

}  // namespace

// As lines, the dots stand where the pixels' do: their rows of white and
// black cover the very pixels the pixel canvas sets, over the vertical
// asymptote's dashes and at the surface's edge.
TEST(Marcatori, PalliniComeLinee) {
  const std::vector<PuntoNotevole> punti = {
      Discontinuita(TipoPunto::Buco, 1, 2, 2, 2),
      Discontinuita(TipoPunto::Salto, -2, 1, 1, -1),
      Discontinuita(TipoPunto::Salto, 0, std::nullopt, 2, -2),
      Discontinuita(TipoPunto::Buco, -5, 0, 0, 0),
      Segnato(TipoPunto::Asintoto, 3, std::nullopt),
      Discontinuita(TipoPunto::Buco, 3, -1, -1, -1),
  };
  EXPECT_TRUE(StessiPixel(PixelDelleLinee(SvgDi(punti, {}, Quadrata)), SuTelaNuda(punti, {}, Quadrata, 1.0)));
}
