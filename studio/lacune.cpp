// The gaps of the domain: those the samples show, and those hidden between
// two defined samples, found where a sign change or a steep peak of |f|
// leads a search into them.
#include "studio/analisi.h"

namespace FSTUDIO::Analisi {

namespace {

// A peak of |f| this much above its lower neighbour may be a pole between
// samples: a smooth extremum differs from its neighbours by a small part of
// its value (f''h²/2), while |f| ~ d^(-1/2) at distances h/2 and 3h/2 already
// differs by √3.
constexpr double RapportoPicco = 1.25;

// The two edges of the gap that the undefined `u` lies in, between the
// defined `sinistra` and `destra`.
Lacuna LacunaIntorno(const FCALCD::Funzione& f, double sinistra, double u, double destra) {
  const auto definita = [&](double x) { return Valuta(f, x).has_value(); };
  return {Bisezione(sinistra, u, definita).second, Bisezione(destra, u, definita).second};
}

// Bisection from the exact zero `zero` toward the nonzero `altro` for the
// end of the run of zeros: an undefined point met on the way, if any. The
// guards hide gaps right beside an exact zero: X^(3) is 0 at 0 yet undefined
// for 0 < |x| < 5.8e-8.
std::optional<double> IndefinitoAccantoAlloZero(const FCALCD::Funzione& f, double zero, double altro) {
  std::optional<double> u;
  Bisezione(zero, altro, [&](double x) {
    const std::optional<double> y = Valuta(f, x);
    if (!y && !u) u = x;
    return !u && *y == 0;
  });
  return u;
}

// Bisection on the sign between two defined samples of opposite signs: an
// undefined point met on the way, if any.
std::optional<double> IndefinitoNelCambioDiSegno(const FCALCD::Funzione& f, double x0, double y0, double x1) {
  bool zero = false;
  const Bracket b = Biseziona(x0, x1, [&](double m) {
    const std::optional<double> y = Valuta(f, m);
    if (!y) return Esito::Fine;
    if (*y == 0) {
      zero = true;
      return Esito::Fine;
    }
    return Segno(*y) == Segno(y0) ? Esito::Vero : Esito::Falso;
  });
  if (!b.fine) return std::nullopt;
  if (!zero) return b.fine;
  if (std::optional<double> u = IndefinitoAccantoAlloZero(f, *b.fine, b.vero)) return u;
  return IndefinitoAccantoAlloZero(f, *b.fine, b.falso);
}

// Golden section toward the largest |f| in [lo, hi], to adjacent doubles:
// an undefined point met on the way, if any.
std::optional<double> IndefinitoNelPicco(const FCALCD::Funzione& f, double lo, double hi) {
  std::optional<double> u;
  SezioneAurea(
      [&](double x) -> std::optional<long double> {
        const std::optional<double> y = Valuta(f, x);
        if (!y) {
          if (!u) u = x;
          // Once one is found, nothing else matters: every value ties.
          return std::numeric_limits<long double>::infinity();
        }
        return u ? std::numeric_limits<long double>::infinity() : std::fabs(static_cast<long double>(*y));
      },
      lo, hi, 0);
  return u;
}

}  // namespace

std::vector<Lacuna> TrovaLacune(const FCALCD::Funzione& f, const Campioni& c, bool& troncato, std::size_t& sonde) {
  const auto definita = [&](double x) { return Valuta(f, x).has_value(); };
  std::vector<Lacuna> lacune;
  const std::size_t n = c.x.size();
  // The gaps the samples show, run by run.
  for (std::size_t i = 0; i < n; ++i) {
    if (c.y[i]) continue;
    Lacuna l;
    l.primo = i == 0 ? c.x[0] : Bisezione(c.x[i - 1], c.x[i], definita).second;
    std::size_t j = i;
    while (j + 1 < n && !c.y[j + 1]) ++j;
    l.ultimo = j + 1 == n ? c.x[j] : Bisezione(c.x[j + 1], c.x[j], definita).second;
    lacune.push_back(l);
    i = j;
  }
  // The hidden ones.
  sonde = 0;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (!c.y[i] || !c.y[i + 1]) continue;
    // Beside a sample that is exactly 0, toward a neighbour that is not.
    if ((*c.y[i] == 0) != (*c.y[i + 1] == 0)) {
      if (++sonde > LimiteSonde) break;
      const std::size_t zero = *c.y[i] == 0 ? i : i + 1, altro = zero == i ? i + 1 : i;
      if (const std::optional<double> u = IndefinitoAccantoAlloZero(f, c.x[zero], c.x[altro])) {
        lacune.push_back(LacunaIntorno(f, c.x[i], *u, c.x[i + 1]));
      }
      continue;
    }
    const double y0 = *c.y[i], y1 = *c.y[i + 1];
    std::optional<double> u;
    double sinistra = c.x[i], destra = c.x[i + 1];
    if (Segno(y0) * Segno(y1) < 0) {
      if (++sonde > LimiteSonde) break;
      u = IndefinitoNelCambioDiSegno(f, c.x[i], y0, c.x[i + 1]);
    } else if (i > 0 && c.y[i - 1] && y0 != 0) {
      const double a0 = std::fabs(*c.y[i - 1]), a1 = std::fabs(y0), a2 = std::fabs(y1);
      if (a1 >= a0 && a1 >= a2 && a1 >= RapportoPicco * std::min(a0, a2) &&
          Segno(*c.y[i - 1]) == Segno(y0) && Segno(y1) == Segno(y0)) {
        if (++sonde > LimiteSonde) break;
        sinistra = c.x[i - 1];
        u = IndefinitoNelPicco(f, sinistra, destra);
      }
    }
    if (u) lacune.push_back(LacunaIntorno(f, sinistra, *u, destra));
  }
  if (sonde > LimiteSonde) troncato = true;
  std::sort(lacune.begin(), lacune.end(), [](const Lacuna& p, const Lacuna& q) { return p.primo < q.primo; });
  std::vector<Lacuna> unite;
  for (const Lacuna& l : lacune) {
    if (!unite.empty() && l.primo <= Successivo(unite.back().ultimo)) {
      unite.back().ultimo = std::max(unite.back().ultimo, l.ultimo);
    } else {
      unite.push_back(l);
    }
  }
  return unite;
}

}  // namespace FSTUDIO::Analisi
