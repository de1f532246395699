// The study of a function over a range [a, b]: where it is defined, where it
// is zero, positive or negative, where it has its local maxima and minima,
// where it bends and where it shoots off to infinity. It studies the function
// this program draws, guards included: defined where the evaluation's flag
// stays 0 and no fault is raised. Pure C++, no user-interface code.
#pragma once

#include <optional>
#include <vector>

#include "FCALCD.h"

// The plot's layout has this many columns; the study samples each of them
// CampioniPerColonna times. Four samples per column see two zeros or two
// extrema a quarter of a column apart, and keep the whole study within a
// few times the cost of the 601 evaluations of a drawing.
inline constexpr int ColonneDisposizione = 600;
inline constexpr int CampioniPerColonna = 4;

// Past this many points of one kind (zeros, maxima, intervals of the
// domain…) the study stops looking for more of that kind and says so in
// `troncato`: SIN(1/X) near 0 has more zeros than any list can hold.
inline constexpr std::size_t LimitePunti = 100;

// A closed interval of x, both ends included.
struct Intervallo {
  double da = 0;
  double a = 0;
};

struct Punto {
  double x = 0;
  double y = 0;
};

// A stretch of a domain interval on which f keeps one sign: +1, -1, or 0
// where f is 0 throughout (an interval of zeros). The ends are the zeros,
// jumps and domain edges that bound it.
struct Tratto {
  double da = 0;
  double a = 0;
  int segno = 0;
};

// Every list is in ascending x.
struct Studio {
  // The maximal intervals of [a, b] where f is defined, each end the last
  // (first) defined double before (after) a gap, found by bisection to
  // adjacent doubles. Every gap is listed as it is, however narrow.
  std::vector<Intervallo> dominio;
  // Sign changes to adjacent doubles (the one of the pair with the smaller
  // |f|, or where f is exactly 0), zeros where the curve touches 0 to about
  // 1e-8 of the range, and exact zeros at a domain edge.
  std::vector<double> zeri;
  // Intervals where f is 0 throughout (TRONCA(X) on [0, 1)), reported once.
  std::vector<Intervallo> intervalliZero;
  // Strict local extrema inside a domain interval, x to about 1e-8 of the
  // range (golden section), y the function's value there.
  std::vector<Punto> massimi, minimi;
  // Where the curvature changes sign, x to 1e-7 of the range (bisection on
  // the sign of a second difference).
  std::vector<Punto> flessi;
  // Vertical asymptotes, at the middle of the gap that |f| grows toward.
  std::vector<double> asintoti;
  // f(0), when 0 lies in [a, b] and f is defined there.
  std::optional<double> intersezioneY;
  std::vector<Tratto> segno;
  // The x of the points found at the view's scale: a gap or a run of equal
  // values narrower than SogliaScala·(b − a), taken as one point at its
  // centre (the zero and inflection of X^(3) at 0, the maximum of COS(X)).
  std::vector<double> approssimati;
  // Some kind of point had more than LimitePunti points, or the search for
  // hidden gaps was cut short: the lists hold the first ones.
  bool troncato = false;
};

// Gaps and runs of equal values narrower than this fraction of the range are
// judged as one point: the guards leave such specks (SIN(X)/X is undefined
// for |x| ≤ 1e-6) that no student can see at the view's scale.
inline constexpr double SogliaScala = 1e-6;

// Studies f over [a, b], a < b, both finite. Never throws for a fault of the
// evaluation (a sample that raises one counts as undefined there); only for
// lack of memory.
Studio StudiaFunzione(const FCALCD::Funzione& funzione, double a, double b);
