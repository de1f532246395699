// funzioni-cli table TEXT --from A --to B --step H [--csv]
#pragma once

#include <QLocale>
#include <string>

// Runs the table subcommand; argv[0] is "table", the arguments follow it.
// Returns the exit code: 0 tabulated and written (rows outside the domain or
// stopped by a fault included), 1 the text is wrong (tabulated all the same),
// 2 a misused command line (nothing written), 3 the output could not be
// written. `locale` gives the decimal separator of the option values, as the
// user's locale gives the window's fields; the output always uses ".".
int EseguiTabella(int argc, char** argv, const QLocale& locale);
int EseguiTabella(int argc, char** argv);  // with the user's locale

// The most rows a table may have, with a comma between thousands, as the
// help and the messages write it: "1,000,001".
std::string RigheMassimeInCifre();
