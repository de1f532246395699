// The canvas as lines and text on any paint device (SVG, PDF, a printer):
// the same operations as the pixel canvas, in the units of the picture's
// pixels. Every line runs through the centres of the pixels the pixel canvas
// would set (the curve through its samples' unrounded rows instead), cut
// where it leaves the surface; consecutive lines of one colour
// become one polyline; a text is real text on its white cell.
#pragma once

#include <cstdint>

#include <QColor>
#include <QFont>
#include <QPolygonF>
#include <QSize>

#include "plot/tela.h"

class QPainter;

class TelaVettoriale : public TelaBase {
 public:
  // Draws with `pittore`, whose units are the picture's pixels, on a surface
  // of `dimensione`, which it first covers with the window's colour.
  TelaVettoriale(QPainter& pittore, QSize dimensione, QColor sfondoFinestra);
  // Draws what is still pending.
  ~TelaVettoriale() override;

  TelaVettoriale(const TelaVettoriale&) = delete;
  TelaVettoriale& operator=(const TelaVettoriale&) = delete;

  QSize dimensione() const override { return dimensione_; }
  void ImpostaPenna(QColor colore) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void MoveTo(std::int64_t x, std::int64_t y) override;
  void LineTo(std::int64_t x, std::int64_t y) override;
  bool CoordinateReali() const override { return true; }
  // Through (x + 0.5, y + 0.5): an unrounded row lies where a whole one's
  // pixel centre would.
  void LineToReale(std::int64_t x, double y) override;
  void LineaReale(double x0, double y0, double x1, double y1) override;
  void TextOut(int x, int y, const QString& testo) override;
  QSize CellaTesto(const QString& testo) override;
  void Repaint() override;

 private:
  // Draws the polyline being gathered, if any, and starts none.
  void Traccia();
  // LineTo's work, for whole or unrounded coordinates.
  void LineaVerso(long double x, long double y);

  QPainter& pittore_;
  QSize dimensione_;
  QColor sfondoFinestra_;
  QColor penna_;
  QFont font_;
  // Every 64-bit coordinate exactly, or an unrounded one.
  long double posizioneX_ = 0;
  long double posizioneY_ = 0;
  QPolygonF linea_;  // the visible part of the lines drawn since the last break
};
