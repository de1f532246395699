// funzioni-cli plot TEXT --xmax A --xmin B --y C [--shift D] -o FILE
#pragma once

// Runs the plot subcommand; argv[0] is "plot", the arguments follow it.
// Returns the exit code: 0 drawn, 1 a fault stopped the drawing or the file
// could not be written, 2 a misused command line.
int EseguiPlot(int argc, char** argv);
