// The sign of f on each stretch of the study's domain between zeros,
// intervals of zeros and jumps.
#include "studio/analisi.h"

namespace FSTUDIO::Analisi {

namespace {

// Points tried inside a stretch for its sign, as parts of its width: the
// middle first.
constexpr long double Prove[] = {0.5L, 0.25L, 0.75L, 0.125L, 0.875L, 1.0L / 64, 63.0L / 64};

int SegnoDentro(const Funzione& g, double da, double a) {
  for (const long double t : Prove) {
    const double x = static_cast<double>(da + (static_cast<long double>(a) - da) * t);
    if (const std::optional<double> y = g(x); y && *y != 0) return Segno(*y);
  }
  for (const double x : {da, a}) {
    if (const std::optional<double> y = g(x); y && *y != 0) return Segno(*y);
  }
  return 0;
}

}  // namespace

void DeterminaSegno(const Funzione& g, Risultati& r) {
  Studio& s = r.studio;
  std::sort(r.salti.begin(), r.salti.end());
  for (const Intervallo& d : s.dominioStudio) {
    // The cuts inside this interval, in order: a zero is a point left out of
    // both sides, an interval of zeros a stretch of sign 0, a jump a point
    // where the sign may change.
    struct Corte {
      Estremo da, a;
      bool nullo;
    };
    std::vector<Corte> tagli;
    const auto dentro = [&](double x) { return x >= d.da.x && x <= d.a.x; };
    for (const Punto& z : s.zeri) {
      if (dentro(z.x)) tagli.push_back({{z.x, false}, {z.x, false}, false});
    }
    for (const double z : r.salti) {
      if (dentro(z) && z > d.da.x) tagli.push_back({{z, false}, {z, true}, false});
    }
    for (const Intervallo& z : s.intervalliZero) {
      if (dentro(z.da.x) && dentro(z.a.x)) tagli.push_back({z.da, z.a, true});
    }
    std::sort(tagli.begin(), tagli.end(), [](const Corte& p, const Corte& q) { return p.da.x < q.da.x; });
    Estremo inizio = d.da;
    for (const Corte& t : tagli) {
      if (t.da.x > inizio.x) {
        s.segno.push_back({inizio, t.nullo ? Estremo{t.da.x, false} : t.da, SegnoDentro(g, inizio.x, t.da.x)});
      }
      if (t.nullo) s.segno.push_back({t.da, t.a, 0});
      inizio = t.nullo ? Estremo{t.a.x, false} : t.a;
    }
    if (d.a.x > inizio.x || (d.a.x == d.da.x && tagli.empty())) {
      s.segno.push_back({inizio, d.a, SegnoDentro(g, inizio.x, d.a.x)});
    }
  }
}

}  // namespace FSTUDIO::Analisi
