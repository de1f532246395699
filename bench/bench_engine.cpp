// The engine against muParser, in one binary and one run: 601 samples per
// iteration, taken as the plot takes them (x accumulated from -2 to 2).
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/FCALCD.h"
#include "bench/aritmetica_programma.h"
#include "bench/funzioni_tabella.h"
#include "engine/programma.h"

namespace {

constexpr int Campioni = 601;

std::vector<double> ValoriX() {
  std::vector<double> xs;
  double x = -2.0;
  const double passo = 4.0 / 600.0;
  for (int i = 0; i < Campioni; ++i) {
    x += passo;
    xs.push_back(x);
  }
  return xs;
}

void Nostro(benchmark::State& stato, const FunzioneBench& f) {
  const std::vector<double> xs = ValoriX();
  const FCALCD::Funzione funzione(f.nostra);
  for (auto _ : stato) {
    for (double x : xs) {
      std::uint8_t errore = 0;
      benchmark::DoNotOptimize(funzione.CalcolaY(x, errore));
    }
  }
  stato.SetItemsProcessed(stato.iterations() * Campioni);
}

void Controllo(benchmark::State& stato, const FunzioneBench& f) {
  for (auto _ : stato) {
    benchmark::DoNotOptimize(FCALCD::Funzione(f.nostra));
  }
}

// (a) the text set and parsed again at every sample, as our evaluator reads it.
void MuParserOgniVolta(benchmark::State& stato, const FunzioneBench& f) {
  const std::vector<double> xs = ValoriX();
  const std::string testo(f.muparser);
  double x = 0.0;
  mu::Parser p;
  p.DefineVar("x", &x);
  for (auto _ : stato) {
    for (double v : xs) {
      x = v;
      p.SetExpr(testo);
      benchmark::DoNotOptimize(p.Eval());
    }
  }
  stato.SetItemsProcessed(stato.iterations() * Campioni);
}

// (b) parsed once, evaluated at every sample.
void MuParserUnaVolta(benchmark::State& stato, const FunzioneBench& f) {
  const std::vector<double> xs = ValoriX();
  double x = 0.0;
  mu::Parser p;
  p.DefineVar("x", &x);
  p.SetExpr(std::string(f.muparser));
  for (auto _ : stato) {
    for (double v : xs) {
      x = v;
      benchmark::DoNotOptimize(p.Eval());
    }
  }
  stato.SetItemsProcessed(stato.iterations() * Campioni);
}

// The extended-precision library calls that the program's arithmetic (80-bit
// extended intermediates, every power as exp(y·ln|b|)) makes each function
// need at one sample, on the arguments the evaluator passes them, and nothing
// else: no text is read, nothing is stored. This is the floor under any
// evaluator with that arithmetic and this C library; rows without such calls
// (plain arithmetic, FACT) have none.
struct SoloMatematica {
  std::string_view nome;
  long double (*calcolo)(long double x);
};

long double Potenza(long double base, double esponente) { return std::exp(std::log(std::fabs(base)) * esponente); }

const SoloMatematica TabellaMatematica[] = {
    {"power", [](long double x) { return Potenza(x, 2.0); }},
    {"cube_root_neg_base", [](long double x) { return Potenza(x, 1.0 / 3.0); }},
    {"poly_neg_bases", [](long double x) { return Potenza(x - 1, 3.0) + Potenza(x + 1, 2.0); }},
    {"sin_exp", [](long double x) { return std::sin(x) * std::exp(x / 5); }},
    {"nested_trig",
     [](long double x) {
       // Each function's value is stored as a double before the next takes it.
       const double t = static_cast<double>(std::sin(x) / std::cos(x));
       const double c = static_cast<double>(std::cos(static_cast<long double>(t)));
       return std::sin(static_cast<long double>(c));
     }},
    {"sqrt_ln_abs", [](long double x) { return std::sqrt(std::fabs(x)) + std::log(std::fabs(x) + 1); }},
    {"hyperbolic",
     [](long double x) {
       const long double w = x / 3;
       const long double atanh = 0.5L * std::log((1 + w) / (1 - w));
       const long double cosh = (std::exp(x) + std::exp(-x)) / 2;
       const long double p = std::exp(x);
       const long double m = std::exp(-x);
       return atanh * cosh - (p - m) / (p + m);
     }},
    {"logdue", [](long double x) { return std::log(x * x + 1); }},
    {"long_128",
     [](long double x) {
       const long double p = std::exp(x / 2);
       const long double m = std::exp(-x / 2);
       return std::sin(x) * std::cos(x) - std::exp(x / 4) + std::sqrt(std::fabs(x) + 1) + std::atan(x) -
              std::log(std::fabs(x) + 2) * std::log(x * x + 3) + (p - m) / (p + m);
     }},
};

void Matematica(benchmark::State& stato, const SoloMatematica& m) {
  const std::vector<double> xs = ValoriX();
  for (auto _ : stato) {
    for (double x : xs) benchmark::DoNotOptimize(m.calcolo(x));
  }
  stato.SetItemsProcessed(stato.iterations() * Campioni);
}

// The program's arithmetic written out by hand (aritmetica_programma.cpp).
void Aritmetica(benchmark::State& stato, const AritmeticaBench& a) {
  const std::vector<double> xs = ValoriX();
  for (auto _ : stato) {
    for (double x : xs) {
      std::uint8_t errore = 0;
      benchmark::DoNotOptimize(a.calcolo(x, errore));
    }
  }
  stato.SetItemsProcessed(stato.iterations() * Campioni);
}

// A floor that computed something else would measure nothing: each
// hand-written row must give the engine's doubles and flags at every sample,
// and the engine must run its compiled form there.
void VerificaAritmetica() {
  static_assert(std::size(TabellaAritmetica) == TabellaBench.size(), "one hand-written row for each function");
  for (std::size_t r = 0; r < TabellaBench.size(); ++r) {
    const FunzioneBench& f = TabellaBench[r];
    const AritmeticaBench& a = TabellaAritmetica[r];
    const FCALCD::Funzione funzione(f.nostra);
    bool uguali = a.nome == f.nome && funzione.compilata();
    for (double x : ValoriX()) {
      std::uint8_t e1 = 0;
      std::uint8_t e2 = 0;
      const double y1 = funzione.CalcolaY(x, e1);
      const double y2 = a.calcolo(x, e2);
      uguali = uguali && e1 == e2 && std::memcmp(&y1, &y2, sizeof y1) == 0;
    }
    if (!uguali) {
      std::fprintf(stderr, "the program's arithmetic for %s differs from the engine\n", std::string(f.nome).c_str());
      std::exit(1);
    }
  }
}

// Texts as long as the edit box allows, of the shapes that give the
// compiler the most to do: a long sum of products and calls, three values
// waiting at each of 1000 levels of parentheses, a chain of powers of a
// negative base (each "^" has its exponent's text read), and literals.
constexpr std::size_t LunghezzaMassima = 32767;

std::string Lungo(std::string testo, const std::string& pezzo) {
  while (testo.size() + pezzo.size() + 2 <= LunghezzaMassima) testo += pezzo;
  while (testo.size() + 2 <= LunghezzaMassima) testo += "+1";
  if (testo.size() < LunghezzaMassima) testo += "1";  // "+1" becomes "+11"
  return testo;
}

std::string Annidata() {
  std::string s;
  for (int i = 0; i < FCALCD::ProfonditaMassima; ++i) s += "SIN(X)+COS(X)*ABS(X)^(";
  s += "X" + std::string(static_cast<std::size_t>(FCALCD::ProfonditaMassima), ')');
  return Lungo(s, "+X");
}

const std::pair<std::string_view, std::string> TestiLunghi[] = {
    {"sum", Lungo("X", "+SIN(X)*X-2/X")},
    {"nested", Annidata()},
    {"powers", Lungo("(-8)", "^(1/3)")},
    {"literals", Lungo("1.25", "*X+0.5")},
};

// The whole check of a long text (preparation, pairs, diagnosis and
// compilation), and the compilation alone.
void ControlloLungo(benchmark::State& stato, const std::string& testo) {
  for (auto _ : stato) benchmark::DoNotOptimize(FCALCD::Funzione(testo));
}

void CompilazioneLunga(benchmark::State& stato, const std::string& testo) {
  const FCALCD::Funzione funzione(testo);
  if (funzione.errata() || funzione.preparata().size() != LunghezzaMassima + 2) std::exit(1);
  for (auto _ : stato) benchmark::DoNotOptimize(FCALCD::Compila(funzione.preparata()));
  const FCALCD::Programma programma = FCALCD::Compila(funzione.preparata());
  stato.counters["instructions"] = static_cast<double>(programma.codice.size());
  stato.counters["bytes"] = static_cast<double>(programma.codice.capacity() * sizeof(FCALCD::Istruzione));
}

[[maybe_unused]] const bool registrati = [] {
  VerificaAritmetica();
  for (const FunzioneBench& f : TabellaBench) {
    const std::string n(f.nome);
    benchmark::RegisterBenchmark(("CalcolaY/" + n).c_str(), Nostro, f);
    benchmark::RegisterBenchmark(("program_arithmetic/" + n).c_str(), Aritmetica,
                                 TabellaAritmetica[static_cast<std::size_t>(&f - TabellaBench.data())]);
    if (!f.muparser.empty()) {
      benchmark::RegisterBenchmark(("muParser_a_parse_every_sample/" + n).c_str(), MuParserOgniVolta, f);
      benchmark::RegisterBenchmark(("muParser_b_parse_once/" + n).c_str(), MuParserUnaVolta, f);
    }
    benchmark::RegisterBenchmark(("ControllaFunzione/" + n).c_str(), Controllo, f);
  }
  for (const SoloMatematica& m : TabellaMatematica) {
    benchmark::RegisterBenchmark(("maths_alone/" + std::string(m.nome)).c_str(), Matematica, m);
  }
  for (const auto& [nome, testo] : TestiLunghi) {
    benchmark::RegisterBenchmark(("check_32767/" + std::string(nome)).c_str(), ControlloLungo, testo);
    benchmark::RegisterBenchmark(("compile_32767/" + std::string(nome)).c_str(), CompilazioneLunga, testo);
  }
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
