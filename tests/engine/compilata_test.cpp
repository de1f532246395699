// The compiled form against the reader it replaces: for every accepted text
// and every x, the same double to the last bit, the same flag and the same
// fault; and one value evaluated from many threads at once.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/generatore.h"
#include "engine/programma.h"
#include "engine/valutazione.h"

namespace {

// The allocations this thread makes while `contando` is set: the global
// operator new of this test program counts them.
thread_local bool contando = false;
thread_local int allocazioni = 0;

}  // namespace

// A pair of its own, malloc and free, which the compiler cannot tell apart
// from a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  if (contando) ++allocazioni;
  if (void* p = std::malloc(n != 0 ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

// Compares the two on `testo` at every x of `xs`, with the flag clear and
// set on entry; returns false after the first difference, reported.
bool CompilataELettaConcordano(const std::string& testo, const std::vector<double>& xs) {
  const FCALCD::Funzione funzione(testo);
  EXPECT_TRUE(funzione.compilata()) << Breve(testo);
  // One instruction at most for each character of the prepared text.
  EXPECT_LE(FCALCD::Compila(funzione.preparata()).codice.size(), funzione.preparata().size()) << Breve(testo);
  const std::string& preparata = funzione.preparata();
  for (double x : xs) {
    for (std::uint8_t entrata : {std::uint8_t{0}, std::uint8_t{1}}) {
      const Esito compilata = Misura([&](double v, std::uint8_t& e) { return funzione.CalcolaY(v, e); }, x, entrata);
      const Esito letta =
          Misura([&](double v, std::uint8_t& e) { return FCALCD::ValutaLeggendo(preparata, v, e); }, x, entrata);
      if (compilata != letta) {
        ADD_FAILURE() << Breve(testo) << " at x = " << std::hexfloat << x << std::defaultfloat << ", flag "
                      << int{entrata} << " on entry: compiled " << compilata << ", read " << letta;
        return false;
      }
    }
  }
  return true;
}

TEST(CompiledForm, AgreesWithTheReaderOnGeneratedTexts) {
  Generatore genera(0x5DEECE66DULL);
  const std::vector<double> notevoli = XNotevoli();
  int accettati = 0;
  for (int i = 0; i < 2000; ++i) {
    const std::string testo = genera.Testo();
    if (FCALCD::Funzione(testo).errata()) {
      EXPECT_FALSE(FCALCD::Funzione(testo).compilata()) << Breve(testo);
      continue;
    }
    ++accettati;
    // The notable values, then doubles of any bit pattern and small ones.
    std::vector<double> xs = notevoli;
    for (int k = 0; k < 8; ++k) {
      const std::uint64_t bit = genera();
      double x = 0.0;
      std::memcpy(&x, &bit, sizeof x);
      xs.push_back(x);
      xs.push_back(static_cast<double>(static_cast<std::int64_t>(genera() % 20001) - 10000) / 997.0);
    }
    ASSERT_TRUE(CompilataELettaConcordano(testo, xs));
  }
  // The grammar draws accepted texts mostly; the property means little otherwise.
  EXPECT_GT(accettati, 1200);
}

std::string Ripeti(const std::string& pezzo, int volte) {
  std::string s;
  for (int i = 0; i < volte; ++i) s += pezzo;
  return s;
}

// As deep as the checker allows, and as long as the edit box allows: the
// compiled form keeps the reader's values where the stack of either is
// fullest.
TEST(CompiledForm, AgreesWithTheReaderOnDeepAndLongTexts) {
  const int n = FCALCD::ProfonditaMassima;
  const std::string chiuse(static_cast<std::size_t>(n), ')');
  std::string somma = "X";
  while (somma.size() < 32000) somma += "+X*(X-1)";
  std::string potenze = "(-8)";
  while (potenze.size() < 32000) potenze += "^(1/3)";
  std::string negative = "X";
  while (negative.size() < 32000) negative += "^(-3)";
  const std::string testi[] = {
      std::string(static_cast<std::size_t>(n), '(') + "X" + chiuse,
      Ripeti("ABS(", n) + "X" + chiuse,
      Ripeti("-(", n) + "X" + chiuse,
      Ripeti("X+(", n) + "X" + chiuse,
      Ripeti("1-(", n) + "X" + chiuse,
      Ripeti("X^(", n) + "2" + chiuse,
      Ripeti("X^(-", n) + "X" + chiuse,
      // Three values wait at every level: a sum, a product and a base.
      Ripeti("SIN(X)+COS(X)*ABS(X)^(", n) + "X" + chiuse,
      Ripeti("1/(X-", n) + "X" + chiuse,
      Ripeti("(X)^(1/3)/(", n) + "X" + chiuse,
      somma,
      potenze,
      negative,
      // Appended rather than summed to a literal: g++ 12 -O3 takes that sum's
      // insert at the front for an overlapping copy (-Wrestrict).
      std::string("1").append(32000, '0'),
      "X*" + std::string(400, '9') + "+1/(X-X)",
      "1/(X-X)+" + std::string(400, '9'),
  };
  std::vector<double> xs = XNotevoli();
  xs.insert(xs.end(), {-0.9, 0.9, 1.0000001, -1.0000001});
  for (const std::string& testo : testi) {
    ASSERT_FALSE(FCALCD::Funzione(testo).errata()) << Breve(testo);
    ASSERT_TRUE(CompilataELettaConcordano(testo, xs));
  }
  EXPECT_GE(FCALCD::Compila(FCALCD::Funzione(testi[7]).preparata()).pila, static_cast<std::size_t>(3 * n - 1));
}

// The compiled form allocates nothing: its stack lives in the caller's frame.
TEST(CompiledForm, EvaluatesWithoutAllocating) {
  const int n = FCALCD::ProfonditaMassima;
  std::string annidata;
  for (int i = 0; i < n; ++i) annidata += "SIN(X)+COS(X)*ABS(X)^(";
  annidata += "X" + std::string(static_cast<std::size_t>(n), ')');
  const FCALCD::Funzione funzioni[] = {
      FCALCD::Funzione("X"), FCALCD::Funzione("2*X+1"), FCALCD::Funzione("(X-1)^(3)+(X+1)^(2)"),
      FCALCD::Funzione("SQRT(ABS(X))+LN(ABS(X)+1)/(X-X)"), FCALCD::Funzione(annidata),
  };
  for (const FCALCD::Funzione& f : funzioni) {
    ASSERT_TRUE(f.compilata());
    for (double x : {-2.0, -0.5, 0.0, 0.75, 3.0}) {
      std::uint8_t errore = 0;
      contando = true;
      allocazioni = 0;
      (void)f.CalcolaY(x, errore);
      contando = false;
      EXPECT_EQ(allocazioni, 0) << Breve(f.testo()) << " at x = " << x;
    }
  }
  // The count sees allocations at all: a check makes some.
  contando = true;
  allocazioni = 0;
  const FCALCD::Funzione controllata("X*X");
  contando = false;
  EXPECT_GT(allocazioni, 0);
}

// One value, shared by every thread as the plot and the window would share
// it, evaluated by all of them at once over the same x values: each gets
// what one thread alone gets. The sanitizer build for threads reports any
// race.
TEST(CompiledForm, OneValueServesManyThreadsAtOnce) {
  const FCALCD::Funzione funzioni[] = {
      FCALCD::Funzione("SIN(X)*EXP(X/(5))+(X-1)^(3)/(X+2)-X^(1/3)"),
      FCALCD::Funzione("LN(X)+SQRT(X)"),
      FCALCD::Funzione("FACT(ABS(X)*(50))"),
      FCALCD::Funzione("2X+SIN(X)"),  // wrong: the reader evaluates it
  };
  std::vector<double> xs;
  for (int i = 0; i <= 4000; ++i) xs.push_back(-200.0 + 0.1 * i);
  std::vector<std::vector<Esito>> attesi;
  for (const FCALCD::Funzione& f : funzioni) {
    std::vector<Esito> esiti;
    for (double x : xs) esiti.push_back(Misura([&f](double v, std::uint8_t& e) { return f.CalcolaY(v, e); }, x, 0));
    attesi.push_back(std::move(esiti));
  }
  constexpr int Fili = 4;
  std::vector<int> differenze(Fili, 0);
  std::vector<std::thread> fili;
  for (int t = 0; t < Fili; ++t) {
    fili.emplace_back([&, t] {
      for (int giro = 0; giro < 3; ++giro) {
        for (std::size_t k = 0; k < std::size(funzioni); ++k) {
          const FCALCD::Funzione copia = funzioni[k];  // copies share the state
          const FCALCD::Funzione& f = (giro + t) % 2 == 0 ? funzioni[k] : copia;
          for (std::size_t i = 0; i < xs.size(); ++i) {
            const Esito e = Misura([&f](double v, std::uint8_t& errore) { return f.CalcolaY(v, errore); }, xs[i], 0);
            if (!(e == attesi[k][i])) ++differenze[static_cast<std::size_t>(t)];
          }
        }
      }
    });
  }
  for (std::thread& f : fili) f.join();
  for (int t = 0; t < Fili; ++t) EXPECT_EQ(differenze[static_cast<std::size_t>(t)], 0) << "thread " << t;
}

}  // namespace
