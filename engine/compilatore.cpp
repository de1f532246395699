// The compiler: reads the prepared form of an accepted text once, by the same
// rules as the reader (valutazione.cpp), and writes the instructions that
// compute what the reader would compute, in the order the reader would
// compute it: the same operations on the same values, the same flags set
// before the same faults. The rules call each other as the reader's do:
// Espressione -> Termine -> Potenza -> Unario -> Fattore, and Fattore ->
// Numero | Gruppo | Chiamata.
//
// The checker has made the text regular: parentheses balanced and at most
// ProfonditaMassima deep, a "(" after every name and every "^", a "-" that
// begins an operand only at the start of the text or after "(", literals of
// digits with at most one point between digits, "$" only at both ends.
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/programma.h"
#include "engine/valutazione.h"

namespace FCALCD {

namespace {

// An operand as the compiler holds it. X and constants are not loaded until
// an operation takes them, so that it can take them as its own operand; a
// computed operand is in the accumulator.
struct Operando {
  enum class Tipo : std::uint8_t { X, Costante, Calcolato };
  Tipo tipo = Tipo::Calcolato;
  double k = 0.0;
};

constexpr Operando OperandoX{Operando::Tipo::X};
constexpr Operando Calcolato{Operando::Tipo::Calcolato};
constexpr Operando Costante(double k) { return {Operando::Tipo::Costante, k}; }

// The five operations between two operands, and where each finds them (the
// letters of programma.h: the left operand, then the right one).
enum class Binaria : std::uint8_t { Somma, Differenza, Prodotto, Quoziente, Potenza };
// The four of them that are arithmetic stand as in Operazione, which Piega
// hands them to.
static_assert(static_cast<int>(Binaria::Somma) == static_cast<int>(Operazione::Somma) &&
              static_cast<int>(Binaria::Differenza) == static_cast<int>(Operazione::Differenza) &&
              static_cast<int>(Binaria::Prodotto) == static_cast<int>(Operazione::Prodotto) &&
              static_cast<int>(Binaria::Quoziente) == static_cast<int>(Operazione::Quoziente));
enum class Modo : std::uint8_t { SA, AX, AK, XA, KA, XX, XK, KX };

// Sums and products do not depend on the order of their operands, to the last
// bit, so x + a is computed as a + x, and k * x as x * k.
constexpr Codice Codici[5][8] = {
    {Codice::SommaSA, Codice::SommaAX, Codice::SommaAK, Codice::SommaAX, Codice::SommaAK, Codice::SommaXX,
     Codice::SommaXK, Codice::SommaXK},
    {Codice::DifferenzaSA, Codice::DifferenzaAX, Codice::DifferenzaAK, Codice::DifferenzaXA, Codice::DifferenzaKA,
     Codice::DifferenzaXX, Codice::DifferenzaXK, Codice::DifferenzaKX},
    {Codice::ProdottoSA, Codice::ProdottoAX, Codice::ProdottoAK, Codice::ProdottoAX, Codice::ProdottoAK,
     Codice::ProdottoXX, Codice::ProdottoXK, Codice::ProdottoXK},
    {Codice::QuozienteSA, Codice::QuozienteAX, Codice::QuozienteAK, Codice::QuozienteXA, Codice::QuozienteKA,
     Codice::QuozienteXX, Codice::QuozienteXK, Codice::QuozienteKX},
    {Codice::PotenzaSA, Codice::PotenzaAX, Codice::PotenzaAK, Codice::PotenzaXA, Codice::PotenzaKA,
     Codice::PotenzaXX, Codice::PotenzaXK, Codice::PotenzaKX},
};

// a op b of two constants, when it sets no flag and raises no fault: then
// the constant is the operation's value whenever it is computed. Powers are
// left to the evaluation: a logarithm and an exponential for each "^" of a
// long text of constants would take the compilation past a millisecond.
bool Piega(Binaria op, double a, double b, double& risultato) {
  if (op == Binaria::Potenza) return false;
  if (op == Binaria::Quoziente && DivisoreRifiutato(b)) return false;
  const double d = static_cast<double>(Estesa(static_cast<Operazione>(op), a, b));
  if (!std::isfinite(d)) return false;
  risultato = d;
  return true;
}

class Compilatore {
 public:
  // At most one instruction for each character: each is owed to a character
  // of its own (an operator, a name, a leading minus, the "(" of an exponent
  // that needs its base checked, the last character of an operand it loads,
  // the first digit of a literal that overflows, the "$" that loads the
  // result). Reserved at once, the code never grows beyond that.
  explicit Compilatore(std::string_view preparata) : t_(preparata) { codice_.reserve(preparata.size()); }

