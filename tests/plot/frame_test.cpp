#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QFontMetrics>

#include "engine/FCALCD.h"
#include "tests/plot/aiuti.h"
#include "plot/tela.h"
#include "plot/colori.h"
#include "plot/errori.h"
#include "plot/geometria.h"
#include "engine/guasti.h"
#include "plot/piano.h"
#include "plot/richiesta.h"
#include "plot/testinumerici.h"

namespace {

TEST(CalcolaGeometria, RoundsTheStepsHalfEvenAndTruncatesTheCentres) {
  const struct {
    std::int32_t larghezza, altezza;
    GeometriaTela attesa;
  } casi[] = {
      {600, 450, {600, 450, 60, 45, 300, 225}},
      {605, 451, {605, 451, 60, 45, 302, 225}},
      {615, 455, {615, 455, 62, 46, 307, 227}},
      {625, 5, {625, 5, 62, 0, 312, 2}},
      {0, 0, {0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : casi) {
    const GeometriaTela g = CalcolaGeometria(c.larghezza, c.altezza);
    EXPECT_EQ(g.Larghezza, c.attesa.Larghezza);
    EXPECT_EQ(g.Altezza, c.attesa.Altezza);
    EXPECT_EQ(g.PassoX, c.attesa.PassoX) << c.larghezza;
    EXPECT_EQ(g.PassoY, c.attesa.PassoY) << c.altezza;
    EXPECT_EQ(g.CentroX, c.attesa.CentroX);
    EXPECT_EQ(g.CentroY, c.attesa.CentroY);
  }
}

// A surface whose canvas keeps its frames, as the window's does.
struct Schermo : Superficie {
  explicit Schermo(QChar separatoreDecimale = u'.') : Superficie(separatoreDecimale) { tela.setConservaCornici(true); }
};

// The picture of a drawing button's request over whatever the surface shows,
// as the window draws it.
void DisegnaComeLaFinestra(Schermo& p, Contenuto contenuto) {
  EXPECT_EQ(DisegnaRichiesta({contenuto, p.finestra, {}, p.separatore}, p.tela), "");
}

struct Etichetta {
  int x, y;
  const char* testo;
};

// The labels of a frame: each cell shows exactly what a TextOut of that text
// shows on a blank surface, except where the black axes cross it. The cell
// ends where that TextOut leaves the pen.
void ControllaEtichette(const Tela& tela, const std::vector<Etichetta>& etichette) {
  for (const auto& e : etichette) {
    Tela campione(QSize(Larghezza, Altezza), clWhite);
    campione.TextOut(e.x, e.y, QString::fromLatin1(e.testo));
    Tela misura(QSize(Larghezza, Altezza), clWhite);
    misura.TextOut(e.x, e.y, QString::fromLatin1(e.testo));
    const QRect cella(e.x, e.y, ColonnaDopoTesto(misura, e.y) - e.x, QFontMetrics(FontSuperficie()).height());
    ASSERT_GT(cella.width(), 0) << e.testo;
    for (int y = cella.top(); y <= cella.bottom(); ++y) {
      for (int x = cella.left(); x <= std::min(cella.right(), Larghezza - 1); ++x) {
        if (x == 300 || y == 225) continue;
        ASSERT_EQ(Pixel(tela, x, y), Pixel(campione, x, y))
            << "label " << e.testo << " at " << x << "," << y;
      }
    }
  }
}

TEST(DisegnaPiano, DrawsTheGridTheAxesAndTheOutline) {
  Schermo p;
  InserisciXY(p, {"2", "-2", "4", "0"});
  const Tela& t = p.tela;
  // Rows and columns clear of every label.
  for (int y : {20, 100, 300, 420}) {
    for (int i = 1; i <= 9; ++i) {
      EXPECT_TRUE(Di(t, 60 * i, y, i == 5 ? clBlack : clSkyBlue)) << 60 * i << "," << y;
    }
  }
  for (int x : {30, 150, 450, 570}) {
    for (int i = 1; i <= 9; ++i) {
      EXPECT_TRUE(Di(t, x, 45 * i, i == 5 ? clBlack : clSkyBlue)) << x << "," << 45 * i;
    }
    EXPECT_TRUE(Di(t, x, 224, clWhite));
    EXPECT_TRUE(Di(t, x, 226, clWhite));
  }
  for (int x = 0; x < Larghezza; ++x) ASSERT_TRUE(Di(t, x, 225, clBlack)) << x;
  for (int y = 0; y < Altezza; ++y) ASSERT_TRUE(Di(t, 300, y, clBlack)) << y;
  // The outline, with the grid lines drawn across it.
  for (int x = 0; x < Larghezza; ++x) {
    const QColor atteso = x % 60 == 0 && x != 0 && x != 300 ? clSkyBlue : clBlack;
    ASSERT_TRUE(Di(t, x, 0, atteso)) << x;
    ASSERT_TRUE(Di(t, x, Altezza - 1, atteso)) << x;
  }
  for (int y = 0; y < Altezza; ++y) {
    const QColor atteso = y % 45 == 0 && y != 0 && y != 225 ? clSkyBlue : clBlack;
    ASSERT_TRUE(Di(t, 0, y, atteso)) << y;
    ASSERT_TRUE(Di(t, Larghezza - 1, y, atteso)) << y;
  }
  EXPECT_TRUE(Di(t, 150, 400, clWhite));
}

TEST(DisegnaPiano, WritesTheLabelsWhereTheyStand) {
  const struct {
    const char* xmax;
    const char* xmin;
    const char* y;
    QChar separatore;
    std::vector<Etichetta> etichette;
  } casi[] = {
      {"2", "-2", "4", u'.',
       {{60, 227, "-1.6"}, {120, 227, "-1.2"}, {180, 227, "-0.8"}, {240, 227, "-0.4"},
        {300, 227, "0"},   {360, 227, "0.4"},  {420, 227, "0.8"},  {480, 227, "1.2"},
        {540, 227, "1.6"}, {2, 212, "-2"},     {580, 212, "2"},    {302, 45, "3.2"},
        {302, 90, "2.4"},  {302, 135, "1.6"},  {302, 180, "0.8"},  {302, 270, "-0.8"},
        {302, 315, "-1.6"}, {302, 360, "-2.4"}, {302, 405, "-3.2"}, {302, 2, "4"},
        {302, 436, "-4"}}},
      {"2", "-2", "4", u',', {{60, 227, "-1,6"}, {302, 405, "-3,2"}, {302, 436, "-4"}}},
      // Decreasing x labels and increasing y labels.
      {"-1", "1", "-0,5", u',',
       {{60, 227, "0,8"}, {540, 227, "-0,8"}, {2, 212, "1"}, {580, 212, "-1"},
        {302, 45, "-0,4"}, {302, 405, "0,4"}, {302, 2, "-0,5"}, {302, 436, "0,5"}}},
  };
  for (const auto& c : casi) {
    Schermo p(c.separatore);
    InserisciXY(p, {c.xmax, c.xmin, c.y, "0"});
    ControllaEtichette(p.tela, c.etichette);
  }
}

TEST(DisegnaPiano, BeforeAnyEntryShowsTheStartWindow) {
  Schermo p;
  DisegnaComeLaFinestra(p, Contenuto::Piano);
  ControllaEtichette(p.tela, {{60, 227, "0.1"}, {300, 227, "0.5"}, {540, 227, "0.9"},
                              {2, 212, "0"}, {580, 212, "1"}, {302, 45, "-0.1"},
                              {302, 180, "-0.4"}, {302, 270, "-0.6"}, {302, 405, "-0.9"},
                              {302, 2, "1"}, {302, 436, "0"}});
}

// A view explored to the centre c shows c - Y ... c + Y: row i (0 at the
// top) reads c + Y (10 - 2i) / 10 in decimal arithmetic, so that no label
// carries a binary tail and the one at 0 reads 0; c itself is written by the
// middle row, above the axis, unless it is 0. The shift moves the curve, not
// the labels.
TEST(DisegnaPiano, AnExploredViewLabelsItsRowsAboutItsCentre) {
  const struct {
    const char* y;
    double centro;
    const char* spostamento;
    QChar separatore;
    const char* righe[11];  // rows 0 to 10; the middle one is the centre's label
  } casi[] = {
      {"2", 1, "0", u'.', {"3", "2.6", "2.2", "1.8", "1.4", "1", "0.6", "0.2", "-0.2", "-0.6", "-1"}},
      {"2", 1, "0.5", u'.', {"3", "2.6", "2.2", "1.8", "1.4", "1", "0.6", "0.2", "-0.2", "-0.6", "-1"}},
      // 0.12 + 0.3 (10 - 14) / 10 = 0 at row 7.
      {"0.3", 0.12, "0", u'.',
       {"0.42", "0.36", "0.3", "0.24", "0.18", "0.12", "0.06", "0", "-0.06", "-0.12", "-0.18"}},
      {"0.3", 0.12, "-1", u'.',
       {"0.42", "0.36", "0.3", "0.24", "0.18", "0.12", "0.06", "0", "-0.06", "-0.12", "-0.18"}},
      {"2,5", -1.25, "0", u',',
       {"1,25", "0,75", "0,25", "-0,25", "-0,75", "-1,25", "-1,75", "-2,25", "-2,75", "-3,25", "-3,75"}},
      // Steps of a tenth about a centre of many digits.
      {"0,001", 1234.5678, "0", u',',
       {"1234,5688", "1234,5686", "1234,5684", "1234,5682", "1234,568", "1234,5678", "1234,5676", "1234,5674",
        "1234,5672", "1234,567", "1234,5668"}},
  };
  for (const auto& c : casi) {
    Schermo p(c.separatore);
    InserisciXY(p, {"2", "-2", c.y, c.spostamento});
    p.finestra.CentroVistaY = c.centro;
    p.Piano().DisegnaPiano();
    std::vector<Etichetta> etichette;
    for (int i = 0; i <= 10; ++i) {
      EXPECT_EQ(FloatToStr(ValoreRigaY(p.finestra, i), c.separatore).toStdString(), c.righe[i])
          << c.y << " " << c.centro << " row " << i;
      const int riga = i == 0 ? 2 : i == 10 ? 436 : i == 5 ? 212 : 45 * i;
      etichette.push_back({302, riga, c.righe[i]});
    }
    ControllaEtichette(p.tela, etichette);
  }
}

// Centred at 0, a view whose labels all fit shows those of the view
// entered, and nothing by the middle row.
TEST(DisegnaPiano, AViewExploredToTheCentreZeroWhoseLabelsFitIsTheViewEntered) {
  Schermo entrata;
  InserisciXY(entrata, {"2", "-2", "4", "0"});
  Schermo esplorata;
  InserisciXY(esplorata, {"2", "-2", "4", "0"});
  esplorata.finestra.CentroVistaY = 0.0;
  esplorata.Piano().DisegnaPiano();
  EXPECT_EQ(esplorata.tela.immagine(), entrata.tela.immagine());
}

// A view reached by exploring cuts no label: a cell that would pass the
// right edge stands whole just inside it, its right end Scarto(2) from the
// edge as the left end's label stands from the left one, and one that would
// pass the bottom edge likewise; the frame shows between the cell and the
// edge. The view entered keeps the right end's label at 10 PassoX - 20, cut
// by the edge, and the bottom one at 10 PassoY - 14.
TEST(DisegnaPiano, AnExploredViewCutsNoLabelAtTheEdges) {
  for (const double scala : {1.0, 1.5, 2.0, 0.75}) {
    const QSize dimensione = DimensioneScalata(scala);
    const GeometriaTela g = CalcolaGeometria(dimensione.width(), dimensione.height());
    const int due = PixelScalati(2, scala);
    const int altezza = QFontMetrics(FontSuperficie(scala)).height();
    for (const QChar separatore : {QChar(u'.'), QChar(u',')}) {
      // The right end of x, and the label of column 9 when wider than its
      // step: 123456.7891 x 9 / 10.
      const QString fine = QStringLiteral("-1234") + separatore + QStringLiteral("56");
      const QString nona = QStringLiteral("111111") + separatore + QStringLiteral("11019");
      const struct {
        FinestraGrafico vista;
        int colonna;      // of the label looked at: 10 for the right end of x
        QString testo;
      } viste[] = {
          {{-1234.56, 1, -2000, -1, 0}, 10, fine},
          {{123456.7891, 1, 0, -1, 0}, 9, nona},
      };
      for (const auto& v : viste) {
        const int larghezza = LarghezzaCella(scala, v.testo);
        const int x = v.colonna == 10 ? 10 * g.PassoX - PixelScalati(20, scala) : v.colonna * g.PassoX;
        const int y = v.colonna == 10 ? g.CentroY - PixelScalati(13, scala) : g.CentroY + due;
        // Both labels are wider than the room left of the edge: they pass it.
        ASSERT_GT(x + larghezza, g.Larghezza) << scala << " " << v.testo.toStdString();
        for (const std::optional<double> centro : {std::optional<double>(), std::optional<double>(0.0),
                                                   std::optional<double>(0.5)}) {
          FinestraGrafico vista = v.vista;
          vista.CentroVistaY = centro;
          const QImage immagine = ImmagineRichiesta({Contenuto::Piano, vista, {}, separatore}, scala);
          const auto quale = [&] {
            return testing::Message() << "scale " << scala << " " << v.testo.toStdString() << " centre "
                                      << (centro ? std::to_string(*centro) : "none");
          };
          if (!centro) {
            EXPECT_TRUE(EtichettaIn(immagine, scala, x, y, v.testo)) << quale();
            continue;
          }
          const int dentro = g.Larghezza - due - larghezza;
          EXPECT_TRUE(EtichettaIn(immagine, scala, dentro, y, v.testo)) << quale();
          for (int py = y; py < y + altezza; ++py) {
            for (int px = g.Larghezza - due; px < g.Larghezza - 1; ++px) {
              ASSERT_EQ(immagine.pixel(px, py), clWhite.rgb()) << quale() << " " << px << "," << py;
            }
            ASSERT_EQ(immagine.pixel(g.Larghezza - 1, py), clBlack.rgb()) << quale() << " " << py;
          }
        }
      }
    }
    // The bottom label of y at 10 PassoY - 14 passes the bottom edge at
    // scales 0.75 and 1.5, whose font is a pixel or two taller than the
    // step leaves room for.
    const int basso = 10 * g.PassoY - PixelScalati(14, scala);
    const bool passa = basso + altezza > g.Altezza;
    EXPECT_EQ(passa, scala == 0.75 || scala == 1.5) << scala;
    for (const std::optional<double> centro : {std::optional<double>(), std::optional<double>(0.0)}) {
      FinestraGrafico vista{2, 4, -2, -4, 0};
      vista.CentroVistaY = centro;
      const QImage immagine = ImmagineRichiesta({Contenuto::Piano, vista, {}, u'.'}, scala);
      const int y = centro && passa ? g.Altezza - due - altezza : basso;
      EXPECT_TRUE(EtichettaIn(immagine, scala, g.CentroX + due, y, QStringLiteral("-4")))
          << scala << " " << centro.has_value();
    }
  }
}

TEST(DisegnaPiano, LeavesThePenBlack) {
  Schermo p;
  p.tela.ImpostaPenna(clRed);
  p.Piano().DisegnaPiano();
  // A line drawn next, over white, comes out black.
  p.tela.MoveTo(10, 400);
  p.tela.LineTo(50, 400);
  for (int x = 10; x < 50; ++x) ASSERT_TRUE(Di(p.tela, x, 400, clBlack)) << x;
}

// "Disegna Assi" and "&Cancella" put a fresh frame over whatever was drawn,
// on a canvas that keeps the frame and on one that does not, and the whole
// surface is to be shown again.
TEST(DisegnaPiano, AFreshFrameOverAnything) {
  Schermo riferimento;
  InserisciXY(riferimento, {"3", "-1", "2", "0"});
  for (bool conserva : {true, false}) {
    Schermo p;
    p.tela.setConservaCornici(conserva);
    InserisciXY(p, {"3", "-1", "2", "0"});
    p.tela.ImpostaPenna(clRed);
    p.tela.MoveTo(0, 0);
    p.tela.LineTo(Larghezza, Altezza);
    std::vector<QRect> aree;
    p.tela.setAggiornamento([&aree](const QRect& area) { aree.push_back(area); });
    DisegnaComeLaFinestra(p, Contenuto::Piano);
    EXPECT_EQ(p.tela.immagine(), riferimento.tela.immagine()) << conserva;
    ASSERT_FALSE(aree.empty());
    EXPECT_EQ(aree.front(), QRect(0, 0, Larghezza, Altezza));
  }
}

// The canvas keeps the frame of the latest plot window and gives it back
// when the same frame is asked for again: over curves, after other frames,
// after the surface was cleared, the picture and the pen's state are those
// of a frame drawn afresh, and a frame that differs in any value is drawn anew.
TEST(DisegnaPiano, AKeptFrameIsTheFrameDrawnAfresh) {
  const auto Fresca = [](const char* xmax, const char* xmin, const char* y, QChar separatore) {
    Schermo p(separatore);
    InserisciXY(p, {xmax, xmin, y, "0"});
    return p.tela.immagine();
  };
  Schermo p;
  const FCALCD::Funzione curva("SIN(X)*5");
  InserisciXY(p, {"2", "-2", "4", "0"});
  p.Piano().Disegna(curva);
  InserisciXY(p, {"3", "-1", "2", "1"});
  p.Piano().Disegna(curva);
  const auto Ripristina = [&p] {
    p.tela.Repaint();
    p.tela.ImpostaPenna(clRed);
    p.tela.MoveTo(5, 5);
    InserisciXY(p, {"3", "-1", "2", "1"});
  };
  Ripristina();
  EXPECT_EQ(p.tela.immagine(), Fresca("3", "-1", "2", u'.'));
  // The pen stands black at the foot of the vertical axis, just below the
  // surface: a line drawn next from there up to the left is black, and red
  // lines up to the left and up to the right, each after the same steps,
  // start there.
  EXPECT_TRUE(LineaDa(p.tela, 300, Altezza, 300 - 1000, Altezza - 1000, clBlack));
  for (const std::int64_t versoX : {-1000, 1000}) {
    Ripristina();
    EXPECT_EQ(p.tela.immagine(), Fresca("3", "-1", "2", u'.'));
    p.tela.ImpostaPenna(clRed);
    EXPECT_TRUE(LineaDa(p.tela, 300, Altezza, 300 + versoX, Altezza - 1000, clRed)) << versoX;
  }
  // -0 is written as 0, yet it is another plot window.
  InserisciXY(p, {"-0", "-1", "2", "1"});
  EXPECT_EQ(p.tela.immagine(), Fresca("-0", "-1", "2", u'.'));
  InserisciXY(p, {"2", "-2", "4", "0"});
  EXPECT_EQ(p.tela.immagine(), Fresca("2", "-2", "4", u'.'));
  // Whatever was drawn over the frame since, it comes back whole.
  p.Piano().Disegna(curva);
  p.tela.TextOut(590, 440, QStringLiteral("-123,456"));
  p.tela.Rectangle(-5, 400, 20, 500);
  p.tela.MoveTo(-100000, 3);
  p.tela.LineTo(100000, 400);
  p.Piano().DisegnaPiano();
  EXPECT_EQ(p.tela.immagine(), Fresca("2", "-2", "4", u'.'));
  Schermo virgola(u',');
  InserisciXY(virgola, {"0,5", "-2", "4", "0"});
  EXPECT_EQ(virgola.tela.immagine(), Fresca("0,5", "-2", "4", u','));
}

TEST(InserisciCampi, StoresEachValueAsSoonAsItIsRead) {
  const FinestraGrafico inizio;
  const struct {
    const char *xmax, *xmin, *y, *spostamento;
    const char* messaggio;  // empty when the entry succeeds
    FinestraGrafico attesa;
  } casi[] = {
      {"", "-2", "4", "0", "'' is not a valid floating point value", inizio},
      {"2", "-2", "abc", "0", "'abc' is not a valid floating point value", {2, 1, -2, 0, 0}},
      {"2", "1E400", "4", "0", "Floating point overflow", {2, 1, 0, 0, 0}},
      {"2", "-2", "4", "1.5.", "'1.5.' is not a valid floating point value", {2, 4, -2, -4, 0}},
      {"  2 ", "+2", "2E1", "-1", "", {2, 20, 2, -20, -1}},
      {"1", "3", "-0.5", "0", "", {1, -0.5, 3, 0.5, 0}},
  };
  for (const auto& c : casi) {
    Schermo p;
    const std::string messaggio = InserisciXY(p, {c.xmax, c.xmin, c.y, c.spostamento}).messaggio;
    EXPECT_EQ(messaggio, c.messaggio);
    const FinestraGrafico& f = p.finestra;
    EXPECT_EQ(f.AsseXmax, c.attesa.AsseXmax) << c.xmax;
    EXPECT_EQ(f.AsseYmax, c.attesa.AsseYmax) << c.y;
    EXPECT_EQ(f.AsseXmin, c.attesa.AsseXmin) << c.xmin;
    EXPECT_EQ(f.AsseYmin, c.attesa.AsseYmin) << c.y;
    EXPECT_EQ(f.SpostamentoY, c.attesa.SpostamentoY) << c.spostamento;
    // The frame is drawn only after the last value is in.
    EXPECT_TRUE(Di(p.tela, 0, 0, messaggio.empty() ? clBlack : clBtnFace));
  }
}

}  // namespace
