// The table of values: its rows against the decimal arithmetic of the rule,
// its limits, and its texts read back.
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "studio/tabella.h"
#include "tests/studio/aiuti.h"

namespace {

constexpr double Massimo = std::numeric_limits<double>::max();

std::string Breve(double v) {
  char testo[32];
  return std::string(testo, TestoBreve(testo, v));
}

double Leggi(std::string_view testo) {
  double v = 0;
  const auto [fine, ec] = std::from_chars(testo.data(), testo.data() + testo.size(), v);
  EXPECT_TRUE(ec == std::errc() && fine == testo.data() + testo.size()) << testo;
  return v;
}

// A request as typed.
Tabella Richiesta(const char* da, const char* a, const char* passo, std::int64_t massimo = RigheMassime) {
  return CreaTabella(D(da), D(a), D(passo), massimo);
}

// Row i reads Da + i x Passo as decimal arithmetic makes it, where doubles
// would give 0.30000000000000004 and -0.7999999999999998; the middle row of
// -2 ... 2 by 0.1 is exactly 0, and the last row of 0 ... 1 by 0.1 exactly 1.
TEST(Tabella, EachRowIsTheDecimalAPersonReads) {
  const struct {
    const char *da, *a, *passo;
    std::int64_t righe, riga;
    const char* x;
  } casi[] = {
      {"0", "1", "0.1", 11, 3, "0.3"},
      {"0", "1", "0.1", 11, 7, "0.7"},
      {"0", "1", "0.1", 11, 10, "1"},
      {"-2", "2", "0.4", 11, 3, "-0.8"},
      {"-2", "2", "0.4", 11, 8, "1.2"},
      {"-2", "2", "0.1", 41, 7, "-1.3"},
      {"-2", "2", "0.1", 41, 18, "-0.2"},
      {"-2", "2", "0.1", 41, 19, "-0.1"},
      {"-2", "2", "0.1", 41, 20, "0"},
      {"-2", "2", "0.1", 41, 21, "0.1"},
      {"-2", "2", "0.1", 41, 39, "1.9"},
      {"-2", "2", "0.1", 41, 40, "2"},
      {"2", "-2", "-0.1", 41, 18, "0.2"},
      {"1", "-1", "-0.3", 7, 6, "-0.8"},
      {"0.5", "3", "0.25", 11, 9, "2.75"},
      {"-1.1", "1.1", "0.11", 21, 13, "0.33"},
      {"100.01", "100.1", "0.01", 10, 5, "100.06"},
  };
  for (const auto& c : casi) {
    const Tabella t = Richiesta(c.da, c.a, c.passo);
    ASSERT_EQ(t.errore, ErroreTabella::Nessuno) << c.da << " " << c.a << " " << c.passo;
    EXPECT_EQ(t.righe, c.righe) << c.da << " " << c.a << " " << c.passo;
    EXPECT_EQ(Breve(t.X(c.riga)), c.x) << c.da << " " << c.a << " " << c.passo << " row " << c.riga;
  }
  // The middle zero is no negative zero.
  EXPECT_FALSE(std::signbit(Richiesta("-2", "2", "0.1").X(20)));

  // Downward by -0.1 from 2: the same rows in the mirror.
  const Tabella su = Richiesta("-2", "2", "0.1");
  const Tabella giu = Richiesta("2", "-2", "-0.1");
  ASSERT_EQ(giu.righe, 41);
  for (std::int64_t i = 0; i < 41; ++i) EXPECT_EQ(giu.X(i), -su.X(i)) << i;
}

// Exponents and long texts: each row the double nearest its exact decimal,
// as std::from_chars rounds the decimal written out here.
TEST(Tabella, RowsOfLongOrExponentTextsAreTheirNearestDoubles) {
  const struct {
    const char *da, *a, *passo;
    std::int64_t righe, riga;
    const char* x;
  } casi[] = {
      {"0", "1e-3", "1e-4", 11, 3, "0.0003"},
      {"0", "1e-3", "1e-4", 11, 10, "0.001"},
      {"1e-3", "2e-3", "2.5e-4", 5, 1, "0.00125"},
      {"0", "1e300", "1e299", 11, 3, "3e299"},
      {"1E-20", "1E-19", "3E-21", 31, 30, "1e-19"},
      {"-1.5e+2", "1.5e2", "7.5e1", 5, 2, "0"},
      {"0.1000000000000000000001", "1", "0.1000000000000000000001", 9, 2, "0.3000000000000000000003"},
      {"0.1000000000000000000001", "1", "0.1000000000000000000001", 9, 8, "0.9000000000000000000009"},
      // 1 - 1e-22 and 1 + 1e-22 are both the double 1; the rows count on the decimals.
      {"0", "0.9999999999999999999999", "0.1", 10, 9, "0.9"},
      {"0", "1.0000000000000000000001", "0.1", 11, 10, "1"},
      // 2^53 + 1 is a tie, to 2^53; a step of 1e-30 moves it to 2^53 + 2.
      {"9007199254740993", "9007199254740993.000000000000000000000000000001", "1e-30", 2, 0, "9007199254740993"},
      {"9007199254740993", "9007199254740993.000000000000000000000000000001", "1e-30", 2, 1,
       "9007199254740993.000000000000000000000000000001"},
      // 2^53 + 3 is a tie, to 2^53 + 4; a step of -1e-30 takes it to 2^53 + 2.
      {"9007199254740995", "9007199254740994.999999999999999999999999999999", "-1e-30", 2, 1,
       "9007199254740994.999999999999999999999999999999"},
      {"123456789.123456789123456789", "123456790", "0.000000001", 876543211, 876543210,
       "123456789.999999999123456789"},
  };
  for (const auto& c : casi) {
    const Tabella t = Richiesta(c.da, c.a, c.passo, 1'000'000'000);
    ASSERT_EQ(t.errore, ErroreTabella::Nessuno) << c.da << " " << c.a << " " << c.passo;
    EXPECT_EQ(t.righe, c.righe) << c.da << " " << c.a << " " << c.passo;
    EXPECT_TRUE(Identici(t.X(c.riga), Leggi(c.x))) << c.da << " " << c.a << " " << c.passo << " row " << c.riga;
  }
}

// Terms whose exponents lie far apart still count and round exactly.
TEST(Tabella, TermsFarApartStillCountExactly) {
  const struct {
    const char *da, *a, *passo;
    std::int64_t righe, riga;
    const char* x;  // the shortest text of the row's double
  } casi[] = {
      // Da a hair above 0: Da + 10 x 0.1 passes 1, so the last row is 0.9.
      {"1e-1000000", "1", "0.1", 10, 0, "0"},
      {"1e-1000000", "1", "0.1", 10, 9, "0.9"},
      // A hair below 0: the row at Da is a zero of its sign, and 1 is reached.
      {"-1e-1000000", "1", "0.1", 11, 0, "-0"},
      {"-1e-1000000", "1", "0.1", 11, 10, "1"},
      // 2^53 + 3 less a hair is below the tie: 2^53 + 2, where A's own double is 2^53 + 4.
      {"-1e-2000", "9007199254740995", "9007199254740995", 2, 1, "9007199254740994"},
      // Far below any double, still as many rows as the decimals make.
      {"1e-5000", "3e-5000", "1e-5000", 3, 2, "0"},
      {"0", "1e-5000", "1e-5001", 11, 10, "0"},
      {"1", "1", "1e-1000000", 1, 0, "1"},
      {"1e300", "1e300", "-1e-300", 1, 0, "1e+300"},
      {"1e-300", "2e300", "1e300", 2, 1, "1e+300"},
  };
  for (const auto& c : casi) {
    const Tabella t = Richiesta(c.da, c.a, c.passo);
    ASSERT_EQ(t.errore, ErroreTabella::Nessuno) << c.da << " " << c.a << " " << c.passo;
    EXPECT_EQ(t.righe, c.righe) << c.da << " " << c.a << " " << c.passo;
    EXPECT_EQ(Breve(t.X(c.riga)), c.x) << c.da << " " << c.a << " " << c.passo << " row " << c.riga;
  }
}

// The last row is the last whose decimal does not pass A: no tolerance.
TEST(Tabella, TheLastRowIsTheLastNotPastTheEnd) {
  const struct {
    const char *da, *a, *passo;
    std::int64_t righe;
    const char* ultima;
  } casi[] = {
      {"0", "0.3", "0.1", 4, "0.3"},
      {"0", "0.29999999999", "0.1", 3, "0.2"},
      {"0", "1", "0.3", 4, "0.9"},
      {"0", "0.9", "0.3", 4, "0.9"},
      {"0", "0.8999999999999999999999", "0.3", 3, "0.6"},
      {"0", "1", "5", 1, "0"},
      {"0", "1", "0.000001", 1'000'001, "1"},
      {"1", "0", "-0.3", 4, "0.1"},
      {"0.3", "0", "-0.1", 4, "0"},
      {"-0.3", "0", "0.1", 4, "0"},
      // Da = A: one row, whatever the step's sign.
      {"5", "5", "1", 1, "5"},
      {"5", "5", "-1", 1, "5"},
      {"1e300", "-1e300", "-1e300", 3, "-1e+300"},
  };
  for (const auto& c : casi) {
    const Tabella t = Richiesta(c.da, c.a, c.passo);
    ASSERT_EQ(t.errore, ErroreTabella::Nessuno) << c.da << " " << c.a << " " << c.passo;
    EXPECT_EQ(t.righe, c.righe) << c.da << " " << c.a << " " << c.passo;
    EXPECT_EQ(Breve(t.X(t.righe - 1)), c.ultima) << c.da << " " << c.a << " " << c.passo;
  }
  // Half the largest double and a step a hair longer: the second row's
  // decimal lies past A, the largest double.
  const Tabella t = CreaTabella(Massimo / 2, Massimo, Massimo / 2 * (1 + 1e-13));
  ASSERT_EQ(t.errore, ErroreTabella::Nessuno);
  EXPECT_EQ(t.righe, 1);
  EXPECT_EQ(Breve(t.X(0)), "8.988465674311579e+307");
}

// Doubles no one typed (a view's edges) count as their shortest texts.
TEST(Tabella, ValuesNotTypedCountAsTheirShortestTexts) {
  const struct {
    double da, a, passo;
    std::int64_t righe, riga;
    const char* x;  // the exact decimal of the row
  } casi[] = {
      {-2, 2, 0.4, 11, 3, "-0.8"},
      {0, 1, 0.1, 11, 3, "0.3"},
      {0, 1, 0.1, 11, 10, "1"},
      {-10, 10, 2e-5, 1'000'001, 3, "-9.99994"},
      // 0.1 + 0.2 reads 0.30000000000000004: seven rows up to 0.90000000000000004.
      {0.1 + 0.2, 1, 0.1, 7, 1, "0.40000000000000004"},
      {0.1 + 0.2, 1, 0.1, 7, 6, "0.90000000000000004"},
  };
  for (const auto& c : casi) {
    const Tabella t = CreaTabella(c.da, c.a, c.passo);
    ASSERT_EQ(t.errore, ErroreTabella::Nessuno) << c.da << " " << c.a << " " << c.passo;
    EXPECT_EQ(t.righe, c.righe) << c.da << " " << c.a << " " << c.passo;
    EXPECT_TRUE(Identici(t.X(c.riga), Leggi(c.x))) << c.da << " " << c.a << " " << c.passo << " row " << c.riga;
  }
}

TEST(Tabella, RefusesWhatGivesNoTable) {
  const struct {
    double da, a, passo;
    std::int64_t massimo;
    ErroreTabella errore;
  } casi[] = {
      {0, 1, 0, RigheMassime, ErroreTabella::PassoNullo},
      {0, 0, 0, RigheMassime, ErroreTabella::PassoNullo},
      {0, 1, -0.1, RigheMassime, ErroreTabella::PassoContrario},
      {1, 0, 0.1, RigheMassime, ErroreTabella::PassoContrario},
      // A million steps of 1e-6 make 1,000,001 rows; one more step is too many.
      {0, 1, 1e-6, RigheMassime, ErroreTabella::Nessuno},
      {0, 1.000001, 1e-6, RigheMassime, ErroreTabella::TroppeRighe},
      {-1, 0, 1e-6, RigheMassime, ErroreTabella::Nessuno},
      {0, -1.000001, -1e-6, RigheMassime, ErroreTabella::TroppeRighe},
      {0, 1, 1e-300, RigheMassime, ErroreTabella::TroppeRighe},
      {-Massimo, Massimo, 1e-300, RigheMassime, ErroreTabella::TroppeRighe},
      {-2, 2, 0.1, 41, ErroreTabella::Nessuno},
      {-2, 2, 0.1, 40, ErroreTabella::TroppeRighe},
      {0, std::numeric_limits<double>::quiet_NaN(), 1, RigheMassime, ErroreTabella::NonFinito},
      {0, 1, std::numeric_limits<double>::infinity(), RigheMassime, ErroreTabella::NonFinito},
  };
  for (const auto& c : casi) {
    const Tabella t = CreaTabella(c.da, c.a, c.passo, c.massimo);
    EXPECT_EQ(t.errore, c.errore) << c.da << " " << c.a << " " << c.passo;
    EXPECT_EQ(t.righe, c.errore == ErroreTabella::Nessuno ? std::min<std::int64_t>(c.massimo, 1'000'001) : 0)
        << c.da << " " << c.a << " " << c.passo;
  }
  EXPECT_EQ(CreaTabella(0, 1, 1e-6).X(1'000'000), 1.0);

  // The same as typed, where the decimals and not their doubles decide.
  const struct {
    const char *da, *a, *passo;
    std::int64_t massimo;
    ErroreTabella errore;
  } testi[] = {
      {"0", "1", "0", RigheMassime, ErroreTabella::PassoNullo},
      {"1", "1", "-0", RigheMassime, ErroreTabella::PassoNullo},
      {"0", "1", "0.000", RigheMassime, ErroreTabella::PassoNullo},
      {"0", "1", "-1e-1000", RigheMassime, ErroreTabella::PassoContrario},
      // One double, two decimals: A lies above Da, and the step points down.
      {"0.1", "0.10000000000000000001", "-1", RigheMassime, ErroreTabella::PassoContrario},
      {"0", "1.000001", "0.000001", RigheMassime, ErroreTabella::TroppeRighe},
      {"0", "1.0000009999999999999999", "0.000001", RigheMassime, ErroreTabella::Nessuno},
      {"-1e-30", "1", "0.000001", RigheMassime, ErroreTabella::Nessuno},
      {"-1e-30", "1.000001", "0.000001", RigheMassime, ErroreTabella::TroppeRighe},
      // A step below every double is still no step of 0.
      {"0", "1", "1e-400", RigheMassime, ErroreTabella::TroppeRighe},
      {"0", "1", "1e-1000000", RigheMassime, ErroreTabella::TroppeRighe},
      {"5", "5", "1", 0, ErroreTabella::TroppeRighe},
      {"5", "5", "1", 1, ErroreTabella::Nessuno},
      {"0", "1e400", "1", RigheMassime, ErroreTabella::NonFinito},
      {"-1e400", "0", "1", RigheMassime, ErroreTabella::NonFinito},
  };
  for (const auto& c : testi) {
    const Tabella t = Richiesta(c.da, c.a, c.passo, c.massimo);
    EXPECT_EQ(t.errore, c.errore) << c.da << " " << c.a << " " << c.passo;
    EXPECT_EQ(t.righe, c.errore == ErroreTabella::Nessuno ? std::min<std::int64_t>(c.massimo, 1'000'001) : 0)
        << c.da << " " << c.a << " " << c.passo;
  }
}

// Each row as funzioni-cli eval prints it, and as CSV.
TEST(Tabella, WritesEachRowAsEvalAndAsCsv) {
  const struct {
    const char* funzione;
    double x;
    const char *semplice, *csv;
  } casi[] = {
      {"X*X", 2, "2\t4\t0\n", "2,4\r\n"},
      {"X*X", 0.1, "0.1\t0.010000000000000002\t0\n", "0.1,0.010000000000000002\r\n"},
      {"X/(3)", 1, "1\t0.33333333333333331\t0\n", "1,0.3333333333333333\r\n"},
      {"-X", 0, "0\t-0\t0\n", "0,-0\r\n"},
      {"1/X", 0, "0\t0\t1\n", "0,\r\n"},
      {"SQRT(X)", -1, "-1\t0\t1\n", "-1,\r\n"},
      {"X*X", 1e200, "1e+200\tfault\tFloating point overflow\n", "1e+200,\r\n"},
      {"TRONCA(X)", 1e19, "1e+19\tfault\tInvalid floating point operation\n", "1e+19,\r\n"},
      {"ARCSINH(X)", -1e10, "-1e+10\tfault\tFloating point division by zero\n", "-1e+10,\r\n"},
      {"2X", 3, "3\t0\t1\n", "3,\r\n"},  // a wrong text is evaluated all the same
  };
  for (const auto& c : casi) {
    const Riga r = CalcolaRiga(FCALCD::Funzione(c.funzione), c.x);
    std::string semplice, csv;
    AggiungiRiga(semplice, r, FormatoTabella::Semplice);
    AggiungiRiga(csv, r, FormatoTabella::Csv);
    EXPECT_EQ(semplice, c.semplice) << c.funzione;
    EXPECT_EQ(csv, c.csv) << c.funzione;
  }
}

// The CSV parsed back: the header, CRLF ends, two fields, and every number
// the very double of its row; y empty exactly where the row has no value.
TEST(Tabella, CsvReadsBackAsTheSameDoubles) {
  const FCALCD::Funzione funzione("1/(X-0.5)+SIN(X)/(3)");
  const Tabella t = CreaTabella(-1, 1, 0.01);
  ASSERT_EQ(t.righe, 201);
  const std::string csv = TestoTabella(funzione, t, FormatoTabella::Csv);
  ASSERT_TRUE(csv.starts_with("x,y\r\n"));
  std::size_t inizio = 5;
  std::int64_t riga = 0, vuote = 0;
  while (inizio < csv.size()) {
    const std::size_t fine = csv.find("\r\n", inizio);
    ASSERT_NE(fine, std::string::npos);
    const std::string_view linea(csv.data() + inizio, fine - inizio);
    inizio = fine + 2;
    ASSERT_EQ(linea.find_first_of("\r\n\""), std::string_view::npos) << linea;
    const std::size_t virgola = linea.find(',');
    ASSERT_NE(virgola, std::string_view::npos);
    ASSERT_EQ(linea.find(',', virgola + 1), std::string_view::npos) << linea;
    const double x = Leggi(linea.substr(0, virgola));
    EXPECT_EQ(x, t.X(riga));
    std::uint8_t errore = 0;
    const double y = funzione.CalcolaY(x, errore);
    const std::string_view campoY = linea.substr(virgola + 1);
    if (errore != 0) {
      EXPECT_EQ(campoY, "") << linea;
      ++vuote;
    } else {
      const double letto = Leggi(campoY);
      EXPECT_EQ(std::memcmp(&letto, &y, sizeof y), 0) << linea;
    }
    ++riga;
  }
  EXPECT_EQ(riga, 201);
  // Only x = 0.5 (row 150) lies within 1e-6 of the pole.
  EXPECT_EQ(vuote, 1);
}

// The plain text of a whole table is eval's, row after row, with no header.
TEST(Tabella, PlainTextHasNoHeader) {
  EXPECT_EQ(TestoTabella(FCALCD::Funzione("1/X"), CreaTabella(-1, 1, 0.5), FormatoTabella::Semplice),
            "-1\t-1\t0\n-0.5\t-2\t0\n0\t0\t1\n0.5\t2\t0\n1\t1\t0\n");
  EXPECT_EQ(TestoTabella(FCALCD::Funzione("X"), CreaTabella(0, 1, 0.5), FormatoTabella::Csv),
            "x,y\r\n0,0\r\n0.5,0.5\r\n1,1\r\n");
}

}  // namespace
