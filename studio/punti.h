// The study's findings as a person meets them: the points one after another
// in ascending x, each with its kind, and every number written by one rule:
// the shortest decimal its accuracy supports, at most six significant digits
// in a list, every digit where a person checks. The window's list, its keys
// on the surface and the command line's text all speak from here.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "studio/studio.h"

namespace FSTUDIO {

// Buco: a hole (SIN(X)/X at 0), both one-sided limits one finite number.
// Salto: a jump (X/ABS(X) at 0), both finite and different.
enum class TipoPunto { Zero, Massimo, Minimo, Flesso, Asintoto, Buco, Salto, IntersezioneY };

struct PuntoNotevole {
  TipoPunto tipo = TipoPunto::Zero;
  double x = 0;
  // The function's value at x: at a zero the value of the double found
  // (0, or next to it), at an extremum or an inflection the study's, at the
  // y-intercept f(0), at a jump f(x) where f has a value there. At a hole
  // its limit. None at an asymptote, or at a jump where f has no value.
  std::optional<double> y;
  // Found at the view's scale: written "x ≈".
  bool approssimato = false;
  // The accuracy of x, and of y: no digit finer is written.
  double precisione = 0;
  double precisioneY = 0;
  // At a hole or a jump, the finite limits of f from the left and from the
  // right, where f is defined on that side within the view and its limit
  // there is a number.
  std::optional<double> limiteSinistro, limiteDestro;
};

// Every point of the study in ascending x; at one x, in the order of
// TipoPunto (the zero and the inflection of X^(3) at 0, then the y-intercept).
// Intervals of zeros are no points and are not among them.
std::vector<PuntoNotevole> PuntiNotevoli(const Studio& studio);

// "zero", "massimo relativo", "minimo relativo", "flesso", "asintoto
// verticale", "discontinuità eliminabile", "salto", "intersezione con l'asse
// y".
std::string_view NomeTipo(TipoPunto tipo);

// Whether two asymptotes at infinity are one line, within the accuracy the
// study of the ends promises.
bool StessoAsintoto(const AsintotoInfinito& r, const AsintotoInfinito& s);

// The horizontal and oblique asymptotes toward −∞ and +∞ as lines
// y = m·x + q, −∞'s first; one line where both ends have the same.
std::vector<AsintotoInfinito> AsintotiAllInfinito(const Studio& studio);

// How much of a number is written: `Lettura`, what a person reads in a list
// (at most six significant digits, fewer where the accuracy supports
// fewer); `Completo`, every digit the study found (the shortest text that
// reads back as the same double).
enum class Cifre { Lettura, Completo };

// v written with `separatore` for the decimal point: the shortest decimal
// within `precisione` of v (and within half a unit of its sixth significant
// digit, for Lettura), in the labels' style: plain from 0.0001 up to 1E15,
// else "1E-7", "-2.5E20".
std::string Numero(double v, double precisione, Cifre cifre, std::string_view separatore);

// "[a; b]", "[a; b)", "(a; b]": each end written as the shortest decimal
// within `precisione`, its bracket telling whether that decimal belongs to
// the interval, so that no end prints equal to a point it excludes; an end
// at the view's own ends `vistaDa`, `vistaA` as it is.
// An end at one of `punti` (an extremum or an inflection that bounds an
// interval of growth or curvature) is written as that point's line writes
// its x, its bracket whether it belongs to the interval.
std::string TestoIntervallo(const Intervallo& i, double precisione, Cifre cifre, std::string_view separatore,
                            double vistaDa, double vistaA, const std::vector<double>& punti = {});

// The view's scale: Precisione::Scala of its width, the accuracy of the
// domain's edges and of the sign's intervals as written.
double ScalaDellaVista(const Studio& s);

// The pieces of a study's lines, as the list and the command line show them.
// "[-5; 1) ∪ (1; 5]", or "vuoto".
std::string TestoDominio(const Studio& s, Cifre cifre, std::string_view separatore);
// "positiva in (-5; 0)", "negativa in (0; 5)": one per interval of the sign;
// none where nothing is known.
std::vector<std::string> TestiSegno(const Studio& s, Cifre cifre, std::string_view separatore);
// "f(x) = 0 per x in [0; 1)", one per interval of zeros.
std::vector<std::string> RigheIntervalliZero(const Studio& s, Cifre cifre, std::string_view separatore);
// "zero: x = 3,14159", "massimo relativo: x ≈ 0; y = 1"…
std::string TestoPunto(const PuntoNotevole& p, Cifre cifre, std::string_view separatore);
// The view's ends A and B, with the digits that tell them apart.
std::pair<std::string, std::string> EstremiVista(const Studio& s, std::string_view separatore);
// "x da A a B", its ends as EstremiVista writes them.
std::string TestoVista(const Studio& s, std::string_view separatore);
// "Non risolti alla scala della vista: zeri, estremi": the kinds the view is
// too coarse for; empty when none.
std::string RigaIrrisolti(const Studio& s);

// "positiva", "negativa" or "nulla".
std::string_view NomeSegno(int segno);

// The pieces one after another, as one string.
std::string Unisci(std::initializer_list<std::string_view> parti);

// The shortest text that reads back as the same double, with `separatore`.
std::string NumeroCompleto(double v, std::string_view separatore);

}  // namespace FSTUDIO
