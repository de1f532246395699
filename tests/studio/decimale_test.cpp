// The exact decimals of the table's Da, A and Passo: what texts they read,
// their order, products and signs of sums, and the doubles they round to,
// against the compiler's own correctly rounded literals.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "studio/decimale.h"
#include "tests/studio/aiuti.h"

namespace {

TEST(Decimale, ReadsTheFieldsSyntax) {
  const struct {
    const char* testo;
    const char* letto;  // nullptr: no number
  } casi[] = {
      {"0.1", "1e-1"},
      {"  -12.3400e+2 ", "-1234"},
      {"1e-3", "1e-3"},
      {"2.5E-4", "25e-5"},
      {"1e300", "1e300"},
      {"0.1000000000000000000001", "1000000000000000000001e-22"},
      {"1200", "12e2"},
      {"+7", "7"},
      {"5.", "5"},
      {".5", "5e-1"},
      {"-.5", "-5e-1"},
      // Zero has one form, without a sign, whatever was written.
      {".", "0"},
      {"-.", "0"},
      {"-0", "0"},
      {"000.000", "0"},
      {"0e999", "0"},
      {"-0.0e-5", "0"},
      // An exponent past the saturation is taken at it.
      {"1e-99999999999999999999", "1e-100000000000000000"},
      {"", nullptr},
      {" ", nullptr},
      {"-", nullptr},
      {"e5", nullptr},
      {"1e", nullptr},
      {"1e+", nullptr},
      {"1.2.3", nullptr},
      {"1,5", nullptr},
      {"+-1", nullptr},
      {"--1", nullptr},
      {"1-", nullptr},
      {"1 2", nullptr},
      {"\t1", nullptr},
      {"1e5.5", nullptr},
      {"0x10", nullptr},
      {"inf", nullptr},
      {"nan", nullptr},
  };
  for (const auto& c : casi) {
    const std::optional<Decimale> d = LeggiDecimale(c.testo);
    if (c.letto == nullptr) {
      EXPECT_FALSE(d.has_value()) << c.testo;
    } else {
      ASSERT_TRUE(d.has_value()) << c.testo;
      EXPECT_EQ(TestoDecimale(*d), c.letto) << c.testo;
    }
  }
}

// A double no one typed counts as its shortest text.
TEST(Decimale, ADoubleIsTheDecimalOfItsShortestText) {
  const struct {
    double valore;
    const char* decimale;
  } casi[] = {
      {0.1, "1e-1"},
      {-2.5, "-25e-1"},
      {0.1 + 0.2, "30000000000000004e-17"},
      {-0.0, "0"},
      {1e20, "1e20"},
      {5e-324, "5e-324"},
      {std::numeric_limits<double>::max(), "17976931348623157e292"},
  };
  for (const auto& c : casi) EXPECT_EQ(TestoDecimale(DecimaleDi(c.valore)), c.decimale) << c.valore;
}

TEST(Decimale, ComparesExactly) {
  const struct {
    const char *a, *b;
    int verso;
  } casi[] = {
      // The same double, two decimals.
      {"0.1", "0.10000000000000000001", -1},
      {"-0.1", "-0.10000000000000000001", 1},
      {"1e300", "1e-300", 1},
      {"0", "-1e-1000", 1},
      {"0", "1e-1000", -1},
      {"2", "2.000", 0},
      {"123", "1.23e2", 0},
      {"-3", "2", -1},
      {"99", "100", -1},
      {"0.099", "0.1", -1},
      {"1.23", "1.2", 1},
  };
  for (const auto& c : casi) {
    EXPECT_EQ(Confronta(D(c.a), D(c.b)), c.verso) << c.a << " " << c.b;
    EXPECT_EQ(Confronta(D(c.b), D(c.a)), -c.verso) << c.a << " " << c.b;
    EXPECT_EQ(Confronta(Opposto(D(c.a)), Opposto(D(c.b))), -c.verso) << c.a << " " << c.b;
  }
}

TEST(Decimale, MultipliesExactly) {
  const struct {
    const char* d;
    std::int64_t fattore;
    const char* prodotto;
  } casi[] = {
      {"0.1", 3, "3e-1"},
      {"-2.5", 4, "-1e1"},
      {"0.1000000000000000000001", 7, "7000000000000000000007e-22"},
      {"123456789123456789", 9223372036854775807, "1138687896561168175869584003447103723"},
      {"7", std::numeric_limits<std::int64_t>::min(), "-64563604257983430656"},
      {"-1e-300", -1'000'000, "1e-294"},
      {"5", 0, "0"},
      {"0", 12, "0"},
  };
  for (const auto& c : casi) EXPECT_EQ(TestoDecimale(Prodotto(D(c.d), c.fattore)), c.prodotto) << c.d;
}

// The sign of a sum, however far apart the terms' exponents.
TEST(Decimale, SignOfASumIsExact) {
  const struct {
    std::vector<const char*> termini;
    int segno;
  } casi[] = {
      {{"1", "-1"}, 0},
      {{"0.3", "-0.1", "-0.2"}, 0},
      {{"1e-1000000", "1", "-1"}, 1},
      {{"-1e-1000000", "0.1", "-0.1"}, -1},
      {{"1e300", "-1e300", "1e-300"}, 1},
      {{"1.0000000000000000000001", "-1"}, 1},
      {{"0.9", "-1e-1000000", "-0.9", "1e-1000001"}, -1},
      {{"9007199254740993", "-9007199254740992", "-1", "1e-5000"}, 1},
      {{"-5e-7", "1e-7", "4e-7"}, 0},
      {{"0", "0"}, 0},
      {{}, 0},
  };
  for (const auto& c : casi) {
    std::vector<Decimale> termini;
    for (const char* t : c.termini) termini.push_back(D(t));
    EXPECT_EQ(SegnoSomma(termini), c.segno) << (c.termini.empty() ? "" : c.termini.front());
  }
}

// The double nearest the decimal: the compiler converts each literal by the
// same rule, correctly rounded.
TEST(Decimale, RoundsToTheNearestDouble) {
  const struct {
    const char* testo;
    double atteso;
  } casi[] = {
      {"0.1", 0.1},
      {"0.3", 0.3},
      {"-0.8", -0.8},
      {"123456789012345", 123456789012345.0},
      {"1e22", 1e22},
      {"1e23", 1e23},
      {"0.30000000000000004", 0.30000000000000004},
      {"0.1000000000000000000001", 0.1000000000000000000001},
      {"123456789012345678901234567890", 123456789012345678901234567890.0},
      // 2^53 + 1 and 2^53 + 3 lie halfway: to the even neighbour.
      {"9007199254740993", 0x1p53},
      {"9007199254740995", 0x1.0000000000002p53},
      {"4.9406564584124654e-324", 4.9406564584124654e-324},
      {"1.7976931348623157e308", 1.7976931348623157e308},
      {"1e-400", 0.0},
      {"-1e-400", -0.0},
      {"1e-100000000000000000", 0.0},
      {"1e400", std::numeric_limits<double>::infinity()},
      {"-1e400", -std::numeric_limits<double>::infinity()},
  };
  for (const auto& c : casi) EXPECT_TRUE(Identici(Arrotonda(D(c.testo)), c.atteso)) << c.testo;
}

// intero x 10^esponente as its decimal text reads: one rounding, ties to the
// even neighbour; nothing beyond the doubles.
TEST(Decimale, AWholeNumberTimesAPowerOfTenReadsAsItsText) {
  const struct {
    std::int64_t intero, esponente;
    std::optional<double> atteso;
  } casi[] = {
      {1234, -5, 0.01234},
      {-3, -1, -0.3},
      {5, 0, 5.0},
      {0, 7, 0.0},
      {25, 298, 2.5e299},
      {9007199254740993, 0, 0x1p53},
      {std::numeric_limits<std::int64_t>::max(), -17, 92.23372036854775807},
      {17976931348623157, 292, 1.7976931348623157e308},
      {18, 307, std::nullopt},
      {-1, 400, std::nullopt},
  };
  for (const auto& c : casi) {
    const std::optional<double> letto = DoppioDi(c.intero, c.esponente);
    ASSERT_EQ(letto.has_value(), c.atteso.has_value()) << c.intero << "e" << c.esponente;
    if (letto) {
      EXPECT_TRUE(Identici(*letto, *c.atteso)) << c.intero << "e" << c.esponente;
    }
  }
}

// One rounding of the exact sum, also with a term far below the other.
TEST(Decimale, RoundsTheExactSumOnce) {
  const struct {
    const char *a, *b;
    double atteso;
  } casi[] = {
      // Where doubles give 0.30000000000000004 and -0.7999999999999998.
      {"0.1", "0.2", 0.3},
      {"-2", "1.2", -0.8},
      // A tie moved off by the smallest of terms, in either direction.
      {"9007199254740993", "1e-30", 0x1.0000000000001p53},
      {"9007199254740993", "-1e-30", 0x1p53},
      {"1e-5000", "9007199254740993", 0x1.0000000000001p53},
      {"9007199254740995", "-1e-2000", 0x1.0000000000001p53},
      {"9007199254740995", "1e-2000", 0x1.0000000000002p53},
      // A tiny sum is a zero of its sign.
      {"1e-2000", "-1e-2000", 0.0},
      {"1e-2000", "-2e-2000", -0.0},
      {"1e-320", "1e-5000", 1e-320},
      {"1.7976931348623157e308", "-1e-5000", 1.7976931348623157e308},
      {"1e308", "1e308", std::numeric_limits<double>::infinity()},
      {"1e100000", "-1", std::numeric_limits<double>::infinity()},
      {"0", "-0.5", -0.5},
  };
  for (const auto& c : casi) {
    EXPECT_TRUE(Identici(ArrotondaSomma(D(c.a), D(c.b)), c.atteso)) << c.a << " " << c.b;
    EXPECT_TRUE(Identici(ArrotondaSomma(D(c.b), D(c.a)), c.atteso)) << c.a << " " << c.b;
  }
}

}  // namespace

// The shortest text's significand and power of ten, in 64 bits.
TEST(DecimaleCompatto, TheShortestTextsDigits) {
  const struct {
    double valore;
    std::int64_t significando, esponente;
  } casi[] = {
      {0.1, 1, -1},   {-2.5, -25, -1},     {1e300, 1, 300},  {123456789012345678.0, 12345678901234568, 1},
      {5e-324, 5, -324}, {0.0, 0, 0},      {-0.0, 0, 0},     {100, 1, 2},
      {0.30000000000000004, 30000000000000004, -17},         {-1.7976931348623157e308, -17976931348623157, 292},
  };
  for (const auto& c : casi) {
    const DecimaleCompatto d = DecimaleCompattoDi(c.valore);
    EXPECT_EQ(d.significando, c.significando) << c.valore;
    EXPECT_EQ(d.esponente, c.esponente) << c.valore;
  }
}
