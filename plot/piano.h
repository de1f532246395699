// The Cartesian plane: the plot window and when two are the same view, the
// value of a grid line, and the plane that draws one plot window on a canvas
// with the window's geometry: the frame with its grid, labels and axes, and
// the curve over it. A request (plot/richiesta.h) makes one plane for each
// picture it draws.
#pragma once

#include <optional>

#include <QChar>
#include <QString>

#include "engine/FCALCD.h"
#include "plot/geometria.h"

namespace FSTUDIO {
struct Studio;
}
class Campionatore;

// The range the picture shows. AsseYmin is -AsseYmax after every entry, but
// not at start.
struct FinestraGrafico {
  double AsseXmax = 1.0, AsseYmax = 1.0, AsseXmin = 0.0, AsseYmin = 0.0, SpostamentoY = 0.0;
  // The y at the middle row of a view reached by exploring: the frame then
  // shows CentroVistaY - AsseYmax ... CentroVistaY + AsseYmax, the curve's
  // zero row moves to where y = 0 falls, and no label is cut at the edge.
  // None for a view entered in the fields, drawn as it always was.
  std::optional<double> CentroVistaY;
};

// The y centre of a view: 0 for one entered.
inline double CentroY(const FinestraGrafico& f) { return f.CentroVistaY.value_or(0.0); }

// Whether two plot windows are the same view, bit for bit: -0 is not 0, so
// a step that changes no bit of any value is no step; a view explored to
// the centre 0 is not the view entered.
bool StessaVista(const FinestraGrafico& a, const FinestraGrafico& b);

// The value of grid line i, 0 to 10, on a scale from `minimo` to `massimo`
// in ten steps: the frame's labels.
double ValoreGriglia(double massimo, double minimo, int i);

// The value the frame writes at column i of the grid, 0 (the left edge) to
// 10: ValoreGriglia over the x range; on a view with a y centre (one reached
// by exploring, whose ends are short decimals), AsseXmin + i (AsseXmax -
// AsseXmin) / 10 as the exact decimal of the ends' shortest texts, so that
// no label keeps a tail of binary rounding (the double nearest it, ties to
// even).
double ValoreColonnaX(const FinestraGrafico& finestra, int i);

// The value the frame writes at row i of the grid, 0 (the top edge) to 10
// (the bottom edge): AsseYmax at the top, AsseYmin at the bottom, and between
// them the grid's value mirrored, as rows grow downward. With a y centre c
// other than 0, c plus that value as the exact decimal sum of the two
// numbers' shortest texts, so that a label of a short view reads short (and
// the label at 0 reads 0); the double nearest it, ties to even.
double ValoreRigaY(const FinestraGrafico& finestra, int i);

class PianoCartesiano {
 public:
  // On a canvas of a scale above 1 the geometry is that of the scaled
  // surface (GeometriaDellaTela), and the labels' offsets from their places
  // grow with the scale, rounded.
  PianoCartesiano(TelaBase& tela, GeometriaTela geometria, QChar separatoreDecimale,
                  const FinestraGrafico& finestra = {});

  // The white frame with the light blue grid, the labels and the black axes
  // for the plane's plot window, over whatever was drawn. Leaves the pen black.
  void DisegnaPiano();

  // A fresh frame, then the curve of `funzione` sampled at every column and
  // the closing line at its zero row. The verdict is not looked at: a wrong
  // text is plotted all the same. A floating-point fault
  // (FCALCD::ErroreVirgolaMobile) stops it, leaving what was drawn.
  void Disegna(const FCALCD::Funzione& funzione);

  // The curve by stretches, on a fresh frame: the samples of Disegna's
  // columns, joined only within one interval of the study's domain and
  // between no pole or jump, no sample without a value drawn; each stretch
  // run toward its ends (the domain's edge, a jump, a pole up to the
  // surface's edge) by samples between the columns, and its steep parts
  // filled in likewise, within a fixed number of evaluations. The closing
  // line as Disegna draws it. `studio` is StudiaFunzione's over the view's x
  // range. A fault stops it as it stops Disegna.
  void DisegnaPerTratti(const FCALCD::Funzione& funzione, const FSTUDIO::Studio& studio);

 private:
  // The line along the curve's zero row after the curve: red when shifted.
  void LineaDiChiusura(const Campionatore& campionatore);
  QString Testo(double valore) const;
  int Scarto(int pixel) const;
  // Writes a label with its cell's top left at (x, y); on an explored view
  // moved inside the surface where its cell would pass an edge.
  void Scrivi(int x, int y, double valore);

  TelaBase& tela_;
  GeometriaTela geometria_;
  QChar separatore_;
  FinestraGrafico finestra_;
};