  Programma Compila() {
    const Operando y = Espressione();
    // The reader stops at the closing "$"; an accepted text ends just there.
    assert(p_ + 1 == t_.size());
    Carica(y);
    codice_.back().ultima = 1;
    bool semplice = true;
    for (const Istruzione& i : codice_) semplice = semplice && i.codice < PrimaPila;
    const Forma forma = !semplice ? Forma::Generale : codice_.size() == 1 ? Forma::Una : Forma::Semplice;
    return {std::move(codice_), massimo_, forma};
  }

 private:
  std::string_view t_;
  std::size_t p_ = 1;  // 0-based; past the opening "$", never past the closing one
  std::vector<Istruzione> codice_;
  std::size_t pila_ = 0;
  std::size_t massimo_ = 0;
  // A computed left operand waits for its right one: the next instruction
  // pushes it.
  bool spingere_ = false;

  unsigned char Car() const { return static_cast<unsigned char>(t_[p_]); }

  // The code as it stands, to go back to when what was added since proves
  // needless.
  struct Punto {
    std::size_t istruzioni, pila, massimo;
    bool spingere;
  };
  Punto Segna() const { return {codice_.size(), pila_, massimo_, spingere_}; }
  void Torna(const Punto& p) {
    codice_.resize(p.istruzioni);
    pila_ = p.pila;
    massimo_ = p.massimo;
    spingere_ = p.spingere;
  }

  void Emetti(Istruzione i) {
    if (spingere_) {
      i.spingi = 1;
      spingere_ = false;
      if (++pila_ > massimo_) massimo_ = pila_;
    }
    codice_.push_back(i);
  }

  void Carica(const Operando& o) {
    if (o.tipo == Operando::Tipo::X) Emetti({.codice = Codice::CaricaX});
    if (o.tipo == Operando::Tipo::Costante) Emetti({.codice = Codice::CaricaK, .k = o.k});
  }

  // Called before the right operand of an operation is compiled.
  void Attendi(const Operando& sinistro) {
    if (sinistro.tipo != Operando::Tipo::Calcolato) return;
    assert(!spingere_);  // whatever set it before has emitted since
    spingere_ = true;
  }

  void Emetti(Binaria op, Modo modo, double k, Verdetto verdetto) {
    Emetti({.codice = Codici[static_cast<std::size_t>(op)][static_cast<std::size_t>(modo)],
            .verdetto = verdetto,
            .k = k});
  }

  // a op b, after Attendi(a) and the code of b.
  Operando Combina(Binaria op, const Operando& a, const Operando& b, Verdetto verdetto = Verdetto::Positiva) {
    using Tipo = Operando::Tipo;
    const bool bX = b.tipo == Tipo::X;
    if (a.tipo == Tipo::Calcolato) {
      if (b.tipo == Tipo::Calcolato) {
        --pila_;  // b's first instruction pushed a
        Emetti(op, Modo::SA, 0.0, verdetto);
      } else {
        assert(spingere_);
        spingere_ = false;  // b took no instruction: a is still in the accumulator
        Emetti(op, bX ? Modo::AX : Modo::AK, b.k, verdetto);
      }
      return Calcolato;
    }
    const bool aX = a.tipo == Tipo::X;
    if (b.tipo == Tipo::Calcolato) {
      Emetti(op, aX ? Modo::XA : Modo::KA, a.k, verdetto);
    } else if (aX) {
      Emetti(op, bX ? Modo::XX : Modo::XK, b.k, verdetto);
    } else if (bX) {
      Emetti(op, Modo::KX, a.k, verdetto);
    } else {
      double piegato = 0.0;
      if (Piega(op, a.k, b.k, piegato)) return Costante(piegato);
      Carica(a);
      Emetti(op, Modo::AK, b.k, verdetto);
    }
    return Calcolato;
  }

  // Espressione = Termine { ("+" | "-") Termine }
  Operando Espressione() { return Catena(true); }

  // Termine = Potenza { ("*" | "/") Potenza }
  Operando Termine() { return Catena(false); }

  // The two rules above: operands of the next rule joined by two operators,
  // grouped from the left.
  Operando Catena(bool somme) {
    const unsigned char primo = somme ? '+' : '*';
    const unsigned char secondo = somme ? '-' : '/';
    Operando v = somme ? Termine() : Potenza();
    while (Car() == primo || Car() == secondo) {
      Binaria op = somme ? Binaria::Somma : Binaria::Prodotto;
      if (Car() == secondo) op = somme ? Binaria::Differenza : Binaria::Quoziente;
      ++p_;
      Attendi(v);
      const Operando destro = somme ? Termine() : Potenza();
      v = Combina(op, v, destro);
    }
    return v;
  }

