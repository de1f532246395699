#include "plot/campionatore.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/guasti.h"

namespace {

using FCALCD::Memorizza;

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
std::int64_t SottraiSpostamento(std::int32_t centroY, std::int64_t spostamentoPixel) {
  std::int64_t riga = 0;
  if (__builtin_sub_overflow(std::int64_t{centroY}, spostamentoPixel, &riga)) {
    FCALCD::Solleva(FCALCD::Guasto::OperazioneNonValida);
  }
  return riga;
}

double ScalaDi(double massimo, double minimo, std::int32_t lato) {
  return Memorizza(Dividi(static_cast<long double>(massimo) - minimo, lato));
}

}  // namespace

Campionatore::Campionatore(const FinestraGrafico& finestra, const GeometriaTela& geometria)
    : incrementoX_(ScalaDi(finestra.AsseXmax, finestra.AsseXmin, geometria.Larghezza)),
      scalaY_(ScalaDi(finestra.AsseYmax, finestra.AsseYmin, geometria.Altezza)),
      // Rounded from the extended quotient, before anything is stored.
      spostamentoPixel_(FCALCD::ArrotondaPari(Dividi(finestra.SpostamentoY, scalaY_))),
      // A view centred at c draws y at the rows of y - c: its zero row lies
      // (shift - c) / ScalaY rows above the middle one.
      rigaZero_(SottraiSpostamento(
          geometria.CentroY, CentroY(finestra) == 0
                                 ? spostamentoPixel_
                                 : FCALCD::ArrotondaPari(Dividi(
                                       static_cast<long double>(finestra.SpostamentoY) - CentroY(finestra), scalaY_)))),
      colonne_(geometria.Larghezza >= 0 ? std::int64_t{geometria.Larghezza} + 1 : 0),
      asseXmin_(finestra.AsseXmin),
      x_(finestra.AsseXmin) {}

Campione Campionatore::Prossimo(const FCALCD::Funzione& funzione) {
  // x is advanced before it is used: column i shows the function one step
  // right of its own x.
  x_ = Memorizza(static_cast<long double>(x_) + incrementoX_);
  colonnaDiX_ = colonna_;
  std::uint8_t errore = 0;
  y_ = funzione.CalcolaY(x_, errore);
  const long double rigaReale = RigaDi(*y_);
  // Rounded first: a row beyond the 64-bit range faults here, as it always did.
  const std::int64_t riga = FCALCD::ArrotondaPari(rigaReale);
  return {colonna_++, x_, *y_, errore != 0, riga, EntroRigaEsatta(rigaReale)};
}

double EntroRigaEsatta(long double v) {
  return static_cast<double>(
      std::clamp(v, -static_cast<long double>(RigaEsattaMassima), static_cast<long double>(RigaEsattaMassima)));
}

double Campionatore::YDellaRiga(std::int64_t riga) const {
  return Memorizza((static_cast<long double>(rigaZero_) - static_cast<long double>(riga)) * scalaY_);
}

Campionamento CampionaCurva(const FinestraGrafico& finestra, const GeometriaTela& geometria,
                            const FCALCD::Funzione& funzione) {
  Campionamento risultato;
  risultato.funzione = funzione;
  try {
    risultato.scale.emplace(finestra, geometria);
    Campionatore campionatore = *risultato.scale;
    risultato.campioni.reserve(static_cast<std::size_t>(campionatore.colonne()));
    try {
      while (static_cast<std::int64_t>(risultato.campioni.size()) < campionatore.colonne()) {
        risultato.campioni.push_back(campionatore.Prossimo(funzione));
      }
    } catch (const std::exception&) {
      if (campionatore.colonnaDiX() == static_cast<std::int64_t>(risultato.campioni.size())) {
        risultato.xGuasto = campionatore.x();
      }
      throw;
    }
  } catch (const std::exception& e) {
    risultato.guasto = e.what();
  }
  return risultato;
}
