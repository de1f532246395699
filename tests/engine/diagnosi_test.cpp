// The diagnosis of wrong texts: where the first fault stands in the text as
// typed, its kind and its reason; and its promises over generated texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/diagnosi.h"
#include "tests/engine/promesse_diagnosi.h"
#include "tests/engine/valuta.h"

namespace {

using FCALCD::Difetto;

// Checks what the diagnosis says of a wrong text: the position of its first fault, the kind and
// the Italian reason. Tables of cases run through one parameterized test, grouped into forbidden
// pairs, characters outside the language, and names, numbers and parentheses. Right texts must
// come back with position 0, no fault and an empty reason. Random texts built from pieces of the
// language are then held against the promises in PromessaMancata, which returns null when none is
// broken.
struct CasoDiagnosi {
  std::string testo;
  // Counted from 1 in the text as typed, so neither the opening "$" nor an added "0" shifts it.
  std::int64_t posizione;
  Difetto difetto;
  std::string motivo;  // empty: not compared
};

void PrintTo(const CasoDiagnosi& c, std::ostream* os) { *os << Breve(c.testo); }

class Difetti : public ::testing::TestWithParam<CasoDiagnosi> {};

TEST_P(Difetti, NamesTheFirstFaultWhereItWasTyped) {
  const CasoDiagnosi& c = GetParam();
  const FCALCD::Diagnosi d = FCALCD::DiagnosticaFunzione(c.testo);
  EXPECT_EQ(d.posizione, c.posizione);
  EXPECT_EQ(d.difetto, c.difetto);
  // An empty reason skips the comparison, so this table cannot state that a reason must be empty;
  // the test of right texts does that.
  if (!c.motivo.empty()) {
    EXPECT_EQ(d.motivo, c.motivo);
  }
}

// One level beyond the limit of 1000 and balanced, so depth is its only fault: the 1001st "("
// stands at position 1001.
const std::string Annidate = std::string(1001, '(') + "X" + std::string(1001, ')');

// A forbidden pair is placed at the last character of its left member: "1+arcsin" gives 8, the
// "n". With nothing to the left the position is 1, as in "+X". A misplaced point is placed at the
// point itself, so "X.5" gives 2 and not 1. The reason quotes the text as typed: "x*2x" names «x»,
// not «X».
INSTANTIATE_TEST_SUITE_P(
    Pairs, Difetti,
    ::testing::Values(
        CasoDiagnosi{"X^2", 2, Difetto::CoppiaVietata, "dopo «^» ci vuole «(»"},
        CasoDiagnosi{"X^SIN(X)", 2, Difetto::CoppiaVietata, "dopo «^» ci vuole «(»"},
        CasoDiagnosi{"2X", 1, Difetto::CoppiaVietata, "manca un operatore tra «2» e «X»"},
        CasoDiagnosi{"x*2x", 3, Difetto::CoppiaVietata, "manca un operatore tra «2» e «x»"},
        CasoDiagnosi{"(X)(X)", 3, Difetto::CoppiaVietata, "manca un operatore tra «)» e «(»"},
        CasoDiagnosi{"2sin(X)", 1, Difetto::CoppiaVietata, "manca un operatore tra «2» e «sin»"},
        CasoDiagnosi{"SINX", 3, Difetto::CoppiaVietata, "dopo «SIN» ci vuole «(»"},
        CasoDiagnosi{"1+arcsin", 8, Difetto::CoppiaVietata, "dopo «arcsin» ci vuole «(»"},
        CasoDiagnosi{"X*-2", 2, Difetto::CoppiaVietata, "due segni di seguito: «*» e «-»"},
        CasoDiagnosi{"+X", 1, Difetto::CoppiaVietata, "la funzione non può cominciare con «+»"},
        CasoDiagnosi{"X+", 2, Difetto::CoppiaVietata, "la funzione non può finire con «+»"},
        CasoDiagnosi{"-", 1, Difetto::CoppiaVietata, "la funzione non può finire con «-»"},
        CasoDiagnosi{".5", 1, Difetto::CoppiaVietata, "il punto deve stare tra due cifre"},
        CasoDiagnosi{"5.", 2, Difetto::CoppiaVietata, "il punto deve stare tra due cifre"},
        CasoDiagnosi{"X.5", 2, Difetto::CoppiaVietata, "il punto deve stare tra due cifre"},
        CasoDiagnosi{"", 1, Difetto::CoppiaVietata, "la funzione è vuota"},
        CasoDiagnosi{"()", 1, Difetto::CoppiaVietata, "tra «(» e «)» manca un'espressione"},
        CasoDiagnosi{"(*X)", 1, Difetto::CoppiaVietata, "dopo «(» non può venire «*»"},
        // The "0" put in front of "-(" does not shift positions.
        CasoDiagnosi{"-(X+)", 4, Difetto::CoppiaVietata, "dopo «+» non può venire «)»"}));

// Here the position is that of the character itself, not of its left neighbour. A valid UTF-8
// character is quoted whole, while a broken sequence is named by its first byte: E2 82 followed by
// "X" is reported as 0xE2 at position 3. E0 80 80 is an overlong form, ED A0 80 a surrogate and F4
// 90 80 80 lies beyond U+10FFFF, so none of them is valid.
INSTANTIATE_TEST_SUITE_P(
    Characters, Difetti,
    ::testing::Values(
        CasoDiagnosi{"X + 1", 2, Difetto::CarattereSenzaClasse, "lo spazio non è ammesso"},
        CasoDiagnosi{"1,5", 2, Difetto::CarattereSenzaClasse, "il carattere «,» non è ammesso"},
        CasoDiagnosi{"X$2", 2, Difetto::CarattereSenzaClasse, "il carattere «$» non è ammesso"},
        CasoDiagnosi{"$", 1, Difetto::CarattereSenzaClasse, "il carattere «$» non è ammesso"},
        CasoDiagnosi{"x*\xc3\xa9", 3, Difetto::CarattereSenzaClasse, "il carattere «é» non è ammesso"},
        CasoDiagnosi{"x*\xe2\x82\xac", 3, Difetto::CarattereSenzaClasse, "il carattere «€» non è ammesso"},
        CasoDiagnosi{"x*\xe9", 3, Difetto::CarattereSenzaClasse, "il byte 0xE9 non è un carattere UTF-8 valido"},
        CasoDiagnosi{"x*\xc0\xaf", 3, Difetto::CarattereSenzaClasse, "il byte 0xC0 non è un carattere UTF-8 valido"},
        CasoDiagnosi{"X\t", 2, Difetto::CarattereSenzaClasse, "il carattere di controllo 0x09 non è ammesso"},
        CasoDiagnosi{"X\x7f", 2, Difetto::CarattereSenzaClasse, "il carattere di controllo 0x7F non è ammesso"},
        CasoDiagnosi{"X|1", 2, Difetto::CarattereSenzaClasse, "il carattere «|» non è ammesso"},
        CasoDiagnosi{"{X}", 1, Difetto::CarattereSenzaClasse, "il carattere «{» non è ammesso"},
        // UTF-8 of four bytes, and the second byte's narrower ranges after E0, ED, F0 and F4.
        CasoDiagnosi{"x*\xf0\x9f\x98\x80", 3, Difetto::CarattereSenzaClasse, "il carattere «😀» non è ammesso"},
        CasoDiagnosi{"x*\xe0\xa0\x80", 3, Difetto::CarattereSenzaClasse, "il carattere «\xe0\xa0\x80» non è ammesso"},
        CasoDiagnosi{"x*\xed\x9f\xbf", 3, Difetto::CarattereSenzaClasse, "il carattere «\xed\x9f\xbf» non è ammesso"},
        CasoDiagnosi{"x*\xf5", 3, Difetto::CarattereSenzaClasse, "il byte 0xF5 non è un carattere UTF-8 valido"},
        CasoDiagnosi{"x*\xe0\x80\x80", 3, Difetto::CarattereSenzaClasse, "il byte 0xE0 non è un carattere UTF-8 valido"},
        CasoDiagnosi{"x*\xed\xa0\x80", 3, Difetto::CarattereSenzaClasse, "il byte 0xED non è un carattere UTF-8 valido"},
        CasoDiagnosi{"x*\xf4\x8f\xbf\xbf", 3, Difetto::CarattereSenzaClasse, "il carattere «\xf4\x8f\xbf\xbf» non è ammesso"},
        CasoDiagnosi{"x*\xf4\x90\x80\x80", 3, Difetto::CarattereSenzaClasse, "il byte 0xF4 non è un carattere UTF-8 valido"},
        // A third byte below and above the continuation bytes, a fourth one below them.
        CasoDiagnosi{"x*\xe2\x82X", 3, Difetto::CarattereSenzaClasse, "il byte 0xE2 non è un carattere UTF-8 valido"},
        CasoDiagnosi{"x*\xe2\x82\xc0", 3, Difetto::CarattereSenzaClasse, "il byte 0xE2 non è un carattere UTF-8 valido"},
        CasoDiagnosi{"x*\xf0\x9f\x98X", 3, Difetto::CarattereSenzaClasse, "il byte 0xF0 non è un carattere UTF-8 valido"},
        CasoDiagnosi{std::string("X\0" "1", 3), 2, Difetto::CarattereSenzaClasse,
                     "il carattere di controllo 0x00 non è ammesso"}));

// An unknown name is placed at its first letter, and one of 16 letters is cut to 12 and "…". With
// a ")" too many the count stops there: "(X))*(X)" gives 1 open and 2 closed at position 4. With a
// "(" too many the whole text is counted and the unclosed "(" is the position: in "(X)+((X)" the
// ")" at 8 closes the "(" at 6, so 5 remains. 2000 "(" in a row report depth, not imbalance.
INSTANTIATE_TEST_SUITE_P(
    NamesNumbersAndParentheses, Difetti,
    ::testing::Values(
        CasoDiagnosi{"FOO(X)", 1, Difetto::NomeSconosciuto, "«FOO» non è una funzione"},
        CasoDiagnosi{"2*foo(x)", 3, Difetto::NomeSconosciuto, "«foo» non è una funzione"},
        CasoDiagnosi{"L", 1, Difetto::NomeSconosciuto, "«L» non è una funzione"},
        CasoDiagnosi{"ABCDEFGHIJKLMNOP(X)", 1, Difetto::NomeSconosciuto, "«ABCDEFGHIJKL…» non è una funzione"},
        CasoDiagnosi{"1.5.2", 4, Difetto::DuePunti, "il numero ha due punti decimali"},
        CasoDiagnosi{"X*1.25.7+1", 7, Difetto::DuePunti, ""},
        // The second point and the next character are both wrong: the first fault is kept.
        CasoDiagnosi{"1.5.,", 4, Difetto::DuePunti, "il numero ha due punti decimali"},
        CasoDiagnosi{"1.2.)", 4, Difetto::DuePunti, "il numero ha due punti decimali"},
        CasoDiagnosi{")(", 1, Difetto::ParentesiSbilanciate, "parentesi sbilanciate: 0 aperte, 1 chiusa"},
        CasoDiagnosi{"X)+(X", 2, Difetto::ParentesiSbilanciate, ""},
        CasoDiagnosi{"(X))*(X)", 4, Difetto::ParentesiSbilanciate, "parentesi sbilanciate: 1 aperta, 2 chiuse"},
        CasoDiagnosi{"((X)", 1, Difetto::ParentesiSbilanciate, "parentesi sbilanciate: 2 aperte, 1 chiusa"},
        CasoDiagnosi{"(X)+((X)", 5, Difetto::ParentesiSbilanciate, "parentesi sbilanciate: 3 aperte, 2 chiuse"},
        CasoDiagnosi{"-((X)", 2, Difetto::ParentesiSbilanciate, ""},
        CasoDiagnosi{Annidate, 1001, Difetto::AnnidamentoEccessivo,
                     "più di 1000 parentesi aperte una dentro l'altra"},
        CasoDiagnosi{std::string(2000, '('), 1001, Difetto::AnnidamentoEccessivo, ""}));

TEST(Diagnosis, RightTextsHaveNoFault) {
  for (const char* testo : {"X^(2)", "-(X+1)", "sin(x)^(2)", "ARCSINH(X)*LOGDUE(X)", "1.5*2.5"}) {
    const FCALCD::Diagnosi d = FCALCD::DiagnosticaFunzione(testo);
    EXPECT_EQ(d.difetto, Difetto::Nessuno) << testo;
    EXPECT_EQ(d.posizione, 0) << testo;
    EXPECT_EQ(d.motivo, "") << testo;
  }
}

// Texts drawn from the language's own pieces, with blanks, "$" and bytes
// above 127 among them, so that most are nearly right and every kind of
// fault turns up.
TEST(Diagnosis, KeepsItsPromisesOnGeneratedTexts) {
  // Single parentheses are listed twice, to come up more often, and runs of four build deep
  // nesting or a large imbalance quickly. C3 A9 is a valid UTF-8 character, E9 alone is not.
  const std::string pezzi[] = {"X",  "x",   "(",    ")",    "(",    ")",      "-",   "+",  "*",   "/",
                               "^",  "^(",  "0",    "7",    "12",   ".",      "SIN", "cos", "SQRT", "LOGDUE",
                               "LN", "ARCTANH", "FOO", " ", "$",    "\xc3\xa9", "\xe9", ",",  "((((", "))))"};
  Casuale prossimo{0x2545F4914F6CDD1DULL};
  int giuste = 0;
  for (int i = 0; i < 50000; ++i) {
    std::string testo;
    // Gives 0 to 11 pieces; 0 makes the empty text, which is a wrong one.
    const auto pezziNelTesto = prossimo() % 12;
    // No separator goes between pieces, so neighbours can merge: "7" and "12" make the number 712,
    // while "7" and "X" lack an operator.
    for (std::uint64_t k = 0; k < pezziNelTesto; ++k) testo += pezzi[prossimo() % std::size(pezzi)];
    const char* mancata = PromessaMancata(testo);
    // The loop ends at the first broken promise. The message is built only on failure, when
    // mancata is not null and can be streamed.
    ASSERT_EQ(mancata, nullptr) << mancata << ": \"" << testo << '"';
    giuste += FCALCD::DiagnosticaFunzione(testo).difetto == Difetto::Nessuno;
  }
  // Both verdicts must be well represented for the property to mean much.
  EXPECT_GT(giuste, 500);
  // The two bounds ask for at least 501 texts of each verdict, just over a hundredth of the 50000
  // drawn.
  EXPECT_LT(giuste, 49500);
}

}  // namespace
