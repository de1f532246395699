// The reader: a recursive-descent evaluator that computes while it reads.
// Every call starts again from the first character of the prepared text;
// nothing survives from one call to the next. It evaluates the texts the
// checker rejects, and it is the reference the compiled form of accepted
// texts (compilatore.cpp) is tested against. The rules below call each other
// top to bottom: Espressione -> Termine -> Potenza -> Unario -> Fattore, and
// Fattore -> LeggiNumero | Sottoespressione | Funzione (predefinite.cpp). Each is
// entered on the first character of its phrase and leaves on the first
// character after it. Only Sottoespressione takes the recursion deeper, one
// level per parenthesis, and it refuses to go deeper than ProfonditaMassima;
// a chain of function names is read in a loop.
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "engine/valutazione.h"

namespace FCALCD {

namespace {

// Parity of the integer that the decimal digits at the start of [da, a) form;
// no digit at the start reads as 0. A run too long for 32 bits keeps the
// parity of its last digit, which is the parity of every longer integer too.
bool Dispari(std::string_view t, std::int64_t da, std::int64_t a) {
  std::int64_t p = da;
  while (p < a && Car(t, p) >= '0' && Car(t, p) <= '9') ++p;
  return p > da && ((Car(t, p - 1) - '0') & 1) != 0;
}

// Whether a letter stands anywhere in [da, a).
bool Lettere(std::string_view t, std::int64_t da, std::int64_t a) {
  for (std::int64_t p = da; p < a; ++p) {
    if (Lettera(Car(t, p))) return true;
  }
  return false;
}

// Exact powers of ten as doubles: 10^22 is the last one a double holds exactly.
constexpr double PotenzeDieci[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

}  // namespace

Letterale LeggiLetterale(std::string_view testo, double& valore) {
  std::size_t punti = 0;
  std::size_t cifre = 0;
  std::size_t decimali = 0;
  bool cifraIntera = false;  // a non-zero digit before the point
  std::uint64_t mantissa = 0;
  for (char c : testo) {
    if (c == '.') {
      ++punti;
    } else if (c == 'X') {
      return Letterale::NonNumero;  // a run such as "2X" takes the "X" in
    } else {
      assert(c >= '0' && c <= '9');  // the rest of CaratteriNumero
      if (punti == 0 && c != '0') cifraIntera = true;
      if (mantissa != 0 || c != '0') ++cifre;
      if (cifre <= 19) mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
      if (punti != 0) ++decimali;
    }
  }
  if (punti > 1 || testo.size() == punti) return Letterale::NonNumero;
  // The common literal: its digits and its power of ten are both exact
  // doubles, so one division rounds it exactly as the full conversion would.
  if (cifre <= 19 && mantissa <= (std::uint64_t{1} << 53) && decimali <= 22) {
    // A whole number needs no division (a division by 1 changes nothing).
    valore = decimali == 0 ? static_cast<double>(mantissa) : static_cast<double>(mantissa) / PotenzeDieci[decimali];
    return Letterale::Numero;
  }
  const auto [fine, ec] = std::from_chars(testo.data(), testo.data() + testo.size(), valore,
                                          std::chars_format::fixed);
  // Digits with at most one point, and at least one digit: all of it is a number.
  assert(fine == testo.data() + testo.size() && (ec == std::errc() || ec == std::errc::result_out_of_range));
  if (ec == std::errc::result_out_of_range) {
    // Too large for a double: the store overflows. Too small: it quietly
    // underflows to 0, as every underflow does.
    valore = 0.0;
    return cifraIntera ? Letterale::Trabocca : Letterale::Numero;
  }
  return Letterale::Numero;
}

void Valutazione::Avanza() {
  // No rule moves on from the closing "$", which is no operator, no part of
  // a number and no name: the cursor never passes the last character.
  assert(Cursore < Lunghezza());
  ++Cursore;
  Carattere = Car(Cursore);
}

double Valutazione::Valuta() {
  // Before the first check there is no text at all: no value.
  if (CopiaFunzione.empty()) {
    Rifiuta(Motivo::NessunTesto);
    return 0.0;
  }
  Cursore = 1;
  Avanza();  // past the opening "$"
  const double y = Espressione();
  // Whatever follows the point where the expression stopped is ignored.
  return Errore != 0 ? 0.0 : y;
}

// Espressione = Termine { ("+" | "-") Termine }
double Valutazione::Espressione() { return Catena(true); }

// Termine = Potenza { ("*" | "/") Potenza }
double Valutazione::Termine() { return Catena(false); }

// The two rules above, sums of terms or products of powers, grouped from
// the left.
double Valutazione::Catena(bool somme) {
  const unsigned char per = somme ? '+' : '*';
  double v = somme ? Termine() : Potenza();
  while (Carattere == per || Carattere == (somme ? '-' : '/')) {
    const bool diretta = Carattere == per;
    Avanza();
    const double w = somme ? Termine() : Potenza();
    if (somme) {
      v = diretta ? Somma(v, w) : Differenza(v, w);
    } else if (diretta) {
      v = Prodotto(v, w);
    } else {
      const std::uint8_t prima = Errore;
      v = Quoziente(v, w, Errore);
      if (Registra(prima)) *motivo = Motivo::Polo;  // the divisor guard is the quotient's one
    }
  }
  return v;
}

// Potenza = Unario { "^" Unario }
double Valutazione::Potenza() {
  double b = Unario();
  // "^" groups from the left: 2^(3)^(2) is (2^3)^2.
  while (Carattere == '^') {
    Verdetto verdetto = Verdetto::Positiva;
    if (b < 0.0) {
      // For a negative base the text of the exponent decides the sign. A
      // power it forbids sets the flag before the exponent is read, and the
      // exponent is read all the same.
      verdetto = SegnoPotenza(CopiaFunzione, Cursore);
      if (verdetto == Verdetto::Vietata) Rifiuta(Motivo::FuoriDominio);
    }
    Avanza();
    const double e = Unario();
    const std::uint8_t prima = Errore;
    const double potenza = Eleva(b, e, verdetto, Errore);
    if (Registra(prima)) *motivo = MotivoPotenza(b, e, verdetto);
    b = potenza;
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
    Rifiuta(Motivo::Annidamento);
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
  // The literal runs to the first character that is not in CaratteriNumero,
  // at the latest the closing "$", and the cursor moves onto it.
  const std::int64_t inizio = Cursore;
  std::int64_t fine = Cursore + 1;
  while (CaratteriNumero(Car(fine))) ++fine;
  Cursore = fine;
  Carattere = Car(Cursore);
  double valore = 0.0;
  const Letterale letterale = LeggiLetterale(
      CopiaFunzione.substr(static_cast<std::size_t>(inizio - 1), static_cast<std::size_t>(fine - inizio)), valore);
  if (letterale == Letterale::Trabocca) Solleva(Guasto::Overflow);
  if (letterale == Letterale::NonNumero) {
    Rifiuta(Motivo::NumeroIlleggibile);  // a literal that is no number, such as "1.5.2"
    return 0.0;
  }
  return valore;
}

// Only whole numbers and fractions of whole numbers written out in the text
// make a negative base legal; the text decides, not the value.
Verdetto SegnoPotenza(std::string_view t, std::int64_t potenza) {
  const auto fine = static_cast<std::int64_t>(t.size());
  // Leading run of "(" and "-", which the closing "$" ends at the latest;
  // n counts the opening parentheses.
  std::int64_t j = potenza + 1;
  int n = 1;
  while (Car(t, j) == '(' || Car(t, j) == '-') {
    ++j;
    if (Car(t, j) == '(') ++n;
  }
  // Two or more "(" make it no plain number.
  if (n >= 2) return Verdetto::Vietata;

  // The body runs from j to the first ")" after it. Its first character is
  // not classified; after it, any sign, "^" or "." makes it no plain number,
  // and so does a second "/".
  int barre = 0;
  std::int64_t q = j;
  while (Car(t, q) != ')') {
    ++q;
    if (q > fine) return Verdetto::Vietata;  // no ")" before the end of the text
    const unsigned char c = Car(t, q);
    if (c == '/') {
      if (++barre >= 2) return Verdetto::Vietata;
    } else if (c == '*' || c == '+' || c == '-' || c == '.' || c == '^') {
      return Verdetto::Vietata;
    }
  }

  if (barre == 0) {
    if (Lettere(t, j, q)) return Verdetto::Vietata;
    return Dispari(t, j, q) ? Verdetto::Negativa : Verdetto::Positiva;
  }
  // A fraction. The numerator runs from j to the first "/" counted from j
  // itself: a body that begins with "/" has an empty numerator, worth 0, so
  // "X^(/X/3)" is a power of |x|. An even numerator makes the result positive
  // whatever the denominator; an odd one needs an odd denominator, whose
  // first character, like the body's, is not looked at for letters.
  std::int64_t barra = j;
  while (Car(t, barra) != '/') ++barra;
  if (Lettere(t, j, barra)) return Verdetto::Vietata;
  if (!Dispari(t, j, barra)) return Verdetto::Positiva;
  if (Lettere(t, barra + 2, q)) return Verdetto::Vietata;
  return Dispari(t, barra + 1, q) ? Verdetto::Negativa : Verdetto::Vietata;
}

double ValutaLeggendo(std::string_view preparata, double x, std::uint8_t& Errore, Motivo* motivo) {
  // Only prepared texts come here, and their closing "$" is what stops every
  // rule: a text that ended in an operator would be read for ever.
  assert(preparata.empty() || preparata.back() == '$');
  Valutazione valutazione(preparata, x, Errore, motivo);
  return valutazione.Valuta();
}

}  // namespace FCALCD
