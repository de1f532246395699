#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include <QBuffer>
#include <QByteArray>
#include <QFontMetrics>
#include <QPainter>
#include <QSvgGenerator>

#include "tests/plot/aiuti.h"
#include "plot/tela.h"
#include "plot/colori.h"
#include "plot/vettoriale.h"

namespace {

using Punti = std::set<std::pair<int, int>>;

// Every pixel in the pen's colour.
Punti PixelDi(const Tela& tela, const QColor& colore) {
  Punti punti;
  for (int y = 0; y < tela.immagine().height(); ++y) {
    for (int x = 0; x < tela.immagine().width(); ++x) {
      if (Di(tela, x, y, colore)) punti.emplace(x, y);
    }
  }
  return punti;
}

Punti Linea(QSize dimensione, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  Tela tela(dimensione, clWhite);
  tela.ImpostaPenna(clBlack);
  tela.MoveTo(x0, y0);
  tela.LineTo(x1, y1);
  return PixelDi(tela, clBlack);
}

// The pixels of a line walked step by step over its whole length, clipped
// only when written: feasible for lines a few thousand pixels long.
Punti LineaIngenua(QSize dimensione, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                   std::int64_t y1) {
  Punti punti;
  const std::int64_t dx = x1 - x0, dy = y1 - y0;
  const bool lungoX = std::llabs(dx) >= std::llabs(dy);
  const std::int64_t passi = lungoX ? std::llabs(dx) : std::llabs(dy);
  for (std::int64_t k = 0; k < passi; ++k) {
    // Along the long axis one pixel per step; across it the nearest pixel,
    // halves to the smaller coordinate: ceil(v - 1/2) with v = n / d.
    const std::int64_t n = 2 * (lungoX ? dy : dx) * k - passi;
    const std::int64_t d = 2 * passi;
    const std::int64_t arrotondato = n >= 0 ? (n + d - 1) / d : -((-n) / d);
    const std::int64_t x = lungoX ? x0 + (dx > 0 ? k : -k) : x0 + arrotondato;
    const std::int64_t y = lungoX ? y0 + arrotondato : y0 + (dy > 0 ? k : -k);
    if (x >= 0 && y >= 0 && x < dimensione.width() && y < dimensione.height()) {
      punti.emplace(static_cast<int>(x), static_cast<int>(y));
    }
  }
  return punti;
}

TEST(Tela, StartsInTheWindowsColour) {
  const Tela tela(QSize(Larghezza, Altezza), clBtnFace);
  EXPECT_EQ(tela.immagine().size(), QSize(Larghezza, Altezza));
  EXPECT_EQ(tela.immagine().format(), QImage::Format_RGB32);
  EXPECT_EQ(PixelDi(tela, clBtnFace).size(), std::size_t{Larghezza} * Altezza);
}

TEST(Tela, RectangleFillsWhiteInsideAPenOutline) {
  Tela tela(QSize(40, 30), clBtnFace);
  tela.ImpostaPenna(clRed);
  tela.Rectangle(5, 4, 15, 10);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      const bool dentro = x >= 5 && x < 15 && y >= 4 && y < 10;
      const bool bordo = dentro && (x == 5 || x == 14 || y == 4 || y == 9);
      const QColor atteso = bordo ? clRed : dentro ? clWhite : clBtnFace;
      ASSERT_TRUE(Di(tela, x, y, atteso)) << x << "," << y;
    }
  }
}

TEST(Tela, RectangleIsClippedAtTheEdges) {
  Tela tela(QSize(20, 20), clBtnFace);
  tela.Rectangle(-5, -5, 10, 30);  // pen black: only the right edge shows
  EXPECT_TRUE(Di(tela, 0, 0, clWhite));
  EXPECT_TRUE(Di(tela, 9, 0, clBlack));
  EXPECT_TRUE(Di(tela, 9, 19, clBlack));
  EXPECT_TRUE(Di(tela, 8, 19, clWhite));
  EXPECT_TRUE(Di(tela, 10, 5, clBtnFace));
}

