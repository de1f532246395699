// One evaluation as the caller sees it, to compare two evaluators: shared
// by the engine's tests and the evaluator's fuzz target.
#pragma once

#include <cstdint>
#include <cstring>
#include <ostream>

#include "engine/FCALCD.h"

// One evaluation as the caller sees it: the value's bits or the fault, and
// the flag as it is left either way.
struct Esito {
  bool guasto = false;
  FCALCD::Guasto tipo = FCALCD::Guasto::Overflow;
  std::uint64_t bit = 0;
  std::uint8_t errore = 0;
  bool messaggio = true;  // a fault's message is the one of its kind

  bool operator==(const Esito&) const = default;
};

template <class Valutatore>
Esito Misura(Valutatore&& valuta, double x, std::uint8_t entrata) {
  Esito e;
  e.errore = entrata;
  try {
    const double y = valuta(x, e.errore);
    std::memcpy(&e.bit, &y, sizeof y);
  } catch (const FCALCD::ErroreVirgolaMobile& g) {
    e.guasto = true;
    e.tipo = g.tipo();
    e.messaggio = std::strcmp(g.what(), FCALCD::MessaggioGuasto(g.tipo())) == 0;
  }
  return e;
}

inline std::ostream& operator<<(std::ostream& os, const Esito& e) {
  if (e.guasto) return os << "fault \"" << FCALCD::MessaggioGuasto(e.tipo) << "\", flag " << int{e.errore};
  double y = 0.0;
  std::memcpy(&y, &e.bit, sizeof y);
  return os << std::hexfloat << y << std::defaultfloat << ", flag " << int{e.errore};
}
