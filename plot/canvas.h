// Our canvas over a QImage: the handful of drawing operations the frame and
// the curve use, each doing exactly what the picture needs of it, the same
// pixels on every platform.
#pragma once

#include <cstdint>
#include <functional>

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

// The labels' font: Liberation Sans at 11 pixels, monochrome and fully hinted,
// so that the window and the command-line picture get the very same pixels.
QFont FontSuperficie();

class Tela {
 public:
  // The image starts in the window's background colour, as the empty surface.
  Tela(QSize dimensione, QColor sfondoFinestra);

  const QImage& immagine() const { return immagine_; }
  std::int64_t PosizioneX() const { return posizioneX_; }
  std::int64_t PosizioneY() const { return posizioneY_; }
  QColor Penna() const;

  // The pen's colour for the lines and rectangles that follow; 1 pixel, solid.
  void ImpostaPenna(QColor colore);

  // Fills x1 <= x < x2, y1 <= y < y2 with the brush (white) and draws the
  // outermost pixels of that area with the pen.
  void Rectangle(int x1, int y1, int x2, int y2);

  void MoveTo(std::int64_t x, std::int64_t y);

  // A line from the current position to (x, y) without its end point, which
  // becomes the current position. End points may lie anywhere in the 64-bit
  // plane: the pixels on the surface are exactly those of the whole line.
  void LineTo(std::int64_t x, std::int64_t y);

  // Writes the text with the top left corner of its cell at (x, y), the cell
  // filled with the brush first, and moves the current position to the end
  // of the text.
  void TextOut(int x, int y, const QString& testo);

  // The window's background over the whole surface at once.
  void Repaint();

  // Told the area that each operation touched (never empty, always on the surface).
  void setAggiornamento(std::function<void(const QRect&)> f) { aggiornamento_ = std::move(f); }

 private:
  void Aggiorna(const QRect& area);
  QRect TracciaLinea(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);

  QImage immagine_;
  QRgb sfondoFinestra_;
  QRgb penna_;
  QRgb pennello_;
  QFont font_;
  // The font's cell height and ascent, and each text's width and ink, measured
  // once: the frame writes the same few labels dozens of times.
  struct Misure {
    int larghezza;
    QRect inchiostro;  // relative to the base line's start
  };
  int altezzaCella_ = 0;
  int ascesa_ = 0;
  QHash<QString, Misure> misure_;
  std::int64_t posizioneX_ = 0;
  std::int64_t posizioneY_ = 0;
  std::function<void(const QRect&)> aggiornamento_;
};
