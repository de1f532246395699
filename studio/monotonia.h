// Where a studied function grows and falls, where it bends up or down, and
// whether it is even or odd: read from the study of a view and from samples
// at the study's own density. Pure C++, no user-interface code.
//
// The ends of the intervals, as the lists write them:
// - a domain edge is included when the domain includes it;
// - an extremum, or the corner where a flat piece meets a slope, closes both
//   intervals beside it (X*X falls on [a, 0] and grows on [0, b]);
// - an inflection closes both intervals of curvature beside it;
// - a pole, a hole, an excluded point or a gap opens the intervals beside
//   it (1/X falls on [a, 0) and on (0, b]);
// - a jump between the adjacent doubles p < q is written at the shorter of
//   the two, and belongs to the side whose value it takes: TRONCA(X) is
//   constant on [0, 1) and on [1, 2).
// Poles, holes and jumps always bound an interval, even where f keeps its
// direction across them (X+TRONCA(X) grows on each [k, k + 1)): the lists
// are the stretches of the curve drawn in one stroke.
#pragma once

#include <optional>
#include <vector>

#include "engine/FCALCD.h"
#include "studio/studio.h"

namespace FSTUDIO {


// Two values of f count as equal within this part of the larger...
inline constexpr double ParitaRelativa = 1e-12;
// ...or when both lie within this part of the largest |f| seen of 0 (the
// rounding of a value that cancels, as COS(X) near its zeros).
inline constexpr double ParitaMinima = 1e-15;
// The symmetric part is judged at the study's samples x in [0, m] and at m,
// each against -x; where fewer than CampioniParitaMinimi samples lie there
// (a view that barely reaches past 0), at CampioniParita evenly spaced
// points in [0, m) and at m.
inline constexpr int CampioniParitaMinimi = 256;
inline constexpr int CampioniParita = 1000;


// Studies f on the view of `studio` (StudiaFunzione(f, a, b, colonne) with the
// same `colonne`). Samples the view once at the study's density, and bisects
// only what the samples leave open: jumps, the edges of flat pieces, turns the
// study did not list. Never throws for a fault of the evaluation; only for
// lack of memory.
Monotonia StudiaMonotonia(const FCALCD::Funzione& funzione, const Studio& studio, int colonne);

}  // namespace FSTUDIO
