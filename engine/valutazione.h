// The state of one evaluation, shared by the grammar rules (valutazione.cpp)
// and the built-in functions (predefinite.cpp). Internal to the engine.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/FCALCD.h"
#include "engine/aritmetica.h"
#include "engine/nomi.h"

namespace FCALCD {

// The character at a 1-based position of `testo`.
inline unsigned char Car(std::string_view testo, std::int64_t pos) {
  assert(pos >= 1 && pos <= static_cast<std::int64_t>(testo.size()));
  return static_cast<unsigned char>(testo[static_cast<std::size_t>(pos - 1)]);
}

struct Valutazione {
  // The working copy. Nothing can change the prepared text while an
  // evaluation runs, so a view of it serves as the copy without copying.
  std::string_view CopiaFunzione;
  std::int64_t Cursore = 1;       // 1-based; never moves past the closing "$"
  unsigned char Carattere = 0;    // the character at Cursore
  std::uint8_t& Errore;           // the caller's flag: only ever set to 1
  double x;                       // the value of "X" during this evaluation
  int parentesi = 0;              // parenthesised groups entered and not yet left
  // Where the first guard that sets the flag is written, when the readout
  // asks why; nullptr on every other evaluation, which then records nothing.
  Motivo* motivo = nullptr;

  Valutazione(std::string_view copia, double valoreX, std::uint8_t& errore, Motivo* perche = nullptr)
      : CopiaFunzione(copia), Errore(errore), x(valoreX), motivo(perche) {}

  // Sets the flag for the reason `m`, recorded when it is the first.
  void Rifiuta(Motivo m) {
    if (motivo != nullptr && Errore == 0) *motivo = m;
    Errore = 1;
  }
  // Whether a step that found the flag `prima` has just set it, with a
  // reason asked for: the step's reason is then the one to record.
  bool Registra(std::uint8_t prima) const { return motivo != nullptr && prima == 0 && Errore != 0; }

  std::int64_t Lunghezza() const { return static_cast<std::int64_t>(CopiaFunzione.size()); }
  // The character at a 1-based position. The closing "$" stops every rule,
  // so none reads past it.
  unsigned char Car(std::int64_t pos) const { return FCALCD::Car(CopiaFunzione, pos); }

  double Valuta();
  void Avanza();
  double Espressione();
  double Termine();
  double Catena(bool somme);
  double Potenza();
  double Unario();
  double Fattore();
  double LeggiNumero();
  double Sottoespressione();
  double Funzione();  // predefinite.cpp
};

double Fattoriale(std::int64_t n);

// The value of the built-in function `nome` at v, with its guard: a domain
// error sets the flag and gives 0.
template <Regole R = Regole::Soglie>
double Applica(Nome nome, double v, std::uint8_t& Errore);
// Why Applica(nome, v) sets the flag: its guard's reason, Motivo::Nessuno
// where it sets none. Apart from Applica, which the compiled form runs at
// every sample.
Motivo MotivoFunzione(Nome nome, double v);

// What a literal of CaratteriNumero reads as.
enum class Letterale : std::uint8_t {
  Numero,     // `valore` holds it, correctly rounded (0 when it underflows)
  NonNumero,  // two points, a point alone, an "X" inside
  Trabocca,   // beyond the double range: storing it overflows
};
Letterale LeggiLetterale(std::string_view testo, double& valore);

// The verdict of the exponent's text for the "^" at the 1-based position
// `potenza` of the prepared text `testo`. Reads no further than the text.
Verdetto SegnoPotenza(std::string_view testo, std::int64_t potenza);

// The reader: evaluates a prepared text (with its "$" at both ends; an empty
// one before any check) by reading it from its first character. With
// `motivo`, the first guard that sets the flag is written there (the caller
// clears it); the value, the flag and any fault are the same either way.
double ValutaLeggendo(std::string_view preparata, double x, std::uint8_t& Errore, Motivo* motivo = nullptr);

// The characters that begin a number or the variable, and make up a literal.
inline bool CaratteriNumero(unsigned char c) { return (c >= '0' && c <= '9') || c == '.' || c == 'X'; }

}  // namespace FCALCD
