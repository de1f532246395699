// The curve's samples: one rule for the x of each column, the value there,
// its domain flag and its row, used by the plot that draws them and by the
// window's readout that reads them back, so that both always agree to the
// last bit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/FCALCD.h"
#include "plot/geometria.h"
#include "plot/piano.h"

// One sample as the plot takes it.
struct Campione {
  std::int64_t colonna;
  double x;           // the x accumulated colonna + 1 times from AsseXmin
  double y;           // the value the plot uses: 0 after a domain error
  bool fuoriDominio;  // the evaluation reported a domain error
  std::int64_t riga;  // the row the curve is joined to on a canvas of pixels
  // The same row before rounding, for a canvas that draws between pixels:
  // the zero row less y / ScalaY, from the same stored values, held within
  // +-RigaEsattaMassima.
  double rigaEsatta;
};

// How far from row 0 an unrounded row may lie: far enough off every surface
// that a line to it leaves the surface in the same direction as one to the
// true row, to well within a thousandth of a pixel, and near enough that no
// painter is handed a coordinate it might not carry exactly.
constexpr double RigaEsattaMassima = 1e7;

// v held within +-RigaEsattaMassima, as a painter is handed a place.
double EntroRigaEsatta(long double v);

// The samples of one plot window on one geometry, column after column.
class Campionatore {
 public:
  // The scales of the plot: IncrementoX, ScalaY, SpostamentoPixel and the
  // zero row (CentroY - SpostamentoPixel; with a y centre c, CentroY less
  // (SpostamentoY - c) / ScalaY rounded, while SpostamentoPixel, whose
  // closing line is red when not 0, stays the shift's own). A y range of 0 or a shift beyond the 64-bit rows raises the
  // plot's fault (FCALCD::ErroreVirgolaMobile) before any sample.
  Campionatore(const FinestraGrafico& finestra, const GeometriaTela& geometria);

  double incrementoX() const { return incrementoX_; }
  double scalaY() const { return scalaY_; }
  std::int64_t spostamentoPixel() const { return spostamentoPixel_; }
  std::int64_t rigaZero() const { return rigaZero_; }
  // Columns 0 to Larghezza: the last lies one column past the right edge.
  std::int64_t colonne() const { return colonne_; }

  // The next column's sample: x advanced by IncrementoX (a double sum, never
  // a product), the function evaluated there, the value's row. A fault
  // passes through and leaves x() and y() as far as the sample got.
  Campione Prossimo(const FCALCD::Funzione& funzione);

  // The x of the latest sample, or AsseXmin before the first; and the column
  // it belongs to (-1 before the first).
  double x() const { return x_; }
  std::int64_t colonnaDiX() const { return colonnaDiX_; }
  // The latest value evaluated, if any was.
  std::optional<double> y() const { return y_; }

  // The y that a row stands for on the curve's own scale, shift included:
  // (zero row - row) x ScalaY.
  double YDellaRiga(std::int64_t riga) const;

  // Where x and y stand on this plot, unrounded: the column
  // (x - AsseXmin) / IncrementoX - 1 (the curve's own offset of one column)
  // and the zero row less y / ScalaY, as the samples have theirs.
  long double ColonnaDi(long double x) const { return (x - asseXmin_) / incrementoX_ - 1; }
  long double RigaDi(long double y) const { return static_cast<long double>(rigaZero_) - y / scalaY_; }

 private:
  double incrementoX_;
  double scalaY_;
  std::int64_t spostamentoPixel_;
  std::int64_t rigaZero_;
  std::int64_t colonne_;
  long double asseXmin_;
  double x_;
  std::int64_t colonnaDiX_ = -1;
  std::int64_t colonna_ = 0;
  std::optional<double> y_;
};

// Every sample of one plot, as "&Disegna" takes them: the columns it reached
// and the fault that stopped it, if one did.
struct Campionamento {
  // The sampler's scales; none when the plot stopped before its first sample.
  std::optional<Campionatore> scale;
  std::vector<Campione> campioni;
  // The fault's message as raised (without the error box's full stop); empty
  // when the plot ran to its end. It arose at column campioni.size().
  std::string guasto;
  // The x of the column at fault, when it was stored before the fault.
  std::optional<double> xGuasto;
  // The function sampled: the readout asks it why a sample has no value,
  // for that one sample only, so the plot itself asks nothing.
  FCALCD::Funzione funzione;
};

Campionamento CampionaCurva(const FinestraGrafico& finestra, const GeometriaTela& geometria,
                            const FCALCD::Funzione& funzione);
