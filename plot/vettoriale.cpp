#include "plot/vettoriale.h"

#include <cmath>

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>

#include "plot/colori.h"

namespace {

// The centre of a pixel, where a line through it runs. Far-off ends keep
// their direction to far more digits than a picture shows.
struct Punto {
  long double x, y;
};

Punto Centro(long double x, long double y) { return {x + 0.5L, y + 0.5L}; }

// The part of the segment from a to b that lies on the surface [0, w] x [0, h],
// as the fractions t0 < t1 of its length; false when no part of it does.
bool Ritaglia(Punto a, Punto b, long double w, long double h, long double& t0, long double& t1) {
  const long double dx = b.x - a.x;
  const long double dy = b.y - a.y;
  const long double p[] = {-dx, dx, -dy, dy};
  const long double q[] = {a.x, w - a.x, a.y, h - a.y};
  t0 = 0.0L;
  t1 = 1.0L;
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0L) {
      if (q[i] < 0.0L) return false;
      continue;
    }
    const long double r = q[i] / p[i];
    if (p[i] < 0.0L) {
      if (r > t0) t0 = r;
    } else if (r < t1) {
      t1 = r;
    }
  }
  return t0 < t1;
}

QPointF Lungo(Punto a, Punto b, long double t) {
  if (t == 0.0L) return {static_cast<double>(a.x), static_cast<double>(a.y)};
  if (t == 1.0L) return {static_cast<double>(b.x), static_cast<double>(b.y)};
  return {static_cast<double>(a.x + (b.x - a.x) * t), static_cast<double>(a.y + (b.y - a.y) * t)};
}

QPen Penna(const QColor& colore) {
  QPen penna(colore, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  penna.setCosmetic(false);
  return penna;
}

}  // namespace

TelaVettoriale::TelaVettoriale(QPainter& pittore, QSize dimensione, QColor sfondoFinestra)
    : pittore_(pittore),
      dimensione_(dimensione),
      sfondoFinestra_(sfondoFinestra),
      penna_(clBlack),
      font_(FontSuperficie()) {
  pittore_.setRenderHint(QPainter::Antialiasing, true);
  Repaint();
}

TelaVettoriale::~TelaVettoriale() { Traccia(); }

void TelaVettoriale::Traccia() {
  if (linea_.size() >= 2) {
    pittore_.setPen(Penna(penna_));
    pittore_.setBrush(Qt::NoBrush);
    pittore_.drawPolyline(linea_);
  }
  linea_.clear();
}

void TelaVettoriale::ImpostaPenna(QColor colore) {
  if (colore != penna_) Traccia();
  penna_ = colore;
}

void TelaVettoriale::Rectangle(int x1, int y1, int x2, int y2) {
  Traccia();
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (x1 == x2 || y1 == y2) return;
  const QRectF area(x1, y1, static_cast<double>(x2) - x1, static_cast<double>(y2) - y1);
  const QRectF visibile = area & QRectF(QPointF(0, 0), QSizeF(dimensione_));
  if (visibile.isEmpty()) return;
  pittore_.fillRect(visibile, clWhite);
  // The outline through the centres of the outermost pixels.
  pittore_.setPen(Penna(penna_));
  pittore_.setBrush(Qt::NoBrush);
  pittore_.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
}

void TelaVettoriale::MoveTo(std::int64_t x, std::int64_t y) {
  posizioneX_ = static_cast<long double>(x);
  posizioneY_ = static_cast<long double>(y);
}

void TelaVettoriale::LineTo(std::int64_t x, std::int64_t y) {
  LineaVerso(static_cast<long double>(x), static_cast<long double>(y));
}

void TelaVettoriale::LineToReale(std::int64_t x, double y) { LineaVerso(static_cast<long double>(x), y); }

void TelaVettoriale::LineaReale(double x0, double y0, double x1, double y1) {
  if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) {
    Traccia();
    return;
  }
  posizioneX_ = x0;
  posizioneY_ = y0;
  LineaVerso(x1, y1);
}

void TelaVettoriale::LineaVerso(long double x, long double y) {
  const Punto a = Centro(posizioneX_, posizioneY_);
  const Punto b = Centro(x, y);
  posizioneX_ = x;
  posizioneY_ = y;
  long double t0 = 0.0L, t1 = 0.0L;
  if ((a.x == b.x && a.y == b.y) ||
      !Ritaglia(a, b, dimensione_.width(), dimensione_.height(), t0, t1)) {
    // Nothing of it on the surface: the polyline breaks here.
    if (!(a.x == b.x && a.y == b.y)) Traccia();
    return;
  }
  const QPointF inizio = Lungo(a, b, t0);
  if (linea_.isEmpty() || linea_.back() != inizio) {
    Traccia();
    linea_ << inizio;
  }
  linea_ << Lungo(a, b, t1);
  if (t1 < 1.0L) Traccia();  // it leaves the surface
}

void TelaVettoriale::TextOut(int x, int y, const QString& testo) {
  Traccia();
  const QSize cella = CellaTesto(testo);
  pittore_.fillRect(QRect(QPoint(x, y), cella), clWhite);
  pittore_.setFont(font_);
  pittore_.setPen(clWindowText);
  pittore_.drawText(QPointF(x, y + QFontMetrics(font_).ascent()), testo);
  MoveTo(std::int64_t{x} + cella.width(), y);
}

// Whole pixels, as the pixel canvas measures: the cells stand where its do.
QSize TelaVettoriale::CellaTesto(const QString& testo) {
  const QFontMetrics metriche(font_);
  return {metriche.horizontalAdvance(testo), metriche.height()};
}

void TelaVettoriale::Repaint() {
  Traccia();
  pittore_.fillRect(QRectF(QPointF(0, 0), QSizeF(dimensione_)), sfondoFinestra_);
}
