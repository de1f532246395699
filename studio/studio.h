// The study of a function over a range [a, b]: where it is defined, where it
// is zero, positive or negative, where it has its local maxima and minima,
// where it bends and where it shoots off to infinity. It answers for the
// mathematics of the text: a gap that only the evaluation's guards leave,
// too narrow to see at the view's scale (X^(3) beside 0), is a point of the
// curve, while a hole of the mathematics (SIN(X)/X at 0) stays a hole. Pure
// C++, no user-interface code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/FCALCD.h"

namespace FSTUDIO {

// Each column of the drawing is sampled this many times. Four samples per
// column see two zeros or two extrema a quarter of a column apart, and keep
// the whole study within a few times the cost of one drawing.
inline constexpr int CampioniPerColonna = 4;

// Past this many points of one kind (zeros, maxima, intervals of the
// domain…) the study stops looking for more of that kind and says so in
// `troncato`: SIN(1/X) near 0 has more zeros than any list can hold.
inline constexpr std::size_t LimitePunti = 100;

// What the study promises, kind by kind; the tests check every point of
// known functions against these, and the texts print no digit beyond them.
namespace Precisione {
// A gap or a run of equal values narrower than this part of the range is one
// point at the view's scale: the guards leave specks (X^(3) is refused for
// 0 < |x| < 5.8e-8) that nobody sees.
inline constexpr double Scala = 1e-6;
// A simple zero is a pair of adjacent doubles across which f changes sign:
// within this part of its |x| (of the range, near 0) of the true zero.
inline constexpr double ZeroRelativa = 1e-12;
// An extremum or a touching zero: x within this part of the range, or within
// the half-width of the run of doubles where f equals its extreme value
// when that is wider (then the point is marked approximate).
inline constexpr double EstremoRange = 1e-8;
// The y of an extremum: f at the x given, within this part of the true
// extreme value.
inline constexpr double ValoreRelativa = 1e-12;
// An inflection: x within the larger of this part of the range...
inline constexpr double FlessoRange = 1e-8;
// ...and this part of max(1, |x|).
inline constexpr double FlessoRelativa = 1e-7;
}  // namespace Precisione

// One end of an interval: its x and whether x itself belongs to it.
struct Estremo {
  double x = 0;
  bool incluso = true;
};

// An interval of x, each end included or not.
struct Intervallo {
  Estremo da, a;
};

// Whether x lies in `i`, each end counted as it is included.
inline bool Contiene(const Intervallo& i, long double x) {
  return (x > i.da.x || (x == i.da.x && i.da.incluso)) && (x < i.a.x || (x == i.a.x && i.a.incluso));
}

// A point with the accuracy of its x: the study writes no digit finer.
struct Punto {
  double x = 0;
  double y = 0;
  double precisione = 0;
  // Found at the view's scale: x stands for a run of doubles wider than its
  // kind's accuracy (the maximum of COS(X), exactly 1 for |x| < 1.5e-8).
  bool approssimato = false;
  // The accuracy of y where it follows from x's: at an inflection, the
  // slope times x's accuracy (SIN(X) bends at -3π through 0, which no x
  // found to 1e-7 gives to more than 1e-7). 0 where y is f's to its digits.
  double precisioneY = 0;
};

// A stretch of the study's domain on which f keeps one sign: +1, -1, or 0
// where f is 0 throughout (an interval of zeros). The ends are the zeros,
// jumps, excluded points and domain edges that bound it.
struct Tratto {
  Estremo da, a;
  int segno = 0;
};

// The kinds of point the study can say it could not resolve at the view.
enum class Tipo { Zeri, Estremi, Flessi, Asintoti, Segno };

// "zeros", "extrema", "inflections", "asymptotes", "sign": the JSON's names.
std::string_view NomeJson(Tipo tipo);

// The symmetry of f on the symmetric part [-m, m] of the view.
enum class Parita { Pari, Dispari, Nessuna };

// Every list in ascending x, the intervals of one list disjoint.
struct Monotonia {
  // On [-m, m], m = min(-a, b): Pari when f(-x) = f(x) there (a function
  // both even and odd, 0, counts as even), Dispari when f(-x) = -f(x),
  // Nessuna otherwise; none when m <= 0 (the view holds no interval around
  // 0). A point where exactly one of f(x), f(-x) is defined breaks the
  // symmetry: SQRT(X) over -1..5 is Nessuna.
  std::optional<Parita> parita;
  // Where f strictly grows, strictly falls, or stays constant; a single point
  // is no interval.
  std::vector<Intervallo> crescente, decrescente, costante;
  // Where f bends up (convex) and down (concave). A straight piece, constant
  // or not, is in neither list.
  std::vector<Intervallo> convessa, concava;
  // A list reached LimitePunti intervals, or the search for jumps stopped at
  // its cap: the lists hold the first ones.
  bool troncato = false;
};

// The limit of f as x tends to a point from one side.
struct LimiteLaterale {
  enum class Lato { Sinistra, Destra };
  // Finito: `valore` is the limit. Nessuno: f oscillates, or the doubles do
  // not reach far enough to tell.
  enum class Tipo { Finito, PiuInfinito, MenoInfinito, Nessuno };
  double x = 0;
  Lato lato = Lato::Sinistra;
  Tipo tipo = Tipo::Nessuno;
  double valore = 0;
};

// Every list in ascending x; at one x the left limit before the right.
struct Discontinuita {
  // Each hole's x, and its limit as y.
  std::vector<Punto> buchi;
  // Each jump's x, and f there as y where f has a value (NaN where it has
  // none). At an end of the range a point where f differs from its limit
  // from inside the view is a jump too (TRONCA(X) over -3…3 at 3).
  std::vector<Punto> salti;
  // The one-sided limits at each asymptote, hole and jump, on each side
  // where f is defined within the view.
  std::vector<LimiteLaterale> limiti;
  // The evaluations allowed ran out: the lists hold the points of the left
  // part of the view, and jumps may be missing.
  bool troncato = false;
};

// The asymptote y = m·x + q toward one end; m = 0 for a horizontal one.
struct AsintotoInfinito {
  double m = 0;
  double q = 0;
};

// How f behaves toward one end.
struct VersoInfinito {
  enum class Limite : std::uint8_t {
    Numero,        // f tends to `valore`
    PiuInfinito,   // f grows without bound
    MenoInfinito,  // f falls without bound
    Nessuno,       // no limit, or none the samples can establish
    NonDefinita,   // f has no value toward this end (LN(X) toward −∞)
  };
  Limite limite = Limite::Nessuno;
  double valore = 0;  // the limit, for Limite::Numero; 0 otherwise
  // For Numero the horizontal asymptote y = valore; for PiuInfinito or
  // MenoInfinito an oblique one when f − m·x settles; otherwise none.
  std::optional<AsintotoInfinito> asintoto;
};

struct ComportamentoAgliEstremi {
  VersoInfinito menoInfinito;
  VersoInfinito piuInfinito;
};

// Every list is in ascending x, each point listed once.
struct Studio {
  double a = 0, b = 0;
  // The maximal intervals of [a, b] where the evaluation gives a value, as
  // it draws: each end the last (first) defined double before (after) a
  // gap, found by bisection to adjacent doubles; every gap as it is, however
  // narrow.
  std::vector<Intervallo> dominio;
  // The domain of the study: the guards' specks that f crosses continuously
  // are points of the curve; a hole, a jump or a pole inside such a speck is
  // one excluded point, where the mathematics puts it; wider gaps stay.
  std::vector<Intervallo> dominioStudio;
  // Sign changes to adjacent doubles (the one of the pair with the smaller
  // |f|, or where f is exactly 0), touching zeros, exact zeros at an edge.
  std::vector<Punto> zeri;
  // Intervals where f is 0 throughout (TRONCA(X) on [0, 1)).
  std::vector<Intervallo> intervalliZero;
  std::vector<Punto> massimi, minimi, flessi;
  // Vertical asymptotes: where |f| grows without bound toward a point.
  std::vector<Punto> asintoti;
  // f(0), when 0 lies in the study's domain.
  std::optional<double> intersezioneY;
  std::vector<Tratto> segno;
  // Where f jumps, between two adjacent doubles, across a change of sign
  // (TRONCA(X)-0.5 at 1): the sign table changes there with no zero.
  std::vector<double> salti;
  // Some kind had more than LimitePunti points, or the search for hidden
  // gaps was cut short: the lists hold the first ones.
  bool troncato = false;
  // The kinds the samples are too coarse to resolve at this view (poles or
  // crossings closer together than the sampling can tell apart): their
  // lists hold only points the study established, and may miss others.
  std::vector<Tipo> irrisolti;

  // The rest of a student's study (none of it for Parti::Punti): the
  // symmetry, growth and concavity (studio/monotonia.h); the holes, jumps
  // and one-sided limits (studio/limiti.h); the ends at −∞ and +∞
  // (studio/infinito.h).
  Monotonia monotonia;
  Discontinuita discontinuita;
  ComportamentoAgliEstremi infinito;
};

// How much a study finds: Tutto, the whole study of a function; Punti, only
// the domain, the points and the sign, for what needs no more (the poles
// that "Adatta Y" steps around).
enum class Parti { Tutto, Punti };

// Studies f over [a, b], a < b, both finite, sampled CampioniPerColonna times
// for each of `colonne` columns of the drawing. Never throws for a fault of
// the evaluation (a sample that raises one counts as undefined there); only
// for lack of memory.
Studio StudiaFunzione(const FCALCD::Funzione& funzione, double a, double b, int colonne,
                      Parti parti = Parti::Tutto);

}  // namespace FSTUDIO
