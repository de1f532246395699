// The steps of the program's arithmetic between two operands: the four
// operations, the divisor guard and one step of "^". Shared by the reader
// (valutazione.cpp) and the compiled form (funzione.cpp), so that both compute
// every value the same way. Internal to the engine.
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/FCALCD.h"
#include "engine/guasti.h"

namespace FCALCD {

// A divisor this close to zero is refused: the guard keeps 1/X finite near 0.
// The threshold is 1e-6 in extended precision: the double nearest 1e-6, just
// below it, is refused too, and the next double above it is accepted.
inline constexpr long double SogliaDivisore = 1e-6L;
// The largest double the threshold refuses. Comparing a double divisor with
// it decides as comparing with SogliaDivisore, without the extended format.
inline constexpr double SogliaDivisoreDoppia = 1e-6;
static_assert(SogliaDivisoreDoppia < SogliaDivisore && 0x1.0c6f7a0b5ed8ep-20 > SogliaDivisore,
              "1e-6 in extended precision lies between the double nearest it and the next one");

// Which rules an evaluation follows: the program's own, whose guards refuse a
// value before it grows too large to draw (a divisor within 1e-6 of 0, TAN
// where |cos| <= 0.04, EXP from 25 on, a power beyond e^50, a logarithm below
// 1e-11), or the mathematics of the text, which refuses only where the text
// has no value at all (a divisor exactly 0, the logarithm of a number <= 0,
// the square root of a negative one). The study of a function asks the
// second, to tell a guard's speck from a hole or a pole; the drawing never.
enum class Regole : std::uint8_t { Soglie, Matematica };

// What the text of an exponent allows a negative base: nothing, or a power
// with the sign it fixes.
enum class Verdetto : std::uint8_t { Vietata, Positiva, Negativa };

enum class Operazione : std::uint8_t { Somma, Differenza, Prodotto, Quoziente };

// a op b, exact in the extended format but for its one rounding to 64 bits,
// before it is stored.
inline long double Estesa(Operazione op, double a, double b) {
  const long double e = a;
  if (op == Operazione::Somma) return e + b;
  if (op == Operazione::Differenza) return e - b;
  if (op == Operazione::Prodotto) return e * b;
  return e / b;
}

inline double Somma(double a, double b) { return Memorizza(Estesa(Operazione::Somma, a, b)); }
inline double Differenza(double a, double b) { return Memorizza(Estesa(Operazione::Differenza, a, b)); }
inline double Prodotto(double a, double b) { return Memorizza(Estesa(Operazione::Prodotto, a, b)); }

// Whether the divisor guard refuses d. A NaN passes it, and the division
// then fails as an invalid operation.
inline bool DivisoreRifiutato(double d) { return std::fabs(d) <= SogliaDivisoreDoppia; }

// a / d; a refused divisor sets the flag and makes the quotient 0, and the
// term goes on with it: "1/(X-X)*5" still reads the "*5".
template <Regole R = Regole::Soglie>
inline double Quoziente(double a, double d, std::uint8_t& Errore) {
  if (R == Regole::Soglie ? DivisoreRifiutato(d) : d == 0.0) {
    Errore = 1;
    return 0.0;
  }
  return Memorizza(Estesa(Operazione::Quoziente, a, d));
}

// b^e. A base 0 gives 0, and the flag unless e > 0. A negative base needs
// the verdict of the exponent's text: none gives 0 with the flag, otherwise
// the verdict fixes the sign of |b|^e. The product and its exponential stay
// extended until the power is stored: that is what makes 2^(3)^(2) exactly
// 64 and (-8)^(1/3) exactly -2.
template <Regole R = Regole::Soglie>
inline double Eleva(double b, double e, Verdetto verdetto, std::uint8_t& Errore) {
  if (b == 0.0) {
    if (!(e > 0.0)) Errore = 1;
    return 0.0;
  }
  const bool negativa = b < 0.0;
  if (negativa && verdetto == Verdetto::Vietata) {
    Errore = 1;
    return 0.0;
  }
  const long double p = std::log(std::fabs(static_cast<long double>(b))) * e;
  if (R == Regole::Soglie && !(std::fabs(p) < LimitePotenza)) {
    Errore = 1;
    return 0.0;
  }
  // Without the limit, a power beyond even the extended range overflows.
  const long double potenza = std::exp(p);
  if (R == Regole::Matematica && std::isinf(potenza)) Solleva(Guasto::Overflow);
  return Memorizza(negativa && verdetto == Verdetto::Negativa ? -potenza : potenza);
}

// Why Eleva(b, e, verdetto) set the flag, once it has: its guards in its
// order. Kept apart from Eleva, which the compiled form runs at every
// sample, and asked only by the reader when a reason is wanted.
inline Motivo MotivoPotenza(double b, double e, Verdetto verdetto) {
  if (b == 0.0) return e > 0.0 ? Motivo::Nessuno : Motivo::Polo;
  if (b < 0.0 && verdetto == Verdetto::Vietata) return Motivo::FuoriDominio;
  const long double p = std::log(std::fabs(static_cast<long double>(b))) * e;
  return std::fabs(p) < LimitePotenza ? Motivo::Nessuno : Motivo::Potenza;
}

}  // namespace FCALCD
