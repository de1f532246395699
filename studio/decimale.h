// Exact decimal numbers, as a person writes them. The table of values counts
// its rows and places its x on the decimals typed into Da, A and Passo, not on
// their doubles: 0 ... 1 by 0.1 must read 0.3 at its fourth row and end at 1,
// which no sum of doubles promises, since 0.1 is no double. Pure C++, no Qt.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// (-1)^negativo x cifre x 10^esponente, kept in one form only, so that equal
// numbers are equal objects: no leading or trailing zeros in `cifre`, and
// zero is the empty `cifre` with no sign and exponent 0. The significand may
// have any number of digits ("0.1000000000000000000001" keeps all 22).
struct Decimale {
  bool negativo = false;
  std::string cifre;
  std::int64_t esponente = 0;

  bool Zero() const { return cifre.empty(); }
  // The power of ten of the leading digit: 2 for 345, -3 for 0.00345.
  std::int64_t Ordine() const { return esponente + static_cast<std::int64_t>(cifre.size()) - 1; }
  bool operator==(const Decimale&) const = default;
};

// A written exponent is taken up to this size and no further: every number
// past it lies a hundred quadrillion orders beyond the doubles, and the
// arithmetic below stays within 64 bits with any text a memory can hold.
inline constexpr std::int64_t EsponenteSaturo = 100'000'000'000'000'000;

// The number the text writes, in the syntax of the coordinate fields with "."
// as the separator: blanks, an optional sign, digits with at most one "."
// (at least one digit or the "."; "." alone is 0), an optional exponent
// "e"/"E" with optional sign and digits, blanks. Nothing else: no number.
std::optional<Decimale> LeggiDecimale(std::string_view testo);

// The decimal of a double that no one typed, such as a view's edge: the one
// its shortest text writes (0.1 for the double nearest 0.1), so that it
// counts as if typed that way. `valore` must be finite; -0 gives 0.
Decimale DecimaleDi(double valore);

// The same decimal as a signed significand and a power of ten, each within
// 64 bits (a double's shortest text has at most 17 digits): for arithmetic
// that must not allocate. 0 (and -0) gives 0 x 10^0.
struct DecimaleCompatto {
  std::int64_t significando = 0;
  std::int64_t esponente = 0;
};
DecimaleCompatto DecimaleCompattoDi(double valore);

// "0", "-1234e-5", "7": the significand and its power of ten, for messages.
std::string TestoDecimale(const Decimale& d);

// -1, 0 or 1 as a is below, equal to or above b.
int Confronta(const Decimale& a, const Decimale& b);

Decimale Opposto(Decimale d);

// d x fattore, exactly.
Decimale Prodotto(const Decimale& d, std::int64_t fattore);

// The sign (-1, 0, 1) of the exact sum of up to nine decimals, whatever their
// exponents: 1e-1000000 + 1 - 1 is positive. Its work grows with the digits
// written, never with the distance between the exponents.
int SegnoSomma(std::span<const Decimale> termini);

// The double nearest d, ties to the even one, as std::from_chars rounds;
// beyond the largest double, an infinity; below half the smallest, a zero of
// d's sign.
double Arrotonda(const Decimale& d);

// The double nearest intero x 10^esponente, read from its decimal text
// ("1234e-5") as std::from_chars reads it, ties to the even one; none where
// that reading finds it beyond the doubles. Allocates nothing.
std::optional<double> DoppioDi(std::int64_t intero, std::int64_t esponente);

// The double nearest the exact sum a + b, whatever their exponents, with no
// rounding before the last: 9007199254740993 + 1e-30 rounds up, where the
// first term alone is a tie and rounds down.
double ArrotondaSomma(const Decimale& a, const Decimale& b);
