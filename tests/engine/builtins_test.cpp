// The 21 built-in functions: recognition, guards, substitutes and faults.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "tests/engine/valuta.h"

namespace {

// Checks FCALCD's built-in functions by evaluating short expression texts at a given X. Rows in
// the Atteso tables pair each text with an expected value and error flag and run through Verifica;
// rows in the Guasto tables name a fault that must end the evaluation and run through
// VerificaGuasto. The two outcomes differ: a refused argument still yields the value 0 with flag
// 1, while a fault yields no value. The tests after the tables call the rounding routine and
// Valuta directly. The constant 2^63 is exact as a double and is the first value past the signed
// 64-bit range.
constexpr double DueAlla63 = 9223372036854775808.0;

// A row reads text, X, value, flag: {"LN(X)", -1, 0, 1} expects 0 and a raised flag at X = -1.
// Where the text has no X, the second number has no effect.
class Funzioni : public ::testing::TestWithParam<Atteso> {};
TEST_P(Funzioni, GiveTheValueAndTheFlag) { Verifica(GetParam()); }

// Longer names are never read as the shorter ones they begin with.
INSTANTIATE_TEST_SUITE_P(
    Names, Funzioni,
    ::testing::Values(Atteso{"SINH(X)", 1, 1.1752011936438014, 0}, Atteso{"SIN(X)", 1, 0.84147098480789650, 0},
                      Atteso{"COSH(X)", 1, 1.5430806348152437, 0}, Atteso{"COS(X)", 1, 0.54030230586813977, 0},
                      Atteso{"TANH(X)", 1, 0.76159415595576485, 0}, Atteso{"TAN(X)", 1, 1.5574077246549023, 0},
                      Atteso{"SQRT(X)", 4, 2, 0}, Atteso{"SQR(X)", 4, 16, 0},
                      Atteso{"ARCTANH(X)", 0.5, 0.54930614433405489, 0},
                      Atteso{"ARCTAN(X)", 0.5, 0.46364760900080609, 0},
                      Atteso{"LOGDUE(X)", 8, 3, 0}, Atteso{"LOG(X)", 100, 2, 0}, Atteso{"LN(X)", 1, 0, 0},
                      Atteso{"ABS(X)", -2.5, 2.5, 0}, Atteso{"ARCSINH(X)", 1, 0.88137358701954305, 0},
                      Atteso{"ARCCOSH(X)", 2, 1.3169578969248168, 0},
                      Atteso{"SIN(COS(X))", 0, 0.84147098480789650, 0}));

// The cases bracket the guard on small arguments: 1e-11 is refused, 1e-10 still gives -23.02585.
INSTANTIATE_TEST_SUITE_P(
    Logarithms, Funzioni,
    ::testing::Values(Atteso{"LN(X)", 0, 0, 1}, Atteso{"LN(X)", -1, 0, 1}, Atteso{"LN(0.00000000001)", 0, 0, 1},
                      Atteso{"LN(0.0000000001)", 0, -23.025850929940457, 0},
                      Atteso{"LOG(0.00000000001)", 0, 0, 1}, Atteso{"LOGDUE(0)", 0, 0, 1}));

// EXP is refused by magnitude, so 25 and -25 both raise the flag although e^-25 is representable.
// TAN is cut off near the pole, between 1.53 and 1.54, while SQRT accepts 0 itself.
INSTANTIATE_TEST_SUITE_P(
    ExpSqrtTan, Funzioni,
    ::testing::Values(Atteso{"EXP(24.9)", 0, 65152727202.379318, 0}, Atteso{"EXP(25)", 0, 0, 1},
                      Atteso{"EXP(-25)", 0, 0, 1}, Atteso{"SQRT(0)", 0, 0, 0}, Atteso{"SQRT(-0.000001)", 0, 0, 1},
                      Atteso{"TAN(1.53)", 0, 24.498410441838050, 0}, Atteso{"TAN(1.54)", 0, 0, 1}));

// Substitutes, not the true values: 1.570796 is no pi/2, 3.141592654 no pi.
INSTANTIATE_TEST_SUITE_P(
    InverseTrigonometric, Funzioni,
    ::testing::Values(Atteso{"ARCSIN(1)", 0, 1.570796, 0}, Atteso{"ARCSIN(-1)", 0, -1.570796, 0},
                      Atteso{"ARCSIN(1.0000001)", 0, 0, 1}, Atteso{"ARCSIN(0.999999)", 0, 1.5693821131146519, 0},
                      Atteso{"ARCCOS(0)", 0, 1.570796, 0}, Atteso{"ARCCOS(0.000001)", 0, 1.570796, 0},
                      Atteso{"ARCCOS(1)", 0, 0, 0}, Atteso{"ARCCOS(-1)", 0, 3.141592654, 0},
                      Atteso{"ARCCOS(-0.5)", 0, 2.0943951028034022, 0}, Atteso{"ARCCOS(1.5)", 0, 0, 1},
                      Atteso{"ARCCOSH(0.5)", 0, 0, 0}, Atteso{"ARCCOSH(1)", 0, 0, 0},
                      Atteso{"ARCTANH(0.5)", 0, 0.54930614433405489, 0}, Atteso{"ARCTANH(1)", 0, 10.708206522644144, 0},
                      Atteso{"ARCTANH(7)", 0, 10.708206522644144, 0}, Atteso{"ARCTANH(-1)", 0, -10.708206522644144, 0}));

// TRONCA is a floor: a negative whole number stays as it is.
INSTANTIATE_TEST_SUITE_P(
    IntegerParts, Funzioni,
    ::testing::Values(Atteso{"TRONCA(2.7)", 0, 2, 0}, Atteso{"TRONCA(X)", -2.7, -3, 0}, Atteso{"TRONCA(X)", -3, -3, 0},
                      Atteso{"TRONCA(X)", -0.5, -1, 0}, Atteso{"TRONCA(0)", 0, 0, 0},
                      Atteso{"TRONCA(X)", -DueAlla63, -DueAlla63, 0}, Atteso{"TRONCA(X)", 1e18 + 0.0, 1e18, 0},
                      Atteso{"FACT(5.9)", 0, 120, 0}, Atteso{"FACT(0)", 0, 1, 0}, Atteso{"FACT(X)", -4, 1, 0},
                      Atteso{"FACT(4.9)", 0, 24, 0}, Atteso{"FACT(170)", 0, 7.257415615307994e306, 0}));

// e^710 is about 2.2e308, above the largest double, yet half of it fits; the exponential must
// therefore not pass through a double before the halving.
INSTANTIATE_TEST_SUITE_P(
    Hyperbolic, Funzioni,
    ::testing::Values(Atteso{"SINH(710)", 0, 1.1169973830808555e308, 0}, Atteso{"TANH(1000)", 0, 1, 0},
                      Atteso{"TANH(X)", -1000, -1, 0}, Atteso{"COSH(X)", -700, 5.0711602736750225e303, 0}));

// The trigonometric functions give up at 2^63 and leave 0.
INSTANTIATE_TEST_SUITE_P(
    HugeArguments, Funzioni,
    ::testing::Values(Atteso{"SIN(X)", DueAlla63, 0, 0}, Atteso{"COS(X)", -DueAlla63, 0, 0},
                      Atteso{"TAN(X)", DueAlla63, 0, 1}, Atteso{"SIN(X)", 1e300, 0, 0}));

// A failed argument is worth 0, and the function is applied to it all the same.
INSTANTIATE_TEST_SUITE_P(
    FailedArguments, Funzioni,
    ::testing::Values(Atteso{"SQRT(1/0)", 0, 0, 1}, Atteso{"COS(1/0)", 0, 0, 1}, Atteso{"LN(1/X)", 0, 0, 1}));

// Needs its own fixture because the parameter type differs: a row here holds a fault in place of
// value and flag.
class GuastiFunzioni : public ::testing::TestWithParam<Guasto> {};
TEST_P(GuastiFunzioni, EndTheEvaluationWithTheirMessage) { VerificaGuasto(GetParam()); }

// Limits sit just past the last good value: 1.35e154 squared is 1.82e308, over the double maximum
// of 1.80e308, and 171! is too large where 170! fits. FACT overflows at 1e18 but is an invalid
// operation at 2^63, which no signed 64-bit integer holds.
INSTANTIATE_TEST_SUITE_P(
    Unguarded, GuastiFunzioni,
    ::testing::Values(Guasto{"SINH(711)", 0, Overflow}, Guasto{"SINH(X)", -711, Overflow}, Guasto{"COSH(711)", 0, Overflow},
                      Guasto{"TANH(X)", 11357, Overflow}, Guasto{"TANH(X)", -11357, Overflow},
                      Guasto{"SQR(X)", 1.35e154, Overflow}, Guasto{"ARCSINH(X)", -1e10, DivZero},
                      Guasto{"ARCSINH(X)", -1e300, DivZero}, Guasto{"FACT(171)", 0, Overflow},
                      Guasto{"FACT(X)", 1e18, Overflow}, Guasto{"FACT(X)", DueAlla63, NonValida},
                      Guasto{"TRONCA(X)", DueAlla63, NonValida}, Guasto{"TRONCA(X)", -1e19, NonValida}));

// The plot's rounding of rows: to the nearest integer, halves to the even
// one; outside the 64-bit range, the invalid operation.
TEST(Rounding, ArrotondaPariGoesToTheEvenNeighbourOfAHalf) {
  // The last pair needs a 64-bit mantissa: a plain double would round 9223372036854775806.5 to
  // 2^63.
  const std::pair<long double, std::int64_t> casi[] = {
      {2.5L, 2}, {3.5L, 4}, {-2.5L, -2}, {0.5L, 0}, {-0.5L, 0}, {1.4999999L, 1}, {-7.75L, -8}, {0.0L, 0},
      {-9223372036854775808.0L, INT64_MIN}, {9223372036854775806.5L, 9223372036854775806}};
  for (const auto& [v, atteso] : casi) EXPECT_EQ(FCALCD::ArrotondaPari(v), atteso) << static_cast<double>(v);
  // 2^63 - 0.5 lies halfway too, and its even neighbour is 2^63, one too many.
  for (long double v : {9223372036854775807.5L, 9223372036854775808.0L, -9223372036854775809.0L, 1e300L,
                        std::numeric_limits<long double>::quiet_NaN()}) {
    try {
      FCALCD::ArrotondaPari(v);
      // Without this line a call that returns normally would pass unnoticed.
      ADD_FAILURE() << "no fault at " << static_cast<double>(v);
    } catch (const FCALCD::ErroreVirgolaMobile& e) {
      EXPECT_EQ(e.tipo(), FCALCD::Guasto::OperazioneNonValida);
    }
  }
}

// In ln(x + sqrt(x^2 + 1)) a 64-bit mantissa still holds 1e18 + 1, so the sum stays above 0; at
// -1e10 the 1 is lost and the sum is 0, hence the division by zero expected above.
TEST(Builtins, ArcsinhNearMinusTwoToThe32IsStillFinite) {
  std::uint8_t errore = 0;
  EXPECT_TRUE(std::isfinite(Valuta("ARCSINH(X)", -1e9, errore)));
  // A refused argument gives 0, which is finite too, so the flag must be checked as well.
  EXPECT_EQ(errore, 0);
}

}  // namespace
