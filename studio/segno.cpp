// The sign of f on each stretch of its domain between zeros, intervals of
// zeros and jumps.
#include "analisi.h"

namespace Analisi {

namespace {

// The sign of f inside (da, a): at its middle, or else at the first sample
// inside with a sign.
int SegnoDentro(const Ambito& ambito, const Campioni& c, double da, double a) {
  const double mezzo = static_cast<double>(da + (static_cast<long double>(a) - da) / 2);
  if (const std::optional<double> y = Valuta(ambito.funzione, mezzo); y && *y != 0) return Segno(*y);
  const auto inizio = std::upper_bound(c.x.begin(), c.x.end(), da);
  for (auto it = inizio; it != c.x.end() && *it < a; ++it) {
    const std::optional<double>& y = c.y[static_cast<std::size_t>(it - c.x.begin())];
    if (y && *y != 0) return Segno(*y);
  }
  for (const double x : {da, a}) {
    if (const std::optional<double> y = Valuta(ambito.funzione, x); y && *y != 0) return Segno(*y);
  }
  return 0;
}

}  // namespace

void DeterminaSegno(const Ambito& ambito, const Campioni& c, Risultati& r) {
  Studio& s = r.studio;
  std::sort(r.salti.begin(), r.salti.end());
  for (const Intervallo& d : s.dominio) {
    // The cuts inside this interval, in order: a zero is a point, an
    // interval of zeros a stretch of sign 0, a jump a point.
    struct Taglio {
      double da, a;
      bool nullo;
    };
    std::vector<Taglio> tagli;
    for (const double z : s.zeri) {
      if (z >= d.da && z <= d.a) tagli.push_back({z, z, false});
    }
    for (const double z : r.salti) {
      if (z > d.da && z <= d.a) tagli.push_back({z, z, false});
    }
    for (const Intervallo& z : s.intervalliZero) {
      if (z.da >= d.da && z.a <= d.a) tagli.push_back({z.da, z.a, true});
    }
    std::sort(tagli.begin(), tagli.end(), [](const Taglio& p, const Taglio& q) { return p.da < q.da; });
    double inizio = d.da;
    for (const Taglio& t : tagli) {
      if (t.da > inizio) s.segno.push_back({inizio, t.da, SegnoDentro(ambito, c, inizio, t.da)});
      if (t.nullo) s.segno.push_back({t.da, t.a, 0});
      inizio = std::max(inizio, t.a);
    }
    if (d.a > inizio || (d.a == d.da && tagli.empty())) {
      s.segno.push_back({inizio, d.a, SegnoDentro(ambito, c, inizio, d.a)});
    }
  }
}

}  // namespace Analisi
