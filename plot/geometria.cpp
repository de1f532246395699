/*
 * Derives a canvas's drawing geometry from its size in pixels, either given directly or read from
 * the canvas itself.
 */
#include "plot/geometria.h"

#include <cmath>

#include "plot/tela.h"

namespace {

// The default rounding mode of the floating-point unit: nearest, halves to even.
std::int32_t DecimoArrotondato(std::int32_t lato) {
  return static_cast<std::int32_t>(std::nearbyint(static_cast<long double>(lato) / 10.0L));
}

}  // namespace

GeometriaTela CalcolaGeometria(std::int32_t larghezza, std::int32_t altezza) {
  // Steps round but centres truncate, so ten steps need not span the canvas: a width of 605 gives
  // PassoX 60 and CentroX 302.
  return GeometriaTela{
      .Larghezza = larghezza,
      .Altezza = altezza,
      .PassoX = DecimoArrotondato(larghezza),
      .PassoY = DecimoArrotondato(altezza),
      .CentroX = larghezza / 2,
      .CentroY = altezza / 2,
  };
}

GeometriaTela GeometriaDellaTela(const TelaBase& tela) {
  const QSize dimensione = tela.dimensione();
  return CalcolaGeometria(dimensione.width(), dimensione.height());
}
