// The checker's scan, shared by the verdict (ControllaFunzione) and the
// diagnosis (DiagnosticaFunzione), so that the two can never disagree.
// Internal to the engine.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/diagnosi.h"
#include "engine/nomi.h"

namespace FCALCD {

// The classes of characters. The current character (the row of the table)
// and the next one (its column) are classified alike except for "^" and
// the four signs, as Operatore and Segno say.
enum class Classe : std::uint8_t {
  Nessuna,    // any other byte: the text is wrong
  X,          // "X"
  Aperta,     // "("
  Chiusa,     // ")"
  Operatore,  // row: "^"; column: "*", "+", "/", "^" (no operand may begin with them)
  Segno,      // row: "*", "+", "-", "/"; column: "-" (which may begin an operand)
  Lettera,    // a letter other than "X"
  Cifra,      // "0" to "9"
  Punto,      // "."
  Marcatore,  // "$", only as one of the two end markers that preparation adds
};

// A cell of the pair table.
enum class Esito : char {
  Vietata = '0',     // the pair may not meet
  Ammessa = '1',     // the pair may meet
  InizioNome = 'V',  // a function name begins at the next character
};

// The first fault of a scan. Positions are 1-based in the prepared text.
struct Esame {
  Difetto difetto = Difetto::Nessuno;
  std::int64_t posizione = 0;  // the fault: the first character of a pair, the
                               // character or letter run concerned, the ")" with
                               // no "(" or the first "(" left open
  const VoceFunzione* nome = nullptr;  // for a pair: the name that ends at posizione
};

// The prepared form of a typed text: upper case, "0" in front of a leading
// "-(", "$" at both ends.
std::string Prepara(std::string_view testo);

// The scan over the pairs of the prepared text, stopped at the first fault.
Esame Esamina(std::string_view preparata);

// The diagnosis of a scan of `preparata`, the prepared form of `testo`.
Diagnosi Descrivi(std::string_view testo, std::string_view preparata, const Esame& e);

Classe ClasseRiga(unsigned char c, bool marcatore);
Classe ClasseColonna(unsigned char c, bool marcatore);

}  // namespace FCALCD
