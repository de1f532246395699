// The study's findings as a person meets them: the points one after another
// in ascending x, each with its kind, and the numbers as a student reads them
// (six significant digits) or checks them (every digit). The window's list,
// its keys on the surface and the command line's text all speak from here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FCALCD.h"
#include "studio.h"

enum class TipoPunto { Zero, Massimo, Minimo, Flesso, Asintoto, IntersezioneY };

struct PuntoNotevole {
  TipoPunto tipo = TipoPunto::Zero;
  double x = 0;
  // The function's value at x: at a zero the value of the double found
  // (0, or next to it), at an extremum or an inflection the study's, at the
  // y-intercept f(0). None at an asymptote, and at a zero whose value the
  // evaluation no longer gives.
  std::optional<double> y;
  // Found at the view's scale (Studio::approssimati).
  bool approssimato = false;
};

// Every point of the study in ascending x; at one x, in the order of
// TipoPunto (the zero and the inflection of X^(3) at 0, then the y-intercept).
// Intervals of zeros are no points and are not among them.
std::vector<PuntoNotevole> PuntiNotevoli(const Studio& studio, const FCALCD::Funzione& funzione);

// "zero", "massimo relativo", "minimo relativo", "flesso", "asintoto
// verticale", "intersezione con l'asse y".
std::string_view NomeTipo(TipoPunto tipo);

// Six significant digits with `separatore` for the decimal point: what a
// person reads in a list ("3,14159", "-1e-07").
std::string NumeroLeggibile(double v, std::string_view separatore);
// The shortest text that reads back as the same double, with `separatore`:
// every digit the study found.
std::string NumeroCompleto(double v, std::string_view separatore);

// "[a; b]" with the numbers written by `numero`: the semicolon keeps the two
// ends apart whatever the decimal separator.
std::string TestoIntervallo(double da, double a, std::string (*numero)(double, std::string_view),
                            std::string_view separatore);

// "positiva", "negativa" or "nulla".
std::string_view NomeSegno(int segno);

// The suffix of a point found at the view's scale.
inline constexpr std::string_view SuffissoApprossimato = " (alla scala della vista)";
