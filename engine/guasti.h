// The three floating-point faults that end a computation, and the helpers
// that turn an extended-precision value into a stored double.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace FCALCD {

// The engine computes in the x86 80-bit extended format (a 64-bit
// significand) and rounds to double where a value is stored; its results,
// to the last bit, depend on that.
static_assert(std::numeric_limits<long double>::digits == 64, "long double must be the 80-bit extended format");

enum class Guasto : std::uint8_t {
  Overflow,              // "Floating point overflow"
  OperazioneNonValida,   // "Invalid floating point operation"
  DivisionePerZero,      // "Floating point division by zero"
};

const char* MessaggioGuasto(Guasto g) noexcept;

// 2^63 exactly: the first magnitude a signed 64-bit integer cannot hold, and
// the first from which neighbouring extended values (a 64-bit significand)
// lie 1 or more apart.
inline constexpr int BitInteri = std::numeric_limits<std::int64_t>::digits;
inline constexpr long double DueAllaBitInteri = static_cast<long double>(std::uint64_t{1} << BitInteri);
static_assert(BitInteri == std::numeric_limits<long double>::digits - 1,
              "the integers and the spacing of the extended values part at the same power of two");

// Raised when a computation overflows the double range, has no value (an
// invalid operation) or divides by zero, where no guard of the engine
// prevents it. The evaluation ends there. what() is exactly the message the
// error box shows (without the full stop the box adds).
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
  if (!std::isfinite(d)) Solleva(std::isnan(d) ? Guasto::OperazioneNonValida : Guasto::Overflow);
  return d;
}

// Rounds to the nearest 64-bit integer, halves to the even neighbour (the
// default rounding of the arithmetic); a value outside the 64-bit range (or
// NaN) is the invalid-operation fault.
std::int64_t ArrotondaPari(long double v);

// Truncates toward zero to a 64-bit integer; outside the range: invalid.
std::int64_t TroncaIntero(long double v);

}  // namespace FCALCD
