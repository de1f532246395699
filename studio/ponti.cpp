// f with its narrow gaps bridged, and the test of continuity that tells a
// crossing, an extremum or an inflection from a jump.
#include "analisi.h"

namespace Analisi {

namespace {

// Continua compares differences across ε and across 1024·ε: a continuous f
// gives back at least this much of the larger difference when the interval
// shrinks (4 = 1024^0.2, f Hölder of order 0.2), a jump none.
constexpr long double RapportoScale = 1024;
constexpr long double Riduzione = 4;
// Differences this many units of the last place of f are rounding, not a jump.
constexpr long double UlpArrotondamento = 8;

}  // namespace

const Ponte* Funzione::PonteIn(double x) const {
  for (const Ponte& p : ponti) {
    if (x >= p.lacuna.primo && x <= p.lacuna.ultimo) return &p;
  }
  return nullptr;
}

std::optional<double> Funzione::operator()(double x) const {
  if (const Ponte* p = PonteIn(x)) return p->y;
  return Valuta(ambito.funzione, x);
}

bool Continua(const Funzione& g, double x, long double grande) {
  const std::optional<double> y = g(x);
  if (!y) return false;
  const long double rumore = UlpArrotondamento * std::numeric_limits<double>::epsilon() * std::fabs(*y);
  for (const int lato : {-1, +1}) {
    const std::optional<double> vicino = g(static_cast<double>(x + lato * grande / RapportoScale));
    const std::optional<double> lontano = g(static_cast<double>(x + lato * grande));
    if (!vicino || !lontano) continue;  // an edge of the domain on this side
    const long double dv = std::fabs(static_cast<long double>(*vicino) - *y);
    const long double dl = std::fabs(static_cast<long double>(*lontano) - *y);
    if (dv > dl / Riduzione + rumore + std::numeric_limits<double>::denorm_min()) return false;
  }
  return true;
}

}  // namespace Analisi
