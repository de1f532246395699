// What the parts of the study share: the evaluation that never throws, the
// samples, the bisection on the order of doubles, and the gaps.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "FCALCD.h"
#include "studio.h"

namespace Analisi {

// f(x), or nothing where f is undefined: where the flag is set, and where the
// evaluation raises a floating-point fault (an overflow the guards let
// through): the plot stops at such a sample, the study counts f as undefined
// there and goes on, so that it never throws for a fault.
std::optional<double> Valuta(const FCALCD::Funzione& funzione, double x);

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

// True when no double lies strictly between lo ≤ hi.
inline bool Adiacenti(double lo, double hi) {
  return static_cast<std::uint64_t>(Ordinale(hi)) - static_cast<std::uint64_t>(Ordinale(lo)) <= 1;
}

// The double halfway between lo < hi in the order of doubles.
inline double Mezzo(double lo, double hi) {
  const std::int64_t l = Ordinale(lo);
  const std::uint64_t distanza = static_cast<std::uint64_t>(Ordinale(hi)) - static_cast<std::uint64_t>(l);
  return DaOrdinale(l + static_cast<std::int64_t>(distanza / 2));
}

// `vero` satisfies p, `falso` does not (either may be the smaller); gives
// back two adjacent doubles, the first satisfying p, the second not.
template <class Predicato>
std::pair<double, double> Bisezione(double vero, double falso, Predicato&& p) {
  while (!Adiacenti(std::min(vero, falso), std::max(vero, falso))) {
    const double m = Mezzo(std::min(vero, falso), std::max(vero, falso));
    if (p(m)) {
      vero = m;
    } else {
      falso = m;
    }
  }
  return {vero, falso};
}

// The next double up; +0 rather than -0, so that no list shows "-0".
inline double Successivo(double x) { return std::nextafter(x, std::numeric_limits<double>::infinity()) + 0.0; }
inline double Precedente(double x) { return std::nextafter(x, -std::numeric_limits<double>::infinity()); }

inline int Segno(double y) { return (y > 0) - (y < 0); }

// The samples: CampioniPerColonna per column of the layout, both ends of the
// range included.
struct Campioni {
  std::vector<double> x;
  std::vector<std::optional<double>> y;
};

Campioni Campiona(const FCALCD::Funzione& funzione, double a, double b);

// A run of undefined doubles, from the first to the last, both found by
// bisection to adjacent doubles.
struct Lacuna {
  double primo = 0;
  double ultimo = 0;
};

// Every gap the samples show, and the hidden ones that a sign change or a
// steep peak between two defined samples leads to (the division guard's
// ±1e-6 around a pole between samples). Sorted, none overlapping.
std::vector<Lacuna> TrovaLacune(const FCALCD::Funzione& funzione, const Campioni& campioni, bool& troncato);

// The range's data that the searches need.
struct Ambito {
  const FCALCD::Funzione& funzione;
  double a, b;
  long double larghezza;  // b − a, in extended precision: it may exceed the double range
  long double passo;      // between two samples
  long double colonna;    // the width of one layout column
  long double scala;      // SogliaScala·(b − a)
};

// Whether |f| grows toward the middle of the gap, or toward one of its
// edges, at least like d^(-1/2) over the last columns before it: the
// asymptote's x, if so.
std::optional<double> Asintoto(const Ambito& ambito, const Lacuna& lacuna);

// A narrow gap judged as one point: f takes there the mean of the values at
// its edges (the limit the sides give, for a removable hole).
struct Ponte {
  Lacuna lacuna;
  double centro = 0;
  double y = 0;
};

// f with the narrow gaps bridged: their points take the bridge's value.
struct Funzione {
  const Ambito& ambito;
  const std::vector<Ponte>& ponti;
  std::optional<double> operator()(double x) const;
  // The bridge x falls in, if any.
  const Ponte* PonteIn(double x) const;
};

// A point of a stretch of the domain without gaps (but for bridged ones): a
// sample, a domain edge, or a bridge's centre.
struct Nodo {
  double x = 0;
  double y = 0;
  bool ponte = false;
};

// What the searches of one stretch add to, each list with its cap.
struct Risultati {
  Studio& studio;
  std::vector<double> salti;  // where f jumps across 0 between adjacent doubles
  bool Pieno(std::size_t quanti) {
    if (quanti < LimitePunti) return false;
    studio.troncato = true;
    return true;
  }
  void Approssimato(double x) { studio.approssimati.push_back(x); }
};

void CercaZeri(const Funzione& g, const std::vector<Nodo>& nodi, Risultati& r);
void CercaEstremi(const Funzione& g, const std::vector<Nodo>& nodi, Risultati& r);
void CercaFlessi(const Funzione& g, const std::vector<Nodo>& nodi, Risultati& r);
void DeterminaSegno(const Ambito& ambito, const Campioni& campioni, Risultati& r);

// Whether f is continuous at a point where it is found to change: the
// difference across a small interval ε is at most a quarter of the one
// across a larger E = 1024·ε around the same point, as it is for any f that
// is Hölder-continuous of order above 0.2; a jump keeps its size at every
// scale. Each side is compared with the point itself, which serves a
// crossing, an extremum and an inflection alike.
bool Continua(const Funzione& g, double x, long double grande);

}  // namespace Analisi
