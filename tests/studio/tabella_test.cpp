// The table of values: its rows against the decimal arithmetic of the rule,
// its limits, and its texts read back.
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "tabella.h"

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

// -2 ... 2 by 0.1: 41 rows, each Da + (i x 0.1 rounded to double), rounded.
// The texts are those of the exact sums: 18 x 0.1 rounds to 1.8000000000000000444,
// and -2 plus it to -0.19999999999999996; 20 x 0.1 rounds to 2 exactly, so the
// middle row is 0, where a running sum of 0.1 stands at 6.4e-16.
TEST(Tabella, RowsAreTheStartPlusTheRoundedProduct) {
  const Tabella t = CreaTabella(-2, 2, 0.1);
  ASSERT_EQ(t.errore, ErroreTabella::Nessuno);
  ASSERT_EQ(t.righe, 41);
  const struct {
    std::int64_t riga;
    const char* x;
  } righe[] = {
      {0, "-2"}, {1, "-1.9"}, {7, "-1.2999999999999998"}, {18, "-0.19999999999999996"},
      {19, "-0.09999999999999987"}, {20, "0"}, {21, "0.10000000000000009"}, {39, "1.9000000000000004"},
      {40, "2"},
  };
  for (const auto& r : righe) EXPECT_EQ(Breve(t.X(r.riga)), r.x) << r.riga;
  EXPECT_FALSE(std::signbit(t.X(20)));

  // Downward by -0.1 from 2: the same rows in the mirror.
  const Tabella giu = CreaTabella(2, -2, -0.1);
  ASSERT_EQ(giu.errore, ErroreTabella::Nessuno);
  ASSERT_EQ(giu.righe, 41);
  for (std::int64_t i = 0; i < 41; ++i) EXPECT_EQ(giu.X(i), -t.X(i)) << i;
}

// The last row: i x Passo may overshoot A by 1e-12 of the range, no more.
TEST(Tabella, TheLastRowReachesTheEndWithinItsTolerance) {
  const struct {
    double da, a, passo;
    std::int64_t righe;
    const char* ultima;
  } casi[] = {
      // 3 x 0.1 rounds to 0.30000000000000004, above 0.3 by 4e-17: still in.
      {0, 0.3, 0.1, 4, "0.30000000000000004"},
      // 0.3 - 1e-11 leaves it out: the overshoot is 3e-11 of the range.
      {0, 0.29999999999, 0.1, 3, "0.2"},
      {0, 1, 0.3, 4, "0.8999999999999999"},
      {0, 1, 5, 1, "0"},
      // Da = A: one row, whatever the step's sign.
      {5, 5, 1, 1, "5"},
      {5, 5, -1, 1, "5"},
      {1e300, -1e300, -1e300, 3, "-1e+300"},
      // The second row would lie past the largest double: not made.
      {Massimo / 2, Massimo, Massimo / 2 * (1 + 1e-13), 1, "8.988465674311579e+307"},
  };
  for (const auto& c : casi) {
    const Tabella t = CreaTabella(c.da, c.a, c.passo);
    ASSERT_EQ(t.errore, ErroreTabella::Nessuno) << c.da << " " << c.a << " " << c.passo;
    EXPECT_EQ(t.righe, c.righe) << c.da << " " << c.a << " " << c.passo;
    EXPECT_EQ(Breve(t.X(t.righe - 1)), c.ultima) << c.da << " " << c.a << " " << c.passo;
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
