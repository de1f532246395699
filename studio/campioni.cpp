// The two evaluations the study relies on, and its samples.
#include "studio/analisi.h"

namespace FSTUDIO::Analisi {

std::optional<double> Valuta(const FCALCD::Funzione& funzione, double x) {
  std::uint8_t errore = 0;
  try {
    const double y = funzione.CalcolaY(x, errore);
    if (errore != 0) return std::nullopt;
    return y;
  } catch (const FCALCD::ErroreVirgolaMobile&) {
    // A fault ends a drawing at its sample; to the study the function is
    // simply undefined there.
    return std::nullopt;
  }
}

Valore ValutaMatematica(const FCALCD::Funzione& funzione, double x) {
  std::uint8_t errore = 0;
  try {
    const double y = funzione.CalcolaYSenzaSoglie(x, errore);
    if (errore != 0) return {};
    return {Valore::Stato::Definito, y};
  } catch (const FCALCD::ErroreVirgolaMobile& e) {
    // Without the guards only a value beyond the double range overflows:
    // |f| is unbounded there. Any other fault has no value.
    if (e.tipo() == FCALCD::Guasto::Overflow) return {Valore::Stato::Infinito, 0};
    return {};
  }
}

Campioni Campiona(const FCALCD::Funzione& funzione, double a, double b, int n) {
  Campioni c;
  c.x.reserve(static_cast<std::size_t>(n) + 1);
  c.y.reserve(static_cast<std::size_t>(n) + 1);
  c.m.reserve(static_cast<std::size_t>(n) + 1);
  const long double larghezza = static_cast<long double>(b) - a;
  const bool arrotonda = funzione.preparata().find("ARC") != std::string::npos;
  for (int i = 0; i <= n; ++i) {
    // From a, not accumulated: the last sample is b itself, and a range
    // symmetric about 0 has 0 as its middle sample.
    const double x = i == n ? b : static_cast<double>(a + larghezza * i / n);
    c.x.push_back(x);
    const std::optional<double> y = Valuta(funzione, x);
    c.y.push_back(y);
    // Where the guards let a value through, the mathematics gives the same
    // one but for ARCSIN, ARCCOS and ARCTANH near ±1 and ARCCOS near 0,
    // which the drawing rounds off: only those texts pay twice.
    c.m.push_back(y && !arrotonda ? Valore{Valore::Stato::Definito, *y} : ValutaMatematica(funzione, x));
  }
  return c;
}

}  // namespace FSTUDIO::Analisi
