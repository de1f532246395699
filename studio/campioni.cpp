// The evaluation the study relies on, and its samples.
#include "analisi.h"

namespace Analisi {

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

Campioni Campiona(const FCALCD::Funzione& funzione, double a, double b) {
  constexpr int n = ColonneDisposizione * CampioniPerColonna;
  Campioni c;
  c.x.reserve(n + 1);
  c.y.reserve(n + 1);
  const long double larghezza = static_cast<long double>(b) - a;
  for (int i = 0; i <= n; ++i) {
    // From a, not accumulated: the last sample is b itself, and a range
    // symmetric about 0 has 0 as its middle sample.
    const double x = i == n ? b : static_cast<double>(a + larghezza * i / n);
    c.x.push_back(x);
    c.y.push_back(Valuta(funzione, x));
  }
  return c;
}

}  // namespace Analisi
