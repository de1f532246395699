// Shared by the engine tests: one evaluation after one check, as the plot
// does it, and a table row of expectations.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/FCALCD.h"

struct Atteso {
  std::string testo;
  double x;
  double y;     // the very double: every result is stored as one
  int errore;   // the flag on return
};

// Long texts are named by their start and length, so test names stay short.
inline std::string Breve(const std::string& testo) {
  if (testo.size() <= 40) return '"' + testo + '"';
  return '"' + testo.substr(0, 16) + "...\" (" + std::to_string(testo.size()) + " characters)";
}

inline void PrintTo(const Atteso& a, std::ostream* os) { *os << Breve(a.testo) << " at x = " << a.x; }

inline double Valuta(const std::string& testo, double x, std::uint8_t& errore) {
  errore = 0;
  return FCALCD::Funzione(testo).CalcolaY(x, errore);
}

inline void Verifica(const Atteso& a) {
  std::uint8_t errore = 0;
  const double y = Valuta(a.testo, a.x, errore);
  EXPECT_EQ(errore, a.errore);
  EXPECT_EQ(y, a.y);
}

struct Guasto {
  std::string testo;
  double x;
  std::string messaggio;
};

inline void PrintTo(const Guasto& g, std::ostream* os) { *os << Breve(g.testo) << " at x = " << g.x; }

inline void VerificaGuasto(const Guasto& g) {
  std::uint8_t errore = 0;
  try {
    const double y = Valuta(g.testo, g.x, errore);
    ADD_FAILURE() << "no fault, y = " << y;
  } catch (const FCALCD::ErroreVirgolaMobile& e) {
    EXPECT_EQ(std::string(e.what()), g.messaggio);
  }
}

// A small reproducible generator (xorshift) for the tests that draw many cases.
struct Casuale {
  std::uint64_t stato;
  std::uint64_t operator()() {
    stato ^= stato << 13;
    stato ^= stato >> 7;
    stato ^= stato << 17;
    return stato;
  }
};

inline const std::string Overflow = "Floating point overflow";
inline const std::string NonValida = "Invalid floating point operation";
inline const std::string DivZero = "Floating point division by zero";
