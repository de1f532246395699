// Small helpers shared by the plot tests.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include "engine/FCALCD.h"
#include "plot/campi.h"
#include "plot/colori.h"
#include "plot/geometria.h"
#include "plot/piano.h"
#include "plot/tela.h"

inline QRgb Pixel(const Tela& tela, int x, int y) { return tela.immagine().pixel(x, y); }

inline bool Di(const Tela& tela, int x, int y, const QColor& colore) {
  return Pixel(tela, x, y) == colore.rgb();
}

// The stock surface.
inline constexpr int Larghezza = 600;
inline constexpr int Altezza = 450;
inline const GeometriaTela Stock = CalcolaGeometria(Larghezza, Altezza);

// The pixels that a line from (x0, y0) to (x1, y1) sets on a surface of that
// size.
inline std::set<std::pair<int, int>> PixelLinea(QSize dimensione, std::int64_t x0, std::int64_t y0,
                                                std::int64_t x1, std::int64_t y1) {
  Tela tela(dimensione, clWhite);
  tela.ImpostaPenna(clBlack);
  tela.MoveTo(x0, y0);
  tela.LineTo(x1, y1);
  std::set<std::pair<int, int>> punti;
  for (int y = 0; y < dimensione.height(); ++y) {
    for (int x = 0; x < dimensione.width(); ++x) {
      if (Di(tela, x, y, clBlack)) punti.emplace(x, y);
    }
  }
  return punti;
}

// Where the pen stands and which colour it has, seen on the pixels alone:
// a line drawn from the current position to (x1, y1) must set exactly the
// pixels of the line from (x0, y0), each in `colore`, and leave every other
// pixel as it was. With a far end point, the line's first pixel on the
// surface is set and the one before it is not; lines in two directions pin
// down a position off the surface.
inline testing::AssertionResult LineaDa(Tela& tela, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                                        std::int64_t y1, const QColor& colore) {
  const QImage prima = tela.immagine();
  const auto attesi = PixelLinea(prima.size(), x0, y0, x1, y1);
  if (attesi.empty()) return testing::AssertionFailure() << "no pixel of the line lies on the surface";
  tela.LineTo(x1, y1);
  for (int y = 0; y < prima.height(); ++y) {
    for (int x = 0; x < prima.width(); ++x) {
      const bool linea = attesi.count({x, y}) != 0;
      const QRgb atteso = linea ? colore.rgb() : prima.pixel(x, y);
      if (Pixel(tela, x, y) != atteso) {
        return testing::AssertionFailure() << "pixel " << x << "," << y << (linea ? " of" : " off")
                                           << " the line from " << x0 << "," << y0 << " to " << x1 << ","
                                           << y1 << " is " << std::hex << Pixel(tela, x, y) << ", not "
                                           << atteso;
      }
    }
  }
  return testing::AssertionSuccess();
}

// The column where the pen stands after a TextOut whose cell's top row is
// `riga`, that is where the text ends: a red line drawn from there to the far
// right sets row `riga` from that column to the right edge and nothing else.
// -1 when the line sets anything else, or nothing.
inline int ColonnaDopoTesto(Tela& tela, int riga) {
  const int larghezza = tela.immagine().width();
  tela.ImpostaPenna(clRed);
  const QImage prima = tela.immagine();
  tela.LineTo(std::int64_t{1} << 40, riga);
  int inizio = -1;
  for (int x = 0; x < larghezza; ++x) {
    if (Di(tela, x, riga, clRed)) {
      inizio = x;
      break;
    }
  }
  if (inizio < 0) return -1;
  for (int y = 0; y < tela.immagine().height(); ++y) {
    for (int x = 0; x < larghezza; ++x) {
      const bool linea = y == riga && x >= inizio;
      if (Pixel(tela, x, y) != (linea ? clRed.rgb() : prima.pixel(x, y))) return -1;
    }
  }
  return inizio;
}

// The width of a text's cell at a scale: where a TextOut of it at the left
// edge of a blank surface leaves the pen.
inline int LarghezzaCella(double scala, const QString& testo) {
  Tela misura(QSize(PixelScalati(2000, scala), PixelScalati(100, scala)), clWhite, scala);
  misura.TextOut(0, 0, testo);
  return ColonnaDopoTesto(misura, 0);
}

