// The three floating-point faults that end a computation, and the helpers
// that turn an extended-precision value into a stored double.
#pragma once

#include <cstdint>
#include <stdexcept>

namespace FCALCD {

enum class Guasto : std::uint8_t {
  Overflow,              // "Floating point overflow"
  OperazioneNonValida,   // "Invalid floating point operation"
  DivisionePerZero,      // "Floating point division by zero"
};

const char* MessaggioGuasto(Guasto g) noexcept;

// Raised where the floating-point unit of the original design would trap:
// an overflow, an invalid operation or a division by zero that no guard
// prevents. what() is exactly the message the error box shows (without the
// full stop the box adds).
class ErroreVirgolaMobile : public std::runtime_error {
 public:
  explicit ErroreVirgolaMobile(Guasto g);
  Guasto tipo() const noexcept { return tipo_; }

 private:
  Guasto tipo_;
};

[[noreturn]] void Solleva(Guasto g);

// Stores an extended value as a double: rounds to nearest and raises the
// overflow fault when the rounded value leaves the double range, the invalid
// operation when it has no value. Underflow quietly gives a denormal or 0.
inline double Memorizza(long double v) {
  const double d = static_cast<double>(v);
  if (d - d != 0.0) {  // inf or NaN, without a library call on the hot path
    Solleva(d != d ? Guasto::OperazioneNonValida : Guasto::Overflow);
  }
  return d;
}

// Rounds to the nearest 64-bit integer, halves to the even neighbour, as the
// floating-point unit does by default; a value outside the 64-bit range (or
// NaN) is the invalid-operation fault.
std::int64_t ArrotondaPari(long double v);

// Truncates toward zero to a 64-bit integer; outside the range: invalid.
std::int64_t TroncaIntero(long double v);

}  // namespace FCALCD
