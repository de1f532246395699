// The expression engine: the syntax checker, which judges a function text and
// prepares it (and compiles a right one), and the evaluator, which computes
// y = f(x) from what the check made. A check gives a value, Funzione, that
// the caller keeps and evaluates as often as it likes; the engine itself
// keeps nothing between calls. Pure C++, no user-interface code.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/diagnosi.h"
#include "engine/guasti.h"

namespace FCALCD {

// Parentheses may nest this deep in a text the checker accepts; deeper texts
// are wrong, and the evaluator refuses to follow them (flag 1, value 0), so
// no text can exhaust the stack.
inline constexpr int ProfonditaMassima = 1000;

// The limits of the computation: where a value exists but the program's
// guards refuse it before it grows too large to draw. The guards use these,
// and the readout writes them, so that the two cannot part.
//
// LN, LOG and LOGDUE of a positive number below this.
inline constexpr long double MinimoLogaritmo = 0.00000000001L;
// TAN where |cos| <= 1 / TangenteMassima, so that |tan| would pass about it.
inline constexpr long double TangenteMassima = 25.0L;
inline constexpr long double MinimoCoseno = 1.0L / TangenteMassima;
static_assert(MinimoCoseno == 0.04L, "the cosine's guard is 0.04 in extended precision");
// EXP of an argument of this magnitude or more.
inline constexpr double MassimoEsponente = 25.0;
// A power beyond e^-LimitePotenza .. e^LimitePotenza (about 1.93e-22 .. 5.18e21).
inline constexpr long double LimitePotenza = 50.0L;
// SIN and COS give 0, and TAN fails its guard, from DueAllaBitInteri (2^63,
// engine/guasti.h) on: there neighbouring extended values lie 1 or more
// apart, a good part of a period, and the sine says nothing about the curve.

// Why an evaluation has no value: the first guard that set the flag, in the
// order the evaluation meets them. Only the readout asks; the plot never does.
enum class Motivo : std::uint8_t {
  Nessuno,       // no guard set the flag: the evaluation has its value
  // Near a pole: a divisor within 1e-6 of 0, or 0 raised to an exponent that
  // is not above 0.
  Polo,
  // Outside the function's domain: SQRT of a negative number, LN, LOG or
  // LOGDUE of a number <= 0, ARCSIN or ARCCOS beyond +-1, a negative base
  // that the exponent's text refuses. (ARCTANH beyond +-1 is clamped and
  // ARCCOSH below 1 gives 0, both without the flag: they are no guard.)
  FuoriDominio,
  // Beyond the limits of the computation, where the value exists but the
  // program refuses it:
  LogaritmoMinimo,  // LN, LOG or LOGDUE of a positive number below MinimoLogaritmo
  Tangente,         // TAN where |cos| <= MinimoCoseno
  AngoloEnorme,     // TAN of an angle of magnitude DueAllaBitInteri or more
  Esponenziale,     // EXP of an argument of magnitude MassimoEsponente or more
  Potenza,          // a power beyond e^-LimitePotenza .. e^LimitePotenza
  Annidamento,      // groups nested deeper than ProfonditaMassima (wrong texts only)
  // No value in the text itself:
  NumeroIlleggibile,  // a literal that is no number, such as "1.5.2" (wrong texts only)
  NessunTesto,       // no check yet: there is no text at all
};

// A function text after its check: the text as typed, its verdict, its
// prepared form (upper case, "0" in front of a leading "-(", "$" at both
// ends), why it is wrong if it is, and, for a right text, its compiled form:
// the prepared text is read once, at the check, and every evaluation runs
// what that reading made of it. Immutable: copies share one state, so
// copying and moving cost a reference count, and any number of threads may
// evaluate one value at once.
class Funzione {
 public:
  // No check yet: no text at all. The prepared text is empty, and every
  // evaluation gives 0 with the flag set.
  Funzione() noexcept = default;

  // Checks `testo` as typed. Never throws but for lack of memory.
  explicit Funzione(std::string_view testo);

  // The verdict: true when the text is wrong. Evaluation does not look at it:
  // a wrong text is evaluated all the same.
  bool errata() const noexcept;
  const std::string& testo() const noexcept;
  const std::string& preparata() const noexcept;
  // The first fault of a wrong text; Difetto::Nessuno for a right one.
  const Diagnosi& diagnosi() const noexcept;
  // Whether evaluation runs the compiled form: exactly for a right text. A
  // wrong one is read again from its prepared text at every evaluation, with
  // the same results as ever.
  bool compilata() const noexcept;

  // y = f(x). `Errore` belongs to the caller, who sets it to 0 before the
  // call; it only ever goes from 0 to 1, and the result is 0 whenever it is 1
  // on return. A floating-point fault that no guard prevents ends the
  // evaluation with ErroreVirgolaMobile. Touches nothing but its arguments.
  // For a right text it allocates nothing unless it raises that fault; a
  // wrong one is read, and a chain of more than 16 names in it takes memory.
  double CalcolaY(double x, std::uint8_t& Errore) const;

  // y = f(x) by the mathematics of the text: the compiled form run without
  // the guards' thresholds, so that the flag is set only where the text has
  // no value (a divisor exactly 0, 0 to a power <= 0, the square root of a
  // negative number, the logarithm of a number <= 0, ARCSIN, ARCCOS or
  // ARCTANH beyond their domain), ARCSIN, ARCCOS and ARCTANH near +-1 give
  // their true values, and a value beyond the double range is the overflow
  // fault. For the study of a function, never for the drawing. A wrong text
  // has no compiled form and is evaluated as CalcolaY evaluates it.
  double CalcolaYSenzaSoglie(double x, std::uint8_t& Errore) const;

  // CalcolaY with the reason: the same value, flag and fault, computed by
  // the reader from the prepared text (slower: the text is read again), and
  // `motivo` set to the first guard that set the flag, Motivo::Nessuno when
  // the flag stays as it came. For the readout of one sample; the plot runs
  // CalcolaY, which records nothing and so pays nothing for this.
  double CalcolaYConMotivo(double x, std::uint8_t& Errore, Motivo& motivo) const;
  // The first guard that refuses a value at x: Motivo::Nessuno where
  // CalcolaY gives one. A fault passes through, as from CalcolaY.
  Motivo MotivoErrore(double x) const;

 private:
  struct Stato;
  std::shared_ptr<const Stato> stato_;
};

// Checks `testo` as typed: `errata` becomes 1 when the text is wrong, 0 when
// it is right, and the result is the checked function. Never throws but for
// lack of memory.
Funzione ControllaFunzione(std::string_view testo, std::uint8_t& errata);

}  // namespace FCALCD
