#include "plot/marcatori.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <optional>
#include <vector>

#include <QPointF>
#include <QSize>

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

// The ring of an open dot, in pixels at scale 1.
constexpr int SpessoreAnello = 1;

// A one-sided value is f's own value at the jump when it agrees with it to
// this part of the larger, or within this of it near 0.
constexpr double UgualeRelativo = 1e-9;
constexpr double UgualeAssoluto = 1e-12;

bool StessoValore(double u, double v) {
  const double scarto = std::fabs(u - v);
  return scarto <= UgualeAssoluto || scarto <= UgualeRelativo * std::max(std::fabs(u), std::fabs(v));
}

// The half width of row dy of the circle of radius `raggio` + 1/2 about a
// pixel's centre: the largest w with w² + dy² < (raggio + 1/2)², -1 when no
// pixel of the row lies inside.
int MezzaCorda(int dy, int raggio) {
  const std::int64_t limite = (2 * std::int64_t{raggio} + 1) * (2 * std::int64_t{raggio} + 1);
  int w = -1;
  while (4 * (std::int64_t{w + 1} * (w + 1) + std::int64_t{dy} * dy) < limite) ++w;
  return w;
}

// A dot of the curve's black at (colonna, riga), of radius r: filled where
// the function has its value, or an open ring, its inside the surface's
// white so that the curve does not show through. Rows of pixels, as the
// other shapes.
void DisegnaPallino(TelaBase& tela, std::int64_t colonna, std::int64_t riga, int r, int spessore, bool pieno) {
  const int interno = r - spessore;
  if (!pieno && interno >= 0) {
    tela.ImpostaPenna(clWhite);
    for (int dy = -interno; dy <= interno; ++dy) {
      const int w = MezzaCorda(dy, interno);
      if (w < 0) continue;
      tela.MoveTo(colonna - w, riga + dy);
      tela.LineTo(colonna + w + 1, riga + dy);
    }
  }
  tela.ImpostaPenna(clBlack);
  for (int dy = -r; dy <= r; ++dy) {
    const int fuori = MezzaCorda(dy, r);
    if (fuori < 0) continue;
    const int dentro = pieno || interno < 0 ? -1 : MezzaCorda(dy, interno);
    if (dentro < 0) {
      tela.MoveTo(colonna - fuori, riga + dy);
      tela.LineTo(colonna + fuori + 1, riga + dy);
      continue;
    }
    tela.MoveTo(colonna - fuori, riga + dy);
    tela.LineTo(colonna - dentro, riga + dy);
    tela.MoveTo(colonna + dentro + 1, riga + dy);
    tela.LineTo(colonna + fuori + 1, riga + dy);
  }
}

// The dashed lines of the asymptotes at infinity across the surface. Each
// line y = m·x + q stands where the curve's samples would: column c at
// x = AsseXmin + (c + 1)·IncrementoX, y on the row of the zero row less
// y / ScalaY. It is walked one pixel at a time along its longer axis, and a
// step belongs to a dash while its distance along the line from the
// surface's edge, in dashes' lengths, is an even number: a slanting line
// has dashes as long as a level one's, a level one's fall at the columns
// the vertical asymptote's fall at rows.
void DisegnaRette(const std::vector<FSTUDIO::AsintotoInfinito>& rette, const FinestraGrafico& finestra,
                  const GeometriaTela& geometria, TelaBase& tela, int tratto) {
  std::optional<Campionatore> scale;
  try {
    scale.emplace(finestra, geometria);
  } catch (const std::exception&) {
    return;
  }
  const long double incrementoX = scale->incrementoX();
  const long double scalaY = scale->scalaY();
  const long double rigaZero = static_cast<long double>(scale->rigaZero());
  const long double xMin = finestra.AsseXmin;
  const QSize superficie = tela.dimensione();
  tela.ImpostaPenna(clPurple);
  for (const FSTUDIO::AsintotoInfinito& retta : rette) {
    if (!std::isfinite(retta.m) || !std::isfinite(retta.q)) continue;
    const long double m = retta.m;
    const long double q = retta.q;
    // Rows per column.
    const long double pendenza = -m * incrementoX / scalaY;
    if (!std::isfinite(pendenza)) continue;
    const bool lungoX = std::fabs(pendenza) <= 1;
    // The line's point at step t of its longer axis, held where a painter
    // carries a coordinate exactly: a dash that far off lies wholly off the
    // surface either way.
    const auto punto = [&](long double t) -> QPointF {
      if (lungoX) {
        const long double x = xMin + (t + 1) * incrementoX;
        return {static_cast<double>(t), EntroRigaEsatta(scale->RigaDi(m * x + q))};
      }
      const long double x = ((rigaZero - t) * scalaY - q) / m;
      return {EntroRigaEsatta(scale->ColonnaDi(x)), static_cast<double>(t)};
    };
    const long double minore = lungoX ? std::fabs(pendenza) : 1 / std::fabs(pendenza);
    const long double passo = std::sqrt(1 + minore * minore);
    const int passi = lungoX ? superficie.width() : superficie.height();
    const auto acceso = [&](int t) {
      return static_cast<std::int64_t>(std::floor(t * passo / tratto)) % 2 == 0;
    };
    for (int t = 0; t < passi;) {
      if (!acceso(t)) {
        ++t;
        continue;
      }
      int fine = t + 1;
      while (fine < passi && acceso(fine)) ++fine;
      const QPointF da = punto(t);
      const QPointF a = punto(fine);
      tela.LineaReale(da.x(), da.y(), a.x(), a.y());
      t = fine;
    }
  }
}

}  // namespace

