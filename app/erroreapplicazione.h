// The program's standard error box: what the user sees when a button's work
// stops on an error (a field that is no number, a floating-point fault).
#pragma once

#include <QString>
#include <exception>

class QWidget;

// The title of the box: the name of the program file, since the program sets
// no title of its own ("funzioni").
QString TitoloApplicazione();

// The text of the box: the error's message with its closing full stop.
QString MessaggioEccezione(const std::exception& errore);

// Shows the modal box: error icon, the message, one OK button.
void MostraEccezioneStandard(QWidget* genitore, const QString& messaggio);
