#include "plot/marcatori.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>

#include "plot/campionatore.h"
#include "plot/colori.h"
#include "plot/tela.h"

namespace {

// The markers' half size and the asymptote's dashes, in pixels at scale 1.
constexpr int Raggio = 4;
// An inflection is an outline a little larger than the others, so that the
// zero inside it shows (TAN(X) at 0, X^(3)).
constexpr int RaggioFlesso = 7;
constexpr int Trattino = 4;

// The half width of each kind's shape on the row `dy` from its centre, for
// a shape of half size r: the shapes are drawn as rows of pixels, so every
// canvas fills them alike.
int MezzaLarghezza(FSTUDIO::TipoPunto tipo, int dy, int r) {
  switch (tipo) {
    case FSTUDIO::TipoPunto::Zero:
      return static_cast<int>(std::lround(std::sqrt(static_cast<double>(r * r - dy * dy))));
    case FSTUDIO::TipoPunto::Massimo:  // apex up
      return (dy + r) / 2;
    case FSTUDIO::TipoPunto::Minimo:  // apex down
      return (r - dy) / 2;
    case FSTUDIO::TipoPunto::Flesso:  // only the outline: see Contorno
      return r - std::abs(dy);
    case FSTUDIO::TipoPunto::Asintoto:
    case FSTUDIO::TipoPunto::Buco:
    case FSTUDIO::TipoPunto::Salto:
    case FSTUDIO::TipoPunto::IntersezioneY:
      break;
  }
  return -1;
}

QColor Colore(FSTUDIO::TipoPunto tipo) {
  switch (tipo) {
    case FSTUDIO::TipoPunto::Zero:
      return clGreen;
    case FSTUDIO::TipoPunto::Massimo:
      return clRed;
    case FSTUDIO::TipoPunto::Minimo:
      return clBlue;
    case FSTUDIO::TipoPunto::Flesso:
      return clFuchsia;
    case FSTUDIO::TipoPunto::Asintoto:
      return clPurple;
    case FSTUDIO::TipoPunto::Buco:
    case FSTUDIO::TipoPunto::Salto:
    case FSTUDIO::TipoPunto::IntersezioneY:
      break;
  }
  return clBlack;
}

}  // namespace

std::optional<QPointF> PostoDelPunto(const FinestraGrafico& finestra, const GeometriaTela& geometria, double x,
                                     double y) {
  try {
    const Campionatore scale(finestra, geometria);
    const long double colonna =
        (static_cast<long double>(x) - finestra.AsseXmin) / scale.incrementoX() - 1;
    const long double riga = static_cast<long double>(scale.rigaZero()) - static_cast<long double>(y) / scale.scalaY();
    if (!(std::fabs(colonna) <= RigaEsattaMassima) || !(std::fabs(riga) <= RigaEsattaMassima)) return std::nullopt;
    return QPointF(static_cast<double>(colonna), static_cast<double>(riga));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void DisegnaPuntiNotevoli(const std::vector<FSTUDIO::PuntoNotevole>& punti, const FinestraGrafico& finestra,
                          TelaBase& tela) {
  const GeometriaTela geometria = GeometriaDellaTela(tela);
  const int r = PixelScalati(Raggio, tela.scala());
  const int tratto = std::max(1, PixelScalati(Trattino, tela.scala()));
  const int altezza = tela.dimensione().height();
  const int larghezza = tela.dimensione().width();
  for (const FSTUDIO::PuntoNotevole& punto : punti) {
    if (punto.tipo == FSTUDIO::TipoPunto::IntersezioneY) continue;
    const std::optional<QPointF> posto = PostoDelPunto(finestra, geometria, punto.x, punto.y.value_or(0.0));
    if (!posto) continue;
    const auto colonna = static_cast<std::int64_t>(std::llround(posto->x()));
    if (colonna < -r || colonna > larghezza + r) continue;
    tela.ImpostaPenna(Colore(punto.tipo));
    if (punto.tipo == FSTUDIO::TipoPunto::Asintoto) {
      for (int riga = 0; riga < altezza; riga += 2 * tratto) {
        tela.MoveTo(colonna, riga);
        tela.LineTo(colonna, std::min(riga + tratto, altezza));
      }
      continue;
    }
    if (!punto.y) continue;
    const auto riga = static_cast<std::int64_t>(std::llround(posto->y()));
    const bool contorno = punto.tipo == FSTUDIO::TipoPunto::Flesso;
    const int raggio = contorno ? PixelScalati(RaggioFlesso, tela.scala()) : r;
    if (riga < -raggio || riga > altezza + raggio) continue;
    for (int dy = -raggio; dy <= raggio; ++dy) {
      const int w = MezzaLarghezza(punto.tipo, dy, raggio);
      if (w < 0) continue;
      if (contorno) {
        // Two pixels of each side of the row, so that the outline is no
        // thinner than the curve's steep stretches.
        const int dentro = std::max(0, w - 1);
        tela.MoveTo(colonna - w, riga + dy);
        tela.LineTo(colonna - dentro + 1, riga + dy);
        tela.MoveTo(colonna + dentro, riga + dy);
        tela.LineTo(colonna + w + 1, riga + dy);
        continue;
      }
      tela.MoveTo(colonna - w, riga + dy);
      tela.LineTo(colonna + w + 1, riga + dy);
    }
  }
  tela.ImpostaPenna(clBlack);
}
