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

// The limit of f as x tends to a point from one side.
struct LimiteLaterale {
  enum class Lato { Sinistra, Destra };
  // Finito: `valore` is the limit. Nessuno: f oscillates, or the doubles do
  // not reach far enough to tell.
  enum class Tipo { Finito, PiuInfinito, MenoInfinito, Nessuno };
  double x = 0;
  Lato lato = Lato::Sinistra;
  Tipo tipo = Tipo::Nessuno;
  double valore = 0;
};

// What the limits promise: a finite one within this part of its value...
namespace Precisione {
inline constexpr double LimiteRelativa = 1e-6;
// ...or within this of 0, near 0.
inline constexpr double LimiteAssoluta = 1e-9;
}  // namespace Precisione

// Every list in ascending x; at one x the left limit before the right.
struct Discontinuita {
  // Each hole's x, and its limit as y.
  std::vector<Punto> buchi;
  // Each jump's x, and f there as y where f has a value (0 where it has
  // none). At an end of the range a point where f differs from its limit
  // from inside the view is a jump too (TRONCA(X) over -3…3 at 3).
  std::vector<Punto> salti;
  // The one-sided limits at each asymptote, hole and jump, on each side
  // where f is defined within the view.
  std::vector<LimiteLaterale> limiti;
  // The evaluations allowed ran out: the lists hold the points of the left
  // part of the view, and jumps may be missing.
  bool troncato = false;
};

// At most this many evaluations of f, on top of the study's own: about six
// drawings of the view.
inline constexpr std::size_t LimiteValutazioniDiscontinuita = 6 * 601;

// The discontinuities of `funzione` in the view that `studio` studied.
// Never throws for a fault of the evaluation; only for lack of memory.
Discontinuita StudiaDiscontinuita(const FCALCD::Funzione& funzione, const Studio& studio);

}  // namespace FSTUDIO
