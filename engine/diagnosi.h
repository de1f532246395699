// Why a function text is wrong: the first fault the checker meets, where it
// stands in the text as typed, and a reason in Italian for the user.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace FCALCD {

// The kinds of fault, in the terms of the checker's own rules.
enum class Difetto : std::uint8_t {
  Nessuno,               // the text is right
  CoppiaVietata,         // two neighbouring characters that may not meet
  CarattereSenzaClasse,  // a character that belongs to no class (a blank, ",", "=", ...)
  NomeSconosciuto,       // letters that begin none of the 21 function names
  ParentesiSbilanciate,  // a ")" with no "(" before it, or "(" left open at the end
  DuePunti,              // a number with a second "."
  AnnidamentoEccessivo,  // more open parentheses than ProfonditaMassima
};

struct Diagnosi {
  Difetto difetto = Difetto::Nessuno;
  // 1-based position in the text as typed (bytes; the checker's own unit);
  // 0 exactly when the text is right. It is the first character of a pair
  // that may not meet (the "." itself when a point is out of place; 1 when
  // the text may not begin so, its last character when it may not end so),
  // the character with no class, the first letter of an unknown name, the
  // ")" with no "(" before it or the first "(" left open, the second "." of
  // a number, or the "(" one deeper than the limit.
  std::int64_t posizione = 0;
  // The reason in Italian, UTF-8, without the position: "dopo «^» ci vuole «(»".
  // Empty exactly when the text is right.
  std::string motivo;
};

// The first fault of `testo`, as ControllaFunzione finds it: Nessuno exactly
// when ControllaFunzione judges the text right.
Diagnosi DiagnosticaFunzione(std::string_view testo);

}  // namespace FCALCD
