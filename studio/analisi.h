// What the parts of the study share: the two evaluations that never throw,
// the samples, the gaps, and the function the searches look at.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/FCALCD.h"
#include "studio/ricerca.h"
#include "studio/studio.h"

namespace FSTUDIO::Analisi {

using namespace Ricerca;

// f(x) as the drawing evaluates it, guards included: nothing where the flag
// is set or a fault is raised.
std::optional<double> Valuta(const FCALCD::Funzione& funzione, double x);

// f(x) by the mathematics of the text (the guards' thresholds left out): a
// value, a value beyond the double range (the overflow fault: |f| is
// unbounded there, as EXP(1/X) just right of 0), or none.
struct Valore {
  enum class Stato : std::uint8_t { Definito, Infinito, Indefinito };
  Stato stato = Stato::Indefinito;
  double y = 0;
  bool definito() const { return stato == Stato::Definito; }
};
Valore ValutaMatematica(const FCALCD::Funzione& funzione, double x);

// The samples: CampioniPerColonna per column, both ends of the range
// included; each with the drawing's value and the mathematics'.
struct Campioni {
  std::vector<double> x;
  std::vector<std::optional<double>> y;
  std::vector<Valore> m;
};

Campioni Campiona(const FCALCD::Funzione& funzione, double a, double b, int n);

// A run of doubles where the drawing's evaluation gives no value, from the
// first to the last, both found by bisection to adjacent doubles.
struct Lacuna {
  double primo = 0;
  double ultimo = 0;
};

// Every gap the samples show, and the hidden ones that a sign change or a
// steep peak between two defined samples leads to (the division guard's
// ±1e-6 around a pole between samples). Sorted, none overlapping.
// `sonde` counts the searches for hidden ones; past LimiteSonde they stop
// and `troncato` is set.
inline constexpr std::size_t LimiteSonde = 4 * LimitePunti;
std::vector<Lacuna> TrovaLacune(const FCALCD::Funzione& funzione, const Campioni& campioni, bool& troncato,
                                std::size_t& sonde);

// The range's data that the searches need.
struct Ambito {
  const FCALCD::Funzione& funzione;
  double a, b;
  long double larghezza;  // b − a, in extended precision: it may exceed the double range
  long double passo;      // between two samples
  long double colonna;    // the width of one column of the drawing
  long double scala;      // Precisione::Scala·(b − a)
};

// What the study cuts out of its domain: a gap wider than the view's scale
// (its doubles from primo to ultimo, both out), or one point (a pole, a
// hole, a jump: primo = ultimo, the domain open on both sides of it). The
// searches keep out of [fuoriDa, fuoriA]: a pole's whole speck, where |f|
// is beyond anything drawn.
struct Taglio {
  double primo = 0, ultimo = 0;
  double fuoriDa = 0, fuoriA = 0;
  bool punto = false;
};

// What a gap turns out to be, and the pole found in it, if any.
struct Giudizio {
  std::optional<Taglio> taglio;  // none: a speck that is a point of the curve
  std::optional<double> polo;
};

// Judges one gap of the drawing's evaluation by the mathematics of the text.
Giudizio GiudicaLacuna(const Ambito& ambito, const Lacuna& lacuna);

// Whether |f| grows without bound toward `polo` from the side `lato` (−1 the
// left, +1 the right), by the mathematics, starting `inizio` away from it.
bool Illimitata(const Ambito& ambito, double polo, int lato, long double inizio);

// The same on the values `valuta` gives (the mathematics of the text, or a
// caller's count of it), which it asks for at most SondeIllimitata times.
inline constexpr int SondeIllimitata = 40;
bool Illimitata(const std::function<Valore(double)>& valuta, double polo, int lato, long double inizio);

// The function the searches look at: the mathematics of the text inside the
// study's domain, nothing outside it.
struct Funzione {
  const Ambito& ambito;
  const std::vector<Taglio>& tagli;
  // Nothing outside [a, b]; without it, the mathematics beyond the view too
  // (the curvature of a view seen close up is read with steps beyond it).
  bool soloVista = true;
  std::optional<double> operator()(double x) const;
  std::optional<double> operator()(long double x) const { return (*this)(static_cast<double>(x)); }
};

// A point of a stretch of the domain: a sample, an edge, or an extremum.
struct Nodo {
  double x = 0;
  double y = 0;
};

// What the searches of one stretch add to, each list with its cap.
struct Risultati {
  Studio& studio;
  std::vector<double> salti;  // where f jumps across 0 between adjacent doubles
  bool Pieno(std::size_t quanti) {
    if (quanti < LimitePunti) return false;
    studio.troncato = true;
    return true;
  }
};

std::vector<Punto> CercaEstremi(const Funzione& g, const std::vector<Nodo>& nodi, Risultati& r);
void CercaZeri(const Funzione& g, const std::vector<Nodo>& nodi, Risultati& r);
void ZeriToccati(const Funzione& g, const std::vector<Punto>& estremi, Risultati& r);
// `campioni` are the nodes before any refinement, evenly spaced: where their
// bends crowd, no inflection is established. Searched first on them, then
// on the refined nodes (`raffinati`) for what the first search left.
void CercaFlessi(const Funzione& g, const Funzione& libera, const std::vector<Nodo>& nodi,
                 const std::vector<Nodo>& campioni, bool raffinati, Risultati& r);
// A view so close up that the second differences of its samples are lost
// in rounding (SIN(X)*EXP(X/(5)) within 1e-6 of its inflection): the
// curvature at the stretch's ends with a step grown beyond the view, and
// the inflection between them if they differ.
void CercaFlessoDaVicino(const Funzione& libera, double da, double a, Risultati& r);
void DeterminaSegno(const Funzione& g, Risultati& r);

// Whether f is continuous at a point where it is found to change: the
// difference across a small interval ε is at most a quarter of the one
// across a larger E = 1024·ε around the same point, as it is for any f that
// is Hölder-continuous of order above 0.2; a jump keeps its size at every
// scale. Each side is compared with the point itself, which serves a
// crossing, an extremum and an inflection alike.
bool Continua(const Funzione& g, double x, long double grande);

}  // namespace FSTUDIO::Analisi
