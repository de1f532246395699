// The 21 built-in functions: one table of their names, read by the checker
// (is this a name?) and by the evaluator (which function is this?), and the
// one letter test of the whole engine. Internal to the engine.
//
// Adding a function means one row here and one case of its formula in
// predefinite.cpp (Applica).
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace FCALCD {

// An upper-case letter: what names are made of (the checker's class of
// letters adds nothing but the exclusion of "X").
constexpr bool Lettera(unsigned char c) { return c >= 'A' && c <= 'Z'; }

// What the evaluator computes for a name: one formula case each.
enum class Nome : std::uint8_t {
  ARCTANH, ARCSINH, ARCCOSH, ARCTAN, ARCSIN, ARCCOS, LOGDUE, TRONCA, SINH, COSH, TANH,
  SQRT, FACT, SQR, SIN, COS, TAN, EXP, ABS, LOG, LN,
};

struct VoceFunzione {
  std::string_view testo;  // upper case, as the prepared text holds it
  Nome nome;
};

// Longer names first, so that a name is never taken for a shorter one it
// begins with (ARCTANH before ARCTAN, LOGDUE before LOG, SINH before SIN).
inline constexpr std::array<VoceFunzione, 21> NomiFunzioni = {{
    {"ARCTANH", Nome::ARCTANH}, {"ARCSINH", Nome::ARCSINH}, {"ARCCOSH", Nome::ARCCOSH},
    {"ARCTAN", Nome::ARCTAN},   {"ARCSIN", Nome::ARCSIN},   {"ARCCOS", Nome::ARCCOS},
    {"LOGDUE", Nome::LOGDUE},   {"TRONCA", Nome::TRONCA},   {"SINH", Nome::SINH},
    {"COSH", Nome::COSH},       {"TANH", Nome::TANH},       {"SQRT", Nome::SQRT},
    {"FACT", Nome::FACT},       {"SQR", Nome::SQR},         {"SIN", Nome::SIN},
    {"COS", Nome::COS},         {"TAN", Nome::TAN},         {"EXP", Nome::EXP},
    {"ABS", Nome::ABS},         {"LOG", Nome::LOG},         {"LN", Nome::LN},
}};

namespace dettaglio {

// Where a name's first two letters fall in the table of letter pairs.
constexpr std::size_t Coppia(unsigned char prima, unsigned char seconda) {
  return static_cast<std::size_t>(prima - 'A') * 26 + static_cast<std::size_t>(seconda - 'A');
}

constexpr bool TabellaValida() {
  for (std::size_t i = 0; i < NomiFunzioni.size(); ++i) {
    const std::string_view t = NomiFunzioni[i].testo;
    if (t.size() < 2 || t.size() > 7) return false;
    for (char c : t) {
      if (!Lettera(static_cast<unsigned char>(c))) return false;
    }
    if (i > 0 && t.size() > NomiFunzioni[i - 1].testo.size()) return false;
  }
  return true;
}
static_assert(TabellaValida(), "names of 2 to 7 upper-case letters, longest first");

// For each pair of first two letters, the places in NomiFunzioni of the names
// that begin with it, as bits. Names that differ in their first two letters
// never both match, so trying these in table order finds the same name as
// trying all of them: the lookup reads one word instead of 21 names.
inline constexpr std::array<std::uint32_t, 26 * 26> NomiPerCoppia = [] {
  std::array<std::uint32_t, 26 * 26> nomi{};
  for (std::size_t i = 0; i < NomiFunzioni.size(); ++i) {
    const std::string_view t = NomiFunzioni[i].testo;
    nomi[Coppia(static_cast<unsigned char>(t[0]), static_cast<unsigned char>(t[1]))] |= std::uint32_t{1} << i;
  }
  return nomi;
}();

}  // namespace dettaglio

// The longest name that `resto` begins with, or nullptr. This is what trying
// the pieces of 7, 6, 4, 3 and 2 characters against the whole names, longest
// first, finds, since a piece equals a name exactly when the text begins with
// that name. Compared in place: a library comparison call would cost more
// than the few letters left.
inline const VoceFunzione* CercaNome(std::string_view resto) {
  if (resto.size() < 2) return nullptr;  // every name has at least two letters
  const auto prima = static_cast<unsigned char>(resto[0]);
  const auto seconda = static_cast<unsigned char>(resto[1]);
  if (!Lettera(prima) || !Lettera(seconda)) return nullptr;
  for (std::uint32_t nomi = dettaglio::NomiPerCoppia[dettaglio::Coppia(prima, seconda)]; nomi != 0;
       nomi &= nomi - 1) {
    const VoceFunzione& voce = NomiFunzioni[static_cast<std::size_t>(std::countr_zero(nomi))];
    if (resto.size() < voce.testo.size()) continue;
    std::size_t i = 2;
    while (i < voce.testo.size() && resto[i] == voce.testo[i]) ++i;
    if (i == voce.testo.size()) return &voce;
  }
  return nullptr;
}

}  // namespace FCALCD
