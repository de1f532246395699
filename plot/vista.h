// The steps that explore a drawn curve: a zoom about a column and a pan by a
// drag. Each gives a new plot window, computed in the extended format and
// stored as doubles; a value beyond the double range raises the overflow
// fault (FCALCD::ErroreVirgolaMobile) and gives no window. The columns and
// rows are those of the layout's geometry, whatever the screen's density.
#pragma once

#include <cstdint>

#include "geometria.h"
#include "piano.h"

// One notch of the wheel scales both ranges by this much.
inline constexpr long double FattoreIngrandimento = 1.25L;

// The x at column c on the frame's scale:
// AsseXmin + c x (AsseXmax - AsseXmin) / Larghezza, in this order (at column
// 300 of -2 ... 2 exactly 0), stored as a double.
double XDellaColonna(const FinestraGrafico& finestra, std::int64_t colonna, std::int32_t larghezza);

// One notch in (avvicina) or out about the x of column c: both ends of the x
// range move toward it, or away from it, by the factor, and the y half-range
// shrinks or grows by it; the shift stays. AsseYmin is -AsseYmax, as after an
// entry.
FinestraGrafico Ingrandita(const FinestraGrafico& finestra, std::int64_t colonna, std::int32_t larghezza,
                           bool avvicina);

// The window at a drag's press, dragged `colonne` columns to the right and
// `righe` rows upward: the x range moves against the drag by the columns
// times the IncrementoX of that window (dragging right shows smaller x), and
// the shift becomes (SpostamentoPixel at the press + righe) x ScalaY, so that
// the curve follows the pointer in whole rows. Raises the plot's faults for a
// window whose scales it cannot compute (a y range of 0).
FinestraGrafico Trascinata(const FinestraGrafico& allaPressione, const GeometriaTela& geometria,
                           std::int64_t colonne, std::int64_t righe);
