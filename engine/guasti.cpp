#include "engine/guasti.h"

#include <cmath>
#include <cstddef>

namespace FCALCD {

const char* MessaggioGuasto(Guasto g) noexcept {
  // In the order of Guasto.
  static constexpr const char* Messaggi[] = {
      "Floating point overflow",
      "Invalid floating point operation",
      "Floating point division by zero",
  };
  return Messaggi[static_cast<std::size_t>(g)];
}

ErroreVirgolaMobile::ErroreVirgolaMobile(Guasto g)
    : std::runtime_error(MessaggioGuasto(g)), tipo_(g) {}

void Solleva(Guasto g) { throw ErroreVirgolaMobile(g); }

std::int64_t ArrotondaPari(long double v) {
  // rint follows the current rounding mode: round to nearest, halves to even.
  // Unlike nearbyint it may raise the inexact flag, which nothing here reads,
  // and so it is the one x87 instruction instead of a library call that saves
  // and restores the floating-point environment around it.
  const long double r = std::rint(v);
  if (!(r >= -DueAllaBitInteri && r < DueAllaBitInteri)) Solleva(Guasto::OperazioneNonValida);
  return static_cast<std::int64_t>(r);
}

std::int64_t TroncaIntero(long double v) {
  const long double r = std::trunc(v);
  if (!(r >= -DueAllaBitInteri && r < DueAllaBitInteri)) Solleva(Guasto::OperazioneNonValida);
  return static_cast<std::int64_t>(r);
}

}  // namespace FCALCD