std::optional<QPointF> PostoDelPunto(const FinestraGrafico& finestra, const GeometriaTela& geometria, double x,
                                     double y) {
  try {
    const Campionatore scale(finestra, geometria);
    const long double colonna = scale.ColonnaDi(x);
    const long double riga = scale.RigaDi(y);
    if (!(std::fabs(colonna) <= RigaEsattaMassima) || !(std::fabs(riga) <= RigaEsattaMassima)) return std::nullopt;
    return QPointF(static_cast<double>(colonna), static_cast<double>(riga));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void DisegnaPuntiNotevoli(const std::vector<FSTUDIO::PuntoNotevole>& punti,
                          const std::vector<FSTUDIO::AsintotoInfinito>& rette, const FinestraGrafico& finestra,
                          TelaBase& tela) {
  const GeometriaTela geometria = GeometriaDellaTela(tela);
  const int r = PixelScalati(Raggio, tela.scala());
  const int tratto = std::max(1, PixelScalati(Trattino, tela.scala()));
  const int altezza = tela.dimensione().height();
  const int larghezza = tela.dimensione().width();
  // The asymptotes at infinity first, under every marker.
  DisegnaRette(rette, finestra, geometria, tela, tratto);
  for (const FSTUDIO::PuntoNotevole& punto : punti) {
    if (punto.tipo == FSTUDIO::TipoPunto::IntersezioneY || punto.tipo == FSTUDIO::TipoPunto::Buco ||
        punto.tipo == FSTUDIO::TipoPunto::Salto) {
      continue;
    }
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
  // Holes and jumps last, their dots over everything else.
  DisegnaBuchiESalti(punti, finestra, tela);
}

void DisegnaBuchiESalti(const std::vector<FSTUDIO::PuntoNotevole>& punti, const FinestraGrafico& finestra,
                        TelaBase& tela) {
  const GeometriaTela geometria = GeometriaDellaTela(tela);
  const int r = PixelScalati(Raggio, tela.scala());
  const int altezza = tela.dimensione().height();
  const int larghezza = tela.dimensione().width();
  // An open dot at each one-sided limit that is not f's value there, then a
  // filled one at f's value, where f has one.
  const int spessore = std::max(1, PixelScalati(SpessoreAnello, tela.scala()));
  const auto pallino = [&](double x, double y, bool pieno) {
    const std::optional<QPointF> posto = PostoDelPunto(finestra, geometria, x, y);
    if (!posto) return;
    const auto colonna = static_cast<std::int64_t>(std::llround(posto->x()));
    const auto riga = static_cast<std::int64_t>(std::llround(posto->y()));
    if (colonna < -r || colonna > larghezza + r || riga < -r || riga > altezza + r) return;
    DisegnaPallino(tela, colonna, riga, r, spessore, pieno);
  };
  for (const FSTUDIO::PuntoNotevole& punto : punti) {
    if (punto.tipo == FSTUDIO::TipoPunto::Buco) {
      if (punto.y) pallino(punto.x, *punto.y, false);
      continue;
    }
    if (punto.tipo != FSTUDIO::TipoPunto::Salto) continue;
    for (const std::optional<double>& limite : {punto.limiteSinistro, punto.limiteDestro}) {
      if (limite && !(punto.y && StessoValore(*limite, *punto.y))) pallino(punto.x, *limite, false);
    }
    if (punto.y) pallino(punto.x, *punto.y, true);
  }
  tela.ImpostaPenna(clBlack);
}
