// The program's arithmetic for each row of funzioni_tabella.h, written out by
// hand as straight-line code: the floor under any evaluator of these rules.
#pragma once

#include <cstdint>
#include <string_view>

struct AritmeticaBench {
  std::string_view nome;  // the row of TabellaBench
  // y = f(x) with CalcolaY's contract: the flag belongs to the caller, the
  // result is 0 when it is set, the faults are raised.
  double (*calcolo)(double x, std::uint8_t& Errore);
};

extern const AritmeticaBench TabellaAritmetica[13];
