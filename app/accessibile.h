// What assistive technology reads of the window's own widgets.
//
// The drawing surface is a chart: its description tells the view first
// (what is drawn, on which x and y, whether the curve was stopped), then
// the readout or the point traced while one shows; its value is the traced
// x as the readout writes it, which a screen reader may read and set, so
// that it can move the trace as the arrow keys do.
//
// The announcer (annuncio.h) is a notification whose name is what it said
// last. The toggles of the surface's menu are check boxes in the menu, on
// or off.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The factory Qt asks for these widgets' interfaces.
QAccessibleInterface* AccessibiliFinestra(const QString& classe, QObject* oggetto);
// Installs it, once, whoever asks first.
void InstallaAccessibili();
