// What assistive technology reads of the drawing surface: its description
// (what is drawn, or the readout while one shows), the readout's text as its
// value, and the traced column of the canvas, in device pixels, as a value
// it may read and set, so that a screen reader can move the trace as the
// arrow keys do.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The factory Qt asks for the surface's interface; installed once by the
// first surface made.
QAccessibleInterface* AccessibileSuperficie(const QString& classe, QObject* oggetto);