// Whether `immagine`, a surface at `scala` with a white frame, shows the
// label `testo` with its cell's top left at (x, y): every pixel of the cell
// on the surface as a TextOut there shows it on a blank surface of the same
// size, and at least one of them inked.
inline testing::AssertionResult EtichettaIn(const QImage& immagine, double scala, int x, int y,
                                            const QString& testo) {
  Tela campione(immagine.size(), clWhite, scala);
  campione.TextOut(x, y, testo);
  const QRect cella = QRect(x, y, LarghezzaCella(scala, testo), QFontMetrics(FontSuperficie(scala)).height()) &
                      immagine.rect();
  int nere = 0;
  for (int py = cella.top(); py <= cella.bottom(); ++py) {
    for (int px = cella.left(); px <= cella.right(); ++px) {
      if (immagine.pixel(px, py) != campione.immagine().pixel(px, py)) {
        return testing::AssertionFailure() << "label " << testo.toStdString() << " at " << x << "," << y
                                           << ": pixel " << px << "," << py << " differs";
      }
      nere += immagine.pixel(px, py) == clBlack.rgb();
    }
  }
  if (nere == 0) return testing::AssertionFailure() << "label " << testo.toStdString() << ": no ink";
  return testing::AssertionSuccess();
}

// A stock canvas with what the window keeps for it between presses: the
// plot window entered so far and the decimal separator. Each drawing is a
// plane made for it, as each of the window's pictures is.
struct Superficie {
  Tela tela{QSize(Larghezza, Altezza), clBtnFace};
  QChar separatore;
  FinestraGrafico finestra;

  explicit Superficie(QChar separatoreDecimale = u'.') : separatore(separatoreDecimale) {}
  PianoCartesiano Piano() { return PianoCartesiano(tela, CalcolaGeometria(Larghezza, Altezza), separatore, finestra); }
};

// "I&nserisci   X , Y" on a surface: the fields entered into its plot window,
// the frame drawn once all of them are in.
inline Inserimento InserisciXY(Superficie& superficie, const CampiXY& campi) {
  const Inserimento esito = InserisciCampi(campi, superficie.separatore, superficie.finestra);
  superficie.finestra = esito.finestra;
  if (esito.riuscito()) superficie.Piano().DisegnaPiano();
  return esito;
}

// What the window's buttons leave on a surface in turn: the function checked,
// the fields entered (a null pointer keeps the plot window as it is), the
// curve drawn. A wrong text is plotted all the same. The message of the
// error that stopped the work (empty when none did), and the field that
// stopped the entry, if one did.
struct EsitoPulsanti {
  std::string messaggio;
  CampoErrato campo = CampoErrato::Nessuno;
};

inline EsitoPulsanti Pulsanti(Superficie& superficie, std::string_view funzione, const CampiXY* campi) {
  const FCALCD::Funzione controllata(funzione);
  if (campi != nullptr) {
    const Inserimento esito = InserisciXY(superficie, *campi);
    if (!esito.riuscito()) return {esito.messaggio, esito.campo};
  }
  try {
    superficie.Piano().Disegna(controllata);
  } catch (const std::exception& e) {
    return {e.what(), CampoErrato::Nessuno};
  }
  return {};
}

// A polyline of an SVG picture: its stroke's colour ("#800080") and its
// points, in the document's order.
struct Polilinea {
  QString colore;
  std::vector<QPointF> punti;
};

inline std::vector<Polilinea> Polilinee(const QByteArray& svg) {
  std::vector<Polilinea> linee;
  std::vector<QString> colori{QStringLiteral("none")};
  QXmlStreamReader lettore(svg);
  while (!lettore.atEnd()) {
    lettore.readNext();
    if (lettore.isStartElement() && lettore.name() == QStringLiteral("g")) {
      const QString tratto = lettore.attributes().value(QStringLiteral("stroke")).toString();
      colori.push_back(tratto.isEmpty() ? colori.back() : tratto);
    } else if (lettore.isEndElement() && lettore.name() == QStringLiteral("g")) {
      colori.pop_back();
    } else if (lettore.isStartElement() && lettore.name() == QStringLiteral("polyline")) {
      Polilinea linea{colori.back(), {}};
      const QStringList coppie =
          lettore.attributes().value(QStringLiteral("points")).toString().split(u' ', Qt::SkipEmptyParts);
      for (const QString& coppia : coppie) {
        const QStringList xy = coppia.split(u',');
        linea.punti.emplace_back(xy[0].toDouble(), xy[1].toDouble());
      }
      linee.push_back(std::move(linea));
    }
  }
  EXPECT_FALSE(lettore.hasError()) << lettore.errorString().toStdString();
  return linee;
}
