#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "errori.h"
#include "guasti.h"
#include "numbertext.h"

namespace {

struct Lettura {
  const char* testo;
  char separatore;
  double atteso;
};

TEST(StrToFloat, ReadsTheAcceptedTexts) {
  const Lettura casi[] = {
      {"2", '.', 2.0},
      {"  2 ", '.', 2.0},
      {"+2", '.', 2.0},
      {"2E1", '.', 20.0},
      {"2e1", '.', 20.0},
      {"-2", '.', -2.0},
      {"1.5E+2", '.', 150.0},
      {"25e-1", '.', 2.5},
      {"0.5", '.', 0.5},
      {".5", '.', 0.5},
      {"5.", '.', 5.0},
      {"0,5", ',', 0.5},
      {"-1,6", ',', -1.6},
      {"0.1", '.', 0.1},
      {"1E-5000", '.', 0.0},  // below the extended range: a zero
      {"0000000000000000000000000000000000001", '.', 1.0},
      {"1.7976931348623157E308", '.', std::numeric_limits<double>::max()},
      // Read in the extended format first: the value lands on the double
      // midpoint 2^53 + 1 and then goes to the even neighbour, where a direct
      // conversion to double would give 2^53 + 2.
      {"9007199254740993.0000000001", '.', 9007199254740992.0},
  };
  for (const auto& c : casi) {
    EXPECT_EQ(StrToFloat(QString::fromLatin1(c.testo), QLatin1Char(c.separatore)), c.atteso)
        << c.testo;
  }
}

TEST(StrToFloat, ALoneSeparatorOrMinusZeroIsANegativeOrPositiveZero) {
  const struct {
    const char* testo;
    bool negativo;
  } casi[] = {{".", false}, {"-.", true}, {"-0", true}, {"-0E7", true}, {"-1E-9999", true}};
  for (const auto& c : casi) {
    const double v = StrToFloat(QString::fromLatin1(c.testo), u'.');
    EXPECT_EQ(v, 0.0) << c.testo;
    EXPECT_EQ(std::signbit(v), c.negativo) << c.testo;
  }
}

TEST(StrToFloat, RejectsWhatIsNoNumberQuotingTheText) {
  const struct {
    const char* testo;
    char separatore;
  } casi[] = {
      {"", '.'},     {" ", '.'},      {"+", '.'},     {"-", '.'},       {"abc", '.'},
      {"1,5,5", ','}, {"1.5", ','},   {"1.5.5", '.'}, {"1,000", '.'},   {"NaN", '.'},
      {"Inf", '.'},  {"1 2", '.'},    {"--1", '.'},   {"E5", '.'},      {"1E", '.'},
      {"1E+", '.'},  {"1E5000", '.'}, {"-1E5000", '.'}, {"2x", '.'},    {"0x10", '.'},
      {"\t1", '.'},  {"1e5000000000000000000000", '.'},
  };
  for (const auto& c : casi) {
    try {
      StrToFloat(QString::fromLatin1(c.testo), QLatin1Char(c.separatore));
      ADD_FAILURE() << "accepted '" << c.testo << "'";
    } catch (const ErroreConversione& e) {
      EXPECT_EQ(std::string(e.what()),
                "'" + std::string(c.testo) + "' is not a valid floating point value");
    }
  }
}

TEST(StrToFloat, ANumberBeyondTheDoubleRangeIsAnOverflow) {
  // The label of the largest double rounds beyond the range: it reads back
  // as an overflow, like any other text past the end.
  for (const char* testo : {"1E400", "-1E400", "1.8E308", "1.79769313486232E308"}) {
    try {
      StrToFloat(QString::fromLatin1(testo), u'.');
      ADD_FAILURE() << "accepted " << testo;
    } catch (const FCALCD::ErroreVirgolaMobile& e) {
      EXPECT_EQ(e.tipo(), FCALCD::Guasto::Overflow) << testo;
      EXPECT_EQ(std::string(e.what()), "Floating point overflow");
    }
  }
}

// A NUL typed into a field is text like any other: quoted in the message.
TEST(StrToFloat, ATextWithANulIsNoNumber) {
  const QString testo = QStringLiteral("1") + QChar(u'\0') + QStringLiteral("2");
  try {
    StrToFloat(testo, u'.');
    ADD_FAILURE() << "accepted";
  } catch (const ErroreConversione& e) {
    EXPECT_EQ(std::string(e.what(), 2), "'1");
  }
}

TEST(FloatToStr, WritesTheGeneralFormat) {
  const struct {
    double valore;
    char separatore;
    const char* atteso;
  } casi[] = {
      {0.0, '.', "0"},
      {-0.0, '.', "0"},
      {1.0, '.', "1"},
      {100.0, '.', "100"},
      {-1.6, '.', "-1.6"},
      {-1.6, ',', "-1,6"},
      {12.5, '.', "12.5"},
      {0.1, '.', "0.1"},
      {0.30000000000000004, '.', "0.3"},
      {1.0 / 3.0, '.', "0.333333333333333"},
      {2.0 / 3.0, '.', "0.666666666666667"},
      {0.0001, '.', "0.0001"},
      {-0.00012345, ',', "-0,00012345"},
      {9.99999999999999999e-5, '.', "0.0001"},  // rounds up into plain notation
      {0.00001, '.', "1E-5"},
      {-2.5e-7, '.', "-2.5E-7"},
      {-2.5e-7, ',', "-2,5E-7"},
      {123456789012345.0, '.', "123456789012345"},
      {100000000000000.0, '.', "100000000000000"},
      {1e15, '.', "1E15"},
      {1.5e15, '.', "1.5E15"},
      {999999999999999.9, '.', "1E15"},  // 15 digits round it up to 10^15
      {1234567890123456.0, '.', "1.23456789012346E15"},
      {1e300, '.', "1E300"},
      {std::numeric_limits<double>::max(), '.', "1.79769313486232E308"},
      {std::numeric_limits<double>::denorm_min(), '.', "4.94065645841247E-324"},
  };
  for (const auto& c : casi) {
    EXPECT_EQ(FloatToStr(c.valore, QLatin1Char(c.separatore)).toStdString(), c.atteso)
        << c.atteso;
  }
}

TEST(ConPuntoFinale, AddsAFullStopAfterCharactersThatSortAfterIt) {
  const struct {
    const char* messaggio;
    const char* atteso;
  } casi[] = {
      {"Floating point overflow", "Floating point overflow."},
      {"'' is not a valid floating point value", "'' is not a valid floating point value."},
      {"fine.", "fine."},
      {"meno-", "meno-"},
      {"", ""},
  };
  for (const auto& c : casi) EXPECT_EQ(ConPuntoFinale(c.messaggio), c.atteso);
}

}  // namespace
