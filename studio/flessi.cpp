// Inflection points: where the curvature changes sign.
#include "analisi.h"

namespace Analisi {

namespace {

// A second difference within this many units of rounding of the values it
// combines is no curvature: a straight line's samples only round.
constexpr long double UlpCurvatura = 64;
// The bisection stops at this part of the range, ten times finer than the
// point is promised to.
constexpr long double FrazioneArresto = 1e-7L;

// The sign of the curvature at node j, from its divided second difference;
// 0 where rounding could give either sign.
int Curvatura(const std::vector<Nodo>& nodi, std::size_t j) {
  const Nodo &p = nodi[j - 1], &q = nodi[j], &s = nodi[j + 1];
  const long double h1 = static_cast<long double>(q.x) - p.x, h2 = static_cast<long double>(s.x) - q.x;
  const long double d = (static_cast<long double>(s.y) - q.y) / h2 - (static_cast<long double>(q.y) - p.y) / h1;
  const long double rumore = UlpCurvatura * std::numeric_limits<double>::epsilon() *
                             (std::fabs(p.y) + 2 * std::fabs(q.y) + std::fabs(s.y)) * (1 / h1 + 1 / h2);
  if (!(std::fabs(d) > rumore)) return 0;
  return d > 0 ? 1 : -1;
}

// The sign of f(x − h) − 2f(x) + f(x + h), h a sample step; nothing where
// one of them is undefined.
std::optional<int> Curvatura(const Funzione& g, long double x) {
  const long double h = g.ambito.passo;
  const std::optional<double> a = g(static_cast<double>(x - h)), b = g(static_cast<double>(x)),
                              c = g(static_cast<double>(x + h));
  if (!a || !b || !c) return std::nullopt;
  const long double d = static_cast<long double>(*a) - 2.0L * *b + *c;
  return (d > 0) - (d < 0);
}

}  // namespace

void CercaFlessi(const Funzione& g, const std::vector<Nodo>& nodi, Risultati& r) {
  const std::size_t n = nodi.size();
  if (n < 4) return;
  std::size_t precedente = 0;  // the last node with a curvature of its own
  int segnoPrecedente = 0;
  for (std::size_t k = 1; k + 1 < n; ++k) {
    const int segno = Curvatura(nodi, k);
    if (segno == 0) continue;
    const std::size_t j = precedente;
    const int sj = segnoPrecedente;
    precedente = k;
    segnoPrecedente = segno;
    // Opposite curvatures with at most one flat node between them.
    if (sj == 0 || sj == segno || k - j > 2) continue;
    if (r.Pieno(r.studio.flessi.size())) return;
    // A bridge between them is the inflection itself, at the view's scale
    // (X^(3) at 0).
    bool ponte = false;
    for (std::size_t i = j; i <= k; ++i) {
      if (!nodi[i].ponte) continue;
      r.studio.flessi.push_back({nodi[i].x, nodi[i].y});
      r.Approssimato(nodi[i].x);
      ponte = true;
      break;
    }
    if (ponte) continue;
    // Bisection on the sign of the second difference.
    long double lo = nodi[j].x, hi = nodi[k].x;
    const std::optional<int> alSinistro = Curvatura(g, lo), alDestro = Curvatura(g, hi);
    if (!alSinistro || !alDestro || *alSinistro * *alDestro >= 0) continue;
    const long double arresto = g.ambito.larghezza * FrazioneArresto;
    bool interrotta = false;
    while (hi - lo > arresto) {
      const long double m = lo + (hi - lo) / 2;
      if (static_cast<double>(m) == static_cast<double>(lo) || static_cast<double>(m) == static_cast<double>(hi))
        break;
      const std::optional<int> c = Curvatura(g, m);
      if (!c) {
        interrotta = true;
        break;
      }
      if (*c == 0) {
        lo = hi = m;
        break;
      }
      (*c == *alSinistro ? lo : hi) = m;
    }
    if (interrotta) continue;
    const double x = static_cast<double>(lo + (hi - lo) / 2);
    const std::optional<double> y = g(x);
    // The step of TRONCA(X) bends its samples both ways, yet is a jump.
    if (!y || !Continua(g, x, g.ambito.passo)) continue;
    r.studio.flessi.push_back({x, *y});
  }
}

}  // namespace Analisi
