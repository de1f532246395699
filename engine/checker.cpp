// The syntax checker: one left-to-right scan over pairs of neighbouring
// characters of the prepared text, each pair looked up in a 9 x 9 table.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "FCALCD.h"

namespace FCALCD {

std::string FunzionePreparata;

namespace {

// Rows: class of the current character; columns: class of the next one; both
// counted from 1. '1' allowed, '0' wrong, 'V' a function name begins next.
constexpr std::string_view TabellaSintassi =
    "001110001"
    "11001V100"
    "001110001"
    "010000000"
    "11000V100"
    "010000000"
    "001110111"
    "000000100"
    "11001V100";

constexpr std::array<std::string_view, 21> NomiFunzioni = {
    "ARCTANH", "ARCSINH", "ARCCOSH", "ARCTAN", "ARCSIN", "ARCCOS", "TANH",
    "SINH",    "COSH",    "TAN",     "SIN",    "COS",    "SQRT",   "SQR",
    "EXP",     "LOGDUE",  "LOG",     "LN",     "ABS",    "FACT",   "TRONCA"};

// A name is tried at these lengths, longest first, so that SINH is never read
// as SIN; after a match the cursor advances by the length less one.
struct Candidato {
  int lunghezza;
  int avanzamento;
};
constexpr std::array<Candidato, 5> Candidati = {{{7, 6}, {6, 5}, {4, 3}, {3, 2}, {2, 1}}};

constexpr int NessunaClasse = 0;

bool Lettera(unsigned char c) { return c >= 'A' && c <= 'Z'; }
bool Cifra(unsigned char c) { return c >= '0' && c <= '9'; }

// The current and the next character are classified differently only for
// "^" and the four signs. A "$" has a class only as one of the two end
// markers that preparation adds: one typed by the user is a wrong character.
int ClasseComune(unsigned char c, bool marcatore) {
  switch (c) {
    case 'X': return 1;
    case '(': return 2;
    case ')': return 3;
    case '.': return 8;
    case '$': return marcatore ? 9 : NessunaClasse;
    default: break;
  }
  if (Lettera(c)) return 6;
  if (Cifra(c)) return 7;
  return NessunaClasse;
}

int ClasseRiga(unsigned char c, bool marcatore) {
  switch (c) {
    case '^': return 4;
    case '*': case '+': case '-': case '/': return 5;
    default: return ClasseComune(c, marcatore);
  }
}

int ClasseColonna(unsigned char c, bool marcatore) {
  switch (c) {
    case '*': case '+': case '/': case '^': return 4;
    case '-': return 5;
    default: return ClasseComune(c, marcatore);
  }
}

// The working state of one check.
struct Controllo {
  std::string_view testo;  // FunzionePreparata, positions counted from 1
  std::int64_t Posizione = 1;
  std::int64_t BilancioParentesi = 0;
  char Esito = '1';
  std::uint8_t& errata;
  bool puntoNelNumero = false;  // the number being scanned already has its "."

  unsigned char Car(std::int64_t pos) const { return static_cast<unsigned char>(testo[pos - 1]); }

  void CercaNomeFunzione(std::string_view candidato, int avanzamento) {
    errata = 1;
    for (std::string_view nome : NomiFunzioni) {
      if (candidato == nome) {
        errata = 0;
        Posizione += avanzamento;
        return;
      }
    }
  }

  void RiconosciNome() {
    const std::size_t inizio = static_cast<std::size_t>(Posizione);  // Posizione + 1, 0-based
    for (const Candidato& c : Candidati) {
      CercaNomeFunzione(testo.substr(inizio, static_cast<std::size_t>(c.lunghezza)), c.avanzamento);
      if (errata != 1) return;
    }
  }

  void Esamina() {
    const auto lunghezza = static_cast<std::int64_t>(testo.size());
    while (Posizione < lunghezza && Esito != '0' && errata == 0) {
      const int riga = ClasseRiga(Car(Posizione), Posizione == 1);
      if (riga == NessunaClasse) Esito = '0';
      // A number has at most one decimal point: "1.5.2" is no number.
      if (riga == 8) {
        if (puntoNelNumero) Esito = '0';
        puntoNelNumero = true;
      } else if (riga != 7) {
        puntoNelNumero = false;
      }
      if (Car(Posizione) == '(') {
        ++BilancioParentesi;
        // Deeper nesting than this is refused, so no evaluation of an
        // accepted text can recurse without bound.
        if (BilancioParentesi > ProfonditaMassima) Esito = '0';
      }

      const int colonna = ClasseColonna(Car(Posizione + 1), Posizione + 1 == lunghezza);
      if (colonna == NessunaClasse) Esito = '0';
      if (Car(Posizione + 1) == ')') {
        --BilancioParentesi;
        if (BilancioParentesi < 0) Esito = '0';
      }

      if (Esito != '0') Esito = TabellaSintassi[static_cast<std::size_t>((riga - 1) * 9 + (colonna - 1))];
      if (Esito == 'V') RiconosciNome();
      ++Posizione;
    }
    if (Esito == '0' || BilancioParentesi != 0) errata = 1;
  }
};

std::string Prepara(std::string_view testo) {
  std::string p;
  p.reserve(testo.size() + 3);
  p.push_back('$');
  if (testo.size() >= 2 && testo[0] == '-' && testo[1] == '(') p.push_back('0');
  for (char c : testo) p.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
  p.push_back('$');
  return p;
}

}  // namespace

void ControllaFunzione(std::string_view testo, std::uint8_t& errata) {
  errata = 0;
  FunzionePreparata = Prepara(testo);
  Controllo controllo{FunzionePreparata, 1, 0, '1', errata, false};
  controllo.Esamina();
}

}  // namespace FCALCD
