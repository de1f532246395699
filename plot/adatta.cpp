#include "plot/adatta.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <system_error>

#include "plot/campionatore.h"
#include "plot/geometria.h"
#include "plot/piano.h"
#include "studio/studio.h"

namespace {

// The margin as a ratio of whole numbers: M x 105 is exact in the extended
// format (53 + 7 bits), so the target has one rounding only, in the division.
constexpr long double MargineNumeratore = 105;
constexpr long double MargineDenominatore = 100;

// A value of the ladder, mantissa in tenths times 10^esponente, as the double
// its decimal text reads as; nothing when that text leaves the double range
// on either side (a zero is below every target anyway).
std::optional<double> Gradino(int decimi, int esponente) {
  char testo[16];
  const int n = std::snprintf(testo, sizeof testo, "%de%d", decimi, esponente - 1);
  double valore = 0;
  const auto [fine, ec] = std::from_chars(testo, testo + n, valore);
  if (ec != std::errc() || fine != testo + n) return std::nullopt;
  return valore;
}

// A y range that no sample can fault on: rows stay within +-450 of the zero
// row for any finite value, far inside the 64-bit rounding.
constexpr double MezzoMassimo = std::numeric_limits<double>::max() / 2;

}  // namespace

std::optional<double> SemiampiezzaAdatta(double massimo) {
  if (massimo == 0) return 1.0;
  if (!(massimo > 0) || !std::isfinite(massimo)) return std::nullopt;
  const long double obiettivo = static_cast<long double>(massimo) * MargineNumeratore / MargineDenominatore;
  // A decade below the target's own, in case the logarithm rounds up across a
  // power of ten; four decades hold the answer from there.
  const int primo = static_cast<int>(std::floor(std::log10(obiettivo))) - 1;
  for (int esponente = primo; esponente <= primo + 3; ++esponente) {
    for (const int decimi : MantisseSemiampiezza) {
      const std::optional<double> c = Gradino(decimi, esponente);
      if (!c) {
        if (esponente > 0) return std::nullopt;  // beyond the largest double
        continue;                                // below the smallest
      }
      if (static_cast<long double>(*c) >= obiettivo) return *c;
    }
  }
  return std::nullopt;
}

namespace {

// The vertical asymptotes the study finds between the two ends.
std::vector<double> Asintoti(const FCALCD::Funzione& funzione, double xmin, double xmax) {
  const double da = std::min(xmin, xmax), a = std::max(xmin, xmax);
  // A range of one point has no asymptote to look for; the study needs da < a.
  std::vector<double> asintoti;
  if (da < a) {
    for (const FSTUDIO::Punto& p : FSTUDIO::StudiaFunzione(funzione, da, a, LarghezzaSuperficie, FSTUDIO::Parti::Punti).asintoti) {
      asintoti.push_back(p.x);
    }
  }
  return asintoti;
}

}  // namespace

std::optional<double> AdattaY(const FCALCD::Funzione& funzione, double xmin, double xmax) {
  return AdattaY(funzione, xmin, xmax, Asintoti(funzione, xmin, xmax));
}

std::optional<double> AdattaY(const FCALCD::Funzione& funzione, double xmin, double xmax,
                              const std::vector<double>& asintoti) {
  const std::optional<BandaY> banda = BandaDellaCurva(funzione, xmin, xmax, asintoti);
  if (!banda) return std::nullopt;
  return SemiampiezzaAdatta(std::max(std::fabs(banda->minimo), std::fabs(banda->massimo)));
}

std::optional<BandaY> BandaDellaCurva(const FCALCD::Funzione& funzione, double xmin, double xmax) {
  return BandaDellaCurva(funzione, xmin, xmax, Asintoti(funzione, xmin, xmax));
}

std::optional<BandaY> BandaDellaCurva(const FCALCD::Funzione& funzione, double xmin, double xmax,
                                      const std::vector<double>& asintoti) {
  struct Valore {
    double x, y;
  };
  std::vector<Valore> valori;
  const FinestraGrafico finestra{xmax, MezzoMassimo, xmin, -MezzoMassimo, 0.0};
  try {
    Campionatore campionatore(finestra, CalcolaGeometria(LarghezzaSuperficie, AltezzaSuperficie));
    valori.reserve(static_cast<std::size_t>(campionatore.colonne()));
    for (std::int64_t colonna = 0; colonna < campionatore.colonne(); ++colonna) {
      // Each sample on its own: a fault leaves the sampler's x where the
      // column put it, so the next column still advances from there.
      try {
        const Campione c = campionatore.Prossimo(funzione);
        if (!c.fuoriDominio) valori.push_back({c.x, c.y});
      } catch (const FCALCD::ErroreVirgolaMobile&) {
      }
    }
  } catch (const FCALCD::ErroreVirgolaMobile&) {
    return std::nullopt;  // no scales: no sample at all
  }

  // In ascending x, whichever way the columns ran.
  std::stable_sort(valori.begin(), valori.end(), [](const Valore& p, const Valore& q) { return p.x < q.x; });
  std::vector<bool> escluso(valori.size(), false);
  for (const double polo : asintoti) {
    const auto primo = std::lower_bound(valori.begin(), valori.end(), polo,
                                        [](const Valore& v, double p) { return v.x < p; });
    const auto oltre = std::upper_bound(valori.begin(), valori.end(), polo,
                                        [](double p, const Valore& v) { return p < v.x; });
    const auto i = static_cast<std::ptrdiff_t>(primo - valori.begin());
    const auto j = static_cast<std::ptrdiff_t>(oltre - valori.begin());
    for (std::ptrdiff_t k = std::max<std::ptrdiff_t>(0, i - 2);
         k < std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(valori.size()), j + 2); ++k) {
      escluso[static_cast<std::size_t>(k)] = true;
    }
  }
  std::optional<BandaY> banda;
  for (std::size_t k = 0; k < valori.size(); ++k) {
    if (escluso[k]) continue;
    const double y = valori[k].y;
    banda = banda ? BandaY{std::min(banda->minimo, y), std::max(banda->massimo, y)} : BandaY{y, y};
  }
  return banda;
}
