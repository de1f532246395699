// The points of the study drawn on the curve: a green disc at a zero, a red
// triangle pointing up at a maximum, a blue one pointing down at a minimum,
// a fuchsia diamond at an inflection, a dashed purple line down the surface
// at a vertical asymptote and across it along each asymptote at infinity;
// at a hole an open dot, at a jump a dot at each end, filled where f has its
// value. They stand where the curve shows them: the column
// (x - AsseXmin) / IncrementoX - 1 (the curve's own offset of one column) and
// the row of f(x) plus the shift, as the samples have theirs.
#pragma once

#include <optional>
#include <vector>

#include <QPointF>

#include "plot/geometria.h"
#include "plot/piano.h"
#include "studio/punti.h"

class TelaBase;

// Where (x, y) stands on a canvas of `geometria`, column and row unrounded;
// none when the plot has no scales (a range of 0) or the place lies too far
// off the surface for a painter.
std::optional<QPointF> PostoDelPunto(const FinestraGrafico& finestra, const GeometriaTela& geometria, double x,
                                     double y);

// The markers of `punti` and the lines of `rette` (y = m·x + q, the
// asymptotes at infinity) on `tela`, over what is drawn: the lines first,
// then each kind its shape, as large as the labels' scale makes it, the dots
// of holes and jumps last, over all the rest. A point off the surface draws
// nothing there; the y-intercept has no marker (the axis shows it).
void DisegnaPuntiNotevoli(const std::vector<FSTUDIO::PuntoNotevole>& punti,
                          const std::vector<FSTUDIO::AsintotoInfinito>& rette, const FinestraGrafico& finestra,
                          TelaBase& tela);

// The dots of the holes and jumps among `punti` alone, as DisegnaPuntiNotevoli
// draws them last: for a curve drawn by stretches without the other markers.
void DisegnaBuchiESalti(const std::vector<FSTUDIO::PuntoNotevole>& punti, const FinestraGrafico& finestra,
                        TelaBase& tela);
