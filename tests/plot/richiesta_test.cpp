// One request drawn for any device: pixels at scale 1 exactly as the buttons
// draw them, at other scales by the same rules on the scaled geometry, and
// as lines and text in SVG and PDF through the very samples of the pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QFontMetrics>
#include <QPainter>
#include <QPointF>
#include <QStringList>
#include <QXmlStreamReader>

#include "tests/plot/aiuti.h"
#include "plot/tela.h"
#include "plot/colori.h"
#include "plot/geometria.h"
#include "plot/piano.h"
#include "plot/campionatore.h"
#include "plot/richiesta.h"

namespace {

Richiesta Curva(const char* funzione, FinestraGrafico finestra, QChar separatore = u'.') {
  return {Contenuto::Curva, finestra, FCALCD::Funzione(funzione), separatore};
}

// The worked example: X*X over -2 ... 2, y from -4 to 4.
const FinestraGrafico Esempio{2, 4, -2, -4, 0};

// The picture the buttons leave: check, enter the fields, draw.
QImage ComeIPulsanti(const char* funzione, const CampiXY& campi, QChar separatore = u'.') {
  Superficie superficie(separatore);
  Pulsanti(superficie, funzione, &campi);
  return superficie.tela.immagine();
}

TEST(Richiesta, AtScaleOneIsThePictureOfTheButtons) {
  const struct {
    const char* funzione;
    CampiXY campi;
    FinestraGrafico finestra;
    QChar separatore;
  } casi[] = {
      {"X*X", {"2", "-2", "4", "0"}, Esempio, u'.'},
      {"1/X", {"2", "-2", "4", "1"}, {2, 4, -2, -4, 1}, u','},
      {"SIN(X)*EXP(X/(5))", {"10", "-10", "3", "0.5"}, {10, 3, -10, -3, 0.5}, u'.'},
      // A fault stops the curve after its frame, in both.
      {"X*X", {"1e300", "1e299", "1", "0"}, {1e300, 1, 1e299, -1, 0}, u'.'},
  };
  for (const auto& c : casi) {
    std::string guasto;
    const QImage immagine = ImmagineRichiesta(Curva(c.funzione, c.finestra, c.separatore), 1.0, &guasto);
    EXPECT_EQ(immagine, ComeIPulsanti(c.funzione, c.campi, c.separatore)) << c.funzione;
    EXPECT_EQ(guasto.empty(), std::string(c.funzione) != "X*X" || c.finestra.AsseXmax != 1e300);
  }
  // Nothing drawn yet: the window's colour.
  const QImage vuota = ImmagineRichiesta(Richiesta{}, 1.0);
  EXPECT_EQ(vuota.size(), QSize(Larghezza, Altezza));
  EXPECT_EQ(vuota.pixel(300, 225), clBtnFace.rgb());
}

TEST(Richiesta, TheSurfaceGrowsByTheScaleRoundedHalfToEven) {
  const std::pair<double, QSize> casi[] = {
      {1.0, {600, 450}}, {2.0, {1200, 900}}, {1.5, {900, 675}}, {1.25, {750, 562}}, {3.0, {1800, 1350}}};
  for (const auto& [scala, attesa] : casi) EXPECT_EQ(DimensioneScalata(scala), attesa) << scala;
}

// At scale 2 the rules run on the 1200 x 900 geometry: one-pixel lines, the
// grid every 120 columns and 90 rows, a sample per column, a font of 22
// pixels; no upscaling of the picture at scale 1 gives it.
TEST(Richiesta, AtScaleTwoIsDrawnForTheDevice) {
  const QImage doppia = ImmagineRichiesta(Curva("X*X", Esempio), 2.0);
  ASSERT_EQ(doppia.size(), QSize(1200, 900));
  const QImage semplice = ImmagineRichiesta(Curva("X*X", Esempio), 1.0);
  EXPECT_NE(doppia, semplice.scaled(1200, 900, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  EXPECT_NE(doppia, semplice.scaled(1200, 900, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

  // One-pixel lines: the grid at column 120, the axes at row 450 and column 600.
  const int riga = 700;  // clear of every label
  EXPECT_EQ(doppia.pixel(120, riga), clSkyBlue.rgb());
  EXPECT_EQ(doppia.pixel(119, riga), clWhite.rgb());
  EXPECT_EQ(doppia.pixel(121, riga), clWhite.rgb());
  EXPECT_EQ(doppia.pixel(1000, 450), clBlack.rgb());
  EXPECT_EQ(doppia.pixel(1000, 449), clWhite.rgb());
  EXPECT_EQ(doppia.pixel(1000, 451), clWhite.rgb());
  EXPECT_EQ(doppia.pixel(600, 300), clBlack.rgb());
  EXPECT_EQ(doppia.pixel(601, 300), clWhite.rgb());
  // The parabola: row 450 - y / (8/900), rounded, at the accumulated x.
  EXPECT_EQ(doppia.pixel(0, 2), clBlack.rgb());    // x = -1.99667: 450 - 448.125 = 1.875
  EXPECT_EQ(doppia.pixel(1199, 0), clBlack.rgb());  // x = 2.0
  EXPECT_EQ(FontSuperficie(2.0).pixelSize(), 22);
}

TEST(Richiesta, LabelsGrowWithTheScaleAndKeepTheirPlaces) {
  // The label of the first vertical grid line: at (PassoX, CentroY + round(2 s)).
  for (const double scala : {1.0, 1.5, 2.0}) {
    const QSize dimensione = DimensioneScalata(scala);
    const GeometriaTela g = CalcolaGeometria(dimensione.width(), dimensione.height());
    const QImage immagine = ImmagineRichiesta({Contenuto::Piano, Esempio, {}, u'.'}, scala);
    Tela campione(dimensione, clWhite, scala);
    const int y = g.CentroY + static_cast<int>(std::nearbyint(2 * scala));
    campione.TextOut(g.PassoX, y, QStringLiteral("-1.6"));
    // The cell ends where the TextOut leaves the pen, measured on a copy.
    Tela misura(dimensione, clWhite, scala);
    misura.TextOut(g.PassoX, y, QStringLiteral("-1.6"));
    const int larghezza = ColonnaDopoTesto(misura, y) - g.PassoX;
    ASSERT_GT(larghezza, 0) << scala;
    const int altezza = QFontMetrics(FontSuperficie(scala)).height();
    int nere = 0;
    for (int py = y; py < y + altezza; ++py) {
      for (int px = g.PassoX + 1; px < g.PassoX + larghezza; ++px) {
        ASSERT_EQ(immagine.pixel(px, py), campione.immagine().pixel(px, py)) << scala << " " << px << "," << py;
        nere += immagine.pixel(px, py) == clBlack.rgb();
      }
    }
    EXPECT_GT(nere, 10 * scala * scala) << scala;
  }
}

// The SVG's curve is the polyline through the curve's samples, at the
// centres of their columns and their rows unrounded, from the pen's start on
// the zero row, cut where it leaves the surface; the closing line follows.
// Each point lies within half a pixel of the raster's sample, a black pixel
// of the picture at scale 1. The SVG writes six significant digits.
TEST(Richiesta, TheSvgCurveRunsThroughTheSamplesOfThePixels) {
  constexpr double Cifre = 1e-3;
  const Richiesta richiesta = Curva("X*X", Esempio);
  const std::vector<Polilinea> linee = Polilinee(SvgRichiesta(richiesta));
  std::vector<const Polilinea*> nere;
  for (const Polilinea& l : linee) {
    if (l.colore == QStringLiteral("#000000")) nere.push_back(&l);
  }
  // The two axes, the curve, the closing line.
  ASSERT_EQ(nere.size(), 4u);
  const Polilinea& linea = *nere[2];
  ASSERT_EQ(linea.punti.size(), 602u);  // the start, 600 samples on the surface, the edge
  EXPECT_EQ(linea.punti.front(), QPointF(0.5, 225.5));
  const QImage immagine = ImmagineRichiesta(richiesta, 1.0);
  const Campionamento campioni = CampionaCurva(Esempio, CalcolaGeometria(Larghezza, Altezza), richiesta.funzione);
  ASSERT_EQ(campioni.campioni.size(), 601u);
  for (int colonna = 0; colonna < Larghezza; ++colonna) {
    const QPointF p = linea.punti[static_cast<std::size_t>(colonna) + 1];
    const Campione& campione = campioni.campioni[static_cast<std::size_t>(colonna)];
    ASSERT_EQ(p.x(), colonna + 0.5);
    ASSERT_NEAR(p.y() - 0.5, campione.rigaEsatta, Cifre) << colonna;
    ASSERT_LE(std::abs(p.y() - 0.5 - static_cast<double>(campione.riga)), 0.5 + Cifre) << colonna;
    ASSERT_EQ(immagine.pixel(colonna, static_cast<int>(campione.riga)), clBlack.rgb()) << colonna;
  }
  // The rows of the worked example, 225 - y / (8/450), and the raster's.
  const struct {
    int colonna;
    double riga;
    int rigaRaster;
  } esempio[] = {{0, 1.4975, 1}, {1, 2.99, 3}, {149, 168.75, 169}, {285, 224.51, 225},
                 {449, 168.75, 169}, {598, 1.4975, 1}, {599, 0, 0}};
  for (const auto& e : esempio) {
    const QPointF p = linea.punti[static_cast<std::size_t>(e.colonna) + 1];
    EXPECT_EQ(p.x(), e.colonna + 0.5) << e.colonna;
    EXPECT_NEAR(p.y() - 0.5, e.riga, Cifre) << e.colonna;
    EXPECT_LE(std::abs(p.y() - 0.5 - e.rigaRaster), 0.5 + Cifre) << e.colonna;
  }
  // Column 600 lies at row -1.5025, past the top right corner: the polyline
  // ends where the line from column 599 towards it leaves the surface.
  const double r599 = campioni.campioni[599].rigaEsatta, r600 = campioni.campioni[600].rigaEsatta;
  EXPECT_EQ(linea.punti.back().y(), 0);
  EXPECT_NEAR(linea.punti.back().x(), 599.5 + (-0.5 - r599) / (r600 - r599), Cifre);
  ASSERT_EQ(nere[3]->punti.size(), 2u);
  EXPECT_EQ(nere[3]->punti[0], QPointF(0.5, 225.5));
  EXPECT_EQ(nere[3]->punti[1], QPointF(600, 225.5));
}

// Zoomed in on paper or on screen the vector curve is smooth, not a
// staircase of whole rows: each side of a parabola's vertex its rows change
// at every column, and they lie between whole rows. The raster of the same
// request keeps its whole rows.
TEST(Richiesta, TheSvgCurveIsNoStaircase) {
  const struct {
    const char* funzione;
    FinestraGrafico finestra;
    int vertice;  // the column of the lowest sample
  } casi[] = {
      {"X*X", {0.2, 0.04, -0.2, -0.04, 0}, 299},
      {"X*X", Esempio, 299},
      {"X*X", {1, 1, -1, -1, 0}, 299},
      {"(X-1)*(X-1)", {3, 4, -1, -4, 1}, 299},  // shifted, from the top edge to the top edge
  };
  for (const auto& c : casi) {
    const std::vector<Polilinea> linee = Polilinee(SvgRichiesta(Curva(c.funzione, c.finestra)));
    const Polilinea* curva = nullptr;
    for (const Polilinea& l : linee) {
      if (l.colore == QStringLiteral("#000000") && l.punti.size() > 2) curva = &l;
    }
    ASSERT_NE(curva, nullptr) << c.funzione;
    // The rows at the columns' centres, by column; the pen's start on the
    // zero row shares column 0's x and goes first.
    std::vector<std::pair<int, double>> righe;
    for (const QPointF& p : curva->punti) {
      if (p.x() - std::floor(p.x()) != 0.5) continue;
      if (!righe.empty() && righe.back().first == static_cast<int>(p.x())) righe.pop_back();
      righe.emplace_back(static_cast<int>(p.x()), p.y() - 0.5);
    }
    ASSERT_GT(righe.size(), static_cast<std::size_t>(Larghezza / 2)) << c.funzione;
    bool fraRighe = false;
    for (std::size_t i = 0; i + 1 < righe.size(); ++i) {
      const auto [colonna, riga] = righe[i];
      ASSERT_EQ(righe[i + 1].first, colonna + 1) << c.funzione;
      if (colonna < c.vertice) {
        EXPECT_LT(riga, righe[i + 1].second) << c.funzione << " " << colonna;  // going down
      } else {
        EXPECT_GT(riga, righe[i + 1].second) << c.funzione << " " << colonna;  // going up
      }
      fraRighe |= riga != std::round(riga);
    }
    EXPECT_TRUE(fraRighe) << c.funzione;
  }
}

// A pole takes the curve off the surface and back: the polyline breaks there
// and starts again at the edge, and no coordinate lies far outside.
TEST(Richiesta, TheSvgCurveBreaksWhereItLeavesTheSurface) {
  const std::vector<Polilinea> linee = Polilinee(SvgRichiesta(Curva("1/X", Esempio)));
  int curve = 0;
  for (const Polilinea& l : linee) {
    for (const QPointF& p : l.punti) {
      ASSERT_GE(p.x(), 0);
      ASSERT_LE(p.x(), Larghezza);
      ASSERT_GE(p.y(), 0);
      ASSERT_LE(p.y(), Altezza);
    }
    curve += l.colore == QStringLiteral("#000000") && l.punti.size() > 2;
  }
  EXPECT_GE(curve, 2);
}

TEST(Richiesta, TheSvgHasThePicturesSizeAndItsLabelsAsText) {
  const QByteArray svg = SvgRichiesta(Curva("X*X", Esempio, u','));
  QXmlStreamReader lettore(svg);
  QStringList testi;
  QString viewBox, larghezza, altezza;
  while (!lettore.atEnd()) {
    lettore.readNext();
    if (lettore.isStartElement() && lettore.name() == QStringLiteral("svg")) {
      viewBox = lettore.attributes().value(QStringLiteral("viewBox")).toString();
      larghezza = lettore.attributes().value(QStringLiteral("width")).toString();
      altezza = lettore.attributes().value(QStringLiteral("height")).toString();
    }
    if (lettore.isStartElement() && lettore.name() == QStringLiteral("text")) {
      testi << lettore.readElementText().trimmed();
    }
  }
  ASSERT_FALSE(lettore.hasError());
  EXPECT_EQ(viewBox, QStringLiteral("0 0 600 450"));
  // CSS pixels, 96 to the inch: 6.25 x 4.6875 inches exactly.
  EXPECT_EQ(larghezza, QStringLiteral("600px"));
  EXPECT_EQ(altezza, QStringLiteral("450px"));
  for (const char* etichetta : {"-1,6", "0,4", "3,2", "-3,2", "-2", "2", "4", "-4"}) {
    EXPECT_TRUE(testi.contains(QString::fromLatin1(etichetta))) << etichetta;
  }
}

// The texts of an SVG with the x of their cells' left ends.
std::vector<std::pair<QString, double>> TestiSvg(const QByteArray& svg) {
  QXmlStreamReader lettore(svg);
  std::vector<std::pair<QString, double>> testi;
  while (!lettore.atEnd()) {
    lettore.readNext();
    if (lettore.isStartElement() && lettore.name() == QStringLiteral("text")) {
      const double x = lettore.attributes().value(QStringLiteral("x")).toDouble();
      testi.emplace_back(lettore.readElementText().trimmed(), x);
    }
  }
  EXPECT_FALSE(lettore.hasError());
  return testi;
}

// As lines and text, an explored view cuts no label either: the right end
// of x, wider than the 20 pixels left of the edge, stands 2 pixels inside
// it, and every text ends there or before; the view entered writes it at
// 580, past the edge.
TEST(Richiesta, TheSvgOfAnExploredViewKeepsItsLabelsInside) {
  const QFontMetrics metriche(FontSuperficie());
  for (const QChar separatore : {QChar(u'.'), QChar(u',')}) {
    const QString fine = QStringLiteral("-1234") + separatore + QStringLiteral("56");
    ASSERT_GT(580 + metriche.horizontalAdvance(fine), Larghezza);
    for (const std::optional<double> centro : {std::optional<double>(), std::optional<double>(0.0),
                                               std::optional<double>(0.25)}) {
      FinestraGrafico vista{-1234.56, 1, -2000, -1, 0};
      vista.CentroVistaY = centro;
      const auto testi = TestiSvg(SvgRichiesta(Curva("X", vista, separatore)));
      int visti = 0;
      for (const auto& [testo, x] : testi) {
        if (testo == fine) {
          ++visti;
          EXPECT_EQ(x, centro ? Larghezza - 2 - metriche.horizontalAdvance(fine) : 580) << centro.has_value();
        }
        if (centro) {
          EXPECT_LE(x + metriche.horizontalAdvance(testo), Larghezza - 2) << testo.toStdString();
        }
      }
      // Written in each of the nine passes of its loop.
      EXPECT_EQ(visti, 9);
    }
  }
}

TEST(Richiesta, ThePdfIsOnePageOfThePicturesSize) {
  const QByteArray pdf = PdfRichiesta(Curva("X*X", Esempio));
  ASSERT_TRUE(pdf.startsWith("%PDF-"));
  EXPECT_TRUE(pdf.contains("/Count 1"));
  // 600 x 450 pixels at 96 per inch: 450 x 337.5 points.
  EXPECT_TRUE(pdf.contains("/MediaBox [0 0.5 450 338")) << pdf.mid(pdf.indexOf("/MediaBox"), 40).toStdString();
}

// On paper the picture is as large as fits, proportions kept, centred.
TEST(Richiesta, FittedIntoAnAreaItIsCentredAndScaled) {
  QImage foglio(1200, 500, QImage::Format_RGB32);
  foglio.fill(Qt::green);
  {
    QPainter pittore(&foglio);
    DisegnaAdattata({Contenuto::Piano, Esempio, {}, u'.'}, pittore, QRectF(0, 0, 1200, 500));
  }
  // 600 x 450 scaled by 500/450 is 666.7 x 500, from column 266.7.
  EXPECT_EQ(foglio.pixel(250, 250), QColor(Qt::green).rgb());
  EXPECT_EQ(foglio.pixel(950, 250), QColor(Qt::green).rgb());
  EXPECT_NE(foglio.pixel(300, 100), QColor(Qt::green).rgb());
  EXPECT_NE(foglio.pixel(900, 400), QColor(Qt::green).rgb());
  // The vertical axis runs down the middle.
  EXPECT_EQ(QColor(foglio.pixel(600, 50)).lightness() < 100, true);
}

}  // namespace
