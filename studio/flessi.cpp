// Inflection points: where the curvature changes sign, f continuous there.
#include "studio/analisi.h"

namespace FSTUDIO::Analisi {

namespace {

// A second difference within this many units of rounding of the values it
// combines is no curvature: a straight line's samples only round.
constexpr long double UlpCurvatura = 8;
// A second difference no larger than this many times the fourth is rounding.
constexpr long double RapportoQuarta = 2;
constexpr long double CrescitaQuarta = 8;
// Bends among the nodes within FinestraFitta of a candidate, at most
// LimiteFitto - 1 of them besides its own: SIN(100*X) over ±10 bends every
// 3.75 samples, resolved; the samples of a staircase bend at random.
constexpr std::size_t FinestraFitta = 8;
constexpr int LimiteFitto = 5;
// The confirmation of a point found asks the same of its second differences,
// and that the fourth stand below them (see Curvatura).
constexpr long double UlpConferma = UlpCurvatura;
// The bisection on the sign of f(x − h) − 2f(x) + f(x + h) runs with h a
// sample step until the bracket is this many steps wide, then with h this
// much smaller: the zero of a second difference lies within about h² of the
// inflection, so the finer h brings it within the promise.
constexpr long double PassiGrossolani = 0.25L;
constexpr long double Affinamento = 0.5L;
constexpr int Dimezzamenti = 8;
constexpr int Crescite = 12;
constexpr long double Allarga = 8;
constexpr long double PassoMassimoRelativo = 1e-2L;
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
// one of them is undefined. With `quarta`, also 0 where the fourth difference
// at the same step is as large: the rounding of a text that cancels
// (X*X*X-3*X near its zero) is far above a few units of its small value, and
// shows in the fourth difference as much as in the second, while near a
// smooth inflection the second is d³/16 against the fourth's d⁴/256.
std::optional<int> Curvatura(const Funzione& g, long double x, long double h, long double ulp = UlpCurvatura,
                              bool quarta = false) {
  const std::optional<double> a = g(x - h), b = g(x), c = g(x + h);
  if (!a || !b || !c) return std::nullopt;
  const long double d = static_cast<long double>(*a) - 2.0L * *b + *c;
  long double rumore =
      ulp * std::numeric_limits<double>::epsilon() * (std::fabs(*a) + 2 * std::fabs(*b) + std::fabs(*c));
  if (!(std::fabs(d) > rumore)) return 0;
  if (quarta) {
    const std::optional<double> aa = g(x - 2 * h), cc = g(x + 2 * h), a4 = g(x - 4 * h), c4 = g(x + 4 * h);
    if (aa && cc && a4 && c4) {
      const long double e = static_cast<long double>(*aa) - 4.0L * *a + 6.0L * *b - 4.0L * *c + *cc;
      const long double e2 = static_cast<long double>(*a4) - 4.0L * *aa + 6.0L * *b - 4.0L * *cc + *c4;
      // A smooth curve's fourth difference grows sixteenfold with twice the
      // step; rounding's does not.
      if (std::fabs(e2) < CrescitaQuarta * std::fabs(e)) rumore += RapportoQuarta * std::fabs(e);
    }
  }
  if (!(std::fabs(d) > rumore)) return 0;
  return d > 0 ? 1 : -1;
}

// Bisection on the sign of the curvature with step h, between lo and hi
// where it differs, until the bracket is `arresto` wide.
std::optional<std::pair<long double, long double>> Biseca(const Funzione& g, long double lo, long double hi,
                                                          long double h, long double arresto) {
  const std::optional<int> sinistra = Curvatura(g, lo, h), destra = Curvatura(g, hi, h);
  if (!sinistra || !destra || *sinistra * *destra >= 0) return std::nullopt;
  bool indefinita = false;
  const Bracket b = Biseziona(
      static_cast<double>(lo), static_cast<double>(hi),
      [&](double m) {
        const std::optional<int> c = Curvatura(g, m, h);
        if (!c) indefinita = true;
        // Flat within rounding: the inflection is here, as far as h tells.
        if (!c || *c == 0) return Esito::Fine;
        return *c == *sinistra ? Esito::Vero : Esito::Falso;
      },
      arresto);
  if (indefinita) return std::nullopt;
  if (b.fine) return std::pair<long double, long double>{*b.fine, *b.fine};
  return std::pair<long double, long double>{std::min(b.vero, b.falso), std::max(b.vero, b.falso)};
}

// The slope at x times x's accuracy: how far y at the x given may be from
// the inflection's own.
double PrecisioneY(const Funzione& g, double x, long double promessa) {
  const std::optional<double> meno = g(static_cast<long double>(x) - promessa), piu = g(static_cast<long double>(x) + promessa);
  if (!meno || !piu) return 0;
  return static_cast<double>(std::fabs(static_cast<long double>(*piu) - *meno) / 2);
}

}  // namespace

void CercaFlessi(const Funzione& g, const Funzione& libera, const std::vector<Nodo>& nodi,
                 const std::vector<Nodo>& campioni, bool raffinati, Risultati& r) {
  const std::size_t trovatiPrima = r.studio.flessi.size();
  const std::size_t n = nodi.size();
  if (n < 4) return;
  const long double passoCampioni = g.ambito.passo;
  std::size_t precedente = 0;  // the last node with a curvature of its own
  int segnoPrecedente = 0;
  for (std::size_t k = 1; k + 1 < n; ++k) {
    const int segno = Curvatura(nodi, k);
    if (segno == 0) continue;
    const std::size_t j = precedente;
    const int sj = segnoPrecedente;
    precedente = k;
    segnoPrecedente = segno;
    // Opposite curvatures, with nodes between whose curvature is lost in the
    // rounding: near an inflection seen close up, or between refined nodes.
    if (sj == 0 || sj == segno) continue;
    if (r.Pieno(r.studio.flessi.size())) return;
    // Where the bends crowd among the samples, they cannot tell one from
    // the next (TRONCA(X) over ±5e8 is a staircase of steps far below a
    // sample): no inflection is established there.
    {
      // Among the samples, and among the refined nodes themselves: rounding
      // bends refined nodes at random where a text cancels (X*X*X-3*X
      // near its zero seen close up).
      const auto affollato = [&](const std::vector<Nodo>& v, double x) {
        const auto dove = std::lower_bound(v.begin(), v.end(), x, [](const Nodo& p, double q) { return p.x < q; });
        const std::size_t c = static_cast<std::size_t>(dove - v.begin());
        int cambi = 0, prima = 0;
        const std::size_t da = c > FinestraFitta ? c - FinestraFitta : 1;
        for (std::size_t i = da; i + 1 < v.size() && i <= c + FinestraFitta; ++i) {
          const int segnoI = Curvatura(v, i);
          if (segnoI == 0) continue;
          if (prima != 0 && segnoI != prima) ++cambi;
          prima = segnoI;
        }
        return cambi >= LimiteFitto;
      };
      if (affollato(campioni, nodi[k].x) || (raffinati && affollato(nodi, nodi[k].x))) continue;
    }
    // Among refined nodes, only what the samples' own search did not find:
    // a cluster within a sample step (X/(X*X+1) over ±1e4 bends thrice
    // there), searched with the nodes' own step. A lone inflection is
    // better found with the samples' step, whose second differences stand
    // far above rounding.
    long double passo = passoCampioni;
    if (raffinati) {
      const double da = nodi[j].x, a = nodi[k].x;
      const auto vicino = std::any_of(r.studio.flessi.begin(), r.studio.flessi.begin() + static_cast<std::ptrdiff_t>(trovatiPrima),
                                      [&](const Punto& p) { return p.x >= da - (a - da) && p.x <= a + (a - da); });
      if (vicino) continue;
      passo = std::min(passoCampioni, static_cast<long double>(a) - da);
    }
    // Among refined nodes, rounding flattens the curvature of those next to
    // an inflection: the bracket widened by a few steps each way.
    auto grossolano = Biseca(g, nodi[j].x, nodi[k].x, passo, passo * PassiGrossolani);
    if (!grossolano && raffinati) {
      grossolano = Biseca(g, nodi[j].x - Allarga * passo, nodi[k].x + Allarga * passo, passo, passo * PassiGrossolani);
    }
    if (!grossolano) continue;
    long double lo = grossolano->first, hi = grossolano->second;
    const long double centro0 = lo + (hi - lo) / 2;
    const long double promessa =
        std::max(g.ambito.larghezza * Precisione::FlessoRange,
                 Precisione::FlessoRelativa * std::max(1.0L, std::fabs(centro0)));
    // The zero of a second difference with step h lies about c·h² from the
    // inflection: two steps, h and h/2, and the extrapolation of the two
    // zeros cancels c·h².
    bool converge = false, cresciuto = false;
    {
      // The zero of the sign of the second difference with step h, bracketed
      // to the promise; nothing where the bracket's ends are lost in
      // rounding, or where rounding hides the sign before it closes.
      const auto zero = [&](long double h, bool netto = false) -> std::optional<long double> {
        const long double finestra = std::max(passo, h);
        // Grown steps reach beyond the view.
        const Funzione& f = netto ? libera : g;
        const auto z = Biseca(f, centro0 - finestra, centro0 + finestra, h, promessa / 16);
        if (!z) return std::nullopt;
        if (netto && z->first == z->second) {
          // Stopped where rounding hides the sign: good if the sign is clear
          // and opposite a quarter of the promise away on each side.
          const std::optional<int> s = Curvatura(f, z->first - promessa / 4, h, UlpCurvatura, true),
                                   t = Curvatura(f, z->first + promessa / 4, h, UlpCurvatura, true);
          if (!s || !t || *s * *t >= 0) return std::nullopt;
        }
        return z->first + (z->second - z->first) / 2;
      };
      std::optional<long double> prima = zero(passo);
      converge = false;
      for (int volta = 1; prima && volta <= Dimezzamenti; ++volta) {
        const std::optional<long double> dopo = zero(passo * std::pow(Affinamento, volta));
        if (!dopo) break;
        lo = hi = *dopo + (*dopo - *prima) / 3;
        if (std::fabs(*dopo - *prima) < promessa) {
          converge = true;
          break;
        }
        prima = dopo;
      }
      // Seen close up, the second differences of a sample's step are lost in
      // rounding near the inflection, and halving the step only loses more:
      // steps grown until they stand above it, two of them extrapolated (the
      // curve is defined beyond the view).
      if (!converge) {
        for (int volta = 1; volta <= Crescite; ++volta) {
          const long double h = passo * std::pow(4.0L, volta);
          // Steps beyond this part of x (or of 1) are no longer close up: a
          // view too coarse for the curve (TAN(X) over ±1e4) is no zoom.
          if (h > PassoMassimoRelativo * std::max(1.0L, std::fabs(centro0))) break;
          const std::optional<long double> z1 = zero(h, true);
          if (!z1) continue;
          const std::optional<long double> z2 = zero(2 * h, true);
          if (!z2) continue;
          lo = hi = *z1 + (*z1 - *z2) / 3;
          converge = cresciuto = std::fabs(*z1 - *z2) < 4 * h;
          break;
        }
      }
      // Zeros that do not settle as h shrinks are no inflection the samples
      // resolve (TAN(X) over ±1000, a sample a quarter of its period).
      if (!converge) continue;
    }
    const double x = static_cast<double>(lo + (hi - lo) / 2);
    // Grown steps reach beyond the view: what they find there is not in it.
    if (!(x >= g.ambito.a && x <= g.ambito.b)) continue;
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
      const std::optional<int> s = Curvatura(g, x - d, d / 4, UlpConferma, true),
                               t = Curvatura(g, x + d, d / 4, UlpConferma, true);
      if (!s || !t || *s == 0 || *t == 0) continue;
      if (*s == *t) smentito = true;
      ++conferme;
    }
    // Grown steps have shown the sign opposite on both sides already.
    const bool confermato = !smentito && (conferme >= 1 || cresciuto);
    if (!confermato) continue;
    Punto p;
    p.precisione = static_cast<double>(promessa);
    // The shortest decimal well within the promise: SIN(X) bends at 0.
    p.x = PiuBreve(x, promessa / 16, [&](double v) { return g(v).has_value(); });
    p.y = g(p.x).value_or(*y);
    p.precisioneY = PrecisioneY(g, p.x, promessa);
    r.studio.flessi.push_back(p);
  }
}

}  // namespace FSTUDIO::Analisi