TEST(Tela, LineToLeavesOutTheEndPointAndMovesThere) {
  const struct {
    std::int64_t x0, y0, x1, y1;
    Punti attesi;
  } casi[] = {
      {2, 3, 6, 3, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
      {6, 3, 2, 3, {{6, 3}, {5, 3}, {4, 3}, {3, 3}}},
      {4, 1, 4, 4, {{4, 1}, {4, 2}, {4, 3}}},
      {1, 1, 4, 4, {{1, 1}, {2, 2}, {3, 3}}},
      {0, 0, 4, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},  // halfway: the smaller row
      {0, 2, 4, 0, {{0, 2}, {1, 1}, {2, 1}, {3, 0}}},
      {5, 5, 5, 5, {}},
  };
  // A red line drawn next, to the far right and far up in turn, starts at
  // the end point: that is where the pen stands.
  const std::pair<std::int64_t, std::int64_t> versi[] = {{1000, 0}, {0, -1000}};
  for (const auto& c : casi) {
    for (const auto& [versoX, versoY] : versi) {
      Tela tela(QSize(10, 10), clWhite);
      tela.MoveTo(c.x0, c.y0);
      tela.LineTo(c.x1, c.y1);
      EXPECT_EQ(PixelDi(tela, clBlack), c.attesi) << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1;
      tela.ImpostaPenna(clRed);
      EXPECT_TRUE(LineaDa(tela, c.x1, c.y1, c.x1 + versoX, c.y1 + versoY, clRed))
          << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1;
    }
  }
}

TEST(Tela, ALineCoversTheSamePixelsFromEitherEnd) {
  const QSize dimensione(40, 40);
  for (int x0 = 3; x0 < 37; x0 += 7) {
    for (int y0 = 1; y0 < 40; y0 += 5) {
      for (int x1 = 0; x1 < 40; x1 += 3) {
        for (int y1 = 2; y1 < 40; y1 += 9) {
          Punti avanti = Linea(dimensione, x0, y0, x1, y1);
          Punti indietro = Linea(dimensione, x1, y1, x0, y0);
          avanti.emplace(x1, y1);
          indietro.emplace(x0, y0);
          ASSERT_EQ(avanti, indietro) << x0 << "," << y0 << " - " << x1 << "," << y1;
        }
      }
    }
  }
}

TEST(Tela, FarOffEndsGiveThePixelsOfTheWholeLine) {
  const QSize dimensione(60, 45);
  const struct {
    std::int64_t x0, y0, x1, y1;
  } casi[] = {
      {29, 8662, 30, 22},      // the pole of 1/X: steep, from far below
      {30, 22, 31, -8213},     // and on to far above
      {-3000, 10, 4000, 30},   // long and flat, both ends off the surface
      {-5000, -7000, 3000, 9000},
      {59, -1, -1, 44},
      {7000, 44, -7000, 0},
  };
  for (const auto& c : casi) {
    EXPECT_EQ(Linea(dimensione, c.x0, c.y0, c.x1, c.y1),
              LineaIngenua(dimensione, c.x0, c.y0, c.x1, c.y1))
        << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1;
  }
}

// Two segments of one straight line, one ending a few thousand pixels away and
// one at the ends of the 64-bit plane, show the same pixels on the surface.
TEST(Tela, EndsAcrossThe64BitRangeAreClippedExactly) {
  constexpr std::int64_t massimo = std::numeric_limits<std::int64_t>::max();
  const QSize dimensione(Larghezza, Altezza);
  const struct {
    std::int64_t cx, cy, dx, dy;
  } direzioni[] = {{300, 225, 3, 7}, {300, 225, 7, -3}, {1, 449, 1, -1},
                   {298, 0, 0, 1},   {17, 5, 1000, 999}, {-50, 600, 1, -2}};
  for (const auto& d : direzioni) {
    const std::int64_t vicino = 2000;
    const std::int64_t lontano = (massimo - 1000) / std::max(std::llabs(d.dx), std::llabs(d.dy));
    const Punti attesi = Linea(dimensione, d.cx - vicino * d.dx, d.cy - vicino * d.dy,
                               d.cx + vicino * d.dx, d.cy + vicino * d.dy);
    EXPECT_FALSE(attesi.empty());
    EXPECT_EQ(Linea(dimensione, d.cx - lontano * d.dx, d.cy - lontano * d.dy,
                    d.cx + lontano * d.dx, d.cy + lontano * d.dy),
              attesi)
        << d.dx << "," << d.dy;
  }
  // From corner to corner of the 64-bit plane: the diagonal y = x.
  constexpr std::int64_t minimo = std::numeric_limits<std::int64_t>::min();
  Punti diagonale;
  for (int k = 0; k < Altezza; ++k) diagonale.emplace(k, k);
  EXPECT_EQ(Linea(dimensione, minimo, minimo, massimo, massimo), diagonale);
  EXPECT_TRUE(Linea(dimensione, minimo, massimo, massimo, minimo).empty());
}

TEST(Tela, EachOperationReportsTheAreaItTouched) {
  Tela tela(QSize(Larghezza, Altezza), clBtnFace);
  std::vector<QRect> aree;
  tela.setAggiornamento([&aree](const QRect& area) { aree.push_back(area); });
  tela.Rectangle(-10, -10, 50, 40);
  tela.MoveTo(10, 10);
  tela.LineTo(20, 10);
  tela.MoveTo(299, 8662);
  tela.LineTo(299, -8213);
  tela.MoveTo(-10, -10);
  tela.LineTo(-20, -50);  // nothing visible, nothing reported
  tela.TextOut(100, 200, QStringLiteral("-1.6"));
  tela.Repaint();
  ASSERT_EQ(aree.size(), 5u);
  EXPECT_EQ(aree[0], QRect(0, 0, 50, 40));
  EXPECT_EQ(aree[1], QRect(10, 10, 10, 1));
  EXPECT_EQ(aree[2], QRect(299, 0, 1, Altezza));
  EXPECT_TRUE(aree[3].contains(QRect(100, 200, 10, 10)));
  EXPECT_EQ(aree[4], QRect(0, 0, Larghezza, Altezza));
}

TEST(Tela, TextOutFillsTheCellWritesInBlackAndMovesToTheEnd) {
  Tela tela(QSize(80, 40), clBtnFace);
  const QFontMetrics misure(FontSuperficie());
  const QString testo = QStringLiteral("-1,6E-7");
  const QRect cella(10, 5, misure.horizontalAdvance(testo), misure.height());
  // The frame's layout leaves 13 rows for the bottom label above the outline.
  EXPECT_LE(misure.height(), 13);
  tela.TextOut(cella.left(), cella.top(), testo);
  int nere = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 80; ++x) {
      const QRgb p = Pixel(tela, x, y);
      if (cella.contains(x, y)) {
        // Monochrome text: only black and the brush's white.
        ASSERT_TRUE(p == clBlack.rgb() || p == clWhite.rgb()) << x << "," << y;
        nere += p == clBlack.rgb();
      } else {
        ASSERT_EQ(p, clBtnFace.rgb()) << x << "," << y;
      }
    }
  }
  EXPECT_GT(nere, 20);
  // The pen stands at the cell's top right: a line drawn from there starts
  // on the cell's top row, one column past it.
  EXPECT_EQ(ColonnaDopoTesto(tela, cella.top()), cella.left() + cella.width());
}