  // Potenza = Unario { "^" Unario }
  Operando Potenza() {
    Operando b = Unario();
    while (Car() == '^') {
      // The verdict depends on the text alone: it is found once, here.
      const Verdetto verdetto = SegnoPotenza(t_, static_cast<std::int64_t>(p_) + 1);
      ++p_;
      // A base the exponent's text forbids sets the flag before the
      // exponent is computed, as the reader sets it before reading it, so
      // that a fault in the exponent finds the flag as the reader leaves it.
      const bool verifica =
          verdetto == Verdetto::Vietata && !(b.tipo == Operando::Tipo::Costante && !(b.k < 0.0));
      const Operando base = b;
      const Punto prima = Segna();
      if (verifica) {
        Carica(b);
        Emetti({.codice = Codice::VerificaBase});
        b = Calcolato;
      }
      Attendi(b);
      const Operando e = Unario();
      if (verifica && e.tipo != Operando::Tipo::Calcolato) {
        // Nothing runs between the base and a plain exponent: the power
        // itself sets the flag in time, and takes the base as it was.
        Torna(prima);
        b = base;
        Attendi(b);
      }
      b = Combina(Binaria::Potenza, b, e, verdetto);
    }
    return b;
  }

  // Unario = [ "-" ] Fattore
  Operando Unario() {
    if (Car() != '-') return Fattore();
    ++p_;
    const Operando f = Fattore();
    // The negation of a constant is exact: it is a constant too.
    if (f.tipo == Operando::Tipo::Costante) return Costante(-f.k);
    Carica(f);
    Emetti({.codice = Codice::Nega});
    return Calcolato;
  }

  // Fattore = "X" | Numero | Gruppo | Chiamata
  Operando Fattore() {
    if (Car() == 'X') {
      ++p_;
      return OperandoX;
    }
    if (CaratteriNumero(Car())) return Numero();
    if (Car() == '(') return Gruppo();
    return Chiamata();
  }

  Operando Numero() {
    std::size_t fine = p_ + 1;
    while (CaratteriNumero(static_cast<unsigned char>(t_[fine]))) ++fine;
    double valore = 0.0;
    const Letterale letterale = LeggiLetterale(t_.substr(p_, fine - p_), valore);
    p_ = fine;
    // The checker lets through digits with at most one point, between digits.
    assert(letterale != Letterale::NonNumero);
    if (letterale == Letterale::Trabocca) {
      // The reader raises the fault where it reads the literal.
      Emetti({.codice = Codice::Trabocca});
      return Calcolato;
    }
    return Costante(valore);
  }

  // Gruppo = "(" Espressione ")"
  Operando Gruppo() {
    assert(Car() == '(');
    ++p_;
    const Operando v = Espressione();
    assert(Car() == ')');  // balanced
    ++p_;
    return v;
  }

  // Chiamata = Nome Gruppo
  Operando Chiamata() {
    // A letter begins a factor only at one of the 21 names.
    const VoceFunzione* voce = CercaNome(t_.substr(p_));
    assert(voce != nullptr);
    p_ += voce->testo.size();
    const Operando argomento = Gruppo();
    // ABS is |v| and SQR the stored product v * v, exactly: operations of
    // the machine, without a call.
    if (voce->nome == Nome::ABS) {
      if (argomento.tipo == Operando::Tipo::Costante) return Costante(std::fabs(argomento.k));
      Emetti({.codice = argomento.tipo == Operando::Tipo::X ? Codice::AssolutoX : Codice::Assoluto});
      return Calcolato;
    }
    if (voce->nome == Nome::SQR) {
      if (argomento.tipo != Operando::Tipo::Calcolato) return Combina(Binaria::Prodotto, argomento, argomento);
      Emetti({.codice = Codice::ProdottoAA});
      return Calcolato;
    }
    if (argomento.tipo == Operando::Tipo::X) {
      Emetti({.codice = Codice::FunzioneX, .nome = voce->nome});
    } else {
      Carica(argomento);
      Emetti({.codice = Codice::Funzione, .nome = voce->nome});
    }
    return Calcolato;
  }
};

}  // namespace

Programma Compila(std::string_view preparata) {
  Programma programma = Compilatore(preparata).Compila();
  assert(programma.codice.size() <= preparata.size());
  assert(programma.pila < CapacitaPila);
  // The code was given room for one instruction a character; the function
  // keeps only what it holds.
  programma.codice.shrink_to_fit();
  return programma;
}

}  // namespace FCALCD