namespace FSTUDIO::Analisi {

void CercaFlessoDaVicino(const Funzione& g, double da, double a, Risultati& r) {
  // `g` here is the function without the view's bounds.
  if (!(da < a) || r.Pieno(r.studio.flessi.size())) return;
  for (const Punto& p : r.studio.flessi) {
    if (p.x >= da && p.x <= a) return;
  }
  const long double centro = da + (static_cast<long double>(a) - da) / 2;
  const long double promessa =
      std::max(g.ambito.larghezza * Precisione::FlessoRange, Precisione::FlessoRelativa * std::max(1.0L, std::fabs(centro)));
  // The sign of the curvature at the stretch's ends with a grown step; the
  // first step at which both are clear and opposite brackets an inflection.
  for (int volta = 1; volta <= Crescite; ++volta) {
    const long double h = g.ambito.passo * std::pow(4.0L, volta);
    if (h > PassoMassimoRelativo * std::max(1.0L, std::fabs(centro))) return;
    const std::optional<int> s = Curvatura(g, da, h, UlpCurvatura, true), t = Curvatura(g, a, h, UlpCurvatura, true);
    if (!s || !t) return;
    if (*s == 0 || *t == 0) continue;
    if (*s == *t) return;
    const auto zero = [&](long double passo) -> std::optional<long double> {
      const auto z = Biseca(g, da, a, passo, promessa / 16);
      if (!z) return std::nullopt;
      if (z->first == z->second) {
        const std::optional<int> u = Curvatura(g, z->first - promessa / 4, passo, UlpCurvatura, true),
                                 v = Curvatura(g, z->first + promessa / 4, passo, UlpCurvatura, true);
        if (!u || !v || *u * *v >= 0) return std::nullopt;
      }
      return z->first + (z->second - z->first) / 2;
    };
    // A step too small leaves the sign to rounding near the inflection: grow it.
    const std::optional<long double> z1 = zero(h), z2 = zero(2 * h);
    if (!z1 || !z2 || std::fabs(*z1 - *z2) >= 4 * h) continue;
    const double x = static_cast<double>(*z1 + (*z1 - *z2) / 3);
    if (x < da || x > a) return;
    const std::optional<double> y = g(x);
    if (!y || !Continua(g, x, h)) return;
    Punto p;
    p.precisione = static_cast<double>(promessa);
    p.x = PiuBreve(x, promessa / 16, [&](double v) { return v >= da && v <= a && g(v).has_value(); });
    p.y = g(p.x).value_or(*y);
    p.precisioneY = PrecisioneY(g, p.x, promessa);
    r.studio.flessi.push_back(p);
    return;
  }
}

}  // namespace FSTUDIO::Analisi
