// Texts of every shape the checker accepts, drawn at random from a fixed
// seed, and the x values worth evaluating them at: shared by the tests that
// hold the compiled form to the reader.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "tests/engine/esito.h"
#include "engine/nomi.h"
#include "tests/engine/valuta.h"

// The pieces the texts are made of. Literals and exponents that sit on a
// guard, a limit or a quirk of the language; every built-in function.
struct Pezzi {
  std::vector<std::string> letterali;
  std::vector<std::string> estremi;  // long literals, drawn more rarely
  std::vector<std::string> esponenti;  // the text between "^(" and ")"
  std::vector<std::string> nomi;

  Pezzi() {
    letterali = {"0", "1", "2", "3", "5", "8", "10", "0.5", "1.5", "2.5", "007", "0.000001", "0.0000010",
                 "0.0000011", "0.00000000001", "0.0000000001", "24.9", "25", "170", "171", "710", "711",
                 "11357", "1000000", "4294967296", "9223372036854775808", "12345678901", "0.999999",
                 "0.999999999", "1.0000001", "1.53", "1.54", "0.001"};
    // beyond the double range, just inside it, a denormal, below the denormals
    // Built by appending: g++ 12 at -O3 takes a literal added to a temporary
    // for an overlapping copy (-Wrestrict).
    estremi = {std::string("1").append(400, '0'), std::string("1").append(308, '0'),
               std::string("0.").append(309, '0').append("1"), std::string("0.").append(400, '0').append("1")};
    esponenti = {"2",    "3",     "0",     "1/3",    "2/3",         "1/2",         "-1/3",  "4/2",  "2/4",
                 "2/X",  "1/X",   "1/(3)", "1/3/5",  "-3",          "-2",          "X",     "-X",   "SQR(2)",
                 "2.5",  "(3)",   "-(3)",  "1+1",    "1*2",         "3-1",         "2^(0)", "0.5",  "-1",
                 "X*X",  "72",    "73",    "21",     "22",          "-22",         "50",    "1/0",  "1/X/3",
                 "12345678901", "12345678902", "7/1", "1/7", "3/X", "SIN(X)", "-(1/3)", "1/-3", "(1)/3"};
    for (const auto& voce : FCALCD::NomiFunzioni) nomi.emplace_back(voce.testo);
  }
};

class Generatore {
 public:
  explicit Generatore(std::uint64_t seme) : caso_{seme} {}

  // A text drawn from the grammar. Most are accepted; the callers count how
  // many.
  std::string Testo() {
    lunghezza_ = 0;
    massimo_ = 10 + Fino(300);
    return Espressione(0, true);
  }

  std::uint64_t operator()() { return caso_(); }
  std::uint64_t Fino(std::uint64_t n) { return caso_() % n; }

 private:
  Casuale caso_;
  Pezzi pezzi_;
  std::size_t lunghezza_ = 0;  // characters so far...
  std::size_t massimo_ = 0;    // ...and past this many the text grows no further

  static constexpr int ProfonditaCasuale = 7;

  bool Finire(int livello) const { return livello >= ProfonditaCasuale || lunghezza_ > massimo_; }

  std::string Tieni(std::string s) {
    lunghezza_ += s.size();
    return s;
  }

  // A leading minus may stand only at the start of the text or after "(".
  std::string Espressione(int livello, bool inizio) {
    std::string s = Termine(livello, inizio);
    const auto altri = Finire(livello) ? 0 : Fino(4);
    for (std::uint64_t i = 0; i < altri; ++i) {
      // The term is drawn before its sign, as g++ always evaluated the two,
      // so the seed keeps giving the same texts; appending the two in turn
      // spares g++ 12 a -Wrestrict false alarm on a sum of temporaries.
      const std::string termine = Termine(livello, false);
      s += Tieni(Fino(2) == 0 ? "+" : "-");
      s += termine;
    }
    return s;
  }

  std::string Termine(int livello, bool inizio) {
    std::string s = Potenza(livello, inizio);
    const auto altri = Finire(livello) ? 0 : Fino(3);
    for (std::uint64_t i = 0; i < altri; ++i) {
      // As in Espressione: the factor first, then its operator, appended in
      // turn (the same texts, and no -Wrestrict false alarm at -O3).
      const std::string fattore = Potenza(livello, false);
      s += Tieni(Fino(2) == 0 ? "*" : "/");
      s += fattore;
    }
    return s;
  }

  std::string Potenza(int livello, bool inizio) {
    std::string s = Unario(livello, inizio);
    // Powers of powers: up to three "^" in a row.
    const auto esponenti = Fino(8) < 5 ? 0 : 1 + Fino(3);
    for (std::uint64_t i = 0; i < esponenti; ++i) {
      s += Tieni("^(");
      if (Finire(livello) || Fino(3) != 0) {
        s += Tieni(pezzi_.esponenti[Fino(pezzi_.esponenti.size())]);
      } else {
        s += Espressione(livello + 1, true);
      }
      s += Tieni(")");
    }
    return s;
  }

  std::string Unario(int livello, bool inizio) {
    if (inizio && Fino(4) == 0) return Tieni("-") + Fattore(livello);
    return Fattore(livello);
  }

  std::string Fattore(int livello) {
    const auto scelta = Finire(livello) ? Fino(2) : Fino(7);
    switch (scelta) {
      case 0: return Tieni("X");
      case 1:
        if (Fino(16) == 0) return Tieni(pezzi_.estremi[Fino(pezzi_.estremi.size())]);
        return Tieni(pezzi_.letterali[Fino(pezzi_.letterali.size())]);
      case 2:
      case 3: return Tieni("(") + Espressione(livello + 1, true) + Tieni(")");
      default: {
        std::string s = Tieni(pezzi_.nomi[Fino(pezzi_.nomi.size())] + "(");
        return s + Espressione(livello + 1, true) + Tieni(")");
      }
    }
  }
};

// x values that sit on the guards and limits, and the ends of the doubles.
inline std::vector<double> XNotevoli() {
  constexpr double inf = std::numeric_limits<double>::infinity();
  const double dopo = std::nextafter(1e-6, 1.0);
  return {0.0,     -0.0,    1e-6,    -1e-6,   dopo,   -dopo,   1.0,          -1.0,         2.0,
          -2.0,    3.0,     -3.0,    -8.0,    8.0,    0.5,     -0.5,         1e-300,       -1e-300,
          4.9e-324, -4.9e-324, 1e-310, 2.2250738585072014e-308, 1e300, -1e300,
          std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
          9223372036854775808.0, -9223372036854775808.0, 4294967296.0, -4294967296.0, 710.5, -710.5,
          11357.0, 170.5, 0.999999999, 1.53, 7.2e10, 1e11, inf, -inf,
          std::numeric_limits<double>::quiet_NaN()};
}
