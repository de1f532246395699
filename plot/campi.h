// The entry of the four coordinate fields into a plot window: one rule for
// the window's "I&nserisci   X , Y" and funzioni-cli's options, which say
// alike which field stopped an entry.
#pragma once

#include <string>

#include <QChar>
#include <QString>

#include "plot/piano.h"

// The four coordinate fields as typed.
struct CampiXY {
  QString xmax, xmin, y, spostamento;
};

// Which field's text stopped the entry of the fields.
enum class CampoErrato { Nessuno, Xmax, Xmin, Y, Spostamento };

// What an entry leaves.
struct Inserimento {
  // The plot window: each value stored as soon as its field converts, so
  // the fields before the one at fault are taken and the rest keep the
  // window's values; AsseYmin becomes -AsseYmax with AsseYmax.
  FinestraGrafico finestra;
  CampoErrato campo = CampoErrato::Nessuno;
  // The fault's message as raised, without the error box's full stop:
  // "'abc' is not a valid floating point value" for a text that is no
  // number, "Floating point overflow" for one beyond the double range.
  std::string messaggio;

  bool riuscito() const { return campo == CampoErrato::Nessuno; }
  // How many fields were taken, in the order of the entry: 4 when none failed.
  int inseriti() const { return riuscito() ? 4 : static_cast<int>(campo) - 1; }
};

// Enters the fields, in the order largest x, smallest x, y, shift, into
// `finestra`, reading each as the field reads it with `separatore`.
Inserimento InserisciCampi(const CampiXY& campi, QChar separatore, FinestraGrafico finestra);
