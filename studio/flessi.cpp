// Inflection points: where the curvature changes sign, f continuous there.
#include "analisi.h"

namespace FSTUDIO::Analisi {

namespace {

// A second difference within this many units of rounding of the values it
// combines is no curvature: a straight line's samples only round.
constexpr long double UlpCurvatura = 8;
// Bends among the nodes within FinestraFitta of a candidate, at most
// LimiteFitto - 1 of them besides its own: SIN(100*X) over ±10 bends every
// 3.75 samples, resolved; the samples of a staircase bend at random.
constexpr std::size_t FinestraFitta = 8;
constexpr int LimiteFitto = 5;
// The confirmation of a point found asks more: a text that cancels
// ((X*X-1)/(X-1) near -1) rounds far above a few units of its value.
constexpr long double UlpConferma = 256;
// The bisection on the sign of f(x − h) − 2f(x) + f(x + h) runs with h a
// sample step until the bracket is this many steps wide, then with h this
// much smaller: the zero of a second difference lies within about h² of the
// inflection, so the finer h brings it within the promise.
constexpr long double PassiGrossolani = 0.25L;
constexpr long double Affinamento = 0.5L;
constexpr int Dimezzamenti = 8;
// The curvature must not have one sign on both sides at these distances
// from the point found, as parts of a sample step, with h a quarter of each:
// a cusp (SQRT(ABS(X)) at 0) bends the second differences that straddle it,
// yet f is concave on both sides of it.
constexpr long double ConfermeDistanze[] = {2.0L, 0.5L, 1.0L / 16};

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

// The sign of f(x − h) − 2f(x) + f(x + h); 0 within rounding; nothing where
// one of them is undefined.
std::optional<int> Curvatura(const Funzione& g, long double x, long double h, long double ulp = UlpCurvatura) {
  const std::optional<double> a = g(x - h), b = g(x), c = g(x + h);
  if (!a || !b || !c) return std::nullopt;
  const long double d = static_cast<long double>(*a) - 2.0L * *b + *c;
  const long double rumore =
      ulp * std::numeric_limits<double>::epsilon() * (std::fabs(*a) + 2 * std::fabs(*b) + std::fabs(*c));
  if (!(std::fabs(d) > rumore)) return 0;
  return d > 0 ? 1 : -1;
}

// Bisection on the sign of the curvature with step h, between lo and hi
// where it differs, until the bracket is `arresto` wide.
std::optional<std::pair<long double, long double>> Biseca(const Funzione& g, long double lo, long double hi,
                                                          long double h, long double arresto) {
  const std::optional<int> sinistra = Curvatura(g, lo, h), destra = Curvatura(g, hi, h);
  if (!sinistra || !destra || *sinistra * *destra >= 0) return std::nullopt;
  while (hi - lo > arresto) {
    const long double m = lo + (hi - lo) / 2;
    if (static_cast<double>(m) == static_cast<double>(lo) || static_cast<double>(m) == static_cast<double>(hi)) break;
    const std::optional<int> c = Curvatura(g, m, h);
    if (!c) return std::nullopt;
    if (*c == 0) return std::pair{m, m};
    (*c == *sinistra ? lo : hi) = m;
  }
  return std::pair{lo, hi};
}

}  // namespace

void CercaFlessi(const Funzione& g, const std::vector<Nodo>& nodi, Risultati& r) {
  const std::size_t n = nodi.size();
  if (n < 4) return;
  const long double passo = g.ambito.passo;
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
    // Where the bends crowd, the samples cannot tell one from the next
    // (TRONCA(X) over ±5e8 is a staircase of steps far below a sample): no
    // inflection is established there.
    {
      int cambi = 0, prima = 0;
      const std::size_t da = k > FinestraFitta ? k - FinestraFitta : 1;
      for (std::size_t i = da; i + 1 < n && i <= k + FinestraFitta; ++i) {
        const int c = Curvatura(nodi, i);
        if (c == 0) continue;
        if (prima != 0 && c != prima) ++cambi;
        prima = c;
      }
      if (cambi >= LimiteFitto) continue;
    }
    if (r.Pieno(r.studio.flessi.size())) return;
    const auto grossolano = Biseca(g, nodi[j].x, nodi[k].x, passo, passo * PassiGrossolani);
    if (!grossolano) continue;
    long double lo = grossolano->first, hi = grossolano->second;
    const long double centro0 = lo + (hi - lo) / 2;
    const long double promessa =
        std::max(g.ambito.larghezza * Precisione::FlessoRange,
                 Precisione::FlessoRelativa * std::max(1.0L, std::fabs(centro0)));
    // The zero of a second difference with step h lies about c·h² from the
    // inflection: two steps, h and h/2, and the extrapolation of the two
    // zeros cancels c·h².
    {
      const auto zero = [&](long double h) -> std::optional<long double> {
        const auto z = Biseca(g, centro0 - passo, centro0 + passo, h, promessa / 16);
        if (!z) return std::nullopt;
        return z->first + (z->second - z->first) / 2;
      };
      // Halving h until two zeros agree within the promise: a curve that
      // bends within a few samples (X/(X*X+0.000001)) needs a finer h
      // than the samples' own.
      std::optional<long double> prima = zero(passo);
      for (int volta = 1; prima && volta <= Dimezzamenti; ++volta) {
        const std::optional<long double> dopo = zero(passo * std::pow(Affinamento, volta));
        if (!dopo) break;
        lo = hi = *dopo + (*dopo - *prima) / 3;
        if (std::fabs(*dopo - *prima) < promessa) break;
        prima = dopo;
      }
    }
    const double x = static_cast<double>(lo + (hi - lo) / 2);
    const std::optional<double> y = g(x);
    // The step of TRONCA(X) bends its samples both ways, yet is a jump.
    if (!y || !Continua(g, x, passo)) continue;
    // Concave on one side and convex on the other, near and nearer: not a
    // cusp, a hole or a jump that bends the differences straddling it.
    // At least one distance must show the two sides bending apart, and none
    // the same way: flat within rounding, or an edge near, says nothing.
    int conferme = 0;
    bool smentito = false;
    for (const long double distanza : ConfermeDistanze) {
      const long double d = distanza * passo;
      const std::optional<int> s = Curvatura(g, x - d, d / 4, UlpConferma), t = Curvatura(g, x + d, d / 4, UlpConferma);
      if (!s || !t || *s == 0 || *t == 0) continue;
      if (*s == *t) smentito = true;
      ++conferme;
    }
    const bool confermato = !smentito && conferme >= 2;
    if (!confermato) continue;
    Punto p;
    p.precisione = static_cast<double>(promessa);
    // The shortest decimal well within the promise: SIN(X) bends at 0.
    p.x = PiuBreve(x, promessa / 16, [&](double v) { return g(v).has_value(); });
    p.y = g(p.x).value_or(*y);
    r.studio.flessi.push_back(p);
  }
}

}  // namespace FSTUDIO::Analisi
