// funzioni-cli study TEXT --xmin A --xmax B [--json]
#pragma once

#include <QLocale>

// Runs the study subcommand; argv[0] is "study", the arguments follow it.
// Returns the exit code: 0 studied and written, 1 the text is wrong (studied
// all the same, as the window draws it), 2 a misused command line, 3 the
// output could not be written. `locale` gives the decimal separator of the
// option values and of the text for a person, as the user's locale gives the
// window's.
int EseguiStudio(int argc, char** argv, const QLocale& locale);
int EseguiStudio(int argc, char** argv);  // with the user's locale
