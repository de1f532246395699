// The study's searches, each written once: the bisection on the order of
// doubles and the golden section, each with its stop rule, its cap on
// iterations and the accuracy it reaches; and the shortest decimal within an
// accuracy, which every point's x is written as.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

namespace FSTUDIO::Ricerca {

// Doubles numbered in their order, -0 and +0 alike: a bisection on these
// numbers reaches adjacent doubles in at most 64 steps, even across 0 or
// between 1e-300 and 1, where halving the value would take a thousand.
inline std::int64_t Ordinale(double x) {
  const auto bit = std::bit_cast<std::int64_t>(x);
  return bit < 0 ? -(bit & std::numeric_limits<std::int64_t>::max()) : bit;
}

inline double DaOrdinale(std::int64_t n) {
  return n < 0 ? -std::bit_cast<double>(-n) : std::bit_cast<double>(n);
}

// How many doubles lie from lo up to hi (lo <= hi).
inline std::uint64_t Distanza(double lo, double hi) {
  return static_cast<std::uint64_t>(Ordinale(hi)) - static_cast<std::uint64_t>(Ordinale(lo));
}

// True when no double lies strictly between lo <= hi.
inline bool Adiacenti(double lo, double hi) { return Distanza(lo, hi) <= 1; }

// The double halfway between lo < hi in the order of doubles.
inline double Mezzo(double lo, double hi) {
  return DaOrdinale(Ordinale(lo) + static_cast<std::int64_t>(Distanza(lo, hi) / 2));
}

// The next double up; +0 rather than -0, so that no list shows "-0".
inline double Successivo(double x) { return std::nextafter(x, std::numeric_limits<double>::infinity()) + 0.0; }
inline double Precedente(double x) { return std::nextafter(x, -std::numeric_limits<double>::infinity()) + 0.0; }

inline int Segno(long double y) { return (y > 0) - (y < 0); }

// The distance from |x| to the next double up: one unit of its last place.
inline long double Ulp(double x) {
  const double m = std::fabs(x);
  return static_cast<long double>(Successivo(m)) - m;
}

// Bisection on the order of doubles, for the edge of a property: `vero`
// satisfies it, `falso` does not (either may be the smaller). The test of a
// point answers Vero or Falso, or Fine where the search ends at that point
// (an exact zero, a point where f has no value). The stop rule is the
// bracket's width: `arresto`, or adjacent doubles when 0, which 64 halvings
// of the order always reach, so that the edge is then exact to the last
// place. The result is the bracket, `fine` the point a test ended at, and
// the steps taken.
inline constexpr int PassiBisezione = 64;

enum class Esito { Vero, Falso, Fine };

struct Bracket {
  double vero = 0, falso = 0;
  std::optional<double> fine;
  int passi = 0;
};

template <class Test>
Bracket Biseziona(double vero, double falso, Test&& test, long double arresto = 0) {
  Bracket b{vero, falso, std::nullopt, 0};
  for (; b.passi < PassiBisezione + 2; ++b.passi) {
    const double lo = std::min(b.vero, b.falso), hi = std::max(b.vero, b.falso);
    if (Adiacenti(lo, hi) || static_cast<long double>(hi) - lo <= arresto) break;
    const double m = Mezzo(lo, hi);
    switch (test(m)) {
      case Esito::Vero: b.vero = m; break;
      case Esito::Falso: b.falso = m; break;
      case Esito::Fine: b.fine = m; return b;
    }
  }
  return b;
}

// The same for a property that holds or not: two adjacent doubles, the
// first satisfying p, the second not.
template <class Predicato>
std::pair<double, double> Bisezione(double vero, double falso, Predicato&& p) {
  const Bracket b = Biseziona(vero, falso, [&](double x) { return p(x) ? Esito::Vero : Esito::Falso; });
  return {b.vero, b.falso};
}

// Golden section for the largest value of v on [lo, hi]: v gives a value, or
// nothing where it has none (never the largest). It stops when the bracket
// is narrower than `arresto` or its points are adjacent doubles, and after
// PassiSezione steps at most, one evaluation each: from a range down to
// 1e-10 of it takes about 48, from a sample step down to the last place
// about 80. Where v is flat
// within rounding, as at any smooth extremum, the bracket still closes but
// the best point found is only within about √ε of the scale of the true one;
// the callers take that into account.
inline constexpr int PassiSezione = 200;
inline constexpr long double RapportoAureo = 0.6180339887498948482L;

struct Migliore {
  double x = 0;
  long double v = -std::numeric_limits<long double>::infinity();
};

template <class Valore>
Migliore SezioneAurea(Valore&& v, double lo, double hi, long double arresto, Migliore migliore = {}) {
  const auto valuta = [&](double x) {
    const long double y = v(x).value_or(-std::numeric_limits<long double>::infinity());
    if (y > migliore.v) migliore = {x, y};
    return y;
  };
  long double l = lo, h = hi;
  // Each step keeps one of its two inner points and evaluates one new one.
  double c = static_cast<double>(h - RapportoAureo * (h - l));
  double d = static_cast<double>(l + RapportoAureo * (h - l));
  long double vc = valuta(c), vd = valuta(d);
  for (int passo = 0; passo < PassiSezione && h - l > arresto && c < d; ++passo) {
    if (vc > vd) {
      h = d;
      d = c;
      vd = vc;
      c = static_cast<double>(h - RapportoAureo * (h - l));
      if (!(c < d)) break;  // adjacent doubles
      vc = valuta(c);
    } else {
      l = c;
      c = d;
      vc = vd;
      d = static_cast<double>(l + RapportoAureo * (h - l));
      if (!(c < d)) break;
      vd = valuta(d);
    }
  }
  return migliore;
}

// The shortest decimal (fewest significant digits) within `raggio` of x for
// which `accetta` holds, as a double; x itself when none is shorter. The
// point of X^(3) found at 1e-12 within its accuracy of 0 is written 0.
template <class Accetta>
double PiuBreve(double x, long double raggio, Accetta&& accetta) {
  if (!std::isfinite(x) || !(raggio > 0)) return x;
  if (std::fabs(static_cast<long double>(x)) <= raggio && accetta(0.0)) return 0.0;
  for (int cifre = 1; cifre <= 17; ++cifre) {
    char testo[40];
    std::snprintf(testo, sizeof testo, "%.*e", cifre - 1, x);
    const double d = std::strtod(testo, nullptr);
    if (std::fabs(static_cast<long double>(d) - x) <= raggio && accetta(d)) return d + 0.0;
  }
  return x;
}

inline double PiuBreve(double x, long double raggio) {
  return PiuBreve(x, raggio, [](double) { return true; });
}

}  // namespace FSTUDIO::Ricerca
