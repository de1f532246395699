// Qt's own texts in Italian: the dialogs the toolkit draws for the program
// (the file and print dialogs, their questions and buttons) speak the
// window's language whatever the user's locale. Numbers keep the locale's
// format: only the texts are translated.
#pragma once

class QCoreApplication;

// Installs Qt's Italian translations in the application, when they are
// installed on the system; without them the dialogs stay in English.
// Returns whether they were found.
bool CaricaTraduzioniQt(QCoreApplication& applicazione);
