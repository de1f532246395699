// The steps that explore a drawn curve: a zoom about a column, a pan by a
// drag or by a key. They keep the views round, so that the picture tells
// the truth in short numbers: an x range steps along a ladder of 1, 2 and 5
// times a power of ten, the ends of a view lie on a grid of a hundredth of
// its ladder range, and the y half-range has five significant digits; every
// label and field then reads in at most six significant digits, the label
// at 0 reads exactly 0, and a notch in and a notch out at one column give
// back the very same view. The shift is the user's and no step touches it.
// A step the frame could not draw truthfully is not taken, and says why.
// The columns are those of the layout's geometry, whatever the screen's
// density.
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

// One notch in (avvicina) or out about the x of column c: the x range takes
// the next value of the ladder below or above (from a range off the ladder,
// the nearest one that way), the x under column c stays there within one
// grid step, and the y half-range shrinks or grows by the same ratio about
// the frame's middle row.
Passo Ingrandita(const FinestraGrafico& finestra, std::int64_t colonna, const GeometriaTela& geometria,
                 bool avvicina);

// The view moved by whole grid steps, to larger x for positive `passi`; the
// range snapped to its grid when it was off it.
Passo Spostata(const FinestraGrafico& finestra, const GeometriaTela& geometria, std::int64_t passi);

// The view at a drag's press, dragged `colonne` columns to the right: the
// x range moves against the drag (dragging right shows smaller x) by the
// whole grid steps nearest to the columns dragged.
Passo Trascinata(const FinestraGrafico& allaPressione, const GeometriaTela& geometria, std::int64_t colonne);
