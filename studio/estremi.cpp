// Local maxima and minima inside a stretch of the domain.
#include "studio/analisi.h"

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
// The units of rounding a computed f may stray from its true value by.
constexpr long double UlpPiatto = 8;
// White noise of amplitude σ gives fourth differences of median about 5.6σ;
// a turn must stand this many σ above what surrounds it.
constexpr long double MedianaRumore = 5.6L;
constexpr long double ProminenzaMinima = 8;
constexpr std::size_t FinestraRumore = 8;
// Beside an extremum f may pass its value by this many units of rounding.
constexpr long double UlpVerifica = 64;

// Whether the run [primo, ultimo] of doubles where f equals y is the
// rounding of a smooth extremum of f around it, and if so how far from it f
// stays within its rounding of y: sqrt(2·UlpPiatto·ulp(y)/|f''|), the
// accuracy any search for x can have (SIN(X)*EXP(X/(5)) is within 8 units
// of its minimum -398.97 for 4.7e-8 around it).
std::optional<long double> Piattezza(const Funzione& g, double primo, double ultimo, double y, long double passo) {
  const long double meta = (static_cast<long double>(ultimo) - primo) / 2;
  const long double centro = primo + meta;
  const long double delta = std::max(DistanzaCurvatura * meta, passo);
  const std::optional<double> meno = g(centro - delta), piu = g(centro + delta);
  if (!meno || !piu) return meta == 0 ? std::optional<long double>(0) : std::nullopt;
  const long double curvatura = (static_cast<long double>(*meno) + *piu - 2.0L * y) / (delta * delta);
  if (curvatura == 0) return meta == 0 ? std::optional<long double>(0) : std::nullopt;
  const long double ulp = Ulp(y);
  const long double prevista = std::sqrt(2 * std::max(ulp, static_cast<long double>(std::numeric_limits<double>::denorm_min())) /
                                         std::fabs(curvatura));
  const long double ulpX = Ulp(static_cast<double>(centro));
  if (meta > MargineCorsa * prevista + 2 * ulpX && meta >= g.ambito.scala) return std::nullopt;
  return std::sqrt(UlpPiatto) * prevista;
}

// The rounding of f along the nodes near node j: the median of their
// fourth differences, over what white noise of amplitude σ gives (about
// 5.6σ). On a smooth curve it also holds f''''h⁴, well below any turn a
// sample shows; near, because f may span many orders of magnitude over the
// view (SIN(X)*EXP(X/(5)) over ±100).
long double Rumore(const std::vector<Nodo>& nodi, std::size_t j) {
  std::vector<long double> quarte;
  const std::size_t da = j > FinestraRumore + 2 ? j - FinestraRumore : 2;
  for (std::size_t i = da; i + 2 < nodi.size() && i <= j + FinestraRumore; ++i) {
    quarte.push_back(std::fabs(static_cast<long double>(nodi[i - 2].y) - 4.0L * nodi[i - 1].y + 6.0L * nodi[i].y -
                               4.0L * nodi[i + 1].y + nodi[i + 2].y));
  }
  if (quarte.empty()) return 0;
  std::nth_element(quarte.begin(), quarte.begin() + static_cast<std::ptrdiff_t>(quarte.size() / 2), quarte.end());
  return quarte[quarte.size() / 2] / MedianaRumore;
}

// How far f falls from the run of nodes j..k (of value y, s = +1 for a
// maximum, -1 for a minimum) on each side before it passes y, the smaller of
// the two: a turn of the rounding stands out by a few units, a true
// extremum by what the curve does.
long double Prominenza(const std::vector<Nodo>& nodi, std::size_t j, std::size_t k, int s) {
  const long double y = s * static_cast<long double>(nodi[j].y);
  long double caloS = 0, caloD = 0;
  for (std::size_t i = j; i-- > 0;) {
    const long double v = s * static_cast<long double>(nodi[i].y);
    if (v > y) break;
    caloS = std::max(caloS, y - v);
  }
  for (std::size_t i = k + 1; i < nodi.size(); ++i) {
    const long double v = s * static_cast<long double>(nodi[i].y);
    if (v > y) break;
    caloD = std::max(caloD, y - v);
  }
  return std::min(caloS, caloD);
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
    if (Prominenza(nodi, inizio, k, s) <= ProminenzaMinima * Rumore(nodi, inizio)) continue;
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
    // The nodes' own step: a sample's, or finer where they were refined.
    const long double passo = std::min(g.ambito.passo, (static_cast<long double>(hi) - lo) / 2);
    const std::optional<long double> piatto = Piattezza(g, primo, ultimo, migliore, passo);
    if (!piatto) continue;
    // Approximate where the run of equal values is wider than the promise;
    // accurate, whatever the flag, only to where rounding lets f be told
    // from its extreme value.
    const long double corsa = (static_cast<long double>(ultimo) - primo) / 2;
    const long double meta = std::max(corsa, *piatto);
    const double centro = static_cast<double>(primo + (static_cast<long double>(ultimo) - primo) / 2);
    // The top of a sawtooth's tooth is no maximum: f jumps there.
    if (!Continua(g, centro, passo)) continue;
    const long double promessa = g.ambito.larghezza * Precisione::EstremoRange;
    Punto p;
    p.approssimato = corsa > promessa;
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
