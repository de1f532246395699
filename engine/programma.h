// The compiled form of an accepted text: a flat list of instructions for a
// machine with one accumulator and a stack of values, made once by
// Compila (compilatore.cpp) when the text is checked, and run by
// Funzione::CalcolaY (funzione.cpp) at every x. Internal to the engine.
//
// Each instruction leaves its value in the accumulator. An operation whose
// left operand is not ready when its right one is computed takes it from the
// stack; X and constants need no stack, so most operations take one or two
// of them as operands of their own: "2*X+1" is two instructions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/FCALCD.h"
#include "engine/aritmetica.h"
#include "engine/nomi.h"

namespace FCALCD {

// The operations are named after their operands, left then right: A the
// accumulator, S the value taken from the top of the stack, X the variable,
// K the instruction's constant. Each leaves its value in the accumulator.
// Every operation is the program's own (aritmetica.h, Applica), with its
// guard, its store and its faults.
enum class Codice : std::uint8_t {
  // A program made of these alone needs neither the stack nor a call.
  CaricaX, CaricaK,
  SommaAX, SommaAK, SommaXX, SommaXK,
  DifferenzaAX, DifferenzaAK, DifferenzaXA, DifferenzaKA, DifferenzaXX, DifferenzaXK, DifferenzaKX,
  ProdottoAX, ProdottoAK, ProdottoXX, ProdottoXK,
  QuozienteAX, QuozienteAK, QuozienteXA, QuozienteKA, QuozienteXX, QuozienteXK, QuozienteKX,
  Nega,          // A = -A
  // ABS and SQR, the built-in functions that are no more than that.
  Assoluto,      // A = |A|
  AssolutoX,     // A = |X|
  ProdottoAA,    // A = A * A
  VerificaBase,  // the flag when A < 0: a power its exponent's text forbids
  // These take their left operand from the stack.
  SommaSA, DifferenzaSA, ProdottoSA, QuozienteSA,
  // These call the mathematical library, or raise a fault.
  PotenzaSA, PotenzaAX, PotenzaAK, PotenzaXA, PotenzaKA, PotenzaXX, PotenzaXK, PotenzaKX,
  Funzione,      // A = nome(A)
  FunzioneX,     // A = nome(X)
  Trabocca,      // a literal beyond the double range: the overflow fault
};
inline constexpr Codice PrimaPila = Codice::SommaSA;

struct Istruzione {
  Codice codice;
  // 1: the accumulator goes onto the stack before the instruction runs.
  std::uint8_t spingi = 0;
  // 1: the last instruction; the result is the accumulator, or 0 when the
  // flag is set.
  std::uint8_t ultima = 0;
  // The function of Funzione and FunzioneX.
  Nome nome = Nome::ABS;
  // What the exponent's text allows a negative base, for the powers.
  Verdetto verdetto = Verdetto::Positiva;
  double k = 0.0;
};

// Every level of parentheses holds at most three values on the stack while
// a deeper one is computed (a sum, a product and a base waiting for their
// right operands), and the text's own level is one more; one place more
// takes the accumulator that each instruction stores above the top whether
// it pushes or not.
inline constexpr std::size_t CapacitaPila = 3 * (ProfonditaMassima + 1) + 1;

// How a checked function is evaluated. A simple program (every instruction
// before PrimaPila) needs neither a stack nor a register saved across calls,
// and a simple one of a single instruction not even a loop. A wrong text has
// no program: the reader reads it.
enum class Forma : std::uint8_t { Una, Semplice, Generale, Letta };

struct Programma {
  std::vector<Istruzione> codice;  // empty for Forma::Letta
  std::size_t pila = 0;            // the most values the stack ever holds
  Forma forma = Forma::Letta;
};

// Compiles the prepared form of a text the checker accepted.
Programma Compila(std::string_view preparata);

}  // namespace FCALCD
