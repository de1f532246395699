#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "plot/errori.h"
#include "engine/guasti.h"
#include "plot/testinumerici.h"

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

// The table's numbers: the decimal the field's text writes, to its last
// digit, with the caller's separator; no rounding on the way.
TEST(StrToDecimale, ReadsTheDecimalTheTextWrites) {
  const struct {
    const char* testo;
    char separatore;
    const char* decimale;
  } casi[] = {
      {"0,1", ',', "1e-1"},
      {"-1,6", ',', "-16e-1"},
      {"  2,5E-4 ", ',', "25e-5"},
      {"0.4", '.', "4e-1"},
      {"1e300", '.', "1e300"},
      {"0.1000000000000000000001", '.', "1000000000000000000001e-22"},
      // Where the field's double is 2^53, the decimal keeps what lies beyond.
      {"9007199254740993.0000000001", '.', "90071992547409930000000001e-10"},
      {"1E-5000", '.', "1e-5000"},
      {".", '.', "0"},
      {"-0", '.', "0"},
  };
  for (const auto& c : casi) {
    EXPECT_EQ(TestoDecimale(StrToDecimale(QString::fromLatin1(c.testo), QLatin1Char(c.separatore))), c.decimale)
        << c.testo;
  }
}

TEST(StrToDecimale, RefusesWhatTheFieldRefuses) {
  const struct {
    const char* testo;
    char separatore;
    bool trabocca;  // beyond the doubles, rather than no number
  } casi[] = {
      {"", '.', false},       {"abc", '.', false},    {"1.5", ',', false},
      {"1,5", '.', false},    {"1E5000", '.', false}, {"1E", '.', false},
      {"1E400", '.', true},   {"-1,8E308", ',', true},
  };
  for (const auto& c : casi) {
    const QString testo = QString::fromLatin1(c.testo);
    try {
      StrToDecimale(testo, QLatin1Char(c.separatore));
      ADD_FAILURE() << "accepted '" << c.testo << "'";
    } catch (const ErroreConversione& e) {
      EXPECT_FALSE(c.trabocca) << c.testo;
      EXPECT_EQ(std::string(e.what()), "'" + std::string(c.testo) + "' is not a valid floating point value");
    } catch (const FCALCD::ErroreVirgolaMobile& e) {
      EXPECT_TRUE(c.trabocca) << c.testo;
      EXPECT_EQ(e.tipo(), FCALCD::Guasto::Overflow) << c.testo;
    }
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

// The label text built digit by digit from the scientific form: the
// reference that FloatToStr must match for every double.
QString FloatToStrRiferimento(double valore, QChar separatore) {
  constexpr int Cifre = 15;
  if (std::isnan(valore)) return QStringLiteral("NAN");
  if (std::isinf(valore)) return valore > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  if (valore == 0.0) return QStringLiteral("0");

  // d.dddddddddddddde±x: the value rounded to 15 significant digits.
  char buf[40];
  const auto scritto = std::to_chars(buf, buf + sizeof buf, std::fabs(valore),
                                     std::chars_format::scientific, Cifre - 1);
  const std::string testo(buf, scritto.ptr);
  const std::size_t posE = testo.find('e');
  std::string cifre = testo.substr(0, 1) + testo.substr(2, posE - 2);
  int esponente = 0;
  const char* inizioEsp = testo.data() + posE + 1;
  if (*inizioEsp == '+') ++inizioEsp;
  std::from_chars(inizioEsp, testo.data() + testo.size(), esponente);
  cifre.erase(cifre.find_last_not_of('0') + 1);

  const auto len = static_cast<int>(cifre.size());
  QString risultato;
  if (valore < 0) risultato += u'-';
  if (esponente >= -4 && esponente < Cifre) {
    if (esponente >= 0) {
      const int intere = esponente + 1;
      for (int k = 0; k < intere; ++k) risultato += QLatin1Char(k < len ? cifre[static_cast<std::size_t>(k)] : '0');
      if (len > intere) {
        risultato += separatore;
        risultato += QString::fromLatin1(cifre.substr(static_cast<std::size_t>(intere)));
      }
    } else {
      risultato += u'0';
      risultato += separatore;
      risultato += QString(-esponente - 1, u'0');
      risultato += QString::fromLatin1(cifre);
    }
  } else {
    risultato += QLatin1Char(cifre[0]);
    if (len > 1) {
      risultato += separatore;
      risultato += QString::fromLatin1(cifre.substr(1));
    }
    risultato += u'E';
    if (esponente < 0) risultato += u'-';
    risultato += QString::number(std::abs(esponente));
  }
  return risultato;
}

// Every finite double, sampled across all exponents: random bit patterns,
// then the places where the format changes or the rounding carries into a
// new power of ten.
TEST(FloatToStr, MatchesTheDigitByDigitReferenceForEveryKindOfDouble) {
  std::vector<double> valori = {
      0.0, -0.0, 1.0, -1.0,
      std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
      std::nextafter(std::numeric_limits<double>::min(), 0.0),
      std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
      std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
      std::numeric_limits<double>::quiet_NaN(),
      9.99999999999999999e14, 999999999999999.4, 999999999999999.5, 99999.99999999999,
      9.999999999999995e-5, 0.000099999999999999991, 1e-5, 0.0001,
  };
  // Each power of ten, its neighbours, and the values that 15 digits round
  // up to it (9.999999999999995E(k-1)) or just miss it.
  for (int k = -323; k <= 308; ++k) {
    const double p = std::pow(10.0, k);
    for (double v : {p, std::nextafter(p, 0.0), std::nextafter(p, HUGE_VAL), 9.999999999999995 * p / 10,
                     9.999999999999994 * p / 10, 1.000000000000005 * p, 1.5 * p}) {
      valori.push_back(v);
      valori.push_back(-v);
    }
  }
  std::mt19937_64 generatore(20261217);
  for (int i = 0; i < 300000; ++i) valori.push_back(std::bit_cast<double>(generatore()));

  for (std::size_t i = 0; i < valori.size(); ++i) {
    const QChar separatore = i % 2 == 0 ? u'.' : u',';
    const QString atteso = FloatToStrRiferimento(valori[i], separatore);
    const QString scritto = FloatToStr(valori[i], separatore);
    if (scritto != atteso) {
      ADD_FAILURE() << std::hexfloat << valori[i] << ": " << scritto.toStdString() << " instead of "
                    << atteso.toStdString();
      return;
    }
  }
}

TEST(TestoPiuBreve, WritesTheShortestTextWithTheSeparator) {
  const struct {
    double valore;
    char separatore;
    const char* atteso;
  } casi[] = {
      {1.6, ',', "1,6"},
      {-1.6, '.', "-1.6"},
      {3.2, ',', "3,2"},
      {0.0, '.', "0"},
      {-0.0, '.', "-0"},
      {2.0, ',', "2"},
      {0.1 + 0.2, '.', "0.30000000000000004"},
      {1e20, '.', "1e+20"},
      {-1.5e-7, ',', "-1,5e-07"},
      {std::numeric_limits<double>::max(), '.', "1.7976931348623157e+308"},
      {std::numeric_limits<double>::denorm_min(), ',', "5e-324"},
  };
  for (const auto& c : casi) {
    EXPECT_EQ(TestoPiuBreve(c.valore, QLatin1Char(c.separatore)).toStdString(), c.atteso) << c.atteso;
  }
}

// The shortest text of this double lies so near the midpoint below it that
// the fields, which read in the extended format first, would land on the
// neighbour: one more digit reads back.
TEST(TestoPiuBreve, TakesADigitMoreWhereTheFieldsWouldReadTheNeighbour) {
  double valore = 0;
  const char breve[] = "-0.576008531393223";
  std::from_chars(breve, breve + sizeof breve - 1, valore);
  ASSERT_NE(StrToFloat(QString::fromLatin1(breve), u'.'), valore);
  EXPECT_EQ(TestoPiuBreve(valore, u'.').toStdString(), "-0.5760085313932229");
  EXPECT_EQ(TestoPiuBreve(valore, u',').toStdString(), "-0,5760085313932229");
}

// Near the end of the double range the shortest text may read back as the
// neighbour, and the texts of fewer digits then tried ("-2e+308") lie beyond
// the range: each such is no text of this value, never a fault.
TEST(TestoPiuBreve, TextsBeyondTheRangeAreNoCandidates) {
  const double valore = std::bit_cast<double>(std::uint64_t{0xffefff23ffefffff});
  ASSERT_TRUE(std::isfinite(valore));
  for (const QChar separatore : {QChar(u'.'), QChar(u',')}) {
    QString testo;
    ASSERT_NO_THROW(testo = TestoPiuBreve(valore, separatore));
    const double riletto = StrToFloat(testo, separatore);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(riletto), std::bit_cast<std::uint64_t>(valore)) << testo.toStdString();
  }
}

// Whatever finite double a view holds, its field reads it back bit for bit.
TEST(TestoPiuBreve, EveryFiniteDoubleReadsBackTheSame) {
  std::mt19937_64 generatore(20260417);
  for (int i = 0; i < 200000; ++i) {
    const double valore = std::bit_cast<double>(generatore());
    if (!std::isfinite(valore)) continue;
    const QChar separatore = i % 2 == 0 ? u'.' : u',';
    const QString testo = TestoPiuBreve(valore, separatore);
    const double riletto = StrToFloat(testo, separatore);
    if (std::bit_cast<std::uint64_t>(riletto) != std::bit_cast<std::uint64_t>(valore)) {
      ADD_FAILURE() << std::hexfloat << valore << ": " << testo.toStdString();
      return;
    }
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

// The digits a label shows, counted without writing it: 15 significant at
// most, leading and trailing zeros left out.
TEST(CifreDiFloatToStr, TheDigitsTheLabelShows) {
  const struct {
    double valore;
    int cifre;
  } casi[] = {
      {0.0025, 2},  {123456, 6}, {1234567, 7}, {-0.1, 1},         {1e-5, 1},
      {1.5e15, 2},  {100, 1},    {0, 0},       {-0.0, 0},         {0.30000000000000004, 1},
      {1e300, 1},   {-2.4, 2},   {1.00104, 6}, {0.999999999999999, 15}, {123456789012345678.0, 15},
  };
  for (const auto& c : casi) EXPECT_EQ(CifreDiFloatToStr(c.valore), c.cifre) << c.valore;
  EXPECT_EQ(CifreDiFloatToStr(std::numeric_limits<double>::infinity()), std::numeric_limits<int>::max());
  EXPECT_EQ(CifreDiFloatToStr(std::nan("")), std::numeric_limits<int>::max());
}
