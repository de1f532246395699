// Local maxima and minima inside a stretch of the domain.
#include "analisi.h"

namespace FSTUDIO::Analisi {

namespace {

// Golden section runs to adjacent doubles: x is then limited by the
// flatness of f at its extremum (the run of equal values), not by the
// search, and y is the extreme value to its last places on any view.
constexpr long double Arresto = 0;

// A run of equal values around the extreme one is the rounding of a smooth
// extremum when it is at most this many times as wide as f''·d²/2 = one unit
// of the last place predicts: COS(X) is exactly 1 for |x| < 1.05e-8, and so
// is any smooth extremum at some width. A wider run is a flat piece of f
// (TRONCA(X), ABS(X)+ABS(X-1)), no strict extremum.
constexpr long double MargineCorsa = 8;
// f'' is read from f at x ± δ, δ this many times the run's half-width (and at
// least a sample step), where f has left the run by far more than rounding.
constexpr long double DistanzaCurvatura = 16;
// Beside an extremum f may pass its value by this many units of rounding.
constexpr long double UlpVerifica = 64;

// Whether the run [primo, ultimo] of doubles where f equals y is the
// rounding of a smooth extremum of f around it.
bool CorsaDiArrotondamento(const Funzione& g, double primo, double ultimo, double y) {
  const long double meta = (static_cast<long double>(ultimo) - primo) / 2;
  if (meta == 0) return true;
  const long double centro = primo + meta;
  const long double delta = std::max(DistanzaCurvatura * meta, g.ambito.passo);
  const std::optional<double> meno = g(centro - delta), piu = g(centro + delta);
  if (!meno || !piu) return false;
  const long double curvatura = (static_cast<long double>(*meno) + *piu - 2.0L * y) / (delta * delta);
  if (curvatura == 0) return false;
  const long double ulp = std::fabs(static_cast<long double>(Successivo(std::fabs(y))) - std::fabs(y));
  const long double prevista = std::sqrt(2 * std::max(ulp, static_cast<long double>(std::numeric_limits<double>::denorm_min())) /
                                         std::fabs(curvatura));
  const long double ulpX = std::fabs(static_cast<long double>(Successivo(std::fabs(static_cast<double>(centro)))) -
                                     std::fabs(static_cast<double>(centro)));
  return meta <= MargineCorsa * prevista + 2 * ulpX;
}

}  // namespace

std::vector<Punto> CercaEstremi(const Funzione& g, const std::vector<Nodo>& nodi, Risultati& r) {
  std::vector<Punto> trovati;
  const std::size_t n = nodi.size();
  for (std::size_t j = 1; j + 1 < n; ++j) {
    std::size_t k = j;
    while (k + 1 < n && nodi[k + 1].y == nodi[j].y) ++k;
    if (k + 1 == n) break;
    const double sinistra = nodi[j - 1].y, destra = nodi[k + 1].y, y = nodi[j].y;
    const int s = sinistra < y && destra < y ? 1 : sinistra > y && destra > y ? -1 : 0;
    const std::size_t inizio = j;
    j = k;
    if (s == 0) continue;
    std::vector<Punto>& lista = s > 0 ? r.studio.massimi : r.studio.minimi;
    if (r.Pieno(lista.size())) continue;
    const double lo = nodi[inizio - 1].x, hi = nodi[k + 1].x;
    const Migliore m = SezioneAurea(
        [&](double x) -> std::optional<long double> {
          const std::optional<double> v = g(x);
          if (!v) return std::nullopt;
          return s * static_cast<long double>(*v);
        },
        lo, hi, Arresto, {nodi[inizio].x, s * static_cast<long double>(y)});
    const double migliore = static_cast<double>(s * m.v);
    // The run of doubles where f takes the extreme value: one double for a
    // strict extremum, a narrow run for one the rounding flattens, a wide
    // one for a flat piece of f.
    const auto uguale = [&](double x) {
      const std::optional<double> v = g(x);
      return v && *v == migliore;
    };
    const double primo = Bisezione(m.x, lo, uguale).first;
    const double ultimo = Bisezione(m.x, hi, uguale).first;
    if (!CorsaDiArrotondamento(g, primo, ultimo, migliore)) continue;
    const long double meta = (static_cast<long double>(ultimo) - primo) / 2;
    const double centro = static_cast<double>(primo + meta);
    // The top of a sawtooth's tooth is no maximum: f jumps there.
    if (!Continua(g, centro, g.ambito.passo)) continue;
    const long double promessa = g.ambito.larghezza * Precisione::EstremoRange;
    Punto p;
    p.approssimato = meta > promessa;
    p.precisione = static_cast<double>(std::max(meta, promessa));
    // Written as the shortest decimal within its accuracy where f there is
    // still the extreme value to ValoreRelativa: X^(2) has its minimum at 0,
    // and its value there is 0.
    const long double tolleranzaY = Precisione::ValoreRelativa / 10 * std::fabs(static_cast<long double>(migliore));
    p.x = PiuBreve(centro, p.precisione / 2, [&](double x) {
      const std::optional<double> v = g(x);
      return v && s * (static_cast<long double>(*v) - migliore) >= -tolleranzaY;
    });
    p.y = g(p.x).value_or(migliore);
    // Nothing beside it goes beyond it, near and a little farther: on a view
    // far coarser than the curve the search may stop on a slope.
    const long double rumoreY = UlpVerifica * std::numeric_limits<double>::epsilon() * std::fabs(static_cast<long double>(p.y));
    bool estremo = true;
    for (const long double distanza : {4 * promessa, 64 * promessa}) {
      for (const int lato : {-1, +1}) {
        const std::optional<double> v = g(static_cast<long double>(p.x) + lato * std::max(distanza, meta * 2));
        if (v && s * (static_cast<long double>(*v) - p.y) > rumoreY) estremo = false;
      }
    }
    if (!estremo) continue;
    lista.push_back(p);
    trovati.push_back(p);
  }
  return trovati;
}

}  // namespace FSTUDIO::Analisi
