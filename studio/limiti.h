// The discontinuities of a function in a view, after its study: the holes
// (SIN(X)/X at 0, where both one-sided limits are one finite number), the
// jumps (X/ABS(X) at 0, TRONCA(X) at every integer: both finite, different),
// and the one-sided limits at each of them and at each vertical asymptote:
// +∞, −∞, a number, or none (SIN(1/X) at 0). They are the mathematics'
// limits: the guards that keep the drawing finite (the divisor's 1e-6, TAN's
// cosine) are left out. Pure C++, bounded in time, and never throws for a
// fault of the evaluation.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/FCALCD.h"
#include "studio/studio.h"

namespace FSTUDIO {

// What the limits promise: a finite one within this part of its value...
namespace Precisione {
inline constexpr double LimiteRelativa = 1e-6;
// ...or within this of 0, near 0.
inline constexpr double LimiteAssoluta = 1e-9;
}  // namespace Precisione

// At most this many evaluations of f, on top of the study's own: about six
// drawings of the view.
inline constexpr std::size_t LimiteValutazioniDiscontinuita = 6 * 601;

// The discontinuities of `funzione` in the view that `studio` studied.
// Never throws for a fault of the evaluation; only for lack of memory.
Discontinuita StudiaDiscontinuita(const FCALCD::Funzione& funzione, const Studio& studio);

}  // namespace FSTUDIO
