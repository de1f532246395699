// The engine against muParser, in one binary and one run: 601 samples per
// iteration, taken as the plot takes them (x accumulated from -2 to 2).
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FCALCD.h"
#include "funzioni_tabella.h"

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
  std::uint8_t errata = 0;
  FCALCD::ControllaFunzione(f.nostra, errata);
  for (auto _ : stato) {
    for (double x : xs) {
      std::uint8_t errore = 0;
      benchmark::DoNotOptimize(FCALCD::CalcolaY(x, errore));
    }
  }
  stato.SetItemsProcessed(stato.iterations() * Campioni);
}

void Controllo(benchmark::State& stato, const FunzioneBench& f) {
  for (auto _ : stato) {
    std::uint8_t errata = 0;
    FCALCD::ControllaFunzione(f.nostra, errata);
    benchmark::DoNotOptimize(errata);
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

[[maybe_unused]] const bool registrati = [] {
  for (const FunzioneBench& f : TabellaBench) {
    const std::string n(f.nome);
    benchmark::RegisterBenchmark(("CalcolaY/" + n).c_str(), Nostro, f);
    if (!f.muparser.empty()) {
      benchmark::RegisterBenchmark(("muParser_a_parse_every_sample/" + n).c_str(), MuParserOgniVolta, f);
      benchmark::RegisterBenchmark(("muParser_b_parse_once/" + n).c_str(), MuParserUnaVolta, f);
    }
    benchmark::RegisterBenchmark(("ControllaFunzione/" + n).c_str(), Controllo, f);
  }
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
