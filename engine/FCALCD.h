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

#include "diagnosi.h"
#include "guasti.h"

namespace FCALCD {

// Parentheses may nest this deep in a text the checker accepts; deeper texts
// are wrong, and the evaluator refuses to follow them (flag 1, value 0), so
// no text can exhaust the stack.
inline constexpr int ProfonditaMassima = 1000;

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

 private:
  struct Stato;
  std::shared_ptr<const Stato> stato_;
};

// Checks `testo` as typed: `errata` becomes 1 when the text is wrong, 0 when
// it is right, and the result is the checked function. Never throws but for
// lack of memory.
Funzione ControllaFunzione(std::string_view testo, std::uint8_t& errata);

}  // namespace FCALCD
