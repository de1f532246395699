// Fitting the y half-range to the curve: the smallest round half-range that
// holds every value "Disegna" would draw over an x range, with a margin, so
// that a student sees the whole curve with labels that stay short and true.
// One rule for the window's "Adatta Y" and funzioni-cli plot --y auto.
#pragma once

#include <optional>
#include <vector>

#include "engine/FCALCD.h"

// The round half-ranges: these mantissas times a power of ten.
inline constexpr int MantisseSemiampiezza[] = {10, 15, 20, 25, 30, 40, 50, 60, 80};  // tenths

// The half-range for a largest |f| of `massimo` (finite, not negative): the
// smallest of {1, 1.5, 2, 2.5, 3, 4, 5, 6, 8} x 10^k, each the double that
// its decimal text ("15e-4") reads as, that is at least 1.05 x massimo
// computed in the extended format: the margin keeps the curve's highest point
// a few pixels inside the frame, not on its edge. 0 gives 1. Nothing when no such value is
// a finite double (massimo beyond about 1.43e308).
std::optional<double> SemiampiezzaAdatta(double massimo);

// The half-range that fits f over the plot window's x range from AsseXmin =
// `xmin` to AsseXmax = `xmax` (either may be the larger), with the shift at 0.
// The samples are the curve's own at scale 1: the sampler's 601 columns of
// the 600 x 450 layout, x accumulated as "Disegna" accumulates it, whatever
// the screen's density. Left out: samples whose evaluation set the flag or
// raised a fault, and, of the rest, the two nearest on each side of every
// vertical asymptote the study finds between the two ends, where |f| only
// tells how near the sample fell to the pole. M, the largest |f| of what
// remains, gives SemiampiezzaAdatta(M). Nothing when no sample remains or no
// round half-range holds M.
std::optional<double> AdattaY(const FCALCD::Funzione& funzione, double xmin, double xmax);

// The same with the asymptotes given, in any order: for a caller that has
// already studied f over the same range.
std::optional<double> AdattaY(const FCALCD::Funzione& funzione, double xmin, double xmax,
                              const std::vector<double>& asintoti);

// The band of the values that fit: the smallest and the largest of the same
// samples AdattaY keeps (M is the larger of their magnitudes). Nothing when
// no sample remains.
struct BandaY {
  double minimo, massimo;
};
std::optional<BandaY> BandaDellaCurva(const FCALCD::Funzione& funzione, double xmin, double xmax);
std::optional<BandaY> BandaDellaCurva(const FCALCD::Funzione& funzione, double xmin, double xmax,
                                      const std::vector<double>& asintoti);
