// Zeros: sign changes located to adjacent doubles, runs where f is exactly 0
// (one point at their centre when narrow, an interval when wide), exact
// zeros at the edges of the domain.
#include "analisi.h"

namespace Analisi {

namespace {

// A zero inside a bridged gap is the bridge's centre, judged at the view's
// scale; anywhere else it is the double found.
void AggiungiZero(const Funzione& g, double x, bool approssimato, Risultati& r) {
  if (const Ponte* p = g.PonteIn(x)) {
    x = p->centro;
    approssimato = true;
  }
  if (r.Pieno(r.studio.zeri.size())) return;
  if (!r.studio.zeri.empty() && r.studio.zeri.back() == x) return;
  r.studio.zeri.push_back(x);
  if (approssimato) r.Approssimato(x);
}

// The run of exact zeros around `zero`, bounded by the nonzero `sinistra`
// and `destra` (or by a domain edge, when one of them is `zero` itself).
void Corsa(const Funzione& g, double sinistra, double zero, double destra, Risultati& r) {
  const auto nulla = [&](double x) {
    const std::optional<double> y = g(x);
    return y && *y == 0;
  };
  const double primo = sinistra == zero ? zero : Bisezione(zero, sinistra, nulla).first;
  const double ultimo = destra == zero ? zero : Bisezione(zero, destra, nulla).first;
  const long double ampiezza = static_cast<long double>(ultimo) - primo;
  if (ampiezza >= g.ambito.scala) {
    if (!r.Pieno(r.studio.intervalliZero.size())) r.studio.intervalliZero.push_back({primo, ultimo});
    return;
  }
  AggiungiZero(g, static_cast<double>(primo + ampiezza / 2), primo != ultimo, r);
}

}  // namespace

void CercaZeri(const Funzione& g, const std::vector<Nodo>& nodi, Risultati& r) {
  const std::size_t n = nodi.size();
  for (std::size_t j = 0; j < n; ++j) {
    if (nodi[j].y == 0) {
      std::size_t k = j;
      while (k + 1 < n && nodi[k + 1].y == 0) ++k;
      // A run of zero samples is bounded by its nonzero neighbours, or by the
      // domain edge it reaches.
      const double sinistra = j == 0 ? nodi[j].x : nodi[j - 1].x;
      const double destra = k + 1 == n ? nodi[k].x : nodi[k + 1].x;
      if (j == k) {
        Corsa(g, sinistra, nodi[j].x, destra, r);
      } else {
        // Both ends of a wide run: from its first and its last zero sample.
        const auto nulla = [&](double x) {
          const std::optional<double> y = g(x);
          return y && *y == 0;
        };
        const double primo = j == 0 ? nodi[j].x : Bisezione(nodi[j].x, sinistra, nulla).first;
        const double ultimo = k + 1 == n ? nodi[k].x : Bisezione(nodi[k].x, destra, nulla).first;
        if (static_cast<long double>(ultimo) - primo >= g.ambito.scala) {
          if (!r.Pieno(r.studio.intervalliZero.size())) r.studio.intervalliZero.push_back({primo, ultimo});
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
    double lo = nodi[j].x, hi = nodi[j + 1].x;
    double ylo = nodi[j].y, yhi = nodi[j + 1].y;
    bool fatto = false;
    while (!Adiacenti(lo, hi)) {
      const double m = Mezzo(lo, hi);
      const std::optional<double> y = g(m);
      if (!y) {  // a gap the first search missed: no zero to tell here
        fatto = true;
        break;
      }
      if (*y == 0) {
        Corsa(g, lo, m, hi, r);
        fatto = true;
        break;
      }
      if (Segno(*y) == segno0) {
        lo = m;
        ylo = *y;
      } else {
        hi = m;
        yhi = *y;
      }
    }
    if (fatto) continue;
    // Of the two adjacent doubles, the one nearer 0; a change of sign across
    // a jump (TRONCA(X)-0.5 at 1) is no zero.
    const double x = std::fabs(ylo) <= std::fabs(yhi) ? lo : hi;
    if (Continua(g, x, g.ambito.passo)) {
      AggiungiZero(g, x, false, r);
    } else {
      r.salti.push_back(hi);
    }
  }
}

}  // namespace Analisi
