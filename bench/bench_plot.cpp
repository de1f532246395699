// The "&Disegna" handler into the 600 x 450 image: the frame, 601 samples
// and their lines; and the frame alone.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "canvas.h"
#include "colori.h"
#include "geometria.h"
#include "grafico.h"
#include "piano.h"

namespace {

// The worked example's fields, plotted once so that every run draws over a
// finished picture, as a second press of the button does.
struct Piano {
  Tela tela{QSize(LarghezzaSuperficie, AltezzaSuperficie), clBtnFace};
  PianoCartesiano piano{tela, CalcolaGeometria(LarghezzaSuperficie, AltezzaSuperficie), u'.'};

  FCALCD::Funzione funzione;

  explicit Piano(const char* testo) : funzione(testo) {
    const CampiXY campi{QStringLiteral("2"), QStringLiteral("-2"), QStringLiteral("4"), QStringLiteral("0")};
    DisegnaGrafico(piano, testo, &campi);
  }
};

void Disegna(benchmark::State& stato, const char* testo) {
  Piano p(testo);
  for (auto _ : stato) {
    p.piano.Disegna(p.funzione);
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
