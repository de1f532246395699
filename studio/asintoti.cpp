// Vertical asymptotes: a gap toward which |f| grows at least like d^(-1/2).
#include "analisi.h"

namespace Analisi {

namespace {

// The probes start this many columns from the gap: "the last columns before
// it" that a student sees the curve climb in.
constexpr long double ColonneSonda = 4;
// and halve their distance until it is this small a part of the gap's half
// width (where TAN's guard stops |f| near 25), or of the range.
constexpr long double FrazioneLacuna = 1.0L / 16;
constexpr long double FrazioneRange = 1e-12L;
// |f| ~ d^(-p) over the probes needs p at least this: 1/2 with a margin for
// rounding, while |LN| near its edge reaches only p ≈ 1/|ln d|, far below.
constexpr long double EsponenteMinimo = 0.45L;
// ... and at most this: a wide gap whose edge |f| climbs toward (1/SQRT(X*X-1)
// near 1) seems to grow fast toward its middle only because the probes are
// all nearly as far from it; the pole is at the edge, not in the middle.
constexpr long double EsponenteMassimo = 20;
// Each probe nearer the gap may give back at most this part of |f|: rounding
// aside, a curve that climbs toward a pole does not turn down on the way.
constexpr long double Ripiego = 0.99L;

// Whether |f| grows toward `polo` from the side `lato` (−1 left, +1 right),
// starting at `bordo`, its nearest defined point there: the probes stand at
// bordo + lato·(distance), their distance to the pole measured from `polo`.
bool Cresce(const Ambito& ambito, long double polo, long double bordo, int lato) {
  const long double minimo = std::max(std::fabs(bordo - polo) * FrazioneLacuna, ambito.larghezza * FrazioneRange);
  long double primoD = 0, primoY = 0, ultimoD = 0, ultimoY = 0;
  int sonde = 0;
  for (long double d = ColonneSonda * ambito.colonna; d >= minimo; d /= 2) {
    const long double xl = bordo + lato * d;
    if (xl <= ambito.a || xl >= ambito.b) continue;
    const std::optional<double> y = Valuta(ambito.funzione, static_cast<double>(xl));
    if (!y) return false;
    const long double distanza = std::fabs(static_cast<long double>(static_cast<double>(xl)) - polo);
    const long double ampiezza = std::fabs(static_cast<long double>(*y));
    if (sonde == 0) {
      primoD = distanza;
      primoY = ampiezza;
    } else if (ampiezza < Ripiego * ultimoY) {
      return false;
    }
    ultimoD = distanza;
    ultimoY = ampiezza;
    ++sonde;
  }
  if (sonde < 3 || primoY == 0 || ultimoY <= primoY || ultimoD <= 0) return false;
  const long double esponente = std::log(ultimoY / primoY) / std::log(primoD / ultimoD);
  return esponente >= EsponenteMinimo && esponente <= EsponenteMassimo;
}

}  // namespace

std::optional<double> Asintoto(const Ambito& ambito, const Lacuna& lacuna) {
  const bool dentro = lacuna.primo > ambito.a && lacuna.ultimo < ambito.b;
  const long double primo = lacuna.primo, ultimo = lacuna.ultimo;
  const long double sinistro = Precedente(lacuna.primo), destro = Successivo(lacuna.ultimo);
  if (dentro) {
    // The guards' gaps: the pole in the middle, |f| growing toward it.
    const long double centro = primo + (ultimo - primo) / 2;
    if (Cresce(ambito, centro, sinistro, -1) || Cresce(ambito, centro, destro, +1)) {
      return static_cast<double>(centro);
    }
  }
  // A pole at an edge of a wide gap, or of a gap at an end of the range.
  if (lacuna.primo > ambito.a && Cresce(ambito, primo, sinistro, -1)) return lacuna.primo;
  if (lacuna.ultimo < ambito.b && Cresce(ambito, ultimo, destro, +1)) return lacuna.ultimo;
  return std::nullopt;
}

}  // namespace Analisi
