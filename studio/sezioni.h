// The study as a student writes it, in the school's order: Dominio,
// Simmetrie, Intersezioni con gli assi, Segno, Limiti e asintoti, Crescenza
// e decrescenza, Concavità e flessi. Each section a title and its lines,
// each line in the two writings of studio/punti.h (what a person reads, and
// every digit), and the point it names, if any. The window's list and the
// command line's text are both written from here, so that they never
// disagree.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "studio/punti.h"
#include "studio/studio.h"

namespace FSTUDIO {

struct RigaSezione {
  std::string lettura;   // Cifre::Lettura
  std::string completo;  // Cifre::Completo
  // The index in PuntiNotevoli(studio) of the point the line names: the
  // lines a person can choose; none for the others.
  std::optional<std::size_t> punto;
};

struct Sezione {
  // "Dominio", "Simmetrie"…; empty for the closing notes (what the view is
  // too coarse for, a list cut short), which belong to no section.
  std::string titolo;
  std::vector<RigaSezione> righe;
};

// The sections of `studio`, whose points are `punti` (PuntiNotevoli(studio)),
// with `separatore` for the decimal point. A section with nothing to say
// says so in a line ("nessuno"), so that every title stands in its place.
std::vector<Sezione> SezioniDelloStudio(const Studio& studio, const std::vector<PuntoNotevole>& punti,
                                        std::string_view separatore);

// "+∞", "−∞", or the limit as a number within its accuracy.
std::string TestoLimite(LimiteLaterale::Tipo tipo, double valore, Cifre cifre, std::string_view separatore);

// "y = x + 2", "y = -0,5·x", "y = 1,5708": an asymptote at infinity, each
// number within the accuracy the study of the ends promises.
std::string TestoRetta(const AsintotoInfinito& retta, Cifre cifre, std::string_view separatore);

}  // namespace FSTUDIO
