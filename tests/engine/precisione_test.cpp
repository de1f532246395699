// The program's arithmetic: every intermediate in the 80-bit extended format,
// every stored value rounded to double once. At each row below the same
// formula computed in double precision throughout gives another double (the
// last column), so a build that loses the extended intermediates anywhere, or
// takes a library function in double precision, fails here.
//
// ABS, TRONCA and FACT have no such argument: |v| and the integer part are
// exact, and each partial product of FACT, a double times a whole number up
// to 170, is exact in the extended format, so rounding it once gives the
// double product itself.
#include <string>

#include "tests/engine/valuta.h"

namespace {

struct Divergente {
  std::string testo;
  double x;
  double esteso;  // the program's value
  double doppio;  // the same formula in double precision throughout
};

void PrintTo(const Divergente& d, std::ostream* os) { *os << Breve(d.testo) << " at x = " << d.x; }

class Precisione : public ::testing::TestWithParam<Divergente> {};

TEST_P(Precisione, RoundsTheExtendedResultOnce) {
  const Divergente& d = GetParam();
  ASSERT_NE(d.esteso, d.doppio) << "the row does not tell the two computations apart";
  std::uint8_t errore = 0;
  EXPECT_EQ(Valuta(d.testo, d.x, errore), d.esteso);
  EXPECT_EQ(errore, 0);
}

// In these groups the program's value is also the correctly rounded one;
// the double computation is a unit in the last place off.
INSTANTIATE_TEST_SUITE_P(
    Trigonometric, Precisione,
    ::testing::Values(Divergente{"SIN(X)", 0.259, 0.25611403353482037, 0.25611403353482032},
                      Divergente{"SIN(X)", 2.569, 0.5418129902115737, 0.54181299021157359},
                      Divergente{"COS(X)", 0.473, 0.89020561932289122, 0.89020561932289133},
                      Divergente{"COS(X)", 1.31, 0.25785003253266964, 0.25785003253266958},
                      // sin v / cos v: the first row hangs on the cosine, the second on the sine.
                      Divergente{"TAN(X)", -1.5, -14.101419947171719, -14.101419947171721},
                      Divergente{"TAN(X)", 0.01, 0.010000333346667207, 0.010000333346667205},
                      Divergente{"ARCTAN(X)", 0.128, 0.12730774187085411, 0.12730774187085414},
                      Divergente{"ARCTAN(X)", 2.851, 1.2334498424045184, 1.2334498424045182}));

INSTANTIATE_TEST_SUITE_P(
    ExponentialAndLogarithms, Precisione,
    ::testing::Values(Divergente{"EXP(X)", 2.467, 11.78703265894112, 11.787032658941122},
                      Divergente{"EXP(X)", -16.963, 4.2959844774880046e-08, 4.2959844774880039e-08},
                      Divergente{"LN(X)", 0.691, -0.36961545521446726, -0.3696154552144672},
                      Divergente{"LN(X)", 4.182, 1.430789601006442, 1.4307896010064418},
                      // ln v / ln 10, both extended: the double nearest 0.001 gives exactly -3.
                      Divergente{"LOG(X)", 0.001, -3, -2.9999999999999996},
                      Divergente{"LOG(X)", 0.002, -2.6989700043360187, -2.6989700043360183},
                      Divergente{"LOGDUE(X)", 0.008, -6.965784284662087, -6.9657842846620879},
                      Divergente{"LOGDUE(X)", 0.007, -7.1584293626044833, -7.1584293626044824}));

INSTANTIATE_TEST_SUITE_P(
    Hyperbolic, Precisione,
    ::testing::Values(Divergente{"SINH(X)", 0.001, 0.0010000001666666751, 0.0010000001666666813},
                      Divergente{"SINH(X)", -19.922, -224380273.37555054, -224380273.37555057},
                      Divergente{"COSH(X)", 0.001, 1.0000005000000416, 1.0000005000000418},
                      Divergente{"COSH(X)", -19.952, 231213670.02956593, 231213670.0295659},
                      Divergente{"TANH(X)", -10, -0.99999999587769273, -0.99999999587769262},
                      Divergente{"TANH(X)", 0.001, 0.0009999996666668, 0.00099999966666680629},
                      Divergente{"ARCSINH(X)", 0.002, 0.0019999986666690665, 0.0019999986666689442},
                      Divergente{"ARCSINH(X)", -99.999, -5.2983323660605581, -5.2983323660594284},
                      Divergente{"ARCCOSH(X)", 1.001, 0.044717633608306849, 0.044717633608305926},
                      Divergente{"ARCCOSH(X)", 1.002, 0.063235017018428666, 0.063235017018427889},
                      Divergente{"ARCTANH(X)", 0.001, 0.0010000003333335333, 0.0010000003333335108},
                      Divergente{"ARCTANH(X)", -0.999, -3.8002011672501994, -3.8002011672501999}));

// Arctangents of one quotient, as the program forms them.
INSTANTIATE_TEST_SUITE_P(
    InverseTrigonometric, Precisione,
    ::testing::Values(Divergente{"ARCSIN(X)", 0.007, 0.0070000571679272282, 0.007000057167927229},
                      Divergente{"ARCSIN(X)", -0.999, -1.5260712396261631, -1.5260712396261635},
                      Divergente{"ARCCOS(X)", 0.076, 1.4947229733074425, 1.4947229733074423},
                      Divergente{"ARCCOS(X)", -0.999, 3.0968675668312664, 3.0968675668312668}));

// Every power is exp(e·ln|b|) with the product and the exponential kept
// extended: whole powers come out whole, where double precision misses them.
INSTANTIATE_TEST_SUITE_P(
    Powers, Precisione,
    ::testing::Values(Divergente{"X^(2)", 7, 49, 48.999999999999993},
                      Divergente{"X^(3)", 10, 1000, 1000.0000000000007},
                      Divergente{"X^(3)", -5, -125, -124.99999999999994},
                      Divergente{"X^(1/3)", 8, 2, 1.9999999999999998},
                      Divergente{"X^(0.5)", 2, 1.4142135623730951, 1.4142135623730949},
                      Divergente{"X^(-1)", 8, 0.125, 0.12500000000000003}));

// One operation rounded twice: the exact result, rounded to the 64-bit
// significand, lands on the midpoint between two doubles and then goes to
// the even one. Double precision rounds once and here gets the nearer double;
// the program keeps its own arithmetic. SQR is one such product and SQRT one
// such root.
INSTANTIATE_TEST_SUITE_P(
    RoundedTwice, Precisione,
    ::testing::Values(Divergente{"1.625+0.0000000005902", 0, 1.6250000005901999, 1.6250000005902001},
                      Divergente{"9867-0.0000000000009095", 0, 9867, 9866.9999999999982},
                      Divergente{"0.259*7.562", 0, 1.958558, 1.9585580000000002},
                      Divergente{"3.466*0.776", 0, 2.689616, 2.6896160000000005},
                      Divergente{"1768/9.81", 0, 180.22426095820589, 180.22426095820592},
                      Divergente{"182.2/427.9", 0, 0.42580042065903245, 0.42580042065903251},
                      Divergente{"X*X", 18.659, 348.15828099999999, 348.15828099999993},
                      Divergente{"SQR(X)", 18.659, 348.15828099999999, 348.15828099999993},
                      Divergente{"SQR(X)", 23.605, 557.19602499999996, 557.19602500000008},
                      Divergente{"SQRT(X)", 11.087, 3.3297147024932929, 3.3297147024932934},
                      Divergente{"SQRT(X)", 12.169, 3.4884093796456863, 3.4884093796456859}));

}  // namespace
