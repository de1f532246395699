#include <cstdint>
#include <cstring>

#include "plot/colori.h"
#include "engine/guasti.h"
#include "plot/testinumerici.h"
#include "plot/piano.h"
#include "plot/tela.h"

bool StessaVista(const FinestraGrafico& a, const FinestraGrafico& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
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

// The end labels are written again in every pass of their loop, and every
// text hides what lies under its cell, so the order of these steps decides
// which pixels stay visible where labels and grid lines cross. The picture
// depends only on the plot window, the geometry, the separator and the scale,
// so a canvas that keeps it gives it back instead of drawing it again.
void PianoCartesiano::DisegnaPiano() {
  const GeometriaTela& g = geometria_;
  const FinestraGrafico& f = finestra_;
  const ChiaveCornice chiave{f.AsseXmax, f.AsseYmax, f.AsseXmin, f.AsseYmin, separatore_.unicode(),
                             g.Larghezza, g.Altezza, tela_.scala()};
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
    const double v = ValoreGriglia(f.AsseXmax, f.AsseXmin, i);
    tela_.TextOut(i * g.PassoX, g.CentroY + due, Testo(v));
    tela_.TextOut(due, g.CentroY - tredici, Testo(f.AsseXmin));
    tela_.TextOut(10 * g.PassoX - venti, g.CentroY - tredici, Testo(f.AsseXmax));
  }

  // No line and no label at the middle row: the horizontal axis lies there.
  for (int i = 1; i <= 9; ++i) {
    if (i == 5) continue;
    tela_.MoveTo(std::int64_t{5} * g.PassoX - g.CentroX, std::int64_t{i} * g.PassoY);
    tela_.LineTo(std::int64_t{5} * g.PassoX + g.CentroX, std::int64_t{i} * g.PassoY);
    const double v = ValoreGriglia(f.AsseYmax, f.AsseYmin, i);
    // Rows grow downward: the label of row i is the value mirrored.
    tela_.TextOut(g.CentroX + due, i * g.PassoY, Testo(-v));
    tela_.TextOut(g.CentroX + due, due, Testo(f.AsseYmax));
    tela_.TextOut(g.CentroX + due, 10 * g.PassoY - quattordici, Testo(f.AsseYmin));
  }

  tela_.ImpostaPenna(clBlack);
  tela_.MoveTo(0, g.CentroY);
  tela_.LineTo(g.Larghezza, g.CentroY);
  tela_.MoveTo(g.CentroX, 0);
  tela_.LineTo(g.CentroX, g.Altezza);
  tela_.ConservaCornice(chiave);
}
