#include "FCALCD.h"
#include "campionatore.h"
#include "colori.h"
#include "piano.h"

void PianoCartesiano::Disegna(const FCALCD::Funzione& funzione) {
  DisegnaPiano();
  Campionatore campionatore(finestra_, geometria_);

  tela_.ImpostaPenna(clBlack);
  tela_.MoveTo(0, campionatore.rigaZero());
  // Consecutive samples are always joined, however far apart their rows.
  for (std::int64_t i = 0; i < campionatore.colonne(); ++i) {
    tela_.LineTo(i, campionatore.Prossimo(funzione).riga);
  }

  // The closing line marks the curve's own zero: red when the curve is shifted.
  tela_.ImpostaPenna(clBlack);
  if (campionatore.spostamentoPixel() != 0) tela_.ImpostaPenna(clRed);
  tela_.MoveTo(0, campionatore.rigaZero());
  tela_.LineTo(geometria_.Larghezza, campionatore.rigaZero());
}
