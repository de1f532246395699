// The study sheet's tables, for functions whose study is known in closed
// form: each point where the mathematics puts it, written as the list
// writes it (six digits), each cell what f does there.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "studio/foglio.h"
#include "studio/punti.h"
#include "studio/studio.h"

namespace {

using FSTUDIO::TabellaStudio;

struct Tabelle {
  TabellaStudio segni, variazione;
};

Tabelle TabelleDi(const char* testo, double a, double b) {
  const FSTUDIO::Studio s = FSTUDIO::StudiaFunzione(FCALCD::Funzione(testo), a, b, 600);
  const auto punti = FSTUDIO::PuntiNotevoli(s);
  return {FSTUDIO::TabellaSegni(s, punti, "."), FSTUDIO::TabellaVariazione(s, punti, ".")};
}

using Celle = std::vector<std::string>;

struct CasoSegni {
  const char* testo;
  double a, b;
  Celle punti, aiPunti, traPunti;
};

TEST(TabellaSegni, PointsAndSignsOfKnownFunctions) {
  const CasoSegni casi[] = {
      // x³ − 3x = x(x − √3)(x + √3).
      {"X*X*X-3*X", -3, 3, {"-3", "-1.73205", "0", "1.73205", "3"}, {"", "0", "0", "0", ""}, {"−", "+", "−", "+"}},
      // (x² − 1)/(x − 2): zeros ±1, a pole at 2.
      {"(X*X-1)/(X-2)", -10, 10, {"-10", "-1", "1", "2", "10"}, {"", "0", "0", "||", ""}, {"−", "+", "−", "+"}},
      // sin x / x: zeros at kπ, positive on (−π, π) but for the hole at 0.
      {"SIN(X)/X",
       -10,
       10,
       {"-10", "-9.42478", "-6.28319", "-3.14159", "0", "3.14159", "6.28319", "9.42478", "10"},
       {"", "0", "0", "0", "||", "0", "0", "0", ""},
       {"−", "+", "−", "+", "+", "−", "+", "−"}},
      // ln x: no value up to 0 and at 0, a zero at 1.
      {"LN(X)", -5, 5, {"-5", "0", "1", "5"}, {"||", "||", "0", ""}, {"||", "−", "+"}},
      // ⌊x⌋: 0 on [0, 1), a value at each jump; only 0 is a zero.
      {"TRONCA(X)",
       -3,
       3,
       {"-3", "-2", "-1", "0", "1", "2", "3"},
       {"", "", "", "0", "", "", ""},
       {"−", "−", "−", "0", "+", "+"}},
      // √(4 − x²): defined on [−2, 2], 0 at both ends.
      {"SQRT(4-X*X)", -3, 3, {"-3", "-2", "2", "3"}, {"||", "0", "0", "||"}, {"||", "+", "||"}},
  };
  for (const CasoSegni& c : casi) {
    SCOPED_TRACE(c.testo);
    const TabellaStudio t = TabelleDi(c.testo, c.a, c.b).segni;
    EXPECT_EQ(t.punti, c.punti);
    ASSERT_EQ(t.righe.size(), 1u);
    EXPECT_EQ(t.righe[0].nome, "f(x)");
    EXPECT_EQ(t.righe[0].aiPunti, c.aiPunti);
    EXPECT_EQ(t.righe[0].traPunti, c.traPunti);
  }
}

struct CasoVariazione {
  const char* testo;
  double a, b;
  Celle punti, f, traF, concavita, traConcavita;
};

TEST(TabellaVariazione, ArrowsExtremaAndConcavityOfKnownFunctions) {
  const CasoVariazione casi[] = {
      // f' = 3(x² − 1): a maximum 2 at −1, a minimum −2 at 1; f'' = 6x.
      {"X*X*X-3*X",
       -3,
       3,
       {"-3", "-1", "0", "1", "3"},
       {"", "max 2", "", "min -2", ""},
       {"↗", "↘", "↘", "↗"},
       {"", "", "flesso 0", "", ""},
       {"∩", "∩", "∪", "∪"}},
      // f' = (x² − 4x + 1)/(x − 2)², zero at 2 ∓ √3, where f = 4 ∓ 2√3;
      // f'' = 6/(x − 2)³.
      {"(X*X-1)/(X-2)",
       -10,
       10,
       {"-10", "0.267949", "2", "3.73205", "10"},
       {"", "max 0.535898", "||", "min 7.4641", ""},
       {"↗", "↘", "↘", "↗"},
       {"", "", "||", "", ""},
       {"∩", "∩", "∪", "∪"}},
      // 1/x: falling on both sides of its pole, concave then convex.
      {"1/X", -2, 2, {"-2", "0", "2"}, {"", "||", ""}, {"↘", "↘"}, {"", "||", ""}, {"∩", "∪"}},
      // ⌊x⌋: constant between its jumps, straight.
      {"TRONCA(X)",
       -2,
       2,
       {"-2", "-1", "0", "1", "2"},
       {"", "", "", "", ""},
       {"→", "→", "→", "→"},
       {"", "", "", "", ""},
       {"", "", "", ""}},
      // (x² − 1)/(x − 1) = x + 1 but for the hole at 1.
      {"(X*X-1)/(X-1)", -3, 3, {"-3", "1", "3"}, {"", "||", ""}, {"↗", "↗"}, {"", "||", ""}, {"", ""}},
      // ln x: nothing up to 0, then rising and concave.
      {"LN(X)", -5, 5, {"-5", "0", "5"}, {"||", "||", ""}, {"||", "↗"}, {"||", "||", ""}, {"||", "∩"}},
  };
  for (const CasoVariazione& c : casi) {
    SCOPED_TRACE(c.testo);
    const TabellaStudio t = TabelleDi(c.testo, c.a, c.b).variazione;
    EXPECT_EQ(t.punti, c.punti);
    ASSERT_EQ(t.righe.size(), 2u);
    EXPECT_EQ(t.righe[0].nome, "f(x)");
    EXPECT_EQ(t.righe[0].aiPunti, c.f);
    EXPECT_EQ(t.righe[0].traPunti, c.traF);
    EXPECT_EQ(t.righe[1].nome, "concavità");
    EXPECT_EQ(t.righe[1].aiPunti, c.concavita);
    EXPECT_EQ(t.righe[1].traPunti, c.traConcavita);
  }
}

// sin x over [−10, 10]: its extrema at ±π/2, ±3π/2, ±5π/2 with values ±1
// (sin(−5π/2) = −1 first),
// its inflections at 0, ±π, ±2π, ±3π: every one a column, in order.
TEST(TabellaVariazione, EveryExtremumAndInflectionOfTheSine) {
  const TabellaStudio t = TabelleDi("SIN(X)", -10, 10).variazione;
  const Celle punti{"-10",     "-9.42478", "-7.85398", "-6.28319", "-4.71239", "-3.14159", "-1.5708", "0",
                    "1.5708",  "3.14159",  "4.71239",  "6.28319",  "7.85398",  "9.42478",  "10"};
  EXPECT_EQ(t.punti, punti);
  const Celle f{"", "", "min -1", "", "max 1", "", "min -1", "", "max 1", "", "min -1", "", "max 1", "", ""};
  EXPECT_EQ(t.righe[0].aiPunti, f);
  EXPECT_EQ(t.righe[1].aiPunti[1], "flesso 0");
  EXPECT_EQ(t.righe[1].aiPunti[7], "flesso 0");
}

// A wide table in pieces of at most six points, each beginning where the
// one before ends, every cell in its piece.
TEST(Spezza, PiecesShareTheirEnds) {
  TabellaStudio t;
  TabellaStudio::Riga r{"f(x)", {}, {}};
  for (int i = 0; i < 11; ++i) {
    t.punti.push_back(std::to_string(i));
    r.aiPunti.push_back("p" + std::to_string(i));
    if (i < 10) r.traPunti.push_back("t" + std::to_string(i));
  }
  t.righe.push_back(r);
  const std::vector<TabellaStudio> pezzi = FSTUDIO::Spezza(t, 6);
  ASSERT_EQ(pezzi.size(), 2u);
  EXPECT_EQ(pezzi[0].punti, (Celle{"0", "1", "2", "3", "4", "5"}));
  EXPECT_EQ(pezzi[1].punti, (Celle{"5", "6", "7", "8", "9", "10"}));
  EXPECT_EQ(pezzi[1].righe[0].aiPunti, (Celle{"p5", "p6", "p7", "p8", "p9", "p10"}));
  EXPECT_EQ(pezzi[1].righe[0].traPunti, (Celle{"t5", "t6", "t7", "t8", "t9"}));
  // A table that fits is one piece, itself.
  const std::vector<TabellaStudio> uno = FSTUDIO::Spezza(pezzi[0], 6);
  ASSERT_EQ(uno.size(), 1u);
  EXPECT_EQ(uno[0].righe[0].traPunti, pezzi[0].righe[0].traPunti);
}

// The sheet says what the list says: the title with the text as typed, the
// range, every section's lines begun with a capital, and the accuracies.
TEST(Foglio, SaysWhatTheListSays) {
  const FSTUDIO::Studio s = FSTUDIO::StudiaFunzione(FCALCD::Funzione("x*x*x-3*x"), -3, 3, 600);
  const FSTUDIO::Foglio f = FSTUDIO::FoglioDelloStudio("x*x*x-3*x", s, ",");
  EXPECT_EQ(f.titolo, "Studio di f(x) = x*x*x-3*x");
  EXPECT_EQ(f.vista, "per x da -3 a 3");
  const auto sezioni = FSTUDIO::SezioniDelloStudio(s, FSTUDIO::PuntiNotevoli(s), ",");
  ASSERT_EQ(f.sezioni.size(), sezioni.size());
  for (std::size_t k = 0; k < sezioni.size(); ++k) {
    EXPECT_EQ(f.sezioni[k].titolo, sezioni[k].titolo);
    ASSERT_EQ(f.sezioni[k].righe.size(), sezioni[k].righe.size());
    for (std::size_t r = 0; r < sezioni[k].righe.size(); ++r) {
      EXPECT_EQ(f.sezioni[k].righe[r], FSTUDIO::ConMaiuscola(sezioni[k].righe[r].lettura));
    }
  }
  EXPECT_EQ(f.sezioni[1].righe, (Celle{"Funzione dispari nella vista"}));
  EXPECT_EQ(f.segni.size(), 1u);
  EXPECT_EQ(f.variazione.size(), 1u);
  EXPECT_EQ(f.variazione[0].righe[0].aiPunti[1], "max 2");
  EXPECT_EQ(f.piede.rfind("Studio numerico su [-3; 3]: ", 0), 0u);
  EXPECT_NE(f.piede.find("zeri entro 1E-12 del loro valore"), std::string::npos);
}

}  // namespace
