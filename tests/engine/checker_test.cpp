// The checker's verdicts and prepared texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "engine/FCALCD.h"
#include "engine/nomi.h"

namespace {

// Feeds function texts to the checker and compares the prepared text and the flag with the
// expected ones. Most cases run through one parameterized test: each holds the text as typed, its
// prepared form between two "$" markers and the verdict, and the suites group them by rule.
// Separate tests cover nesting depth, long texts, the state before a check and the independence of
// results. The last test looks names up directly in the table.
struct Caso {
  std::string testo;
  std::string preparata;
  bool giusta;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Caso;
// without it a failing case would be shown as raw bytes.
void PrintTo(const Caso& c, std::ostream* os) { *os << '"' << c.testo << '"'; }

class Verdetti : public ::testing::TestWithParam<Caso> {};

TEST_P(Verdetti, PreparesTheTextAndJudgesIt) {
  const Caso& c = GetParam();
  std::uint8_t errata = 7;  // the check sets it whatever it held
  const FCALCD::Funzione funzione = FCALCD::ControllaFunzione(c.testo, errata);
  EXPECT_EQ(funzione.preparata(), c.preparata);
  // The flag is 0 for a right text and 1 for a wrong one. The prepared text is compared in both
  // cases, since a rejected text is prepared too.
  EXPECT_EQ(errata, c.giusta ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, Verdetti,
    ::testing::Values(Caso{"X^(2)", "$X^(2)$", true}, Caso{"SIN(X)", "$SIN(X)$", true},
                      Caso{"-(X+1)", "$0-(X+1)$", true}, Caso{"2X", "$2X$", false},
                      Caso{"X^2", "$X^2$", false}, Caso{"X*-2", "$X*-2$", false},
                      Caso{")(", "$)($", false}, Caso{"FOO(X)", "$FOO(X)$", false},
                      Caso{"((X)", "$((X)$", false}, Caso{"", "$$", false}));

// Upper case reaches the names and x but not the byte 0xE9. The "0" goes in only when the text
// itself begins with "-(": "-(X)" becomes "$0-(X)$", while "-X" and the inner minus of "(-(X))"
// stay as typed.
INSTANTIATE_TEST_SUITE_P(
    CaseAndPreparation, Verdetti,
    ::testing::Values(Caso{"sin(x)", "$SIN(X)$", true}, Caso{"Sqrt(x)", "$SQRT(X)$", true},
                      Caso{"-X", "$-X$", true}, Caso{"-(X)", "$0-(X)$", true},
                      Caso{"(-(X))", "$(-(X))$", true}, Caso{"-", "$-$", false},
                      Caso{"x*\xe9", "$X*\xe9$", false}));

// The text with a zero byte needs its length spelled out, 3 as typed and 5 with the markers, or
// the string would end at that byte. The literal is split because "\01" would read as one octal
// escape.
INSTANTIATE_TEST_SUITE_P(
    Characters, Verdetti,
    ::testing::Values(Caso{"X + 1", "$X + 1$", false}, Caso{"1,5", "$1,5$", false},
                      Caso{"X=1", "$X=1$", false}, Caso{"1.5", "$1.5$", true},
                      Caso{"+X", "$+X$", false}, Caso{"*X", "$*X$", false},
                      Caso{"/X", "$/X$", false}, Caso{"^(X)", "$^(X)$", false},
                      Caso{std::string("X\0" "1", 3), std::string("$X\0" "1$", 5), false},
                      // Just above "z": no lower-case letters, left as they are.
                      Caso{"{x}", "${X}$", false}, Caso{"X|1", "$X|1$", false}, Caso{"~x", "$~X$", false},
                      Caso{"x\x7f", "$X\x7f$", false}));

INSTANTIATE_TEST_SUITE_P(
    SignsAndPowers, Verdetti,
    ::testing::Values(Caso{"X^-1", "$X^-1$", false}, Caso{"X--1", "$X--1$", false},
                      Caso{"X^(-1)", "$X^(-1)$", true}, Caso{"X-(-X)", "$X-(-X)$", true},
                      Caso{"2^(X)", "$2^(X)$", true}, Caso{"(X)^(X)", "$(X)^(X)$", true},
                      Caso{"X^(2)^(3)", "$X^(2)^(3)$", true}));

INSTANTIATE_TEST_SUITE_P(
    NoImpliedProduct, Verdetti,
    ::testing::Values(Caso{"2SIN(X)", "$2SIN(X)$", false}, Caso{"(X)(X)", "$(X)(X)$", false},
                      Caso{"X(", "$X($", false}));

// A name must be followed by "(" and its argument may not be empty. As an exponent it needs
// parentheses around it, so "X^SIN(X)" is wrong and "X^(SIN(X))" right.
INSTANTIATE_TEST_SUITE_P(
    FunctionNames, Verdetti,
    ::testing::Values(Caso{"SINX", "$SINX$", false}, Caso{"SIN()", "$SIN()$", false},
                      Caso{"X^SIN(X)", "$X^SIN(X)$", false}, Caso{"X^(SIN(X))", "$X^(SIN(X))$", true},
                      Caso{"SINH(X)", "$SINH(X)$", true}, Caso{"SQRT(X)", "$SQRT(X)$", true},
                      Caso{"ARCSINH(X)", "$ARCSINH(X)$", true}, Caso{"LOGDUE(X)", "$LOGDUE(X)$", true},
                      Caso{"ARCSINX", "$ARCSINX$", false}, Caso{"TRONCA(X)", "$TRONCA(X)$", true},
                      Caso{"LN(X)", "$LN(X)$", true}, Caso{"FACT(X)", "$FACT(X)$", true},
                      Caso{"ARCCOSH(X)+ARCTANH(X)", "$ARCCOSH(X)+ARCTANH(X)$", true},
                      Caso{"SIN", "$SIN$", false}, Caso{"L", "$L$", false}));

// "X)+(X" has as many "(" as ")", yet it is wrong: a ")" may not come before the "(" it would
// close.
INSTANTIATE_TEST_SUITE_P(
    Parentheses, Verdetti,
    ::testing::Values(Caso{"X)+(X", "$X)+(X$", false}, Caso{"()", "$()$", false},
                      Caso{"((X))", "$((X))$", true}));

// A second point makes a literal no number; "$" typed by the user is no
// end marker.
INSTANTIATE_TEST_SUITE_P(
    NumbersAndMarkers, Verdetti,
    ::testing::Values(Caso{"1.5.2", "$1.5.2$", false}, Caso{"1..2", "$1..2$", false},
                      Caso{"1.5*2.5", "$1.5*2.5$", true}, Caso{".5", "$.5$", false},
                      Caso{"5.", "$5.$", false}, Caso{"007", "$007$", true},
                      Caso{"X$2", "$X$2$", false}, Caso{"$", "$$$", false}));

std::string Annidata(int livelli) {
  return std::string(static_cast<std::size_t>(livelli), '(') + "X" + std::string(static_cast<std::size_t>(livelli), ')');
}

TEST(Checker, AcceptsNestingUpToTheGuardAndRefusesDeeper) {
  std::uint8_t errata = 0;
  FCALCD::ControllaFunzione(Annidata(FCALCD::ProfonditaMassima), errata);
  EXPECT_EQ(errata, 0);
  FCALCD::ControllaFunzione(Annidata(FCALCD::ProfonditaMassima + 1), errata);
  EXPECT_EQ(errata, 1);
}

TEST(Checker, ExaminesALongTextInFull) {
  // A long right sum with a fault at its very end.
  std::string testo;
  for (int i = 0; i < 20000; ++i) testo += "x+";
  testo += "1";
  std::uint8_t errata = 1;
  const FCALCD::Funzione funzione = FCALCD::ControllaFunzione(testo, errata);
  EXPECT_EQ(errata, 0);
  // 20000 pairs and the final "1" make 40001 characters, and the two markers 40003; no "0" is
  // added, as the text does not begin with "-(".
  EXPECT_EQ(funzione.preparata().size(), testo.size() + 2);
  EXPECT_EQ(funzione.preparata().substr(1, 2), "X+");
  // The blank is the only fault and the last character, so the flag turns to 1 only if the check
  // reads to the end.
  FCALCD::ControllaFunzione(testo + " ", errata);
  EXPECT_EQ(errata, 1);
}

// Before any check there is no text: empty, not wrong, not compiled.
TEST(Checker, NoCheckYetIsTheEmptyText) {
  const FCALCD::Funzione nessuna;
  EXPECT_EQ(nessuna.testo(), "");
  EXPECT_EQ(nessuna.preparata(), "");
  EXPECT_FALSE(nessuna.errata());
  EXPECT_FALSE(nessuna.compilata());
  EXPECT_EQ(nessuna.diagnosi().difetto, FCALCD::Difetto::Nessuno);
  EXPECT_EQ(nessuna.diagnosi().motivo, "");
}

// A check gives a value of its own: another check, before or after, leaves
// it as it is.
TEST(Checker, EveryCheckIsAValueOfItsOwn) {
  const FCALCD::Funzione prima("X*X");
  const FCALCD::Funzione seconda("2X");
  EXPECT_EQ(prima.preparata(), "$X*X$");
  EXPECT_FALSE(prima.errata());
  EXPECT_EQ(seconda.preparata(), "$2X$");
  EXPECT_TRUE(seconda.errata());
  EXPECT_EQ(seconda.testo(), "2X");
  EXPECT_EQ(seconda.diagnosi().posizione, 1);
}

}  // namespace

namespace {

// The one lookup of names, for the checker and the evaluator alike: the
// longest name the text begins with.
TEST(NameTable, FindsTheLongestNameTheTextBeginsWith) {
  // Pairs of text and expected name, empty where none fits. No "(" is needed for a match, so
  // "SINX" gives "SIN"; lower case gives none, and "LOGDU(" falls back to "LOG".
  const std::pair<std::string, std::string> casi[] = {
      {"SINH(X)", "SINH"},   {"SINX", "SIN"},       {"ARCSINX", "ARCSIN"}, {"ARCTANH", "ARCTANH"},
      {"ARCCOSH(", "ARCCOSH"}, {"LOGDU(", "LOG"},   {"LOGDUE(", "LOGDUE"}, {"SQRTX", "SQRT"},
      {"LN", "LN"},          {"TRONCA(", "TRONCA"}, {"TRONC(", ""},        {"L$", ""},
      {"FOO", ""},           {"X", ""},             {"", ""},              {"sin(", ""},
      {"LOGD", "LOG"}};  // too short for LOGDUE, which shares its first letters
  for (const auto& [testo, nome] : casi) {
    const FCALCD::VoceFunzione* voce = FCALCD::CercaNome(testo);
    // A null result stands for no name and is turned into an empty string, so that hits and misses
    // share one comparison.
    EXPECT_EQ(voce == nullptr ? std::string() : std::string(voce->testo), nome) << testo;
  }
}

}  // namespace