// A label is drawn once to learn its glyphs' pixels; every TextOut then sets
// exactly the pixels that the painter's own text drawing sets at that place,
// at every scale, also where the text runs past the surface's edges.
TEST(Tela, TextOutSetsThePixelsThePainterWouldDraw) {
  const QString testi[] = {QStringLiteral("-1.6"), QStringLiteral("0,0001"), QStringLiteral("1.5E15"),
                           QStringLiteral("-123456789012345"), QStringLiteral("8"), QStringLiteral("-4,9E-324")};
  const QPoint posti[] = {{10, 5}, {-7, 3}, {70, -4}, {55, 30}};
  for (const double scala : {1.0, 1.5, 2.0}) {
    for (const QString& testo : testi) {
      for (const QPoint& posto : posti) {
        Tela tela(QSize(80, 40), clBtnFace, scala);
        tela.TextOut(posto.x(), posto.y(), testo);
        QImage attesa(80, 40, QImage::Format_RGB32);
        attesa.fill(clBtnFace);
        {
          const QFont font = FontSuperficie(scala);
          const QFontMetrics misure(font);
          QPainter pittore(&attesa);
          pittore.setRenderHint(QPainter::TextAntialiasing, false);
          pittore.setFont(font);
          pittore.fillRect(QRect(posto, QSize(misure.horizontalAdvance(testo), misure.height())), clWhite);
          pittore.setPen(clWindowText);
          pittore.drawText(posto + QPoint(0, misure.ascent()), testo);
        }
        ASSERT_EQ(tela.immagine(), attesa) << testo.toStdString() << " at " << posto.x() << "," << posto.y()
                                           << " scale " << scala;
      }
    }
  }
}

