// funzioni-cli plot TEXT --xmax A --xmin B --y C [--shift D] [--scale S] -o FILE
#pragma once

#include <memory>

#include <QGuiApplication>
#include <QLocale>

// The application that drawing needs, on the offscreen platform unless
// QT_QPA_PLATFORM names another; none when one is already running.
std::unique_ptr<QGuiApplication> ApplicazioneSenzaSchermo();

// Runs the plot subcommand; argv[0] is "plot", the arguments follow it.
// Returns the exit code: 0 drawn and written, 1 a fault stopped the drawing,
// 2 a misused command line (nothing written), 3 the picture could not be
// written. `locale` gives the decimal separator of the labels and of the
// option values, as the user's locale gives the window's.
int EseguiPlot(int argc, char** argv, const QLocale& locale);
int EseguiPlot(int argc, char** argv);  // with the user's locale
