// The evaluator: a recursive-descent reader that computes while it reads.
// Every call starts again from the first character of the prepared text;
// nothing survives from one call to the next. The rules below call each other
// top to bottom: Espressione -> Termine -> Potenza -> Unario -> Fattore, and
// Fattore -> LeggiNumero | Sottoespressione | Funzione (builtins.cpp). Each is
// entered on the first character of its phrase and leaves on the first
// character after it. Only Sottoespressione takes the recursion deeper, one
// level per parenthesis, and it refuses to go deeper than ProfonditaMassima;
// a chain of function names is read in a loop.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "valutazione.h"

namespace FCALCD {

namespace {

// A divisor this close to zero is refused: the guard keeps 1/X finite near 0.
// Held in extended precision, so the double nearest 1e-6 is refused too and
// the next double above it is accepted.
constexpr long double SogliaDivisore = 1e-6L;

// Powers are confined to e^-50 .. e^50 (about 1.93e-22 .. 5.18e21).
constexpr long double LimitePotenza = 50.0L;

// Parity of the integer that the decimal digits at the start of [da, a) form;
// no digit at the start reads as 0. A run too long for 32 bits keeps the
// parity of its last digit, which is the parity of every longer integer too.
bool Dispari(const Valutazione& v, std::int64_t da, std::int64_t a) {
  std::int64_t p = da;
  while (p < a && v.Car(p) >= '0' && v.Car(p) <= '9') ++p;
  return p > da && ((v.Car(p - 1) - '0') & 1) != 0;
}

// Whether a letter stands anywhere in [da, a).
bool Lettere(const Valutazione& v, std::int64_t da, std::int64_t a) {
  for (std::int64_t p = da; p < a; ++p) {
    if (Lettera(v.Car(p))) return true;
  }
  return false;
}

// Exact powers of ten as doubles: 10^22 is the last one a double holds exactly.
constexpr double PotenzeDieci[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A literal of digits with at most one ".", read with "." as the decimal
// point whatever the locale. Returns false when the text is no number
// ("1.5.2", ".", anything with an "X" in it).
bool LeggiLetterale(std::string_view testo, double& valore) {
  std::size_t punti = 0;
  std::size_t cifre = 0;
  std::size_t decimali = 0;
  bool cifraIntera = false;  // a non-zero digit before the point
  std::uint64_t mantissa = 0;
  for (char c : testo) {
    if (c == '.') {
      ++punti;
    } else if (c < '0' || c > '9') {
      return false;
    } else {
      if (punti == 0 && c != '0') cifraIntera = true;
      if (mantissa != 0 || c != '0') ++cifre;
      if (cifre <= 19) mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
      if (punti != 0) ++decimali;
    }
  }
  if (punti > 1 || testo.size() == punti) return false;
  // The common literal: its digits and its power of ten are both exact
  // doubles, so one division rounds it exactly as the full conversion would.
  if (cifre <= 19 && mantissa <= (std::uint64_t{1} << 53) && decimali <= 22) {
    // A whole number needs no division (a division by 1 changes nothing).
    valore = decimali == 0 ? static_cast<double>(mantissa) : static_cast<double>(mantissa) / PotenzeDieci[decimali];
    return true;
  }
  const auto [fine, ec] = std::from_chars(testo.data(), testo.data() + testo.size(), valore,
                                          std::chars_format::fixed);
  if (fine != testo.data() + testo.size()) return false;
  if (ec == std::errc::result_out_of_range) {
    // Too large for a double: the store overflows. Too small: it quietly
    // underflows to 0, as every underflow does.
    if (cifraIntera) Solleva(Guasto::Overflow);
    valore = 0.0;
  } else if (ec != std::errc()) {
    return false;
  }
  return true;
}

}  // namespace

void Valutazione::Avanza() {
  if (Cursore < Lunghezza()) ++Cursore;
  Carattere = Car(Cursore);
}

double Valutazione::Valuta() {
  // Before the first check there is no text at all: no value.
  if (CopiaFunzione.empty()) {
    Errore = 1;
    return 0.0;
  }
  Cursore = 1;
  Avanza();  // past the opening "$"
  const double y = Espressione();
  // Whatever follows the point where the expression stopped is ignored.
  return Errore != 0 ? 0.0 : y;
}

// Espressione = Termine { ("+" | "-") Termine }
double Valutazione::Espressione() {
  double v = Termine();
  while (Carattere == '+' || Carattere == '-') {
    const unsigned char operatore = Carattere;
    Avanza();
    const double t = Termine();
    v = operatore == '+' ? Memorizza(static_cast<long double>(v) + t)
                         : Memorizza(static_cast<long double>(v) - t);
  }
  return v;
}

// Termine = Potenza { ("*" | "/") Potenza }
double Valutazione::Termine() {
  double v = Potenza();
  while (Carattere == '*' || Carattere == '/') {
    const unsigned char operatore = Carattere;
    Avanza();
    if (operatore == '*') {
      const double f = Potenza();
      v = Memorizza(static_cast<long double>(v) * f);
    } else {
      const double d = Potenza();
      if (std::fabs(static_cast<long double>(d)) <= SogliaDivisore) {
        // The term goes on with 0: "1/(X-X)*5" still reads the "*5".
        Errore = 1;
        v = 0.0;
      } else {
        v = Memorizza(static_cast<long double>(v) / d);
      }
    }
  }
  return v;
}

// Potenza = Unario { "^" Unario }
double Valutazione::Potenza() {
  double b = Unario();
  // "^" groups from the left: 2^(3)^(2) is (2^3)^2.
  while (Carattere == '^') {
    if (b == 0.0) {
      Avanza();
      const double e = Unario();
      if (!(e > 0.0)) Errore = 1;
      b = 0.0;
      continue;
    }
    int segno = 1;  // the sign of the result; 0 = the power is not allowed
    if (b < 0.0) {
      // For a negative base the text of the exponent decides the sign.
      const int verdetto = SegnoPotenza();
      if (verdetto == 0) {
        // The cursor stays on "^": the next pass reads the exponent with
        // the base 0, as a power of 0.
        Errore = 1;
        b = 0.0;
        continue;
      }
      segno = verdetto == 1 ? 1 : -1;
    }
    Avanza();
    const double e = Unario();
    // The product and its exponential stay extended until the power is
    // stored: that is what makes 2^(3)^(2) exactly 64.
    const long double p = std::log(std::fabs(static_cast<long double>(b))) * e;
    if (std::fabs(p) < LimitePotenza) {
      const long double potenza = std::exp(p);
      b = Memorizza(segno > 0 ? potenza : -potenza);
    } else {
      Errore = 1;
      b = 0.0;
    }
  }
  return b;
}

// Unario = [ "-" ] Fattore
double Valutazione::Unario() {
  // One leading minus, below "^": -X^(2) is (-x)^2.
  if (Carattere == '-') {
    Avanza();
    return -Fattore();
  }
  return Fattore();
}

// Fattore = LeggiNumero | Sottoespressione | Funzione
double Valutazione::Fattore() {
  if (CaratteriNumero(Carattere)) return LeggiNumero();
  if (Carattere == '(') return Sottoespressione();
  return Funzione();
}

// Sottoespressione = "(" Espressione [ ")" ]
double Valutazione::Sottoespressione() {
  // Deeper than an accepted text may nest: the flag, and the group is worth
  // 0. Nothing is consumed, so every open group ends at once on the "(" and
  // the stack never holds more than ProfonditaMassima levels.
  if (parentesi >= ProfonditaMassima) {
    Errore = 1;
    return 0.0;
  }
  ++parentesi;
  Avanza();  // past "("
  const double v = Espressione();
  if (Carattere == ')') Avanza();  // a missing ")" is not reported
  --parentesi;
  return v;
}

// LeggiNumero = "X" | ( cifra | "." ) { cifra | "." | "X" }
double Valutazione::LeggiNumero() {
  if (Carattere == 'X') {
    Avanza();
    return x;
  }
  // The literal runs to the first character that is not in CaratteriNumero;
  // the cursor moves onto it (or stays on the last character when the copy
  // ends inside the literal).
  const std::int64_t inizio = Cursore;
  std::int64_t fine = Cursore + 1;
  while (fine <= Lunghezza() && CaratteriNumero(Car(fine))) ++fine;
  Cursore = fine <= Lunghezza() ? fine : Lunghezza();
  Carattere = Car(Cursore);
  double valore = 0.0;
  if (!LeggiLetterale(CopiaFunzione.substr(static_cast<std::size_t>(inizio - 1),
                                           static_cast<std::size_t>(fine - inizio)),
                      valore)) {
    Errore = 1;  // a literal that is no number, such as "1.5.2"
    return 0.0;
  }
  return valore;
}

// Reads the text of the exponent of a negative base, without moving the
// cursor (which stands on "^"): 0 = not allowed, 1 = positive result,
// 2 = negative result. Only whole numbers and fractions of whole numbers
// written out in the text make a negative base legal.
int Valutazione::SegnoPotenza() const {
  const std::int64_t fine = Lunghezza();
  // Leading run of "(" and "-"; n counts the opening parentheses.
  std::int64_t j = Cursore + 1;
  int n = 1;
  while (j <= fine && (Car(j) == '(' || Car(j) == '-')) {
    ++j;
    if (Car(j) == '(') ++n;
  }
  if (j > fine) return 0;
  // Two or more "(" make it no plain number.
  if (n >= 2) return 0;

  // The body runs from j to the first ")" after it. Its first character is
  // not classified; after it, any sign, "^" or "." makes it no plain number,
  // and so does a second "/".
  int barre = 0;
  std::int64_t q = j;
  while (Car(q) != ')') {
    ++q;
    if (q > fine) return 0;  // no ")" before the end of the text
    const unsigned char c = Car(q);
    if (c == '/') {
      if (++barre >= 2) return 0;
    } else if (c == '*' || c == '+' || c == '-' || c == '.' || c == '^') {
      return 0;
    }
  }

  if (barre == 0) {
    if (Lettere(*this, j, q)) return 0;
    return Dispari(*this, j, q) ? 2 : 1;
  }
  // A fraction. The numerator runs from j to the first "/" counted from j
  // itself: a body that begins with "/" has an empty numerator, worth 0, so
  // "X^(/X/3)" is a power of |x|. An even numerator makes the result positive
  // whatever the denominator; an odd one needs an odd denominator, whose
  // first character, like the body's, is not looked at for letters.
  std::int64_t barra = j;
  while (Car(barra) != '/') ++barra;
  if (Lettere(*this, j, barra)) return 0;
  if (!Dispari(*this, j, barra)) return 1;
  if (Lettere(*this, barra + 2, q)) return 0;
  return Dispari(*this, barra + 1, q) ? 2 : 0;
}

double ValutaLeggendo(std::string_view preparata, double x, std::uint8_t& Errore) {
  Valutazione valutazione(preparata, x, Errore);
  return valutazione.Valuta();
}

}  // namespace FCALCD
