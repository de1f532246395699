#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "plot/adatta.h"

namespace {

constexpr double Massimo = std::numeric_limits<double>::max();
constexpr double Denormale = std::numeric_limits<double>::denorm_min();

// The ladder: the smallest round value at least 1.05 M, compared exactly.
TEST(SemiampiezzaAdatta, TakesTheSmallestRoundValueAboveTheMargin) {
  const struct {
    double massimo;
    std::optional<double> atteso;
  } casi[] = {
      {0, 1},
      {1, 1.5},       // 1.05
      {2, 2.5},       // 2.1
      {8, 10},        // 8.4
      {100, 150},     // 105
      {0.001, 0.0015},  // the double "1.5e-3" reads as
      {0.9, 1},       // 0.945
      {5.5, 6},       // 5.775
      {5.8, 8},       // 6.09
      {1e-300, 1.5e-300},
      // The double nearest 10/7 gives just over 1.5 times 1.05, exactly; the
      // double below it just under.
      {1.4285714285714286, 2},
      {1.4285714285714284, 1.5},
      // The smallest denormal: 1.05 of it lies between the denormal that "5e-324"
      // and "6e-324" read as and the one "8e-324" reads as, twice it.
      {Denormale, 2 * Denormale},
      // The top of the ladder is 1.5e308; 2e308 is no double.
      {1.4e308, 1.5e308},
      {1.43e308, std::nullopt},
      {Massimo, std::nullopt},
  };
  for (const auto& c : casi) {
    EXPECT_EQ(SemiampiezzaAdatta(c.massimo), c.atteso) << c.massimo;
  }
}

// The fit over an x range, against the largest |f| at the curve's samples:
// column k at AsseXmin + (k + 1)(AsseXmax - AsseXmin)/600, so over -10 ... 10
// from -10 + 1/30 to 10 + 1/30, one step past the right end.
TEST(AdattaY, FitsTheLargestValueOfTheSamplesKept) {
  const struct {
    const char* funzione;
    double xmin, xmax;
    std::optional<double> atteso;
  } casi[] = {
      // |sin| comes within 1e-5 of 1 at x = -47/30: 1.05 M lies just below 1.05.
      {"SIN(X)", -10, 10, 1.5},
      // M = (10 + 1/30)^2 = 100.668 at the column past the right end: 105.7.
      {"X*X", -10, 10, 150},
      // M = e^(10 + 1/30) = 22773.06: 23911.7.
      {"EXP(X)", -10, 10, 25000},
      // The sample nearest 0 (x = -2.6e-14) is under the divisor guard; with the
      // two nearest on each side of the pole left out, the kept samples nearest
      // 0 lie at x = -0.1 and 0.1 to within 3e-14: M = 10.0000000000003, 10.5.
      {"1/X", -10, 10, 15},
      // TAN's guard leaves gaps of |cos| <= 0.04 about each of its six poles;
      // two columns more on each side, the largest |tan| kept is at
      // x = -4.6 (0.112 from -3pi/2): 8.860, 9.30.
      {"TAN(X)", -10, 10, 10},
      // Over -5 ... 5 the columns fall elsewhere: at x = -4.6333 (0.079 from
      // -3pi/2), |tan| = 12.62, 13.25.
      {"TAN(X)", -5, 5, 15},
      {"5", -10, 10, 6},        // 5.25
      {"-3", -10, 10, 4},       // 3.15
      {"0", -10, 10, 1},        // M = 0
      {"X-X", -1, 1, 1},
      // Reversed, the columns run from 10 down to -10 - 1/30: the same values.
      {"X*X", 10, -10, 150},
      {"1/X", 10, -10, 15},
      // One point: every column at x = 2, M = 2, 2.1.
      {"X", 2, 2, 2.5},
      // X runs to 1.4e308 + 0.4e308/600: 1.05 M = 1.4707e308.
      {"X", 1e308, 1.4e308, 1.5e308},
      // Nothing defined: the flag at every sample.
      {"SQRT(X)", -2, -1, std::nullopt},
      {"LN(X-100)", -10, 10, std::nullopt},
      {"1/(X-X)", -10, 10, std::nullopt},
      // Every sample overflows.
      {"X*X", -1e200, 1e200, std::nullopt},
      // Values that a round half-range cannot hold: 1.05 M beyond 1.5e308.
      {"X", 1.4e308, 1.45e308, std::nullopt},
  };
  for (const auto& c : casi) {
    EXPECT_EQ(AdattaY(FCALCD::Funzione(c.funzione), c.xmin, c.xmax), c.atteso)
        << c.funzione << " over " << c.xmin << " ... " << c.xmax;
  }
}

// Only the two samples with a value on each side of a pole are left out, and
// only of a pole given: with none, 1/X keeps its largest sample, at x = 1/30
// (M = 30, 31.5); with a pole at 0.05, the two left of it are at 1/30 and
// -1/30 (the one at 0 has no value) and the two right of it at 1/15 and 0.1,
// so the largest kept is at -1/15 (M = 15, 15.75).
TEST(AdattaY, LeavesOutTwoSamplesOnEachSideOfEachPoleGiven) {
  const FCALCD::Funzione iperbole("1/X");
  EXPECT_EQ(AdattaY(iperbole, -10, 10, {}), 40);
  EXPECT_EQ(AdattaY(iperbole, -10, 10, {0.05}), 20);
  EXPECT_EQ(AdattaY(iperbole, -10, 10, {0.0}), 15);
  // Poles given in any order, some outside the range.
  EXPECT_EQ(AdattaY(FCALCD::Funzione("TAN(X)"), -10, 10,
                    {7.853981633974483, -1.5707963267948966, 1.5707963267948966, 4.71238898038469,
                     -4.71238898038469, -7.853981633974483, 100}),
            10);
}

}  // namespace
