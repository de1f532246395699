// Holes, jumps and one-sided limits against the mathematics of each
// function: the points to the study's accuracy, the limits to what they
// promise.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "studio/limiti.h"
#include "studio/studio.h"
#include "tests/studio/aiuti.h"

using namespace FSTUDIO;

namespace {

using LatoLimite = LimiteLaterale::Lato;
using TipoLimite = LimiteLaterale::Tipo;
constexpr LatoLimite Sx = LatoLimite::Sinistra;
constexpr LatoLimite Dx = LatoLimite::Destra;
constexpr TipoLimite Finito = TipoLimite::Finito;
constexpr TipoLimite Piu = TipoLimite::PiuInfinito;
constexpr TipoLimite Meno = TipoLimite::MenoInfinito;
constexpr TipoLimite Nessuno = TipoLimite::Nessuno;

Discontinuita DiscontinuitaDi(const std::string& testo, double a, double b) {
  const FCALCD::Funzione f(testo);
  return StudiaDiscontinuita(f, StudiaFunzione(f, a, b, 600, Parti::Punti));
}

// A point's x as the study finds its points: to a part of the range.
double TolleranzaPuntoLimiti(double a, double b) { return Precisione::ZeroRelativa * (b - a); }

// A finite limit as promised.
double TolleranzaValoreLimiti(double valore) {
  return std::max(Precisione::LimiteRelativa * std::fabs(valore), Precisione::LimiteAssoluta);
}

struct LimiteAtteso {
  double x;
  LatoLimite lato;
  TipoLimite tipo;
  double valore = 0;
};

struct CasoLimiti {
  const char* testo;
  double a, b;
  std::vector<Punto> buchi;  // x and the limit
  std::vector<Punto> salti;  // x and f(x), NaN where f has no value
  std::vector<LimiteAtteso> limiti;
  // What happens at the ends of the range is not checked (TRONCA(X) at 3,
  // where the view cuts the step from 3 to 4).
  bool estremiLiberi = false;
};

bool AllEstremo(double x, double a, double b) {
  const double t = TolleranzaPuntoLimiti(a, b);
  return std::fabs(x - a) <= t || std::fabs(x - b) <= t;
}

void ConfrontaPuntiLimiti(const CasoLimiti& c, std::vector<Punto> trovati, const std::vector<Punto>& attesi,
                          const char* tipo) {
  for (std::size_t i = 1; i < trovati.size(); ++i) {
    EXPECT_LT(trovati[i - 1].x, trovati[i].x) << c.testo << " " << tipo << " #" << i;
  }
  if (c.estremiLiberi) std::erase_if(trovati, [&](const Punto& p) { return AllEstremo(p.x, c.a, c.b); });
  ASSERT_EQ(trovati.size(), attesi.size()) << c.testo << " " << tipo;
  for (std::size_t i = 0; i < attesi.size(); ++i) {
    EXPECT_NEAR(trovati[i].x, attesi[i].x, TolleranzaPuntoLimiti(c.a, c.b)) << c.testo << " " << tipo << " #" << i;
    if (std::isnan(attesi[i].y)) {
      EXPECT_TRUE(std::isnan(trovati[i].y)) << c.testo << " " << tipo << " #" << i << ": f has no value there";
    } else {
      EXPECT_NEAR(trovati[i].y, attesi[i].y, TolleranzaValoreLimiti(attesi[i].y)) << c.testo << " " << tipo << " #" << i;
    }
  }
}

TEST(Discontinuita, FindsHolesJumpsAndTheLimitsOnEachSide) {
  const double s = Pi / 2;
  const CasoLimiti casi[] = {
      // Beside a pole the guards keep the drawing finite; the limits are
      // infinite all the same.
      {"TAN(X)", -5, 5, {}, {},
       {{-3 * s, Sx, Piu}, {-3 * s, Dx, Meno}, {-s, Sx, Piu}, {-s, Dx, Meno},
        {s, Sx, Piu}, {s, Dx, Meno}, {3 * s, Sx, Piu}, {3 * s, Dx, Meno}}},
      {"1/X", -5, 5, {}, {}, {{0, Sx, Meno}, {0, Dx, Piu}}},
      {"1/(X*X)", -5, 5, {}, {}, {{0, Sx, Piu}, {0, Dx, Piu}}},
      // Left of 0 there is no function: one side only.
      {"LN(X)", -1, 5, {}, {}, {{0, Dx, Meno}}},
      // 3/(x − 2) beside 2.
      {"(X*X-1)/(X-2)", -10, 10, {}, {}, {{2, Sx, Meno}, {2, Dx, Piu}}},
      {"SIN(X)/X", -10, 10, {{0, 1}}, {}, {{0, Sx, Finito, 1}, {0, Dx, Finito, 1}}},
      {"(X*X-1)/(X-1)", -5, 5, {{1, 2}}, {}, {{1, Sx, Finito, 2}, {1, Dx, Finito, 2}}},
      // 1 − cos x ~ x²/2: a hole inside the divisor's guard, wider than the
      // view's scale, and a cancellation the limit has to see through.
      {"(1-COS(X))/(X*X)", -1, 1, {{0, 0.5}}, {}, {{0, Sx, Finito, 0.5}, {0, Dx, Finito, 0.5}}},
      // 0/0 at 0: no value there, no dot of the jump filled.
      {"X/ABS(X)", -2, 2, {}, {{0, std::numeric_limits<double>::quiet_NaN()}},
       {{0, Sx, Finito, -1}, {0, Dx, Finito, 1}}},
      // The floor: defined everywhere, a step of 1 at each integer.
      {"TRONCA(X)", -3, 3, {}, {{-2, -2}, {-1, -1}, {0, 0}, {1, 1}, {2, 2}},
       {{-2, Sx, Finito, -3}, {-2, Dx, Finito, -2}, {-1, Sx, Finito, -2}, {-1, Dx, Finito, -1},
        {0, Sx, Finito, -1}, {0, Dx, Finito, 0}, {1, Sx, Finito, 0}, {1, Dx, Finito, 1},
        {2, Sx, Finito, 1}, {2, Dx, Finito, 2}},
       true},
      // The same steps on a slope as steep as the steps are high.
      {"TRONCA(X)+100*X", -3, 3, {}, {{-2, -202}, {-1, -101}, {0, 0}, {1, 101}, {2, 202}},
       {{-2, Sx, Finito, -203}, {-2, Dx, Finito, -202}, {-1, Sx, Finito, -102}, {-1, Dx, Finito, -101},
        {0, Sx, Finito, -1}, {0, Dx, Finito, 0}, {1, Sx, Finito, 100}, {1, Dx, Finito, 101},
        {2, Sx, Finito, 201}, {2, Dx, Finito, 202}},
       true},
      // e^(1/x): e^(−∞) = 0 from the left, unbounded from the right.
      {"EXP(1/X)", -5, 5, {}, {}, {{0, Sx, Finito, 0}, {0, Dx, Piu}}},
      // No limit: sin(1/x) takes every value in [−1, 1] beside 0.
      {"SIN(1/X)", -1, 1, {}, {}, {{0, Sx, Nessuno}, {0, Dx, Nessuno}}},
      // Where the view cuts a pole or a hole, the side within it.
      {"1/X", 0, 5, {}, {}, {{0, Dx, Piu}}},
      {"SIN(X)/X", 0, 5, {{0, 1}}, {}, {{0, Dx, Finito, 1}}},
      // Continuous, however steep: nothing.
      {"SIN(X)", -10, 10, {}, {}, {}},
      {"ATAN(1000*X)", -1, 1, {}, {}, {}},
      {"SQRT(X)", -1, 4, {}, {}, {}},
  };
  for (const CasoLimiti& c : casi) {
    const Discontinuita d = DiscontinuitaDi(c.testo, c.a, c.b);
    EXPECT_FALSE(d.troncato) << c.testo;
    ConfrontaPuntiLimiti(c, d.buchi, c.buchi, "buchi");
    ConfrontaPuntiLimiti(c, d.salti, c.salti, "salti");
    std::vector<LimiteLaterale> limiti = d.limiti;
    for (std::size_t i = 1; i < limiti.size(); ++i) {
      const bool ordinati = limiti[i - 1].x < limiti[i].x ||
                            (limiti[i - 1].x == limiti[i].x && limiti[i - 1].lato == Sx && limiti[i].lato == Dx);
      EXPECT_TRUE(ordinati) << c.testo << " limite #" << i;
    }
    if (c.estremiLiberi) {
      std::erase_if(limiti, [&](const LimiteLaterale& l) { return AllEstremo(l.x, c.a, c.b); });
    }
    ASSERT_EQ(limiti.size(), c.limiti.size()) << c.testo;
    for (std::size_t i = 0; i < c.limiti.size(); ++i) {
      const LimiteAtteso& e = c.limiti[i];
      EXPECT_NEAR(limiti[i].x, e.x, TolleranzaPuntoLimiti(c.a, c.b)) << c.testo << " limite #" << i;
      EXPECT_EQ(limiti[i].lato, e.lato) << c.testo << " limite #" << i;
      ASSERT_EQ(limiti[i].tipo, e.tipo) << c.testo << " limite #" << i;
      if (e.tipo == Finito) {
        EXPECT_NEAR(limiti[i].valore, e.valore, TolleranzaValoreLimiti(e.valore)) << c.testo << " limite #" << i;
      }
    }
  }
}

// A hole, a jump and a pole are none of the points of the curve: the study
// lists no zero, extremum or inflection at them.
TEST(Discontinuita, NoPointOfTheCurveStandsAtAHoleOrAJump) {
  const struct {
    const char* testo;
    double a, b;
  } casi[] = {{"SIN(X)/X", -10, 10}, {"(X*X-1)/(X-1)", -5, 5}, {"X/ABS(X)", -2, 2}, {"TRONCA(X)", -3, 3}};
  for (const auto& c : casi) {
    const FCALCD::Funzione f(c.testo);
    const Studio s = StudiaFunzione(f, c.a, c.b, 600, Parti::Punti);
    const Discontinuita d = StudiaDiscontinuita(f, s);
    std::vector<double> punti;
    for (const Punto& p : d.buchi) punti.push_back(p.x);
    for (const Punto& p : d.salti) punti.push_back(p.x);
    ASSERT_FALSE(punti.empty()) << c.testo;
    for (const double x : punti) {
      for (const std::vector<Punto>* lista : {&s.zeri, &s.massimi, &s.minimi, &s.flessi}) {
        for (const Punto& p : *lista) {
          EXPECT_GT(std::fabs(p.x - x), TolleranzaPuntoLimiti(c.a, c.b)) << c.testo << " at " << x;
        }
      }
    }
  }
}

// Over a wide view with as many poles as the study lists, every limit given
// is the mathematics' one, pole after pole from the left end of the view.
TEST(Discontinuita, ManyPolesEachLimitRight) {
  const double a = -1000, b = 1000;
  const Discontinuita d = DiscontinuitaDi("TAN(X)", a, b);
  ASSERT_FALSE(d.limiti.empty());
  for (std::size_t i = 0; i < d.limiti.size(); ++i) {
    const LimiteLaterale& l = d.limiti[i];
    const double k = std::round((l.x - Pi / 2) / Pi);
    EXPECT_NEAR(l.x, Pi / 2 + k * Pi, TolleranzaPuntoLimiti(a, b)) << i;
    EXPECT_EQ(l.tipo, l.lato == Sx ? Piu : Meno) << l.x;
    if (i % 2 == 1) {
      EXPECT_EQ(l.x, d.limiti[i - 1].x);
    }
    // Consecutive poles, π apart.
    if (i >= 2 && i % 2 == 0) {
      EXPECT_NEAR(l.x - d.limiti[i - 2].x, Pi, 1e-9) << i;
    }
  }
  EXPECT_LT(d.limiti.front().x, a + Pi);
  EXPECT_TRUE(d.buchi.empty());
  EXPECT_TRUE(d.salti.empty());
}

}  // namespace
