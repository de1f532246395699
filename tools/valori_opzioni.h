// The numbers of the command line, read as the window's fields read them.
#pragma once

#include <string>

#include <QChar>
#include <QString>

// An option's value as the window's field takes it, with the locale's
// separator, or else with "."; given back as the field's text, with the
// locale's separator. Throws what the field's conversion throws, for the
// text as given: ErroreConversione for no number, the overflow fault for a
// number beyond the double range.
QString TestoDelCampo(const std::string& valore, QChar separatore);
