// What the diagnosis promises about any text, whatever its bytes: shared by
// the property test and the checker's fuzz target.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/FCALCD.h"
#include "engine/diagnosi.h"

// Whether `s` is well-formed UTF-8: no stray continuation byte, no overlong
// form, no surrogate, nothing beyond U+10FFFF.
inline bool Utf8Valido(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = 1;
    std::uint32_t punto = c;
    if (c >= 0x80) {
      if ((c & 0xE0) == 0xC0) {
        n = 2;
        punto = c & 0x1Fu;
      } else if ((c & 0xF0) == 0xE0) {
        n = 3;
        punto = c & 0x0Fu;
      } else if ((c & 0xF8) == 0xF0) {
        n = 4;
        punto = c & 0x07u;
      } else {
        return false;
      }
      if (i + n > s.size()) return false;
      for (std::size_t k = 1; k < n; ++k) {
        const auto d = static_cast<unsigned char>(s[i + k]);
        if ((d & 0xC0) != 0x80) return false;
        punto = (punto << 6) | (d & 0x3Fu);
      }
      const std::uint32_t minimo = n == 2 ? 0x80 : n == 3 ? 0x800 : 0x10000;
      if (punto < minimo || punto > 0x10FFFF || (punto >= 0xD800 && punto <= 0xDFFF)) return false;
    }
    i += n;
  }
  return true;
}

// nullptr when the diagnosis of `testo` keeps every promise; otherwise the
// promise it breaks. The diagnosis agrees with the checker's verdict, places
// a fault inside the text as typed, gives a reason in valid UTF-8, and is
// the one the checked function holds.
inline const char* PromessaMancata(std::string_view testo) {
  std::uint8_t errata = 0;
  const FCALCD::Funzione funzione = FCALCD::ControllaFunzione(testo, errata);
  const FCALCD::Diagnosi d = FCALCD::DiagnosticaFunzione(testo);
  const FCALCD::Diagnosi& tenuta = funzione.diagnosi();
  if (tenuta.difetto != d.difetto || tenuta.posizione != d.posizione || tenuta.motivo != d.motivo) {
    return "the checked function holds another diagnosis";
  }
  if ((d.difetto == FCALCD::Difetto::Nessuno) != (errata == 0)) return "the diagnosis and the verdict disagree";
  if (errata == 0) {
    if (d.posizione != 0 || !d.motivo.empty()) return "a right text has a position or a reason";
    return nullptr;
  }
  const auto ultima = std::max<std::int64_t>(1, static_cast<std::int64_t>(testo.size()));
  if (d.posizione < 1 || d.posizione > ultima) return "the position lies outside the text";
  if (d.motivo.empty()) return "a wrong text has no reason";
  if (!Utf8Valido(d.motivo)) return "the reason is not valid UTF-8";
  return nullptr;
}
