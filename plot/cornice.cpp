#include <cstdint>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "plot/colori.h"
#include "engine/guasti.h"
#include "plot/testinumerici.h"
#include "plot/piano.h"
#include "plot/tela.h"
#include "studio/decimale.h"

namespace {

bool Identici(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// d / 10^n, exactly.
Decimale Diviso10(Decimale d, std::int64_t n) {
  if (!d.Zero()) d.esponente -= n;
  return d;
}

// n x 10^k for k of 0 or more; none past 64 bits.
std::optional<std::int64_t> Per10(std::int64_t n, std::int64_t k) {
  for (std::int64_t i = 0; i < k; ++i) {
    if (__builtin_mul_overflow(n, std::int64_t{10}, &n)) return std::nullopt;
  }
  return n;
}

// The double nearest a x p + b x q, a and b being compact decimals and p, q
// small whole factors, the sum read at 10^-uno below the smaller exponent
// (uno is 0 or 1, to divide by ten): in 64 bits and without allocating,
// which the view steps need thousands of times a second; none where the
// digits leave 64 bits.
std::optional<double> SommaCompatta(DecimaleCompatto a, std::int64_t p, DecimaleCompatto b, std::int64_t q,
                                    std::int64_t uno) {
  const std::int64_t e = std::min(a.esponente, b.esponente);
  std::int64_t ap = 0, bq = 0, somma = 0;
  const std::optional<std::int64_t> as = Per10(a.significando, a.esponente - e);
  const std::optional<std::int64_t> bs = Per10(b.significando, b.esponente - e);
  if (!as || !bs || __builtin_mul_overflow(*as, p, &ap) || __builtin_mul_overflow(*bs, q, &bq) ||
      __builtin_add_overflow(ap, bq, &somma)) {
    return std::nullopt;
  }
  return DoppioDi(somma, e - uno);
}

}  // namespace

bool StessaVista(const FinestraGrafico& a, const FinestraGrafico& b) {
  return Identici(a.AsseXmax, b.AsseXmax) && Identici(a.AsseYmax, b.AsseYmax) && Identici(a.AsseXmin, b.AsseXmin) &&
         Identici(a.AsseYmin, b.AsseYmin) && Identici(a.SpostamentoY, b.SpostamentoY) &&
         a.CentroVistaY.has_value() == b.CentroVistaY.has_value() &&
         (!a.CentroVistaY || Identici(*a.CentroVistaY, *b.CentroVistaY));
}

double ValoreColonnaX(const FinestraGrafico& f, int i) {
  const double griglia = ValoreGriglia(f.AsseXmax, f.AsseXmin, i);
  if (!f.CentroVistaY || !std::isfinite(f.AsseXmin) || !std::isfinite(f.AsseXmax)) return griglia;
  // (AsseXmin (10 - i) + AsseXmax i) / 10.
  if (const std::optional<double> v =
          SommaCompatta(DecimaleCompattoDi(f.AsseXmin), 10 - i, DecimaleCompattoDi(f.AsseXmax), i, 1)) {
    return *v;
  }
  const double v = ArrotondaSomma(Diviso10(Prodotto(DecimaleDi(f.AsseXmin), 10 - i), 1),
                                  Diviso10(Prodotto(DecimaleDi(f.AsseXmax), i), 1));
  return std::isfinite(v) ? v : griglia;
}

double ValoreRigaY(const FinestraGrafico& f, int i) {
  if (i == 0 && CentroY(f) == 0) return f.AsseYmax;
  if (i == 10 && CentroY(f) == 0) return f.AsseYmin;
  // Rows grow downward: the label of row i is the grid's value mirrored.
  const double specchio = -ValoreGriglia(f.AsseYmax, f.AsseYmin, i);
  const double c = CentroY(f);
  if (c == 0) return specchio;
  // c + AsseYmax - i (AsseYmax - AsseYmin) / 10, with AsseYmin = -AsseYmax as
  // every entry and step leaves it: c + AsseYmax (10 - 2i) / 10.
  if (std::isfinite(f.AsseYmax) && Identici(f.AsseYmin, -f.AsseYmax)) {
    // (10 c + AsseYmax (10 - 2i)) / 10.
    if (const std::optional<double> v =
            SommaCompatta(DecimaleCompattoDi(c), 10, DecimaleCompattoDi(f.AsseYmax), 10 - 2 * i, 1)) {
      return *v;
    }
    const double v = ArrotondaSomma(DecimaleDi(c), Diviso10(Prodotto(DecimaleDi(f.AsseYmax), 10 - 2 * i), 1));
    if (std::isfinite(v)) return v;
  }
  return FCALCD::Memorizza(static_cast<long double>(c) + specchio);
}

// In this order of operations, computed in the extended format and held as
// a double. It lies between the two ends, so it cannot fault.
double ValoreGriglia(double massimo, double minimo, int i) {
  return FCALCD::Memorizza((static_cast<long double>(massimo) - minimo) / 10 * i + minimo);
}

PianoCartesiano::PianoCartesiano(TelaBase& tela, GeometriaTela geometria, QChar separatoreDecimale,
                                 const FinestraGrafico& finestra)
    : tela_(tela), geometria_(geometria), separatore_(separatoreDecimale), finestra_(finestra) {}

QString PianoCartesiano::Testo(double valore) const { return FloatToStr(valore, separatore_); }

// An offset of the labels at scale 1, at this scale.
int PianoCartesiano::Scarto(int pixel) const { return PixelScalati(pixel, tela_.scala()); }

// A view reached by exploring cuts no label: a cell that would pass the
// right edge stands whole just inside it, its right end as far from the edge
// as the left end's label stands from the left one (2 pixels, scaled), and
// likewise at the bottom. A view entered keeps its labels where they always
// stood, the right end's cut by the edge when wider than 20 pixels.
void PianoCartesiano::Scrivi(int x, int y, double valore) {
  const QString testo = Testo(valore);
  if (finestra_.CentroVistaY) {
    const QSize cella = tela_.CellaTesto(testo);
    if (std::int64_t{x} + cella.width() > geometria_.Larghezza) x = geometria_.Larghezza - Scarto(2) - cella.width();
    if (std::int64_t{y} + cella.height() > geometria_.Altezza) y = geometria_.Altezza - Scarto(2) - cella.height();
  }
  tela_.TextOut(x, y, testo);
}

// The end labels are written again in every pass of their loop, and every
// text hides what lies under its cell, so the order of these steps decides
// which pixels stay visible where labels and grid lines cross. The picture
// depends only on the plot window, the geometry, the separator and the scale,
// so a canvas that keeps it gives it back instead of drawing it again.
void PianoCartesiano::DisegnaPiano() {
  const GeometriaTela& g = geometria_;
  const FinestraGrafico& f = finestra_;
  FinestraGrafico cornice = f;
  cornice.SpostamentoY = 0;
  const ChiaveCornice chiave{cornice, separatore_.unicode(), g.Larghezza, g.Altezza, tela_.scala()};
  if (tela_.RipristinaCornice(chiave)) {
    // What drawing it leaves: the pen black, at the foot of the vertical axis.
    tela_.ImpostaPenna(clBlack);
    tela_.MoveTo(g.CentroX, g.Altezza);
    return;
  }
  const int due = Scarto(2), tredici = Scarto(13), venti = Scarto(20), quattordici = Scarto(14);
  tela_.ImpostaPenna(clBlack);
  tela_.Rectangle(0, 0, g.Larghezza, g.Altezza);
  tela_.ImpostaPenna(clSkyBlue);

  for (int i = 1; i <= 9; ++i) {
    tela_.MoveTo(std::int64_t{i} * g.PassoX, std::int64_t{5} * g.PassoY - g.CentroY);
    tela_.LineTo(std::int64_t{i} * g.PassoX, std::int64_t{5} * g.PassoY + g.CentroY);
    Scrivi(i * g.PassoX, g.CentroY + due, ValoreColonnaX(f, i));
    Scrivi(due, g.CentroY - tredici, f.AsseXmin);
    Scrivi(10 * g.PassoX - venti, g.CentroY - tredici, f.AsseXmax);
  }

  // No line and no label at the middle row: the horizontal axis lies there.
  for (int i = 1; i <= 9; ++i) {
    if (i == 5) continue;
    tela_.MoveTo(std::int64_t{5} * g.PassoX - g.CentroX, std::int64_t{i} * g.PassoY);
    tela_.LineTo(std::int64_t{5} * g.PassoX + g.CentroX, std::int64_t{i} * g.PassoY);
    Scrivi(g.CentroX + due, i * g.PassoY, ValoreRigaY(f, i));
    Scrivi(g.CentroX + due, due, ValoreRigaY(f, 0));
    Scrivi(g.CentroX + due, 10 * g.PassoY - quattordici, ValoreRigaY(f, 10));
  }
  // A view centred away from 0 writes its centre by the middle row, above
  // the axis as the ends of x are, clear of the middle column's x label.
  if (CentroY(f) != 0) Scrivi(g.CentroX + due, g.CentroY - tredici, ValoreRigaY(f, 5));

  tela_.ImpostaPenna(clBlack);
  tela_.MoveTo(0, g.CentroY);
  tela_.LineTo(g.Larghezza, g.CentroY);
  tela_.MoveTo(g.CentroX, 0);
  tela_.LineTo(g.CentroX, g.Altezza);
  tela_.ConservaCornice(chiave);
}
