// The "&Disegna" handler into the 600 x 450 image: the frame, 601 samples
// and their lines; and the frame alone.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdint>

#include "FCALCD.h"
#include "canvas.h"
#include "colori.h"
#include "geometria.h"
#include "piano.h"

namespace {

struct Piano {
  Tela tela{QSize(600, 450), clBtnFace};
  PianoCartesiano piano{tela, CalcolaGeometria(600, 450), u'.'};

  explicit Piano(const char* funzione) {
    std::uint8_t errata = 0;
    FCALCD::ControllaFunzione(funzione, errata);
    piano.InserisciXY(QStringLiteral("2"), QStringLiteral("-2"), QStringLiteral("4"), QStringLiteral("0"));
  }
};

void Disegna(benchmark::State& stato, const char* funzione) {
  Piano p(funzione);
  for (auto _ : stato) {
    p.piano.Disegna();
    benchmark::DoNotOptimize(p.tela.immagine().constBits());
  }
}

void Cornice(benchmark::State& stato) {
  Piano p("X");
  for (auto _ : stato) {
    p.piano.DisegnaPiano();
    benchmark::DoNotOptimize(p.tela.immagine().constBits());
  }
}

BENCHMARK_CAPTURE(Disegna, sin_exp, "SIN(X)*EXP(X/(5))")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Disegna, square, "X*X")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Disegna, pole, "1/X")->Unit(benchmark::kMicrosecond);
BENCHMARK(Cornice)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Text needs the font database; no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication applicazione(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
