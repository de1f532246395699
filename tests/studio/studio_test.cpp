// The study against answers known from the mathematics of each function and
// from the evaluation's guards: each point within what its kind promises.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "studio/punti.h"
#include "studio/studio.h"
#include "tests/studio/aiuti.h"

using namespace FSTUDIO;

namespace {


// What each kind of point promises, from the study's own table, as a part of
// the range b − a.
constexpr double TolleranzaZeroTangente = Precisione::EstremoRange;  // a zero where the curve touches 0
constexpr double TolleranzaScala = Precisione::Scala;                // a point judged at the view's scale
constexpr double TolleranzaEstremo = Precisione::EstremoRange;
constexpr double TolleranzaAsintoto = Precisione::ZeroRelativa;
// An inflection: the larger of a part of the range and a part of max(1, |x|).
double TolleranzaFlesso(double x, double l) {
  return std::max(Precisione::FlessoRange * l, Precisione::FlessoRelativa * std::max(1.0, std::fabs(x)));
}
Studio Studia(const std::string& testo, double a, double b) {
  return StudiaFunzione(FCALCD::Funzione(testo), a, b, 600, Parti::Punti);
}
// A sign change located to adjacent doubles: a few units of the last place
// of the largest x of the range.
constexpr double UlpZero = 4;

// A root of g in [lo, hi], where g changes sign, by bisection in extended
// precision: the reference for points whose closed form is an equation.
double Radice(const std::function<long double(long double)>& g, long double lo, long double hi) {
  const bool negativoASinistra = g(lo) < 0;
  for (int i = 0; i < 200; ++i) {
    const long double m = (lo + hi) / 2;
    ((g(m) < 0) == negativoASinistra ? lo : hi) = m;
  }
  return static_cast<double>((lo + hi) / 2);
}

// The roots of g in [a, b], each bracketed by a sign change on a fine grid.
std::vector<double> Radici(const std::function<long double(long double)>& g, double a, double b) {
  std::vector<double> radici;
  constexpr int passi = 100000;
  for (int i = 0; i < passi; ++i) {
    const long double lo = a + (static_cast<long double>(b) - a) * i / passi;
    const long double hi = a + (static_cast<long double>(b) - a) * (i + 1) / passi;
    if ((g(lo) < 0) != (g(hi) < 0)) radici.push_back(Radice(g, lo, hi));
  }
  return radici;
}

struct Caso {
  const char* testo;
  double a, b;
  std::vector<double> zeri;
  double tolleranzaZeri;  // a part of b − a; 0 for sign changes to adjacent doubles
  std::vector<double> massimi, minimi, flessi, asintoti;
  std::vector<double> approssimati;  // at least these, judged at the view's scale
};

void ConfrontaX(const char* cosa, const std::vector<double>& trovati, const std::vector<double>& attesi,
                double tolleranza) {
  ASSERT_EQ(trovati.size(), attesi.size()) << cosa;
  for (std::size_t i = 0; i < attesi.size(); ++i) {
    EXPECT_NEAR(trovati[i], attesi[i], tolleranza) << cosa << " #" << i;
  }
}

void ConfrontaFlessi(const std::vector<double>& trovati, const std::vector<double>& attesi, double l) {
  ASSERT_EQ(trovati.size(), attesi.size()) << "inflections";
  for (std::size_t i = 0; i < attesi.size(); ++i) {
    EXPECT_NEAR(trovati[i], attesi[i], TolleranzaFlesso(attesi[i], l)) << "inflection #" << i;
  }
}

std::vector<double> Ascisse(const std::vector<Punto>& punti) {
  std::vector<double> x;
  for (const Punto& p : punti) x.push_back(p.x);
  return x;
}

// kπ + fase for every k that falls in [a, b].
std::vector<double> Periodici(double fase, double a, double b) {
  std::vector<double> x;
  for (int k = -100; k <= 100; ++k) {
    const double v = k * Pi + fase;
    if (v > a && v < b) x.push_back(v);
  }
  return x;
}

std::vector<Caso> Casi() {
  const double t5 = std::atan(5.0), t512 = std::atan(5.0 / 12.0);
  // SIN(X)*EXP(X/(5)): f' = e^(x/5)(cos x + sin x / 5) is 0 where tan x = −5;
  // f'' = e^(x/5)(2 cos x / 5 − 24 sin x / 25) where tan x = 5/12. The maxima
  // are the extrema where sin x > 0.
  std::vector<double> massimiSinExp, minimiSinExp;
  for (const double x : Periodici(-t5, -10, 10)) (std::sin(x) > 0 ? massimiSinExp : minimiSinExp).push_back(x);
  // SIN(X)/X: f' = (x cos x − sin x)/x² is 0 where tan x = x; f'' is 0 where
  // (2 − x²) sin x = 2x cos x.
  const auto derivata = [](long double x) { return x * std::cos(x) - std::sin(x); };
  const auto derivataSeconda = [](long double x) { return (2 - x * x) * std::sin(x) - 2 * x * std::cos(x); };
  std::vector<double> estremiSinc = Radici(derivata, -10, 10);
  estremiSinc.erase(std::remove_if(estremiSinc.begin(), estremiSinc.end(), [](double x) { return std::fabs(x) < 1; }),
                    estremiSinc.end());
  std::vector<double> massimiSinc, minimiSinc;
  for (const double x : estremiSinc) (std::sin(x) / x > 0 ? massimiSinc : minimiSinc).push_back(x);
  std::vector<double> flessiSinc = Radici(derivataSeconda, -10, 10);
  flessiSinc.erase(std::remove_if(flessiSinc.begin(), flessiSinc.end(), [](double x) { return std::fabs(x) < 1; }),
                   flessiSinc.end());

  return {
      // The guards confine powers to e^±50: X^(3) is undefined for
      // 0 < |x| < e^(-50/3), a speck at this scale, a point of the curve:
      // zero and inflection at 0, exactly.
      {"X^(3)", -1, 1, {0}, 0, {}, {}, {0}, {}, {}},
      // X*X is exactly 0 for |x| below 1e-162: one minimum, one zero, at 0.
      {"X*X", -2, 3, {0}, 0, {}, {0}, {}, {}, {}},
      {"X^(2)", -3, 3, {0}, 0, {}, {0}, {}, {}, {}},
      {"(X-1)^(4)", -3, 3, {1}, 0, {}, {1}, {}, {}, {}},
      // COS(X) is exactly 1 for |x| below 1.5e-8.
      {"COS(X)", -10, 10, Periodici(Pi / 2, -10, 10), 0, {-2 * Pi, 0, 2 * Pi}, {-3 * Pi, -Pi, Pi, 3 * Pi},
       Periodici(Pi / 2, -10, 10), {}, {}},
      // Undefined for |x| ≤ 1e-6 (the divisor guard), and at 0 by the
      // mathematics: a hole, no maximum and no asymptote.
      {"SIN(X)/X", -10, 10, {-3 * Pi, -2 * Pi, -Pi, Pi, 2 * Pi, 3 * Pi}, 0, massimiSinc, minimiSinc, flessiSinc, {},
       {}},
      {"TRONCA(X)", -2, 3, {}, 0, {}, {}, {}, {}, {}},
      // A sign change across a jump is no zero, nor a step an inflection.
      {"TRONCA(X)-0.5", 0, 2, {}, 0, {}, {}, {}, {}, {}},
      {"X*X+0.0000001", -1, 1, {}, 0, {}, {0}, {}, {}, {}},
      {"(X-1)*(X-1)", -2, 2, {1}, TolleranzaZeroTangente, {}, {1}, {}, {}, {}},
      // Exactly 0 at the domain's edge.
      {"SQRT(X)", -1, 4, {0}, 0, {}, {}, {}, {}, {}},
      {"1/X", -10, 10, {}, 0, {}, {}, {}, {0}, {}},
      {"1/(X-1)/(X-1)", -2, 3, {}, 0, {}, {}, {}, {1}, {}},
      // TAN's guard |cos x| ≤ 0.04 leaves gaps around (2k+1)π/2, where |TAN|
      // stops near 25 but grows like 1/d up to them.
      {"TAN(X)", -5, 5, {-Pi, 0, Pi}, 0, {}, {}, {-Pi, 0, Pi}, Periodici(Pi / 2, -5, 5), {}},
      // |LN| grows like |ln d| toward 0, without bound: the asymptote x = 0.
      {"LN(X)", -1, 3, {1}, 0, {}, {}, {}, {0}, {}},
      {"LN(ABS(X))", -5, 5, {-1, 1}, 0, {}, {}, {}, {0}, {}},
      // Wide views: a pole in a speck far below a column, no zero there.
      {"X+1/X", -250, 250, {}, 0, {-1}, {1}, {}, {0}, {}},
      {"(X*X-1)/(X-2)", -500, 500, {-1, 1}, 0, {2 - std::sqrt(3.0)}, {2 + std::sqrt(3.0)}, {}, {2}, {}},
      // Zooms: a smooth extremum is one at every scale.
      {"COS(X)", -0.01, 0.01, {}, 0, {0}, {}, {}, {}, {0}},
      {"X*X-2*X", 0.9999, 1.0001, {}, 0, {}, {1}, {}, {}, {1}},
      // Two crossings between two samples, on each side of the minimum.
      {"X*X-0.00000001", -1, 1.3, {-1e-4, 1e-4}, 0, {}, {0}, {}, {}, {}},
      // Poles at a range's end, or cut by it.
      {"1/(X-2)", 0, 2, {}, 0, {}, {}, {}, {2}, {}},
      {"1/X", 0, 1, {}, 0, {}, {}, {}, {0}, {}},
      {"TAN(X)", -1, 1.6, {0}, 0, {}, {}, {0}, {Pi / 2}, {}},
      {"EXP(1/X)", -5, 5, {}, 0, {}, {}, {-0.5}, {0}, {}},
      {"1/SQRT(X)", -1, 4, {}, 0, {}, {}, {}, {0}, {}},
      // Cusps, holes and jumps bend no inflection.
      {"(X)^(2/3)", -2, 2, {0}, 0, {}, {0}, {}, {}, {}},
      {"SQRT(ABS(X))", -2, 2, {0}, 0, {}, {0}, {}, {}, {}},
      {"(X*X-1)/(X-1)", -3, 3, {-1}, 0, {}, {}, {}, {}, {}},
      {"ARCCOS(X)", -1, 1, {1}, 0, {}, {}, {0}, {}, {}},
      {"X/ABS(X)", -2, 2, {}, 0, {}, {}, {}, {}, {}},
      {"X/(X*X+1)", -5, 5, {0}, 0, {1}, {-1}, {-std::sqrt(3.0), 0, std::sqrt(3.0)}, {}, {}},
      {"X/(X*X+0.000001)", -1, 1, {0}, 0, {1e-3}, {-1e-3}, {-std::sqrt(3e-6), 0, std::sqrt(3e-6)}, {}, {}},
      // Negative powers: undefined within e^-50 of their pole.
      {"X^(-1)", -1, 2, {}, 0, {}, {}, {}, {0}, {}},
      {"(X-1)^(-2)", -1, 2, {}, 0, {}, {}, {}, {1}, {}},
      {"SIN(X)*EXP(X/(5))", -10, 10, Periodici(0, -10, 10), 0, massimiSinExp, minimiSinExp, Periodici(t512, -10, 10),
       {}, {}},
  };
}

class TabellaFunzioni : public testing::TestWithParam<Caso> {};

TEST_P(TabellaFunzioni, FindsThePointsKnownFromTheMathematics) {
  const Caso& c = GetParam();
  const Studio s = Studia(c.testo, c.a, c.b);
  const double l = c.b - c.a;
  const double tolleranzaZeri = c.tolleranzaZeri > 0
                                    ? c.tolleranzaZeri * l
                                    : std::max(UlpZero * std::numeric_limits<double>::epsilon() * std::max(std::fabs(c.a), std::fabs(c.b)),
                                               Precisione::ZeroRelativa * l);
  ConfrontaX("zeros", Ascisse(s.zeri), c.zeri, tolleranzaZeri);
  ConfrontaX("maxima", Ascisse(s.massimi), c.massimi, TolleranzaEstremo * l);
  ConfrontaX("minima", Ascisse(s.minimi), c.minimi, TolleranzaEstremo * l);
  ConfrontaFlessi(Ascisse(s.flessi), c.flessi, l);
  ConfrontaX("asymptotes", Ascisse(s.asintoti), c.asintoti, TolleranzaAsintoto * l);
  for (const double x : c.approssimati) {
    const std::vector<PuntoNotevole> punti = PuntiNotevoli(s);
    EXPECT_TRUE(std::any_of(punti.begin(), punti.end(),
                            [&](const PuntoNotevole& p) { return p.approssimato && std::fabs(p.x - x) <= TolleranzaScala * l; }))
        << "approximate " << x;
  }
  // Every point listed is exact but those found at the view's scale.
  for (const PuntoNotevole& p : PuntiNotevoli(s)) {
    if (std::find(c.approssimati.begin(), c.approssimati.end(), p.x) == c.approssimati.end()) {
      EXPECT_FALSE(p.approssimato) << NomeTipo(p.tipo) << " " << p.x;
    }
  }
  EXPECT_FALSE(s.troncato);
  EXPECT_TRUE(s.irrisolti.empty());
}

INSTANTIATE_TEST_SUITE_P(Studio, TabellaFunzioni, testing::ValuesIn(Casi()));

// The value at each point is the function's there; at a bridged hole, the
// limit the sides give.
TEST(Studio, GivesTheValuesAtItsPoints) {
  const struct {
    const char* testo;
    double a, b;
    std::vector<Punto> Studio::*lista;
    double x, y, tolleranza;
  } casi[] = {
      {"COS(X)", -10, 10, &Studio::massimi, 0, 1, 0},
      {"COS(X)", -0.01, 0.01, &Studio::massimi, 0, 1, 0},
      // Where f is exactly 0 at the x given, y is 0.
      {"X^(2)", -3, 3, &Studio::minimi, 0, 0, 0},
      {"(X-1)^(4)", -3, 3, &Studio::minimi, 1, 0, 0},
      {"X*X-0.00000001", -1, 1.3, &Studio::minimi, 0, -1e-8, 1e-20},
      {"X*X+0.0000001", -1, 1, &Studio::minimi, 0, 1e-7, 1e-22},
      {"SIN(X)*EXP(X/(5))", -10, 10, &Studio::massimi, Pi - std::atan(5.0),
       std::sin(Pi - std::atan(5.0)) * std::exp((Pi - std::atan(5.0)) / 5), 1e-14},
      {"X^(3)", -1, 1, &Studio::flessi, 0, 0, 1e-20},
  };
  for (const auto& c : casi) {
    const Studio s = Studia(c.testo, c.a, c.b);
    const std::vector<Punto>& punti = s.*(c.lista);
    const auto p = std::find_if(punti.begin(), punti.end(), [&](const Punto& q) { return std::fabs(q.x - c.x) < 1e-6; });
    ASSERT_NE(p, punti.end()) << c.testo;
    EXPECT_NEAR(p->y, c.y, c.tolleranza) << c.testo;
  }
}

// The domain's edges are the guards' own, to adjacent doubles, and every
// gap stays in it, however narrow.
TEST(Studio, LocatesTheDomainEdgesToAdjacentDoubles) {
  const double sopra = std::nextafter(1e-6, 1.0);  // a divisor of 1e-6 is refused
  const double cubo = std::exp(-50.0 / 3);         // where X^(3) leaves e^-50
  const struct {
    const char* testo;
    double a, b;
    std::vector<Intervallo> dominio;
    double tolleranza;
  } casi[] = {
      {"1/X", -10, 10, {{{-10}, {-sopra}}, {{sopra}, {10}}}, 0},
      {"SIN(X)/X", -10, 10, {{{-10}, {-sopra}}, {{sopra}, {10}}}, 0},
      {"SQRT(X)", -1, 4, {{{0}, {4}}}, 0},
      {"X^(3)", -1, 1, {{{-1}, {-cubo}}, {{0}, {0}}, {{cubo}, {1}}}, 1e-15},
      // FACT overflows from 171 on, a fault: undefined there to the study.
      {"FACT(X)", -5, 200, {{{-5}, {std::nextafter(171.0, 0.0)}}}, 0},
      {"X*X", -1e200, 1e200, {{{-std::sqrt(std::numeric_limits<double>::max())}, {std::sqrt(std::numeric_limits<double>::max())}}}, 1e140},
      {"LN(X)", -1, 3, {{{1e-11}, {3}}}, 1e-25},
  };
  for (const auto& c : casi) {
    const Studio s = Studia(c.testo, c.a, c.b);
    ASSERT_EQ(s.dominio.size(), c.dominio.size()) << c.testo;
    for (std::size_t i = 0; i < c.dominio.size(); ++i) {
      EXPECT_NEAR(s.dominio[i].da.x, c.dominio[i].da.x, c.tolleranza) << c.testo << " #" << i;
      EXPECT_NEAR(s.dominio[i].a.x, c.dominio[i].a.x, c.tolleranza) << c.testo << " #" << i;
    }
  }
}

TEST(Studio, ReportsAnIntervalOfZerosOnce) {
  const Studio s = Studia("TRONCA(X)", -2, 3);
  ASSERT_EQ(s.intervalliZero.size(), 1u);
  EXPECT_EQ(s.intervalliZero[0].da.x, 0.0);
  EXPECT_EQ(s.intervalliZero[0].a.x, std::nextafter(1.0, 0.0));
  EXPECT_TRUE(s.zeri.empty());
}

TEST(Studio, GivesTheSignOnEachStretch) {
  const struct {
    const char* testo;
    double a, b;
    std::vector<Tratto> segno;
  } casi[] = {
      {"TRONCA(X)-0.5", 0, 2, {{{0}, {1}, -1}, {{1}, {2}, +1}}},
      {"TRONCA(X)", -2, 3, {{{-2}, {0}, -1}, {{0}, {std::nextafter(1.0, 0.0)}, 0}, {{std::nextafter(1.0, 0.0)}, {3}, +1}}},
      {"(X-1)*(X-1)", -2, 2, {{{-2}, {1}, +1}, {{1}, {2}, +1}}},
      // The pole at 0 is one point out of the study's domain.
      {"X^(-1)", -1, 2, {{{-1}, {0}, -1}, {{0}, {2}, +1}}},
      // Two crossings between two samples: the sign agrees with the minimum.
      {"X*X-0.00000001", -1, 1.3, {{{-1}, {-1e-4}, +1}, {{-1e-4}, {1e-4}, -1}, {{1e-4}, {1.3}, +1}}},
  };
  for (const auto& c : casi) {
    const Studio s = Studia(c.testo, c.a, c.b);
    ASSERT_EQ(s.segno.size(), c.segno.size()) << c.testo;
    for (std::size_t i = 0; i < c.segno.size(); ++i) {
      EXPECT_NEAR(s.segno[i].da.x, c.segno[i].da.x, 1e-6) << c.testo << " #" << i;
      EXPECT_NEAR(s.segno[i].a.x, c.segno[i].a.x, 1e-6) << c.testo << " #" << i;
      EXPECT_EQ(s.segno[i].segno, c.segno[i].segno) << c.testo << " #" << i;
    }
  }
}

TEST(Studio, GivesTheYInterceptWhereTheFunctionIsDefinedAtZero) {
  EXPECT_EQ(Studia("COS(X)", -1, 1).intersezioneY, 1.0);
  EXPECT_FALSE(Studia("1/X", -1, 1).intersezioneY.has_value());
  EXPECT_FALSE(Studia("SIN(X)/X", -1, 1).intersezioneY.has_value());
  EXPECT_FALSE(Studia("X+1", 1, 2).intersezioneY.has_value());
}

// More zeros than a list holds: the first ones, in order, and the flag.
TEST(Studio, StopsAtTheCapAndSaysSo) {
  const Studio s = Studia("SIN(100*X)", -10, 10);
  EXPECT_TRUE(s.troncato);
  ASSERT_EQ(s.zeri.size(), LimitePunti);
  EXPECT_NEAR(s.zeri.front().x, -318 * Pi / 100, 1e-13);
  EXPECT_NEAR(s.zeri.back().x, (-318 + static_cast<int>(LimitePunti) - 1) * Pi / 100, 1e-13);
}

// Samples far coarser than the curve: the study says so for the kinds it
// cannot resolve, and lists no sign it does not know.
TEST(Studio, SaysWhatTheViewIsTooCoarseFor) {
  const Studio s = Studia("SIN(X)", -1e6, 1e6);
  EXPECT_NE(std::find(s.irrisolti.begin(), s.irrisolti.end(), Tipo::Zeri), s.irrisolti.end());
  EXPECT_NE(std::find(s.irrisolti.begin(), s.irrisolti.end(), Tipo::Segno), s.irrisolti.end());
  EXPECT_TRUE(s.segno.empty());
  // Each zero listed is still a zero: a multiple of π to its accuracy.
  for (const Punto& z : s.zeri) EXPECT_NEAR(std::remainder(z.x, Pi), 0.0, 1e-9) << z.x;
}

// Texts that oscillate without end, overflow, or are as long as the edit box
// allows: the study ends, with every list capped, ascending and in range.
TEST(Studio, EndsOnHostileTexts) {
  const std::string somma = [] {
    std::string t = "X";
    while (t.size() + 2 <= 32767) t += "+X";
    return t;
  }();
  const std::string annidata = std::string(1000, '(') + "X" + std::string(1000, ')') + std::string(30765 / 2, ' ');
  const struct {
    std::string testo;
    double a, b;
  } casi[] = {
      {"SIN(1/X)", -1, 1},         {"TAN(1/X)", -1, 1},       {"FACT(X)", -5, 200},
      {"1E300*X", -1, 1},          {"10^(300)*X", -1e10, 1e10}, {"X*X*X*X*X*X*X*X", -1e300, 1e300},
      {"SIN(1/X)/X", -1e-3, 1e-3}, {somma, -1, 1},          {annidata, -1, 1},
      {"", -1, 1},                 {"2X", -1, 1},
  };
  for (const auto& c : casi) {
    const Studio s = Studia(c.testo, c.a, c.b);
    const auto inOrdine = [&](const std::vector<double>& v) {
      EXPECT_LE(v.size(), LimitePunti) << c.testo.substr(0, 20);
      EXPECT_TRUE(std::is_sorted(v.begin(), v.end())) << c.testo.substr(0, 20);
      for (const double x : v) {
        EXPECT_GE(x, c.a);
        EXPECT_LE(x, c.b);
      }
    };
    inOrdine(Ascisse(s.zeri));
    inOrdine(Ascisse(s.asintoti));
    inOrdine(Ascisse(s.massimi));
    inOrdine(Ascisse(s.minimi));
    inOrdine(Ascisse(s.flessi));
    EXPECT_LE(s.dominio.size(), LimitePunti);
    for (std::size_t i = 0; i < s.dominio.size(); ++i) {
      EXPECT_LE(s.dominio[i].da.x, s.dominio[i].a.x);
      if (i > 0) {
        EXPECT_LT(s.dominio[i - 1].a.x, s.dominio[i].da.x);
      }
    }
  }
}

}  // namespace
