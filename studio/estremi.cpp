// Strict local maxima and minima inside a stretch of the domain, and the
// zeros where the curve touches 0 without crossing it.
#include "analisi.h"

namespace Analisi {

namespace {

constexpr long double RapportoAureo = 0.6180339887498948482L;
// Golden section stops when its bracket is this part of the range: x is then
// limited by the flatness of f at its extremum (about √ε of the scale, 1e-8),
// not by the search.
constexpr long double FrazioneArresto = 1e-10L;
constexpr int PassiMassimi = 200;

// A minimum above 0 (a maximum below) is a touching zero when the parabola
// through f at x and x ± δ, δ this part of the range, has its vertex within
// this many units of rounding of 0: (X-1)*(X-1) at 1, not X*X+0.0000001.
constexpr long double FrazioneParabola = 1e-6L;
constexpr long double UlpVertice = 1000;

// Golden section for the largest s·g on [lo, hi], starting from the best node.
Punto SezioneAurea(const Funzione& g, int s, double lo, double hi, Punto migliore) {
  long double l = lo, h = hi;
  const long double arresto = g.ambito.larghezza * FrazioneArresto;
  for (int passo = 0; passo < PassiMassimi && h - l > arresto; ++passo) {
    const double c = static_cast<double>(h - RapportoAureo * (h - l));
    const double d = static_cast<double>(l + RapportoAureo * (h - l));
    if (!(c < d)) break;  // adjacent doubles
    const std::optional<double> yc = g(c), yd = g(d);
    const double vc = yc ? s * *yc : -std::numeric_limits<double>::infinity();
    const double vd = yd ? s * *yd : -std::numeric_limits<double>::infinity();
    if (vc > s * migliore.y) migliore = {c, *yc};
    if (vd > s * migliore.y) migliore = {d, *yd};
    if (vc > vd) {
      h = d;
    } else {
      l = c;
    }
  }
  return migliore;
}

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

}  // namespace

void CercaEstremi(const Funzione& g, const std::vector<Nodo>& nodi, Risultati& r) {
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
    const Punto migliore = SezioneAurea(g, s, lo, hi, {nodi[inizio].x, y});
    // The run of doubles where f takes the extreme value: one double for a
    // strict extremum, a narrow run for one the rounding flattens (COS(X) is
    // exactly 1 for |x| below 1.5e-8) or a bridged gap, a wide one for no
    // strict extremum at all.
    const auto uguale = [&](double x) {
      const std::optional<double> v = g(x);
      return v && *v == migliore.y;
    };
    const double primo = Bisezione(migliore.x, lo, uguale).first;
    const double ultimo = Bisezione(migliore.x, hi, uguale).first;
    const long double ampiezza = static_cast<long double>(ultimo) - primo;
    if (ampiezza >= g.ambito.scala) continue;
    Punto p{static_cast<double>(primo + ampiezza / 2), migliore.y};
    bool approssimato = primo != ultimo;
    if (const Ponte* ponte = g.PonteIn(p.x)) {
      p.x = ponte->centro;
      approssimato = true;
    }
    // The top of a sawtooth's tooth is no maximum: f jumps there.
    if (!Continua(g, p.x, g.ambito.passo)) continue;
    lista.push_back(p);
    if (approssimato) r.Approssimato(p.x);
    // A minimum at or above 0, or a maximum at or below, may touch 0.
    if ((s < 0 && p.y >= 0) || (s > 0 && p.y <= 0)) {
      if (ZeroToccato(g, p) && !r.Pieno(r.studio.zeri.size())) {
        r.studio.zeri.push_back(p.x);
        if (approssimato) r.Approssimato(p.x);
      }
    }
  }
}

}  // namespace Analisi
