// The numbers of the command line, read as the window's fields read them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QChar>
#include <QString>

#include "studio/decimale.h"

// An option's value as the window's field takes it, with the locale's
// separator, or else with "."; given back as the field's text, with the
// locale's separator. Throws what the field's conversion throws, for the
// text as given: ErroreConversione for no number, the overflow fault for a
// number beyond the double range.
QString TestoDelCampo(const std::string& valore, QChar separatore);

// The number of `opzione`'s value, read as TestoDelCampo and the field read
// it, into `numero`; or the usage error's text: the option, then the message
// the window's error box shows ("--xmin: 'abc' is not a valid floating
// point value.").
std::optional<std::string> LeggiNumero(std::string_view opzione, const std::string& valore, QChar separatore,
                                       double& numero);

// The same, for the table: the exact decimal the value writes (StrToDecimale),
// which its rows are counted on, in place of its double.
std::optional<std::string> LeggiNumero(std::string_view opzione, const std::string& valore, QChar separatore,
                                       Decimale& numero);
