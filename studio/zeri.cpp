// Zeros: sign changes located to adjacent doubles, runs where f is exactly 0
// (one point at their centre when narrow, an interval when wide), exact
// zeros at the edges of a stretch, and zeros where the curve touches 0.
#include "studio/analisi.h"

namespace FSTUDIO::Analisi {

namespace {

// A minimum above 0 (a maximum below) is a touching zero when the parabola
// through f at x and x ± δ, δ this part of the range, has its vertex within
// this many units of rounding of 0: (X-1)*(X-1) at 1, not X*X+0.0000001.
constexpr long double FrazioneParabola = 1e-6L;
constexpr long double UlpVertice = 1000;

bool ZeroToccato(const Funzione& g, const Punto& p) {
  if (p.y == 0) return true;
  const double delta = static_cast<double>(g.ambito.larghezza * FrazioneParabola);
  const std::optional<double> meno = g(p.x - delta), piu = g(p.x + delta);
  if (!meno || !piu) return false;
  const long double fm = *meno, fp = *piu, f0 = p.y;
  const long double curvatura = fm - 2 * f0 + fp;
  if (curvatura == 0) return false;
  const long double vertice = f0 - (fp - fm) * (fp - fm) / (8 * curvatura);
  return std::fabs(vertice) <=
         UlpVertice * std::numeric_limits<double>::epsilon() * std::max(std::fabs(fm), std::fabs(fp));
}

void AggiungiZero(Risultati& r, Punto p) {
  if (r.Pieno(r.studio.zeri.size())) return;
  r.studio.zeri.push_back(p);
}

bool Nulla(const Funzione& g, double x) {
  const std::optional<double> y = g(x);
  return y && *y == 0;
}

// The run of exact zeros around `zero`, bounded by the nonzero `sinistra`
// and `destra` (or by an edge, when one of them is `zero` itself): an
// interval when wide, else one zero at its centre.
void Corsa(const Funzione& g, double sinistra, double zero, double destra, Risultati& r) {
  const auto nulla = [&](double x) { return Nulla(g, x); };
  const double primo = sinistra == zero ? zero : Bisezione(zero, sinistra, nulla).first;
  const double ultimo = destra == zero ? zero : Bisezione(zero, destra, nulla).first;
  const long double meta = (static_cast<long double>(ultimo) - primo) / 2;
  if (2 * meta >= g.ambito.scala) {
    if (!r.Pieno(r.studio.intervalliZero.size())) r.studio.intervalliZero.push_back({{primo, true}, {ultimo, true}});
    return;
  }
  const long double promessa = g.ambito.larghezza * Precisione::EstremoRange;
  Punto p;
  p.approssimato = meta > promessa;
  p.precisione = static_cast<double>(std::max(meta, Ulp(zero)));
  p.x = PiuBreve(static_cast<double>(primo + meta), p.precisione, nulla);
  p.y = 0;
  AggiungiZero(r, p);
}

}  // namespace

void CercaZeri(const Funzione& g, const std::vector<Nodo>& nodi, Risultati& r) {
  const std::size_t n = nodi.size();
  for (std::size_t j = 0; j < n; ++j) {
    if (nodi[j].y == 0) {
      std::size_t k = j;
      while (k + 1 < n && nodi[k + 1].y == 0) ++k;
      // A run of zero nodes is bounded by its nonzero neighbours, or by the
      // edge it reaches.
      const double sinistra = j == 0 ? nodi[j].x : nodi[j - 1].x;
      const double destra = k + 1 == n ? nodi[k].x : nodi[k + 1].x;
      if (j == k) {
        Corsa(g, sinistra, nodi[j].x, destra, r);
      } else {
        const auto nulla = [&](double x) { return Nulla(g, x); };
        const double primo = j == 0 ? nodi[j].x : Bisezione(nodi[j].x, sinistra, nulla).first;
        const double ultimo = k + 1 == n ? nodi[k].x : Bisezione(nodi[k].x, destra, nulla).first;
        if (static_cast<long double>(ultimo) - primo >= g.ambito.scala) {
          if (!r.Pieno(r.studio.intervalliZero.size())) {
            r.studio.intervalliZero.push_back({{primo, true}, {ultimo, true}});
          }
        } else {
          Corsa(g, sinistra, nodi[j].x, destra, r);
        }
      }
      j = k;
      continue;
    }
    if (j + 1 == n || Segno(nodi[j].y) * Segno(nodi[j + 1].y) >= 0) continue;
    if (r.Pieno(r.studio.zeri.size())) return;
    // Bisection on the sign to adjacent doubles, or to an exact zero.
    const int segno0 = Segno(nodi[j].y);
    bool indefinita = false;
    const Bracket b = Biseziona(nodi[j].x, nodi[j + 1].x, [&](double x) {
      const std::optional<double> y = g(x);
      if (!y) indefinita = true;
      if (!y || *y == 0) return Esito::Fine;
      return Segno(*y) == segno0 ? Esito::Vero : Esito::Falso;
    });
    if (indefinita) continue;  // a gap the first search missed: no zero to tell here
    if (b.fine) {
      Corsa(g, nodi[j].x, *b.fine, nodi[j + 1].x, r);
      continue;
    }
    const double lo = b.vero, hi = b.falso;
    const std::optional<double> ylo = g(lo), yhi = g(hi);
    if (!ylo || !yhi) continue;
    // Of the two adjacent doubles, the one nearer 0; a change of sign across
    // a jump (TRONCA(X)-0.5 at 1) is no zero.
    const double x = std::fabs(*ylo) <= std::fabs(*yhi) ? lo : hi;
    if (Continua(g, x, g.ambito.passo)) {
      AggiungiZero(r, {x, x == lo ? *ylo : *yhi, std::fabs(hi - lo), false});
    } else {
      r.salti.push_back(std::max(lo, hi));
    }
  }
}

// A minimum at or above 0, or a maximum at or below, may touch 0.
void ZeriToccati(const Funzione& g, const std::vector<Punto>& estremi, Risultati& r) {
  for (const Punto& p : estremi) {
    if (!ZeroToccato(g, p)) continue;
    Punto z = p;
    // Touching, not crossing: found at the extremum's accuracy, and marked
    // approximate where f there is not exactly 0.
    z.approssimato = p.approssimato || p.y != 0;
    z.y = p.y;
    AggiungiZero(r, z);
  }
}

}  // namespace FSTUDIO::Analisi
