// The syntax checker: one left-to-right scan over pairs of neighbouring
// characters of the prepared text, each pair looked up in a 9 x 9 table.
#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/FCALCD.h"
#include "engine/controllo.h"

namespace FCALCD {

namespace {

// Rows: class of the current character; columns: class of the next one; in
// the order of Classe from X to Marcatore. Each cell is an Esito.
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
constexpr std::size_t NumeroClassi = 9;
static_assert(TabellaSintassi.size() == NumeroClassi * NumeroClassi);

Esito Cella(Classe riga, Classe colonna) {
  const auto r = static_cast<std::size_t>(riga) - 1;
  const auto c = static_cast<std::size_t>(colonna) - 1;
  return static_cast<Esito>(TabellaSintassi[r * NumeroClassi + c]);
}

bool Cifra(unsigned char c) { return c >= '0' && c <= '9'; }

// A "$" has a class only as one of the two end markers that preparation
// adds: one typed by the user is a wrong character.
Classe ClasseComune(unsigned char c, bool marcatore) {
  switch (c) {
    case 'X': return Classe::X;
    case '(': return Classe::Aperta;
    case ')': return Classe::Chiusa;
    case '.': return Classe::Punto;
    case '$': return marcatore ? Classe::Marcatore : Classe::Nessuna;
    default: break;
  }
  if (Lettera(c)) return Classe::Lettera;
  if (Cifra(c)) return Classe::Cifra;
  return Classe::Nessuna;
}

// The working state of one check.
struct Controllo {
  std::string_view testo;  // the prepared text, positions counted from 1
  std::int64_t Posizione = 1;
  std::int64_t BilancioParentesi = 0;
  Esito esito = Esito::Ammessa;
  bool puntoNelNumero = false;  // the number being scanned already has its "."
  const VoceFunzione* ultimoNome = nullptr;  // the name the cursor stands at the end of
  Esame esame;

  explicit Controllo(std::string_view preparata) : testo(preparata) {}

  unsigned char Car(std::int64_t pos) const { return static_cast<unsigned char>(testo[static_cast<std::size_t>(pos - 1)]); }

  // Only the first fault is kept; every fault stops the scan.
  void Difettosa(Difetto difetto, std::int64_t posizione) {
    if (esame.difetto == Difetto::Nessuno) esame = {difetto, posizione, nullptr};
    esito = Esito::Vietata;
  }

  // A name must begin at the next character; the cursor moves onto its last
  // letter, so that the next pair is that letter with what follows the name.
  void RiconosciNome() {
    const VoceFunzione* voce = CercaNome(testo.substr(static_cast<std::size_t>(Posizione)));
    if (voce == nullptr) {
      Difettosa(Difetto::NomeSconosciuto, Posizione + 1);
      return;
    }
    ultimoNome = voce;
    Posizione += static_cast<std::int64_t>(voce->testo.size()) - 1;
  }

  void Esamina() {
    const auto lunghezza = static_cast<std::int64_t>(testo.size());
    while (Posizione < lunghezza && esito != Esito::Vietata) {
      const Classe riga = ClasseRiga(Car(Posizione), Posizione == 1);
      // The opening "$", or a character the previous pair classified as its
      // next one (or the last letter of a name it found): never without class.
      assert(riga != Classe::Nessuna);
      // A number has at most one decimal point: "1.5.2" is no number.
      if (riga == Classe::Punto) {
        if (puntoNelNumero) Difettosa(Difetto::DuePunti, Posizione);
        puntoNelNumero = true;
      } else if (riga != Classe::Cifra) {
        puntoNelNumero = false;
      }
      if (Car(Posizione) == '(') {
        ++BilancioParentesi;
        // Deeper nesting than this is refused, so no evaluation of an
        // accepted text can recurse without bound.
        if (BilancioParentesi > ProfonditaMassima) Difettosa(Difetto::AnnidamentoEccessivo, Posizione);
      }

      const Classe colonna = ClasseColonna(Car(Posizione + 1), Posizione + 1 == lunghezza);
      if (colonna == Classe::Nessuna) Difettosa(Difetto::CarattereSenzaClasse, Posizione + 1);
      if (Car(Posizione + 1) == ')') {
        --BilancioParentesi;
        if (BilancioParentesi < 0) Difettosa(Difetto::ParentesiSbilanciate, Posizione + 1);
      }

      if (esito != Esito::Vietata) {
        esito = Cella(riga, colonna);
        if (esito == Esito::Vietata) {
          Difettosa(Difetto::CoppiaVietata, Posizione);
          if (riga == Classe::Lettera) esame.nome = ultimoNome;
        }
      }
      if (esito == Esito::InizioNome) RiconosciNome();
      ++Posizione;
    }
    if (esito != Esito::Vietata && BilancioParentesi != 0) {
      Difettosa(Difetto::ParentesiSbilanciate, PrimaParentesiAperta());
    }
  }

  // The first "(" that no ")" closes, found from the end: a ")" waits for
  // the nearest "(" before it.
  std::int64_t PrimaParentesiAperta() const {
    std::int64_t inAttesa = 0;
    std::int64_t prima = 0;
    for (auto p = static_cast<std::int64_t>(testo.size()); p >= 1; --p) {
      if (Car(p) == ')') {
        ++inAttesa;
      } else if (Car(p) == '(') {
        if (inAttesa > 0) {
          --inAttesa;
        } else {
          prima = p;
        }
      }
    }
    return prima;
  }
};

}  // namespace

Classe ClasseRiga(unsigned char c, bool marcatore) {
  switch (c) {
    case '^': return Classe::Operatore;
    case '*': case '+': case '-': case '/': return Classe::Segno;
    default: return ClasseComune(c, marcatore);
  }
}

Classe ClasseColonna(unsigned char c, bool marcatore) {
  switch (c) {
    case '*': case '+': case '/': case '^': return Classe::Operatore;
    case '-': return Classe::Segno;
    default: return ClasseComune(c, marcatore);
  }
}

std::string Prepara(std::string_view testo) {
  std::string p;
  p.reserve(testo.size() + 3);
  p.push_back('$');
  if (testo.size() >= 2 && testo[0] == '-' && testo[1] == '(') p.push_back('0');
  for (char c : testo) p.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
  p.push_back('$');
  return p;
}

Esame Esamina(std::string_view preparata) {
  Controllo controllo(preparata);
  controllo.Esamina();
  return controllo.esame;
}


}  // namespace FCALCD
