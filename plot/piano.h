// The Cartesian plane: the plot window and when two are the same view, the
// value of a grid line, and the plane that draws one plot window on a canvas
// with the window's geometry: the frame with its grid, labels and axes, and
// the curve over it. A request (plot/richiesta.h) makes one plane for each
// picture it draws.
#pragma once

#include <QChar>
#include <QString>

#include "engine/FCALCD.h"
#include "plot/geometria.h"

// The range the picture shows. AsseYmin is -AsseYmax after every entry, but
// not at start.
struct FinestraGrafico {
  double AsseXmax = 1.0, AsseYmax = 1.0, AsseXmin = 0.0, AsseYmin = 0.0, SpostamentoY = 0.0;
};

// Whether two plot windows are the same view, bit for bit: -0 is not 0, so
// a step that changes no bit of any value is no step.
bool StessaVista(const FinestraGrafico& a, const FinestraGrafico& b);

// The value of grid line i, 0 to 10, on a scale from `minimo` to `massimo`
// in ten steps: the frame's labels.
double ValoreGriglia(double massimo, double minimo, int i);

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

 private:
  QString Testo(double valore) const;
  int Scarto(int pixel) const;

  TelaBase& tela_;
  GeometriaTela geometria_;
  QChar separatore_;
  FinestraGrafico finestra_;
};
