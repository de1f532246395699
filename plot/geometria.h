// The canvas geometry: the frame's and the curve's steps and centres, from
// the size of the canvas they are drawn on.
#pragma once

#include <cstdint>

// The drawing surface's size: the window's paint box and the picture of
// funzioni-cli plot are both this big.
inline constexpr std::int32_t LarghezzaSuperficie = 600;
inline constexpr std::int32_t AltezzaSuperficie = 450;

struct GeometriaTela {
  std::int32_t Larghezza, Altezza, PassoX, PassoY, CentroX, CentroY;
};

// The steps are a tenth of the size rounded to nearest, halves to even
// (605 gives 60, 615 gives 62); the centres are half the size truncated.
GeometriaTela CalcolaGeometria(std::int32_t larghezza, std::int32_t altezza);

class TelaBase;

// The geometry of a canvas as it is: the stock 600 x 450 at scale 1, the
// scaled surface's pixels above it.
GeometriaTela GeometriaDellaTela(const TelaBase& tela);
