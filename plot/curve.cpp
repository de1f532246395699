#include <cmath>
#include <cstdint>

#include "FCALCD.h"
#include "colori.h"
#include "guasti.h"
#include "piano.h"

namespace {

// A quotient in the extended format, with the faults a zero divisor raises
// on the floating-point unit: 0/0 is invalid, anything else over 0 divides
// by zero.
long double Dividi(long double dividendo, long double divisore) {
  if (divisore == 0) {
    FCALCD::Solleva(dividendo == 0 || std::isnan(dividendo) ? FCALCD::Guasto::OperazioneNonValida
                                                            : FCALCD::Guasto::DivisionePerZero);
  }
  return dividendo / divisore;
}

// The zero row: CentroY - SpostamentoPixel. Shifts are kept in 64 bits, so the
// row may lie far off the surface; one that leaves the 64-bit range too is
// the same invalid operation as a rounding out of range.
std::int64_t RigaZero(std::int32_t centroY, std::int64_t spostamentoPixel) {
  std::int64_t riga = 0;
  if (__builtin_sub_overflow(std::int64_t{centroY}, spostamentoPixel, &riga)) {
    FCALCD::Solleva(FCALCD::Guasto::OperazioneNonValida);
  }
  return riga;
}

}  // namespace

double CalcolaPunto(const FCALCD::Funzione& funzione, double x) {
  std::uint8_t errore = 0;
  return funzione.CalcolaY(x, errore);
}

void PianoCartesiano::Disegna(const FCALCD::Funzione& funzione) {
  using FCALCD::Memorizza;
  const GeometriaTela& g = geometria_;
  const FinestraGrafico& f = finestra;

  DisegnaPiano();
  ValoreX = f.AsseXmin;
  const double IncrementoX =
      Memorizza(Dividi(static_cast<long double>(f.AsseXmax) - f.AsseXmin, g.Larghezza));
  const double ScalaY =
      Memorizza(Dividi(static_cast<long double>(f.AsseYmax) - f.AsseYmin, g.Altezza));
  // Rounded from the extended quotient, before anything is stored.
  const std::int64_t SpostamentoPixel = FCALCD::ArrotondaPari(Dividi(f.SpostamentoY, ScalaY));
  const std::int64_t rigaZero = RigaZero(g.CentroY, SpostamentoPixel);

  tela_.ImpostaPenna(clBlack);
  tela_.MoveTo(0, rigaZero);
  // x is advanced before it is used, by repeated addition: column i shows
  // the function one step right of its own x, and the last sample lies one
  // column past the right edge.
  for (std::int64_t i = 0; i <= g.Larghezza; ++i) {
    ValoreX = Memorizza(static_cast<long double>(ValoreX) + IncrementoX);
    ValoreY = CalcolaPunto(funzione, ValoreX);
    const std::int64_t riga = FCALCD::ArrotondaPari(
        static_cast<long double>(rigaZero) - static_cast<long double>(ValoreY) / ScalaY);
    tela_.LineTo(i, riga);
  }

  // The closing line marks the curve's own zero: red when the curve is shifted.
  tela_.ImpostaPenna(clBlack);
  if (SpostamentoPixel != 0) tela_.ImpostaPenna(clRed);
  tela_.MoveTo(0, rigaZero);
  tela_.LineTo(g.Larghezza, rigaZero);
}
