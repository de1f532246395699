// The behaviour of a function toward −∞ and +∞, beyond any view: at each
// end its limit and its asymptote, horizontal or oblique. It answers for the
// mathematics of the text: the limits that keep the drawing finite (EXP from
// 25 on, a power beyond e^50, a divisor within 1e-6 of 0) do not stop it.
// Pure C++, no user-interface code.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/FCALCD.h"
#include "studio/studio.h"

namespace FSTUDIO {

// What the study of the ends promises: a limit, m and q within this part of
// their value...
inline constexpr double InfinitoRelativa = 1e-6;
// ...or within this much of it near 0.
inline constexpr double InfinitoAssoluta = 1e-9;


// The limits and asymptotes of f toward −∞ and +∞, by the mathematics of
// the text. A limit or an asymptote is stated only when the samples settle
// on it (or grow steadily without bound); otherwise Limite::Nessuno, no
// asymptote: never a guess. An overflow toward an end is growth without
// bound, never a fault. A few thousand evaluations at most; never throws for
// a fault of the evaluation, only for lack of memory.
ComportamentoAgliEstremi StudiaInfinito(const FCALCD::Funzione& funzione);

}  // namespace FSTUDIO
