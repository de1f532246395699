// The study in the student's order: every section's title in its place,
// and the lines a student writes for functions whose study is known in
// closed form (each number the six digits of the exact value).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "studio/punti.h"
#include "studio/sezioni.h"
#include "studio/studio.h"

namespace {

using FSTUDIO::Sezione;

std::vector<Sezione> SezioniDi(const char* testo, double a, double b) {
  const FSTUDIO::Studio s = FSTUDIO::StudiaFunzione(FCALCD::Funzione(testo), a, b, 600);
  return FSTUDIO::SezioniDelloStudio(s, FSTUDIO::PuntiNotevoli(s), ",");
}

std::vector<std::string> Righe(const std::vector<Sezione>& sezioni, const std::string& titolo) {
  std::vector<std::string> righe;
  for (const Sezione& s : sezioni) {
    if (s.titolo != titolo) continue;
    for (const auto& r : s.righe) righe.push_back(r.lettura);
  }
  return righe;
}

struct CasoSezioni {
  const char* testo;
  double a, b;
  // Each section named, and its lines exactly.
  std::vector<std::pair<std::string, std::vector<std::string>>> attese;
};

TEST(Sezioni, StandInTheStudentsOrder) {
  const std::vector<Sezione> sezioni = SezioniDi("X*X", -2, 2);
  std::vector<std::string> titoli;
  for (const Sezione& s : sezioni) titoli.push_back(s.titolo);
  const std::vector<std::string> attesi{"Dominio",           "Simmetrie",
                                        "Intersezioni con gli assi", "Segno",
                                        "Limiti e asintoti", "Crescenza e decrescenza",
                                        "Concavità e flessi"};
  EXPECT_EQ(titoli, attesi);
}

TEST(Sezioni, WriteTheStudyOfKnownFunctions) {
  const CasoSezioni casi[] = {
      // (x² − 1)/(x − 2) = x + 2 + 3/(x − 2): f' = (x² − 4x + 1)/(x − 2)²
      // is 0 at 2 ∓ √3, where f is 4 ∓ 2√3; f'' = 6/(x − 2)³.
      {"(X*X-1)/(X-2)", -10, 10,
       {{"Dominio", {"[-10; 2) ∪ (2; 10]"}},
        {"Simmetrie", {"né pari né dispari nella vista"}},
        {"Intersezioni con gli assi",
         {"zero: x = -1", "intersezione con l'asse y: y = 0,5", "zero: x = 1"}},
        {"Limiti e asintoti",
         {"asintoto verticale: x = 2", "per x → 2⁻: −∞", "per x → 2⁺: +∞",
          "asintoto obliquo: y = x + 2 per x → ±∞"}},
        {"Crescenza e decrescenza",
         {"crescente in [-10; 0,267949]", "decrescente in [0,267949; 2)", "decrescente in (2; 3,73205]",
          "crescente in [3,73205; 10]", "massimo relativo: x = 0,267949; y = 0,535898",
          "minimo relativo: x = 3,73205; y = 7,4641"}},
        {"Concavità e flessi", {"concavità verso il basso in [-10; 2)", "concavità verso l'alto in (2; 10]"}}}},
      // arctan: odd, increasing, bending at 0, toward ∓π/2.
      {"ARCTAN(X)", -10, 10,
       {{"Dominio", {"[-10; 10]"}},
        {"Simmetrie", {"funzione dispari nella vista"}},
        {"Intersezioni con gli assi", {"zero: x = 0", "intersezione con l'asse y: y = 0"}},
        {"Segno", {"negativa in [-10; 0)", "positiva in (0; 10]"}},
        {"Limiti e asintoti",
         {"asintoto orizzontale: y = -1,5708 per x → −∞", "asintoto orizzontale: y = 1,5708 per x → +∞"}},
        {"Crescenza e decrescenza", {"crescente in [-10; 10]"}},
        {"Concavità e flessi",
         {"concavità verso l'alto in [-10; 0]", "concavità verso il basso in [0; 10]", "flesso: x = 0; y = 0"}}}},
      // sin x / x → 1 at 0, where it has no value; → 0 at both ends.
      {"SIN(X)/X", -1, 1,
       {{"Simmetrie", {"funzione pari nella vista"}},
        {"Limiti e asintoti",
         {"discontinuità eliminabile: x = 0; y = 1", "per x → 0: 1", "asintoto orizzontale: y = 0 per x → ±∞"}}}},
      // The sign function: a jump at 0, where it has no value.
      {"X/ABS(X)", -2, 2,
       {{"Simmetrie", {"funzione dispari nella vista"}},
        {"Limiti e asintoti",
         {"salto: x = 0", "per x → 0⁻: -1", "per x → 0⁺: 1", "asintoto orizzontale: y = -1 per x → −∞",
          "asintoto orizzontale: y = 1 per x → +∞"}},
        {"Crescenza e decrescenza", {"costante in [-2; 0)", "costante in (0; 2]"}}}},
      // ln x: only from the right of 0, without bound; no value toward −∞.
      {"LN(X)", -1, 5,
       {{"Simmetrie", {"né pari né dispari nella vista"}},
        {"Limiti e asintoti",
         {"asintoto verticale: x = 0", "per x → 0⁺: −∞", "per x → −∞: f non definita", "per x → +∞: +∞"}}}},
      // A view that holds no interval about 0 says so.
      {"X*X", 1, 3, {{"Simmetrie", {"la vista non contiene un intervallo intorno a 0"}}}},
  };
  for (const CasoSezioni& c : casi) {
    const std::vector<Sezione> sezioni = SezioniDi(c.testo, c.a, c.b);
    for (const auto& [titolo, righe] : c.attese) {
      EXPECT_EQ(Righe(sezioni, titolo), righe) << c.testo << ", " << titolo;
    }
  }
}

// The lines that name a point are the ones a person chooses, each naming
// the point it writes; the other lines name none.
TEST(Sezioni, LinesOfPointsNameTheirPoint) {
  const FSTUDIO::Studio s = FSTUDIO::StudiaFunzione(FCALCD::Funzione("(X*X-1)/(X-2)"), -10, 10, 600);
  const std::vector<FSTUDIO::PuntoNotevole> punti = FSTUDIO::PuntiNotevoli(s);
  std::vector<bool> nominati(punti.size(), false);
  for (const Sezione& sezione : FSTUDIO::SezioniDelloStudio(s, punti, ",")) {
    for (const auto& r : sezione.righe) {
      if (!r.punto) continue;
      ASSERT_LT(*r.punto, punti.size());
      EXPECT_EQ(r.completo, FSTUDIO::TestoPunto(punti[*r.punto], FSTUDIO::Cifre::Completo, ","));
      nominati[*r.punto] = true;
    }
  }
  for (std::size_t i = 0; i < punti.size(); ++i) EXPECT_TRUE(nominati[i]) << "point " << i << " has no line";
}

TEST(Sezioni, WriteTheLinesOfAsymptotesAtInfinity) {
  using FSTUDIO::AsintotoInfinito;
  using FSTUDIO::Cifre;
  const struct {
    AsintotoInfinito retta;
    const char* atteso;
  } casi[] = {
      {{1, 2}, "y = x + 2"},     {{-1, 0}, "y = -x"},         {{0, 1.5707963267948966}, "y = 1,5708"},
      {{2.5, -3}, "y = 2,5·x - 3"}, {{0, 0}, "y = 0"},       {{-0.5, 0.25}, "y = -0,5·x + 0,25"},
  };
  for (const auto& c : casi) EXPECT_EQ(FSTUDIO::TestoRetta(c.retta, Cifre::Lettura, ","), c.atteso);
}

}  // namespace
