// The readout of a drawn curve: what the plot took at a column of the canvas
// (its x and value, "fuori dominio" where the evaluation reported a domain
// error, the fault's message where the plot stopped) and the y under the
// pointer. Numbers are written in the locale's format, without group
// separators, with the digits that tell neighbouring columns or rows apart.
#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>

#include "campionatore.h"

// `valore` with one digit more than `passo`, the width of a column or a row,
// needs to be told from its neighbours, and at most 15 significant digits;
// plain from 0.0001 up to 10^15, in the locale's scientific form beyond.
QString NumeroLettura(double valore, double passo, const QLocale& locale);

// The sample at `colonna` of the canvas: "x = -1,9933; y = 3,9734",
// "x = -7,6605e-15; fuori dominio", "x = 2,0067; Floating point overflow." at
// the column where a fault stopped the plot, and "Disegno interrotto: ..."
// beyond it.
QString TestoCampione(const Campionamento& campionamento, std::int64_t colonna, const QLocale& locale);

// The y of `riga` of the canvas on the curve's scale, shift included:
// "puntatore: y = 0,9956". Empty when the plot has no scales (a y range of 0).
QString TestoPuntatore(const Campionamento& campionamento, std::int64_t riga, const QLocale& locale);
