// The "&Disegna" handler into the 600 x 450 image: the frame, 601 samples
// and their lines; and the frame alone. The table of values of a million
// steps against its evaluations alone.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "plot/campionatore.h"
#include "plot/foglio.h"
#include "plot/tela.h"
#include "plot/colori.h"
#include "plot/geometria.h"
#include "plot/campi.h"
#include "engine/guasti.h"
#include "plot/piano.h"
#include "studio/studio.h"
#include "studio/tabella.h"

namespace {

// The worked example's fields, plotted once so that every run draws over a
// finished picture, as a second press of the button does.
struct Piano {
  Tela tela{QSize(LarghezzaSuperficie, AltezzaSuperficie), clBtnFace};
  FinestraGrafico finestra =
      InserisciCampi({QStringLiteral("2"), QStringLiteral("-2"), QStringLiteral("4"), QStringLiteral("0")}, u'.', {})
          .finestra;
  PianoCartesiano piano{tela, CalcolaGeometria(LarghezzaSuperficie, AltezzaSuperficie), u'.', finestra};

  FCALCD::Funzione funzione;

  explicit Piano(const char* testo) : funzione(testo) {
    tela.setConservaCornici(true);  // as the window's canvas does
    piano.Disegna(funzione);
  }
};

void Disegna(benchmark::State& stato, const char* testo) {
  Piano p(testo);
  for (auto _ : stato) {
    p.piano.Disegna(p.funzione);
    benchmark::DoNotOptimize(p.tela.immagine().constBits());
  }
}

// The curve by stretches beside the plain drawing of the same view, x from
// -xmax to xmax and y within +-y: the study the stretches follow is made
// once before the timing, as one study serves every drawing of a view.
void DisegnaVista(benchmark::State& stato, const char* testo, double xmax, double y, bool perTratti) {
  Tela tela{QSize(LarghezzaSuperficie, AltezzaSuperficie), clBtnFace};
  tela.setConservaCornici(true);
  const FinestraGrafico finestra{xmax, y, -xmax, -y, 0};
  PianoCartesiano piano{tela, CalcolaGeometria(LarghezzaSuperficie, AltezzaSuperficie), u'.', finestra};
  const FCALCD::Funzione funzione(testo);
  const FSTUDIO::Studio studio = FSTUDIO::StudiaFunzione(funzione, -xmax, xmax, LarghezzaSuperficie);
  const auto disegna = [&] {
    if (perTratti) {
      piano.DisegnaPerTratti(funzione, studio);
    } else {
      piano.Disegna(funzione);
    }
  };
  disegna();
  for (auto _ : stato) {
    disegna();
    benchmark::DoNotOptimize(tela.immagine().constBits());
  }
}

// The same 601 evaluations alone, at the x the plot samples (accumulated as
// the sampler does, before the timing): what the drawing adds is the rest of
// a whole "Disegna".
void Valutazioni(benchmark::State& stato, const char* testo) {
  Piano p(testo);
  const Campionatore campionatore(p.finestra, CalcolaGeometria(LarghezzaSuperficie, AltezzaSuperficie));
  std::vector<double> valoriX;
  double x = p.finestra.AsseXmin;
  for (std::int64_t i = 0; i < campionatore.colonne(); ++i) {
    x = FCALCD::Memorizza(static_cast<long double>(x) + campionatore.incrementoX());
    valoriX.push_back(x);
  }
  for (auto _ : stato) {
    for (const double v : valoriX) {
      std::uint8_t errore = 0;
      benchmark::DoNotOptimize(p.funzione.CalcolaY(v, errore));
    }
  }
}

// The study of the function over the plot's x range, as "Punti notevoli"
// runs it on every drawn view: what it costs beside the 601 evaluations of a
// drawing. Whole (symmetry, growth, concavity, holes, jumps and limits, the
// ends at infinity), and its points alone.
void Studia(benchmark::State& stato, const char* testo, FSTUDIO::Parti parti) {
  Piano p(testo);
  for (auto _ : stato) {
    const FSTUDIO::Studio studio =
        FSTUDIO::StudiaFunzione(p.funzione, p.finestra.AsseXmin, p.finestra.AsseXmax, LarghezzaSuperficie, parti);
    benchmark::DoNotOptimize(studio.zeri.data());
  }
}

// The study sheet of a view, from the text to the PDF's bytes: the study,
// its sections and tables, the picture with its points drawn by stretches,
// the page set and encoded (funzioni-cli study -o FILE.pdf, less the write).
void Foglio(benchmark::State& stato, const char* testo) {
  Piano p(testo);
  for (auto _ : stato) {
    const std::optional<FoglioStudio> foglio = PreparaFoglio(testo, p.funzione, p.finestra, u'.');
    benchmark::DoNotOptimize(PdfFoglio(*foglio).size());
  }
}

// A frame for a new plot window, as every zoom or pan step draws it: the two
// windows take turns, so that no kept frame can be given back.
void CorniceNuova(benchmark::State& stato) {
  Piano p("X");
  const FinestraGrafico finestre[] = {{2, 4, -2, -4, 0}, {1.6, 3.2, -1.6, -3.2, 0}};
  int turno = 0;
  for (auto _ : stato) {
    // A plane for each picture, as every request of the window makes one.
    PianoCartesiano(p.tela, CalcolaGeometria(LarghezzaSuperficie, AltezzaSuperficie), u'.', finestre[turno])
        .DisegnaPiano();
    turno = 1 - turno;
    benchmark::DoNotOptimize(p.tela.immagine().constBits());
  }
}

// The longest table funzioni-cli makes: -10 ... 10 by 2e-5, 1,000,001 rows.
Tabella TabellaLunga() {
  const Tabella tabella = CreaTabella(-10, 10, 2e-5);
  if (tabella.righe != RigheMassime) std::abort();
  return tabella;
}

// funzioni-cli table --csv into /dev/null: every row evaluated, its text
// made and written, as the command writes standard output.
void TabellaCsv(benchmark::State& stato, const char* testo) {
  const FCALCD::Funzione funzione(testo);
  const Tabella tabella = TabellaLunga();
  std::FILE* nulla = std::fopen("/dev/null", "wb");
  if (nulla == nullptr) std::abort();
  for (auto _ : stato) {
    ScriviTabella(funzione, tabella, FormatoTabella::Csv,
                  [nulla](std::string_view pezzo) { std::fwrite(pezzo.data(), 1, pezzo.size(), nulla); });
  }
  std::fclose(nulla);
}

// The same rows' evaluations alone, at their x computed before the timing.
void ValutazioniTabella(benchmark::State& stato, const char* testo) {
  const FCALCD::Funzione funzione(testo);
  const Tabella tabella = TabellaLunga();
  std::vector<double> valoriX;
  valoriX.reserve(static_cast<std::size_t>(tabella.righe));
  for (std::int64_t i = 0; i < tabella.righe; ++i) valoriX.push_back(tabella.X(i));
  for (auto _ : stato) {
    for (const double v : valoriX) {
      std::uint8_t errore = 0;
      benchmark::DoNotOptimize(funzione.CalcolaY(v, errore));
    }
  }
}

BENCHMARK_CAPTURE(Disegna, sin_exp, "SIN(X)*EXP(X/(5))")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Disegna, square, "X*X")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Disegna, pole, "1/X")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DisegnaVista, sin_exp_plain, "SIN(X)*EXP(X/(5))", 2.0, 4.0, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DisegnaVista, sin_exp_pieces, "SIN(X)*EXP(X/(5))", 2.0, 4.0, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DisegnaVista, tan_plain, "TAN(X)", 10.0, 5.0, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DisegnaVista, tan_pieces, "TAN(X)", 10.0, 5.0, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Valutazioni, sin_exp, "SIN(X)*EXP(X/(5))")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Studia, sin_exp, "SIN(X)*EXP(X/(5))", FSTUDIO::Parti::Tutto)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Studia, sin_exp_points, "SIN(X)*EXP(X/(5))", FSTUDIO::Parti::Punti)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Studia, rational, "(X*X-1)/(X-2)", FSTUDIO::Parti::Tutto)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Valutazioni, rational, "(X*X-1)/(X-2)")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Foglio, sin_exp, "SIN(X)*EXP(X/(5))")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Foglio, rational, "(X*X-1)/(X-2)")->Unit(benchmark::kMillisecond);
BENCHMARK(CorniceNuova)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TabellaCsv, sin_exp, "SIN(X)*EXP(X/(5))")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ValutazioniTabella, sin_exp, "SIN(X)*EXP(X/(5))")->Unit(benchmark::kMillisecond);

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
