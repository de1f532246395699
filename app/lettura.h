// The readout of a drawn curve: what the plot took at a column of the canvas
// (its x and value, why it has none where the evaluation set the flag, the
// fault where the plot stopped) and the y under the pointer. Numbers are
// written in the locale's format, without group separators, with the digits
// that tell neighbouring columns or rows apart.
#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>
#include <string>

#include "plot/campionatore.h"
#include "studio/punti.h"

// `valore` with one digit more than `passo`, the width of a column or a row,
// needs to be told from its neighbours, and at most 15 significant digits;
// plain from 0.0001 up to 10^15, in the locale's scientific form beyond.
QString NumeroLettura(double valore, double passo, const QLocale& locale);

// A floating-point fault's message in Italian, for what the user reads about
// a stopped drawing (the readout, the surface's description): "trabocco in
// virgola mobile", "divisione per zero in virgola mobile", "operazione in
// virgola mobile non valida", without a full stop. Any other message as it
// is. The error boxes and funzioni-cli keep the messages as raised.
QString GuastoItaliano(const std::string& messaggio);

// Why a sample at x has no value, from the first guard its evaluation met:
// "vicino a un polo", "fuori dominio", "oltre i limiti di calcolo (tangente
// oltre ±25)"...; "F(x) errata: " and the check's reason when the text drawn
// is wrong. Evaluates the function once more, so only for the sample shown.
QString MotivoCampione(const FCALCD::Funzione& funzione, double x, const QLocale& locale);

// The sample at `colonna` of the canvas: "x = -1,9933; y = 3,9734",
// "x = -7,6605e-15; vicino a un polo" (MotivoCampione),
// "x = 2,0067; trabocco in virgola mobile" at the column where a fault
// stopped the plot, and "Disegno interrotto: trabocco in virgola mobile"
// beyond it.
QString TestoCampione(const Campionamento& campionamento, std::int64_t colonna, const QLocale& locale);

// The y of `riga` of the canvas on the curve's scale, shift included:
// "puntatore: y = 0,9956". Empty when the plot has no scales (a y range of 0).
QString TestoPuntatore(const Campionamento& campionamento, std::int64_t riga, const QLocale& locale);

// A point of the study: "massimo relativo: x = 1,5708; y = 1" with at most
// six significant digits, or with every digit (`completo`) for the readout
// and the list's tooltips; "asintoto verticale: x = …" without a y. A point
// found at the view's scale reads "x ≈ …".
QString TestoPunto(const FSTUDIO::PuntoNotevole& punto, QChar separatore, bool completo);
