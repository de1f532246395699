// The expression engine: the syntax checker, which judges a function text and
// leaves its prepared form, and the evaluator, which computes y = f(x) from
// that prepared form. Pure C++, no user-interface code.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "guasti.h"

namespace FCALCD {

// The prepared text of the latest check: upper case, "0" in front of a leading
// "-(", "$" at both ends. Empty until the first check. Every check replaces it,
// whatever the verdict; every evaluation reads it.
extern std::string FunzionePreparata;

// Parentheses may nest this deep in a text the checker accepts; deeper texts
// are wrong, and the evaluator refuses to follow them (flag 1, value 0), so
// no text can exhaust the stack.
inline constexpr int ProfonditaMassima = 1000;

// Checks `testo` and leaves its prepared form in FunzionePreparata.
// `errata` becomes 1 when the text is wrong, 0 when it is right. Never throws.
void ControllaFunzione(std::string_view testo, std::uint8_t& errata);

// y = f(x) for the prepared text of the latest check. `Errore` belongs to the
// caller, who sets it to 0 before the call; it only ever goes from 0 to 1, and
// the result is 0 whenever it is 1 on return. A floating-point fault that no
// guard prevents ends the evaluation with ErroreVirgolaMobile.
double CalcolaY(double x, std::uint8_t& Errore);

// The same evaluation on a given prepared text (tools and tests).
double CalcolaY(std::string_view preparata, double x, std::uint8_t& Errore);

}  // namespace FCALCD
