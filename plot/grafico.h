// One whole request, as the window's buttons make it in turn: check the
// function text, enter the four coordinate fields, draw the curve. The tests
// and the benchmarks plot through it as the buttons would.
#pragma once

#include <string>
#include <string_view>

#include <QString>

#include "piano.h"

// The four coordinate fields as typed.
struct CampiXY {
  QString xmax, xmin, y, spostamento;
};

// Which field's text stopped the entry of the fields.
enum class CampoErrato { Nessuno, Xmax, Xmin, Y, Spostamento };

struct EsitoGrafico {
  // The fault's message as raised, without the error box's full stop; empty
  // when the plot ran to its end.
  std::string messaggio;
  CampoErrato campo = CampoErrato::Nessuno;
};

// Checks `funzione`, enters `campi` (a null pointer
// keeps the plot window as it is) and draws. Whatever the verdict, the text
// is plotted, as the window does. A fault stops the work where it arose and
// leaves what was drawn; the result names it.
EsitoGrafico DisegnaGrafico(PianoCartesiano& piano, std::string_view funzione, const CampiXY* campi);
