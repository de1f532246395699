// The study as the sheet a student hands in: a title with the function and
// the range, the sections of studio/sezioni.h as a person reads them, the
// two tables a student draws by hand, and a closing sentence that says what
// the study is. The sheet's printed and LaTeX forms are both written from
// this one value, so that they never say different things.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "studio/punti.h"
#include "studio/sezioni.h"
#include "studio/studio.h"

namespace FSTUDIO {

// A table over a row of points in ascending x: each row has a cell at every
// point and one between each two neighbours.
struct TabellaStudio {
  // The points' x as the list writes them; the first and the last are the
  // view's ends.
  std::vector<std::string> punti;
  struct Riga {
    std::string nome;                   // "f(x)", "concavità"
    std::vector<std::string> aiPunti;   // punti.size() cells
    std::vector<std::string> traPunti;  // punti.size() - 1 cells
  };
  std::vector<Riga> righe;
};

// What marks a place where f has no value, at a point and between two.
inline constexpr std::string_view NonDefinita = "||";

// The tabella dei segni: the zeros, poles, edges of the domain and other
// ends of the sign's intervals; "0" at a zero, "||" where f has no value;
// between two points "+", "−", "0" (f is 0 throughout), "||" where f is not
// defined, or nothing where the study could not tell.
TabellaStudio TabellaSegni(const Studio& s, const std::vector<PuntoNotevole>& punti, std::string_view separatore);

// The tabella di variazione: the extrema, inflections, poles, holes, jumps
// and edges of the domain. Row "f(x)": "max 4", "min -2" at the extrema, "||"
// where f has no value, "↗", "↘" or "→" between; row "concavità": "flesso 0"
// at the inflections, "∪" or "∩" between (nothing on a straight piece).
TabellaStudio TabellaVariazione(const Studio& s, const std::vector<PuntoNotevole>& punti,
                                std::string_view separatore);

// A table cut into pieces of at most `massimo` points (at least 2), each
// piece beginning at the point where the one before it ends, so that a wide
// table fits a page's width.
std::vector<TabellaStudio> Spezza(const TabellaStudio& tabella, std::size_t massimo);

// How many points a piece of a table on the sheet holds.
inline constexpr std::size_t PuntiPerPezzo = 6;

struct Foglio {
  std::string titolo;  // "Studio di f(x) = X*X"
  std::string vista;   // "per x da -2 a 2"
  // The sections, each line as the list reads it, begun with a capital.
  struct Sezione {
    std::string titolo;  // empty for the closing notes
    std::vector<std::string> righe;
  };
  std::vector<Sezione> sezioni;
  // The two tables, each cut into the pieces a page's width holds.
  std::vector<TabellaStudio> segni, variazione;
  // "Studio numerico su [-2; 2]: …", one sentence.
  std::string piede;
};

// The sheet of the study `s` of the function `testo` (as typed).
Foglio FoglioDelloStudio(std::string_view testo, const Studio& s, std::string_view separatore);

// A line of the list as a line of a page begins: with a capital.
std::string ConMaiuscola(std::string riga);

}  // namespace FSTUDIO
