// The window's state as one value: what the buttons and the view steps have
// made of it. A handler computes the next value from the one before; the
// surface draws whatever the value says it shows, so that a redraw (another
// screen's density) or a test can bring back any picture from the value alone.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QChar>
#include <QString>

#include "engine/FCALCD.h"
#include "plot/piano.h"
#include "studio/punti.h"
#include "plot/richiesta.h"
#include "studio/studio.h"

// Which kind of picture a button draws.
enum class Disegno { Nessuno, Piano, Curva };

struct StatoFinestra {
  // The decimal separator of the fields and the labels: the locale's.
  QChar separatore = u'.';

  // The function of the latest check, whatever its verdict: the text as
  // typed, the verdict, the prepared and compiled forms. Before the first
  // check, no text: what "&Disegna" plots then.
  FCALCD::Funzione funzione;

  // The plot window: the fields' values as last entered (also those an
  // entry took before the field that stopped it), or as a view step left them.
  FinestraGrafico finestra;
  // The view last entered whole, the one "Vista iniziale" goes back to;
  // none after an entry that stopped.
  std::optional<FinestraGrafico> vistaInserita;
  // The views left by the steps since the last frame button, latest last.
  std::vector<FinestraGrafico> vistePrecedenti;

  // What the surface shows: nothing yet, the frame, or the frame and the
  // curve, for which window, function and decimal separator.
  Richiesta mostrata;
  // The fault's message (without the error box's full stop) that stopped the
  // curve shown; empty when it was drawn whole or none is shown.
  std::string guasto;

  // "Punti notevoli": every curve drawn gets the study of its view, marked on
  // it and listed beside it. Off at start.
  bool puntiNotevoli = false;
  // The study of the curve shown while the points are on, and its points in
  // ascending x; none and empty otherwise.
  std::optional<FSTUDIO::Studio> studio;
  std::vector<FSTUDIO::PuntoNotevole> punti;

  // A curve drawn on a view entered with "I&nserisci   X , Y" (or reached
  // from one by the view steps) can be read, zoomed and panned.
  bool esplorabile() const {
    return mostrata.contenuto == Contenuto::Curva && vistaInserita.has_value();
  }
};

// The surface's description for assistive technology, always of what it
// shows: nothing, the frame or the curve of which function, the plot window
// as the frame's labels write it, and whether a fault stopped the curve.
QString DescrizioneGrafico(const StatoFinestra& stato);
