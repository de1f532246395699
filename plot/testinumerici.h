// The number texts of the coordinate fields and of the frame's labels, with
// the decimal separator the caller gives (the user's locale's). Locale-free
// underneath: a QApplication sets the C locale from the environment, so
// strtod and printf are never used here.
#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

#include "studio/decimale.h"

// The separator that the coordinate fields are read and the labels written
// with: the locale's decimal point ("," with an Italian locale), "." when it
// names none. The window and funzioni-cli plot both take the user's.
QChar SeparatoreDecimale(const QLocale& locale = QLocale::system());

// Blanks, an optional sign, digits with at most one separator (at least one
// digit or the separator), an optional exponent "E"/"e" with optional sign and
// digits, blanks; nothing else. Converted in the extended format, then stored
// as a double. Not a number (the empty text too, and anything beyond the
// extended range): ErroreConversione. Beyond the double range ("1E400"):
// FCALCD::ErroreVirgolaMobile with the overflow fault.
double StrToFloat(const QString& testo, QChar separatore);

// The exact decimal that StrToFloat reads in the text, before it is rounded
// to any double ("0,1" with "," is one tenth), for the table of values, whose
// rows are counted on the decimals typed. Refuses what StrToFloat refuses,
// with the same exceptions.
Decimale StrToDecimale(const QString& testo, QChar separatore);

// The general format: 15 significant digits, rounded, no trailing zeros;
// plain notation for magnitudes in [0.0001, 1E15), otherwise "1E-5", "1.5E15".
// Zero, negative zero included, is "0".
QString FloatToStr(double valore, QChar separatore);

// The significant digits of FloatToStr's text for a finite `valore`, leading
// and trailing zeros left out ("0.0025" has 2, "0" none), without building
// the text; INT_MAX for a value that is not finite.
int CifreDiFloatToStr(double valore);

// The shortest text that the coordinate fields read back as the very same
// double, with the given separator: "1.6", "-0.0001", "1e+20", "-0".
// `valore` must be finite.
QString TestoPiuBreve(double valore, QChar separatore);
