// The evaluator: grammar, precision, guards, the sign of powers of negative
// bases, faults, and the texts that only a rejected check can leave behind.
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "tests/engine/valuta.h"

namespace {

class Valori : public ::testing::TestWithParam<Atteso> {};
TEST_P(Valori, GiveTheValueAndTheFlag) { Verifica(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Grammar, Valori,
    ::testing::Values(Atteso{"X", 2.5, 2.5, 0}, Atteso{"2+3*4", 0, 14, 0}, Atteso{"2*3^(2)", 0, 18, 0},
                      Atteso{"1-2-3", 0, -4, 0}, Atteso{"8/2/2", 0, 2, 0}, Atteso{"2^(3)^(2)", 0, 64, 0},
                      Atteso{"-X^(2)", 3, 9, 0}, Atteso{"(-X)^(2)", 3, 9, 0}, Atteso{"0-X^(2)", 3, -9, 0},
                      Atteso{"-(X)^(2)", 3, -9, 0}, Atteso{"-2^(2)", 0, 4, 0}, Atteso{"1.5", 0, 1.5, 0},
                      Atteso{"007", 0, 7, 0}, Atteso{"SIN(X)^(2)", 0.5, 0.22984884706593015, 0},
                      Atteso{"-SIN(X)", 0.5, -0.47942553860420301, 0}));

// The divisor guard keeps 1/X finite near 0: the double nearest 1e-6 is
// refused, the next one above it is not.
INSTANTIATE_TEST_SUITE_P(
    DivisionGuard, Valori,
    ::testing::Values(Atteso{"1/X", 0, 0, 1}, Atteso{"1/X", 1e-6, 0, 1}, Atteso{"1/X", -1e-6, 0, 1},
                      Atteso{"1/X", std::nextafter(1e-6, 1.0), 999999.99999999988, 0},
                      Atteso{"1/(X-X)+5", 2, 0, 1}, Atteso{"1/(X-X)*5", 2, 0, 1}));

INSTANTIATE_TEST_SUITE_P(
    Powers, Valori,
    ::testing::Values(Atteso{"0^(2)", 0, 0, 0}, Atteso{"0^(0)", 0, 0, 1}, Atteso{"X^(-1)", 0, 0, 1},
                      Atteso{"10^(21)", 0, 1e21, 0}, Atteso{"10^(22)", 0, 0, 1}, Atteso{"10^(-22)", 0, 0, 1},
                      Atteso{"2^(72)", 0, 4722366482869645213696.0, 0}, Atteso{"2^(73)", 0, 0, 1},
                      Atteso{"X^(2)", 1e11, 0, 1}, Atteso{"X^(1/3)", -8, -2, 0}, Atteso{"(X)^(2)", -3, 9, 0},
                      Atteso{"X^(X)", -2, 0, 1}));

// For a negative base the text of the exponent decides the sign.
INSTANTIATE_TEST_SUITE_P(
    NegativeBases, Valori,
    ::testing::Values(Atteso{"(-8)^(1/3)", 3, -2, 0}, Atteso{"(-8)^(2/3)", 3, 3.9999999999999996, 0},
                      Atteso{"(-8)^(1/2)", 3, 0, 1}, Atteso{"(-8)^(-1/3)", 3, -0.5, 0},
                      Atteso{"(-8)^(4/2)", 3, 64, 0}, Atteso{"(-8)^(2/4)", 3, 2.8284271247461903, 0},
                      Atteso{"(-8)^(2/X)", 3, 3.9999999999999996, 0}, Atteso{"(-8)^(1/X)", 3, 0, 1},
                      Atteso{"(-8)^(1/(3))", 3, 0, 1}, Atteso{"(-8)^(1/3/5)", 3, 0, 1},
                      Atteso{"(-2)^(3)", 3, -8, 0}, Atteso{"(-2)^(-3)", 3, -0.125, 0},
                      Atteso{"(-2)^(2)", 3, 4, 0}, Atteso{"(-2)^(0)", 3, 1, 0}, Atteso{"(-2)^(X)", 3, 0, 1},
                      Atteso{"(-2)^(SQR(2))", 3, 0, 1}, Atteso{"(-2)^(2.5)", 3, 0, 1},
                      Atteso{"(-2)^((3))", 3, 0, 1}, Atteso{"(-2)^(-(3))", 3, 0, 1},
                      // An exponent too long for 32 bits keeps the parity of its last digit.
                      Atteso{"(-1)^(12345678901)", 0, -1, 0}, Atteso{"(-1)^(12345678902)", 0, 1, 0},
                      // An operator after the exponent's first character makes it no plain number.
                      Atteso{"X^(1+1)", -8, 0, 1}, Atteso{"X^(1*2)", -8, 0, 1}, Atteso{"X^(3-1)", -8, 0, 1},
                      Atteso{"X^(2^(0))", -8, 0, 1}));

// Texts the checker rejects are still evaluated, and must give a defined
// value without reading outside the text.
INSTANTIATE_TEST_SUITE_P(
    RejectedTexts, Valori,
    ::testing::Values(Atteso{"X$2", 4, 4, 0},         // stops at the inner "$"
                      Atteso{"1.5.2", 0, 0, 1},       // a literal with two points is no number
                      Atteso{"2+*3", 0, 2, 0},        // a factor that begins no operand is 0
                      Atteso{"", 0, 0, 0},            // "$$": nothing to read, worth 0
                      Atteso{"FOO(X)", 1, 0, 0}, Atteso{"(X", 5, 5, 0}, Atteso{"X)+1", 5, 5, 0},
                      Atteso{"(-2)^3", 0, 0, 1},      // the exponent's scan finds no ")"
                      Atteso{"(-2)^(3", 0, 0, 1}, Atteso{"(-2)^", 0, 0, 1}, Atteso{"X^", 2, 1, 0},
                      Atteso{"2X", 0, 0, 1}, Atteso{"SINSIN", 0, 0, 0}, Atteso{"-", 0, -0.0, 0},
                      Atteso{".", 0, 0, 1}));  // a point alone is no number

// The numerator of a fraction runs from the body's first character to the
// first "/" counted from that character itself: a body that begins with "/"
// has an empty numerator, worth 0 and even, so the power is one of |x|.
// Letters before the first "/" and in the denominator after its first
// character still forbid the power.
INSTANTIATE_TEST_SUITE_P(
    ExponentTextBeginningWithSlash, Valori,
    ::testing::Values(Atteso{"X^(/X/3)", -1, 1, 0},
                      // |x|^0 = 1, then "/X/1)" goes on dividing: 1 / -1 / 1.
                      Atteso{"X^/X/1)", -1, -1, 0}, Atteso{"X^(/X/3)", -8, 1, 0},
                      Atteso{"X^(/3)", -2, 1, 0}, Atteso{"X^(/X)", -1, 0, 1}, Atteso{"X^(/X/3/5)", -1, 0, 1},
                      Atteso{"X^(X/3)", -1, 0, 1}, Atteso{"X^(1/3X)", -1, 0, 1}, Atteso{"X^(1/X)", -1, 0, 1},
                      Atteso{"X^(1/3)", -1, -1, 0}));

class Guasti : public ::testing::TestWithParam<Guasto> {};
TEST_P(Guasti, EndTheEvaluationWithTheirMessage) { VerificaGuasto(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Arithmetic, Guasti,
    ::testing::Values(Guasto{"X*X", 1e200, Overflow}, Guasto{"X+X", 1.7e308, Overflow},
                      Guasto{"0-X-X", 1.7e308, Overflow}, Guasto{"X/0.5", 1e308, Overflow},
                      Guasto{"1" + std::string(400, '0'), 0, Overflow},
                      // The argument of a chain of names longer than the reader holds in place.
                      Guasto{[] {
                               std::string catena;
                               for (int i = 0; i < 20; ++i) catena += "ABS";
                               return catena + "1" + std::string(400, '0');
                             }(),
                             0, Overflow}));

TEST(Evaluator, TinyLiteralUnderflowsQuietly) {
  std::uint8_t errore = 0;
  EXPECT_EQ(Valuta("0." + std::string(400, '0') + "1", 0, errore), 0.0);
  EXPECT_EQ(errore, 0);
  EXPECT_EQ(Valuta("0." + std::string(309, '0') + "1", 0, errore), 1e-310);
  EXPECT_EQ(errore, 0);
}

TEST(Evaluator, FlagSetOnEntryGivesZero) {
  std::uint8_t errore = 1;
  EXPECT_EQ(FCALCD::Funzione("X+1").CalcolaY(2, errore), 0.0);
  EXPECT_EQ(errore, 1);
}

TEST(Evaluator, EmptyPreparedTextBeforeAnyCheckGivesZeroWithTheFlag) {
  std::uint8_t errore = 0;
  EXPECT_EQ(FCALCD::Funzione().CalcolaY(3, errore), 0.0);
  EXPECT_EQ(errore, 1);
}

TEST(Evaluator, ReadsTheWholeOfALongText) {
  // 300 terms: far past any fixed-size working copy.
  std::string testo = "X";
  for (int i = 0; i < 299; ++i) testo += "+1";
  std::uint8_t errore = 0;
  EXPECT_EQ(Valuta(testo, 0.5, errore), 299.5);
  EXPECT_EQ(errore, 0);
}

// One parenthesis deeper than the checker accepts: the evaluator refuses the
// group with the flag, exactly where the checker draws its line.
TEST(Evaluator, NestingBeyondTheLimitSetsTheFlag) {
  const auto n = static_cast<std::size_t>(FCALCD::ProfonditaMassima) + 1;
  std::uint8_t errore = 0;
  EXPECT_EQ(Valuta(std::string(n, '(') + "X" + std::string(n, ')'), 2, errore), 0);
  EXPECT_EQ(errore, 1);
  std::string chiamate;
  for (std::size_t i = 0; i < n; ++i) chiamate += "ABS(";
  errore = 0;
  EXPECT_EQ(Valuta(chiamate + "X" + std::string(n, ')'), -2, errore), 0);
  EXPECT_EQ(errore, 1);
}

// A name not followed by "(" takes the next factor as its argument. Chains of
// such names are no nesting: any length evaluates, without the stack growing.
TEST(Evaluator, ChainsOfNamesOfAnyLengthEvaluate) {
  auto catena = [](const std::string& nome, std::size_t volte, const std::string& fine) {
    std::string s;
    for (std::size_t i = 0; i < volte; ++i) s += nome;
    return s + fine;
  };
  struct Catena {
    std::string testo;
    double x, y;
    int errore;
  };
  const Catena casi[] = {
      {catena("ABS", 2001, "X"), 3, 3, 0},
      // Across the end of the names held without allocation: LN must see |x|.
      {catena("ABS", 15, "SQRX"), -3, 9, 0},
      {catena("ABS", 15, "LNABSX"), -1, 0, 0},
      {catena("ABS", 40, "LNABSX"), -1, 0, 0},
      {catena("ABS", 20000, "X"), -3, 3, 0},
      {catena("ABS", 10000, "(X)"), -3, 3, 0},
      // Applied from the last name to the first: SQR(ABS(SQR(ABS(-3)))).
      {catena("SQRABS", 2, "X"), -3, 81, 0},
      {"SQRTLN" + catena("ABS", 3000, "X"), -1, 0, 0},
      {"SQRTLN" + catena("ABS", 3000, "X"), 0, 0, 1},
      // The chain ends where no name and no operand begins: that factor is 0.
      {catena("SIN", 10667, ""), 1.5, 0, 0},
      {catena("ABS", 20, "COS*X"), 2, 2, 0},
  };
  for (const Catena& c : casi) {
    std::uint8_t errore = 0;
    EXPECT_EQ(Valuta(c.testo, c.x, errore), c.y) << Breve(c.testo);
    EXPECT_EQ(errore, c.errore) << Breve(c.testo);
  }
}

TEST(Evaluator, DeepestAcceptedNestingEvaluates) {
  const auto n = static_cast<std::size_t>(FCALCD::ProfonditaMassima);
  std::uint8_t errore = 0;
  EXPECT_EQ(Valuta(std::string(n, '(') + "X" + std::string(n, ')'), 2, errore), 2);
  EXPECT_EQ(errore, 0);
  std::string chiamate;
  for (std::size_t i = 0; i < n; ++i) chiamate += "ABS(";
  // Appended in turn: g++ 12 -O3 takes "X" + std::string(n, ')'), an insert
  // at the front, for an overlapping copy (-Wrestrict).
  chiamate += 'X';
  chiamate.append(n, ')');
  EXPECT_EQ(Valuta(chiamate, -2, errore), 2);
  EXPECT_EQ(errore, 0);
}

// 32,000 characters of nesting: the checker refuses it and the evaluator,
// handed it anyway, sets the flag instead of recursing without bound.
TEST(Evaluator, HostileNestingNeitherCrashesNorHangs) {
  const std::string testi[] = {
      std::string(16000, '(') + std::string(16000, ')'),
      std::string(15999, '(') + "X" + std::string(16000, ')'),
      std::string(32000, '('),
      [] {
        std::string s;
        while (s.size() < 32000) s += "SIN(";
        return s + "X";
      }(),
      [] {
        std::string s;
        while (s.size() < 32000) s += "-(";
        return s + "X";
      }(),
  };
  for (const std::string& t : testi) {
    const FCALCD::Funzione funzione(t);
    EXPECT_TRUE(funzione.errata());
    std::uint8_t errore = 0;
    EXPECT_EQ(funzione.CalcolaY(1.5, errore), 0.0);
    EXPECT_EQ(errore, 1);
  }
}

TEST(Evaluator, LongRightSumAndChainOfPowers) {
  std::string somma = "X";
  while (somma.size() < 32000) somma += "+X";
  std::uint8_t errore = 0;
  EXPECT_EQ(Valuta(somma, 1, errore), 16001);
  EXPECT_EQ(errore, 0);
  // Negative bases whose exponents read long runs of the text.
  std::string potenze = "(-1)";
  while (potenze.size() < 32000) potenze += "^(1/3)";
  EXPECT_EQ(Valuta(potenze, 0, errore), -1);
  EXPECT_EQ(errore, 0);
}

}  // namespace

namespace {

// Every literal reads as the correctly rounded double of its decimal text,
// however the reader gets there.
TEST(Evaluator, LiteralsAreCorrectlyRounded) {
  Casuale prossimo{0x9E3779B97F4A7C15ULL};
  for (int i = 0; i < 20000; ++i) {
    std::string testo;
    const int intere = static_cast<int>(prossimo() % 21);
    const int decimali = static_cast<int>(prossimo() % 26);
    for (int k = 0; k < intere; ++k) testo += static_cast<char>('0' + prossimo() % 10);
    if (decimali > 0 || intere == 0) {
      testo += '.';
      for (int k = 0; k < decimali; ++k) testo += static_cast<char>('0' + prossimo() % 10);
    }
    if (testo == ".") continue;
    double atteso = 0.0;
    std::from_chars(testo.data(), testo.data() + testo.size(), atteso, std::chars_format::fixed);
    std::uint8_t errore = 0;
    const double y = FCALCD::Funzione(testo).CalcolaY(0.0, errore);
    ASSERT_EQ(errore, 0) << testo;
    ASSERT_EQ(y, atteso) << testo;
  }
}

}  // namespace
