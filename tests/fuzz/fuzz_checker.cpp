// The checker on arbitrary bytes: it always prepares "$" + text + "$" (with
// the "0" for a leading "-("), gives a verdict of 0 or 1 and never throws.
// The diagnosis of the same bytes agrees with the verdict, places the fault
// inside the text, gives a reason in valid UTF-8 and is the one the
// checked function holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/FCALCD.h"
#include "tests/engine/promesse_diagnosi.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  const std::string_view testo(reinterpret_cast<const char*>(dati), n);
  std::uint8_t errata = 0xA5;
  const FCALCD::Funzione funzione = FCALCD::ControllaFunzione(testo, errata);
  const std::string& p = funzione.preparata();
  const bool zero = n >= 2 && testo[0] == '-' && testo[1] == '(';
  if (errata > 1) std::abort();
  if (p.size() != n + 2 + (zero ? 1 : 0) || p.front() != '$' || p.back() != '$') std::abort();
  for (std::size_t i = 0; i < n; ++i) {
    const char c = testo[i];
    const char atteso = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    if (p[1 + (zero ? 1 : 0) + i] != atteso) std::abort();
  }
  if (PromessaMancata(testo) != nullptr) std::abort();
  return 0;
}
