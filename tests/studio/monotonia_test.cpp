// Parity, growth and curvature against what the mathematics of each function
// says: the intervals' ends at the known x, within what the study promises
// for the point that bounds them, and each end included or not as the
// mathematics has it.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "studio/monotonia.h"
#include "studio/studio.h"
#include "tests/studio/aiuti.h"

using namespace FSTUDIO;

namespace {

constexpr int MonColonne = 600;

Monotonia MonStudia(const std::string& testo, double a, double b) {
  const FCALCD::Funzione f(testo);
  return StudiaMonotonia(f, StudiaFunzione(f, a, b, MonColonne, Parti::Punti), MonColonne);
}

// An end bounded by an extremum, an inflection, a pole or a domain edge: the
// larger of the promises of those points (the inflection's is the widest).
double MonTolleranza(double x, double larghezza) {
  return std::max({Precisione::EstremoRange * larghezza, Precisione::FlessoRange * larghezza,
                   Precisione::FlessoRelativa * std::max(1.0, std::fabs(x))});
}

// Intervals as the mathematics writes them: [a, b], [a, b), (a, b], (a, b).
Intervallo Chiuso(double da, double a) { return {{da, true}, {a, true}}; }
Intervallo ApertoDestra(double da, double a) { return {{da, true}, {a, false}}; }
Intervallo ApertoSinistra(double da, double a) { return {{da, false}, {a, true}}; }

void MonConfronta(const char* cosa, const std::vector<Intervallo>& trovati, const std::vector<Intervallo>& attesi,
                  double larghezza) {
  ASSERT_EQ(trovati.size(), attesi.size()) << cosa;
  for (std::size_t i = 0; i < attesi.size(); ++i) {
    EXPECT_NEAR(trovati[i].da.x, attesi[i].da.x, MonTolleranza(attesi[i].da.x, larghezza)) << cosa << " #" << i;
    EXPECT_NEAR(trovati[i].a.x, attesi[i].a.x, MonTolleranza(attesi[i].a.x, larghezza)) << cosa << " #" << i;
    EXPECT_EQ(trovati[i].da.incluso, attesi[i].da.incluso) << cosa << " #" << i << " start";
    EXPECT_EQ(trovati[i].a.incluso, attesi[i].a.incluso) << cosa << " #" << i << " end";
  }
}

// Every list in ascending x, its intervals disjoint and not empty.
void MonOrdinata(const char* cosa, const std::vector<Intervallo>& lista) {
  for (std::size_t i = 0; i < lista.size(); ++i) {
    EXPECT_LT(lista[i].da.x, lista[i].a.x) << cosa << " #" << i;
    if (i == 0) continue;
    const Estremo &prima = lista[i - 1].a, &dopo = lista[i].da;
    EXPECT_TRUE(prima.x < dopo.x || (prima.x == dopo.x && !(prima.incluso && dopo.incluso))) << cosa << " #" << i;
  }
}

struct MonParitaCaso {
  const char* testo;
  double a, b;
  std::optional<Parita> attesa;
};

TEST(Monotonia, ParitaSullaParteSimmetricaDellaVista) {
  const std::vector<MonParitaCaso> casi{
      {"X*X", -10, 10, Parita::Pari},
      {"X*X*X-3*X", -3, 3, Parita::Dispari},
      {"COS(X)", -10, 10, Parita::Pari},
      {"SIN(X)", -10, 10, Parita::Dispari},
      {"X*X+X", -3, 3, Parita::Nessuna},
      {"EXP(X)", -3, 3, Parita::Nessuna},
      // Defined at x and not at -x for every x in (0, 1]: no symmetry.
      {"SQRT(X)", -1, 5, Parita::Nessuna},
      // Its poles mirror each other, and so do its values.
      {"1/X", -10, 10, Parita::Dispari},
      {"ABS(X)", -3, 3, Parita::Pari},
      // Judged on -1..1 only.
      {"X*X", -1, 5, Parita::Pari},
      {"X*X*X", -1, 5, Parita::Dispari},
      {"X*X*X+1", -1, 5, Parita::Nessuna},
      // Both even and odd: even.
      {"0", -3, 3, Parita::Pari},
      // No interval around 0.
      {"X*X", 1, 5, std::nullopt},
      {"X*X", -5, -1, std::nullopt},
      {"X*X", 0, 5, std::nullopt},
  };
  for (const MonParitaCaso& c : casi) {
    const Monotonia m = MonStudia(c.testo, c.a, c.b);
    EXPECT_EQ(m.parita, c.attesa) << c.testo << " over " << c.a << ".." << c.b;
  }
}

struct MonCaso {
  const char* testo;
  double a, b;
  std::vector<Intervallo> crescente, decrescente, costante, convessa, concava;
};

std::vector<MonCaso> MonCasi() {
  const double p2 = Pi / 2;
  return {
      // f' = 2x: the minimum at 0 closes both; f'' = 2 everywhere.
      {"X*X", -10, 10, {Chiuso(0, 10)}, {Chiuso(-10, 0)}, {}, {Chiuso(-10, 10)}, {}},
      // f' = 3(x² − 1), f'' = 6x.
      {"X*X*X-3*X",
       -3,
       3,
       {Chiuso(-3, -1), Chiuso(1, 3)},
       {Chiuso(-1, 1)},
       {},
       {Chiuso(0, 3)},
       {Chiuso(-3, 0)}},
      // f' = −1/x², f'' = 2/x³; the pole opens both sides.
      {"1/X", -10, 10, {}, {ApertoDestra(-10, 0), ApertoSinistra(0, 10)}, {}, {ApertoSinistra(0, 10)}, {ApertoDestra(-10, 0)}},
      // Constant on each [k, k + 1); the last value, at 3, is a single point.
      {"TRONCA(X)",
       -3,
       3,
       {},
       {},
       {ApertoDestra(-3, -2), ApertoDestra(-2, -1), ApertoDestra(-1, 0), ApertoDestra(0, 1), ApertoDestra(1, 2),
        ApertoDestra(2, 3)},
       {},
       {}},
      // -1 on the left, 1 on the right, undefined at 0.
      {"X/ABS(X)", -3, 3, {}, {}, {ApertoDestra(-3, 0), ApertoSinistra(0, 3)}, {}, {}},
      {"EXP(X)", -10, 10, {Chiuso(-10, 10)}, {}, {}, {Chiuso(-10, 10)}, {}},
      // Growing throughout, through its flat inflection at 0.
      {"X*X*X", -3, 3, {Chiuso(-3, 3)}, {}, {}, {Chiuso(0, 3)}, {Chiuso(-3, 0)}},
      // f'' = −sin x: inflection at 0.
      {"SIN(X)", -3, 3, {Chiuso(-p2, p2)}, {Chiuso(-3, -p2), Chiuso(p2, 3)}, {}, {Chiuso(-3, 0)}, {Chiuso(0, 3)}},
      // ...and at ±π, alternating.
      {"SIN(X)",
       -4,
       4,
       {Chiuso(-p2, p2)},
       {Chiuso(-4, -p2), Chiuso(p2, 4)},
       {},
       {Chiuso(-Pi, 0), Chiuso(Pi, 4)},
       {Chiuso(-4, -Pi), Chiuso(0, Pi)}},
      // A cusp at 0: concave on each side, not across it.
      {"SQRT(ABS(X))", -3, 3, {Chiuso(0, 3)}, {Chiuso(-3, 0)}, {}, {}, {Chiuso(-3, 0), Chiuso(0, 3)}},
      // A line bends neither way.
      {"2*X+1", -3, 3, {Chiuso(-3, 3)}, {}, {}, {}, {}},
      // Two lines meeting at a corner.
      {"ABS(X)", -3, 3, {Chiuso(0, 3)}, {Chiuso(-3, 0)}, {}, {}, {}},
      // Flat up to 0, then a line: the corner closes both.
      {"X+ABS(X)", -3, 3, {Chiuso(0, 3)}, {}, {Chiuso(-3, 0)}, {}, {}},
      // Flat on [0, 1] between two lines.
      {"ABS(X)+ABS(X-1)", -3, 3, {Chiuso(1, 3)}, {Chiuso(-3, 0)}, {Chiuso(0, 1)}, {}, {}},
      // Corners at ±1 (minima, where the parabola folds up) and a smooth
      // maximum at 0: concave between the corners, convex outside.
      {"ABS(X*X-1)",
       -3,
       3,
       {Chiuso(-1, 0), Chiuso(1, 3)},
       {Chiuso(-3, -1), Chiuso(0, 1)},
       {},
       {Chiuso(-3, -1), Chiuso(1, 3)},
       {Chiuso(-1, 1)}},
      // The corner at 0 bends up: convex across it.
      {"X*X+ABS(X)", -3, 3, {Chiuso(0, 3)}, {Chiuso(-3, 0)}, {}, {Chiuso(-3, 3)}, {}},
      // Defined from 0 on.
      {"SQRT(X)", -1, 5, {Chiuso(0, 5)}, {}, {}, {}, {Chiuso(0, 5)}},
  };
}

TEST(Monotonia, IntervalliDiCrescenzaECurvatura) {
  for (const MonCaso& c : MonCasi()) {
    SCOPED_TRACE(std::string(c.testo) + " over " + std::to_string(c.a) + ".." + std::to_string(c.b));
    const Monotonia m = MonStudia(c.testo, c.a, c.b);
    const double l = c.b - c.a;
    EXPECT_FALSE(m.troncato);
    MonConfronta("increasing", m.crescente, c.crescente, l);
    MonConfronta("decreasing", m.decrescente, c.decrescente, l);
    MonConfronta("constant", m.costante, c.costante, l);
    MonConfronta("convex", m.convessa, c.convessa, l);
    MonConfronta("concave", m.concava, c.concava, l);
  }
}

// Where f keeps growing across a jump, the jump still bounds its intervals:
// each is a stretch drawn in one stroke.
TEST(Monotonia, UnSaltoChiudeGliIntervalli) {
  const Monotonia m = MonStudia("X+TRONCA(X)", -3, 3);
  MonConfronta("increasing", m.crescente,
               {ApertoDestra(-3, -2), ApertoDestra(-2, -1), ApertoDestra(-1, 0), ApertoDestra(0, 1), ApertoDestra(1, 2),
                ApertoDestra(2, 3)},
               6);
  EXPECT_TRUE(m.decrescente.empty());
  EXPECT_TRUE(m.costante.empty());
}

// Texts whose evaluation faults, overflows or has no value over much of the
// view: nothing thrown, every list in order.
TEST(Monotonia, NessunaEccezioneEListeOrdinate) {
  const std::vector<std::pair<const char*, std::pair<double, double>>> casi{
      {"EXP(EXP(X))", {-10, 10}}, {"1/(X-X)", {-3, 3}},  {"SIN(1/X)", {-1, 1}},   {"TAN(X)", {-10, 10}},
      {"LN(X)", {-1, 5}},         {"TRONCA(10*X)", {-10, 10}}, {"SQRT(-X*X-1)", {-3, 3}},
  };
  for (const auto& [testo, vista] : casi) {
    SCOPED_TRACE(testo);
    Monotonia m;
    ASSERT_NO_THROW(m = MonStudia(testo, vista.first, vista.second));
    MonOrdinata("increasing", m.crescente);
    MonOrdinata("decreasing", m.decrescente);
    MonOrdinata("constant", m.costante);
    MonOrdinata("convex", m.convessa);
    MonOrdinata("concave", m.concava);
  }
}

}  // namespace