// A line between unrounded ends: at each whole step along its longer axis,
// from the start's on and short of the end's, the pixel nearest to the true
// line, a tie to the even one as the curve's rows; the pen then stands at
// the end's nearest pixel.
TEST(Tela, LineaRealeSetsTheNearestPixelOfEachStep) {
  const struct {
    double x0, y0, x1, y1;
    Punti attesi;
  } casi[] = {
      // Rows 0.25 + 0.375 t: 0.25, 0.625, 1, 1.375, 1.75, 2.125, 2.5 (to 2), 2.875.
      {0, 0.25, 8, 3.25, {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 2}, {7, 3}}},
      // Backwards: the steps 8 down to 1.
      {8, 3.25, 0, 0.25, {{8, 3}, {7, 3}, {6, 2}, {5, 2}, {4, 2}, {3, 1}, {2, 1}, {1, 1}}},
      // Level on half rows: the even one.
      {0, 0.5, 4, 0.5, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
      {0, 1.5, 3, 1.5, {{0, 2}, {1, 2}, {2, 2}}},
      // Ends between the steps: the steps 1, 2 and 3 either way.
      {0.5, 1, 3.5, 1, {{1, 1}, {2, 1}, {3, 1}}},
      {3.5, 1, 0.5, 1, {{3, 1}, {2, 1}, {1, 1}}},
      // Steep: columns 2.25 - 0.375 t on the rows 0 to 3: 2.25, 1.875, 1.5 (to 2), 1.125.
      {2.25, 0, 0.75, 4, {{2, 0}, {2, 1}, {2, 2}, {1, 3}}},
      // Across the 10 x 10 surface and beyond it: only its own pixels.
      {-100, 2, 100, 2, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}, {9, 2}}},
      {4, -50, 4, 50, {{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}, {4, 7}, {4, 8}, {4, 9}}},
      {-100, 20, 100, 20, {}},
      {3, 3, 3, 3, {}},
  };
  for (const auto& c : casi) {
    Tela tela(QSize(10, 10), clWhite);
    tela.LineaReale(c.x0, c.y0, c.x1, c.y1);
    EXPECT_EQ(PixelDi(tela, clBlack), c.attesi) << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1;
    const auto x = static_cast<std::int64_t>(std::nearbyint(c.x1));
    const auto y = static_cast<std::int64_t>(std::nearbyint(c.y1));
    if (x < 0 || x >= 10 || y < 0 || y >= 10) continue;
    tela.ImpostaPenna(clRed);
    EXPECT_TRUE(LineaDa(tela, x, y, x + 1000, y, clRed)) << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1;
  }
}

// As lines, the same line through where the pixels' centres would be, cut
// at the surface's edges; a line that starts where the last one ended
// continues its polyline.
TEST(TelaVettoriale, LineaRealeRunsBetweenTheUnroundedEnds) {
  QByteArray dati;
  QBuffer memoria(&dati);
  memoria.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&memoria);
  svg.setSize(QSize(10, 10));
  svg.setViewBox(QRect(0, 0, 10, 10));
  QPainter pittore(&svg);
  {
    TelaVettoriale tela(pittore, QSize(10, 10), clBtnFace);
    tela.ImpostaPenna(clPurple);
    tela.LineaReale(0, 0.25, 8, 3.25);
    tela.LineaReale(2.25, 0, 0.75, 4);
    tela.LineaReale(0.75, 4, 0.75, 6);
    tela.LineaReale(-100, 2, 100, 2);
    tela.LineaReale(-100, 20, 100, 20);
  }
  pittore.end();
  std::vector<std::vector<QPointF>> viola;
  for (const Polilinea& l : Polilinee(dati)) {
    if (l.colore == QStringLiteral("#800080")) viola.push_back(l.punti);
  }
  const std::vector<std::vector<QPointF>> attese = {
      {{0.5, 0.75}, {8.5, 3.75}},
      {{2.75, 0.5}, {1.25, 4.5}, {1.25, 6.5}},
      {{0, 2.5}, {10, 2.5}},
  };
  EXPECT_EQ(viola, attese);
}

TEST(Tela, RepaintCoversEverythingWithTheWindowsColour) {
  Tela tela(QSize(30, 20), clBtnFace);
  tela.Rectangle(0, 0, 30, 20);
  tela.MoveTo(0, 0);
  tela.LineTo(30, 20);
  tela.TextOut(1, 1, QStringLiteral("8"));
  tela.Repaint();
  EXPECT_EQ(PixelDi(tela, clBtnFace).size(), 600u);
}

}  // namespace
