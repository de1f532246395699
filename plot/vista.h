// The steps that explore a drawn curve: a zoom about a point, a pan by a
// drag or by a key, the fit of y to the curve. They keep the views round, so
// that the picture tells the truth in short numbers: an x range steps along
// a ladder of 1, 2 and 5 times a power of ten and the ends of a view lie on
// a grid of a hundredth of its ladder range; the y half-range steps along
// the round half-ranges (plot/adatta.h) and the y centre lies on a grid of a
// fiftieth of it; every label and field then reads in at most six
// significant digits and the label at 0 reads exactly 0. Every view a step
// makes has a y centre (plot/piano.h). Only the fit of y touches the shift.
// A step the frame could not draw truthfully is not taken, and says why.
// The columns and rows are those of the layout's geometry, whatever the
// screen's density.
#pragma once

#include <cstdint>
#include <optional>

#include "plot/geometria.h"
#include "plot/piano.h"

// Why a step was not taken.
enum class LimitePasso {
  Nessuno,
  // Closer in, the labels would need more than six significant digits to
  // tell their values apart, or the shift's rows would leave 32 bits.
  Ingrandimento,
  // Farther out, the view would leave the range the frame can draw.
  Riduzione,
  // A view without an x range (or one beyond the doubles) has no ladder.
  VistaSenzaAmpiezza,
};

struct Passo {
  std::optional<FinestraGrafico> vista;  // none when the step is not taken
  LimitePasso limite = LimitePasso::Nessuno;
};

// The x at column c on the frame's scale:
// AsseXmin + c x (AsseXmax - AsseXmin) / Larghezza, in this order (at column
// 300 of -2 ... 2 exactly 0), stored as a double.
double XDellaColonna(const FinestraGrafico& finestra, std::int64_t colonna, std::int32_t larghezza);

// One notch in (avvicina) or out about the point under column c and row r
// of the layout: the x range takes the next value of the ladder below or
// above (from a range off the ladder, the nearest one that way), the x under
// column c stays there within one grid step; the y half-range moves three
// places along the round half-ranges {1, 1.5, 2, 2.5, 3, 4, 5, 6, 8} x 10^k
// (from one off them, the nearest that way counts as the first place), and
// the y centre goes where the y under row r stays within one step of its
// grid, a fiftieth of the half-range. The view then has a y centre.
Passo Ingrandita(const FinestraGrafico& finestra, std::int64_t colonna, std::int64_t riga,
                 const GeometriaTela& geometria, bool avvicina);

// The view moved by whole grid steps in x, to larger x for positive `passi`;
// the range snapped to its grid when it was off it. The y half-range and
// centre stay (a view without a centre gets 0, its half-range five
// significant digits).
Passo Spostata(const FinestraGrafico& finestra, const GeometriaTela& geometria, std::int64_t passi);

// The view moved by a tenth of its x range, one step of the grid drawn (the
// whole grid steps nearest to it), to larger x for positive `verso`.
Passo SpostataDiUnDecimo(const FinestraGrafico& finestra, const GeometriaTela& geometria, int verso);

// The y centre moved by whole steps of its grid (a fiftieth of the half-range,
// from a centre on that grid), to larger y for positive `passi`.
Passo SpostataY(const FinestraGrafico& finestra, const GeometriaTela& geometria, std::int64_t passi);

// The view at a drag's press, dragged `colonne` columns to the right and
// `righe` rows up: the view moves against the drag (dragging right shows
// smaller x, dragging up smaller y) by the whole grid steps nearest to it.
Passo Trascinata(const FinestraGrafico& allaPressione, const GeometriaTela& geometria, std::int64_t colonne,
                 std::int64_t righe = 0);

// "Adatta Y" on a view with a y centre: the centre on its grid and the
// smallest round half-range whose frame holds the band of values from
// `minimo` to `massimo` with a margin, every label short; the shift at 0.
// Not taken (Riduzione) when no round half-range within the drawable range
// does.
Passo AdattataAllaBanda(const FinestraGrafico& finestra, const GeometriaTela& geometria, double minimo,
                        double massimo);
