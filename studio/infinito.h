// The behaviour of a function toward −∞ and +∞, beyond any view: at each
// end its limit and its asymptote, horizontal or oblique. It answers for the
// mathematics of the text: the limits that keep the drawing finite (EXP from
// 25 on, a power beyond e^50, a divisor within 1e-6 of 0) do not stop it.
// Pure C++, no user-interface code.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/FCALCD.h"

namespace FSTUDIO {

// What the study of the ends promises: a limit, m and q within this part of
// their value...
inline constexpr double InfinitoRelativa = 1e-6;
// ...or within this much of it near 0.
inline constexpr double InfinitoAssoluta = 1e-9;

// The asymptote y = m·x + q toward one end; m = 0 for a horizontal one.
struct AsintotoInfinito {
  double m = 0;
  double q = 0;
};

// How f behaves toward one end.
struct VersoInfinito {
  enum class Limite : std::uint8_t {
    Numero,        // f tends to `valore`
    PiuInfinito,   // f grows without bound
    MenoInfinito,  // f falls without bound
    Nessuno,       // no limit, or none the samples can establish
    NonDefinita,   // f has no value toward this end (LN(X) toward −∞)
  };
  Limite limite = Limite::Nessuno;
  double valore = 0;  // the limit, for Limite::Numero; 0 otherwise
  // For Numero the horizontal asymptote y = valore; for PiuInfinito or
  // MenoInfinito an oblique one when f − m·x settles; otherwise none.
  std::optional<AsintotoInfinito> asintoto;
};

struct ComportamentoAgliEstremi {
  VersoInfinito menoInfinito;
  VersoInfinito piuInfinito;
};

// The limits and asymptotes of f toward −∞ and +∞, by the mathematics of
// the text. A limit or an asymptote is stated only when the samples settle
// on it (or grow steadily without bound); otherwise Limite::Nessuno, no
// asymptote: never a guess. An overflow toward an end is growth without
// bound, never a fault. A few thousand evaluations at most; never throws for
// a fault of the evaluation, only for lack of memory.
ComportamentoAgliEstremi StudiaInfinito(const FCALCD::Funzione& funzione);

}  // namespace FSTUDIO
