// Our canvas: the handful of drawing operations the frame and the curve use,
// each doing exactly what the picture needs of it. TelaBase names them; Tela
// carries them out on a QImage, the same pixels on every platform, and
// TelaVettoriale (vettoriale.h) as lines and text on any paint device.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include "plot/piano.h"

// A length of the picture at scale 1, at scale `scala`: the nearest whole
// pixel, halves to the even neighbour. The surface's sizes, the labels' font
// and their offsets all scale by it.
int PixelScalati(int pixel, double scala);

// The labels' font: Liberation Sans at 11 pixels times the scale, rounded,
// monochrome and fully hinted, so that the window and the command-line
// picture get the very same pixels.
QFont FontSuperficie(double scala = 1.0);

// What the frame's picture depends on, so that a canvas can keep one frame
// and give it back when the same one is asked for again.
struct ChiaveCornice {
  FinestraGrafico finestra;  // its shift at 0: the frame does not show it
  char16_t separatore;
  std::int32_t larghezza, altezza;
  double scala;

  // Bit for bit: -0 and 0 are told apart, as any value that might be
  // written differently (the view as StessaVista compares it).
  bool operator==(const ChiaveCornice& altra) const;
};

class TelaBase {
 public:
  virtual ~TelaBase() = default;

  // The surface's size in the canvas's own units (pixels of the picture).
  virtual QSize dimensione() const = 0;

  // The canvas's pixels per pixel of the stock picture: the labels' font and
  // their offsets grow with it.
  virtual double scala() const { return 1.0; }

  // The pen's colour for the lines and rectangles that follow; solid, one
  // unit wide.
  virtual void ImpostaPenna(QColor colore) = 0;

  // Fills x1 <= x < x2, y1 <= y < y2 with the brush (white) and draws the
  // outermost pixels of that area with the pen.
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;

  virtual void MoveTo(std::int64_t x, std::int64_t y) = 0;

  // A line from the current position to (x, y) without its end point, which
  // becomes the current position. End points may lie anywhere in the 64-bit
  // plane.
  virtual void LineTo(std::int64_t x, std::int64_t y) = 0;

  // Whether the canvas draws between its pixels (lines and text on a paint
  // device): the curve then joins its samples at their unrounded rows with
  // LineToReale, so that on paper or zoomed in it is no staircase. A canvas
  // of pixels draws whole rows only, and the curve gives it those.
  virtual bool CoordinateReali() const { return false; }
  // LineTo with the end point's row unrounded (within +-RigaEsattaMassima of
  // campionatore.h); on a canvas of pixels, to the nearest row.
  virtual void LineToReale(std::int64_t x, double y) { LineTo(x, static_cast<std::int64_t>(std::nearbyint(y))); }

  // A straight line from (x0, y0) to (x1, y1), both ends unrounded, for a
  // line that joins no samples (an asymptote's dash). A canvas of pixels
  // sets, for each whole step t along the longer axis with the start at or
  // before t and the end past it, the pixel nearest to the true line there,
  // a tie to the even one as the curve's rows; a canvas that draws between
  // pixels draws the line itself, through where those pixels' centres
  // would be. The end becomes the current position, on a canvas of pixels
  // to its nearest pixel.
  virtual void LineaReale(double x0, double y0, double x1, double y1);

  // Writes the text with the top left corner of its cell at (x, y), the cell
  // filled with the brush first, and moves the current position to the end
  // of the text.
  virtual void TextOut(int x, int y, const QString& testo) = 0;

  // The cell that TextOut fills for the text: its width, which TextOut moves
  // the current position by, and the font's cell height; measured with the
  // very font and metrics TextOut writes with, so that a text placed by it
  // stands alike on every canvas.
  virtual QSize CellaTesto(const QString& testo) = 0;

  // The window's background over the whole surface at once.
  virtual void Repaint() = 0;

  // A canvas that keeps pictures may give back the picture last kept under
  // the same key instead of drawing it again: true when it did. The pen and
  // the position are the caller's to set as the drawing would leave them.
  virtual bool RipristinaCornice(const ChiaveCornice& /*chiave*/) { return false; }
  // Keeps the picture as it stands as the frame of `chiave`.
  virtual void ConservaCornice(const ChiaveCornice& /*chiave*/) {}
};

class Tela : public TelaBase {
 public:
  // The image starts in the window's background colour, as the empty surface.
  // At a scale above 1 only the labels' font grows; every other rule works
  // on the pixels as they are.
  Tela(QSize dimensione, QColor sfondoFinestra, double scala = 1.0);

  const QImage& immagine() const { return immagine_; }

  QSize dimensione() const override { return immagine_.size(); }
  double scala() const override { return scala_; }
  void ImpostaPenna(QColor colore) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void MoveTo(std::int64_t x, std::int64_t y) override;
  // The pixels on the surface are exactly those of the whole line: for each
  // step along its longer axis, the pixel nearest to the true line.
  void LineTo(std::int64_t x, std::int64_t y) override;
  void TextOut(int x, int y, const QString& testo) override;
  QSize CellaTesto(const QString& testo) override;
  void Repaint() override;
  bool RipristinaCornice(const ChiaveCornice& chiave) override;
  void ConservaCornice(const ChiaveCornice& chiave) override;

  // Told the area that each operation touched (never empty, always on the surface).
  void setAggiornamento(std::function<void(const QRect&)> f) { aggiornamento_ = std::move(f); }

  // Whether the canvas keeps the latest frame to give it back (off at first):
  // worth a copy of the picture for a canvas that draws again and again,
  // such as the window's, and for no picture drawn once.
  void setConservaCornici(bool conserva) { conservaCornici_ = conserva; }

 private:
  void Aggiorna(const QRect& area);
  QRect TracciaLinea(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);

  QImage immagine_;
  QRgb sfondoFinestra_;
  QRgb penna_;
  QRgb pennello_;
  double scala_;
  QFont font_;
  // The font's cell height and ascent, and each text's width and ink, measured
  // and drawn once: the frame writes the same few labels dozens of times.
  struct Scritta {
    int larghezza;
    QRect inchiostro;                  // relative to the base line's start
    std::vector<QPoint> punti;         // inked pixels, from the top left of `inchiostro`
  };
  const Scritta& Misura(const QString& testo);
  int altezzaCella_ = 0;
  int ascesa_ = 0;
  QHash<QString, Scritta> scritte_;
  std::int64_t posizioneX_ = 0;
  std::int64_t posizioneY_ = 0;
  std::function<void(const QRect&)> aggiornamento_;
  // The frame last kept, with its key, and the areas drawn over since the
  // picture last was that frame (all of it when they grow too many).
  bool conservaCornici_ = false;
  std::optional<ChiaveCornice> chiaveCornice_;
  QImage cornice_;
  std::vector<QRect> toccate_;
  bool tuttaToccata_ = true;
};
