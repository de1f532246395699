// Small helpers shared by the plot tests.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include "tela.h"
#include "colori.h"

inline QRgb Pixel(const Tela& tela, int x, int y) { return tela.immagine().pixel(x, y); }

inline bool Di(const Tela& tela, int x, int y, const QColor& colore) {
  return Pixel(tela, x, y) == colore.rgb();
}

// The stock surface.
inline constexpr int Larghezza = 600;
inline constexpr int Altezza = 450;
