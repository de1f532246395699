// The study's texts: every number written to the digits its accuracy
// supports, every interval's brackets true of its ends.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "studio/punti.h"
#include "studio/studio.h"

using namespace FSTUDIO;

namespace {

// The last argument, 600, is the same for every study in these tests, so the expected texts below
// hold for that setting; changing it here changes the input of them all.
Studio Studia(const char* testo, double a, double b) { return StudiaFunzione(FCALCD::Funzione(testo), a, b, 600); }

// Keeps the order and number of the points, so comparing the whole list also catches a point too
// many.
std::vector<std::string> Punti(const Studio& s) {
  std::vector<std::string> righe;
  for (const PuntoNotevole& p : PuntiNotevoli(s)) righe.push_back(TestoPunto(p, Cifre::Lettura, ","));
  return righe;
}

// The whole line must match, so one extra digit, or ≈ in place of =, counts as not found.
bool Contiene(const std::vector<std::string>& righe, const std::string& riga) {
  for (const std::string& r : righe) {
    if (r == riga) return true;
  }
  return false;
}

TEST(Testi, TheDomainLineExcludesWhatItExcludes) {
  const struct {
    const char* testo;
    double a, b;
    const char* riga;
  } casi[] = {
      {"1/(X-1)", -5, 5, "Dominio: [-5; 1) ∪ (1; 5]"},
      {"(X*X-1)/(X-2)", -10, 10, "Dominio: [-10; 2) ∪ (2; 10]"},
      {"SIN(X)/X", -3, 3, "Dominio: [-3; 0) ∪ (0; 3]"},
      // The guards' specks of a polynomial are points of its curve.
      {"X^(3)-3*X", -3, 3, "Dominio: [-3; 3]"},
      {"LN(X)", -1, 5, "Dominio: (0; 5]"},
      {"SQRT(X)", -1, 4, "Dominio: [0; 4]"},
  };
  // TestoDominio gives the intervals alone; the label is put in front here to match the expected
  // lines.
  for (const auto& c : casi) EXPECT_EQ("Dominio: " + TestoDominio(Studia(c.testo, c.a, c.b), Cifre::Lettura, ","), c.riga) << c.testo;
}

// TRONCA counts as negative just below 0, so its zeros start at 0 itself: 0 is closed in the null
// interval and open in the negative one.
TEST(Testi, IntervalsOfZerosAndSignsSayWhereTheyEnd) {
  const Studio s = Studia("TRONCA(X)", -2, 3);
  EXPECT_EQ(RigheIntervalliZero(s, Cifre::Lettura, ","), std::vector<std::string>{"f(x) = 0 per x in [0; 1)"});
  EXPECT_EQ(TestiSegno(s, Cifre::Lettura, ","),
            (std::vector<std::string>{"negativa in [-2; 0)", "nulla in [0; 1)", "positiva in (1; 3]"}));
}

// Six significant digits at most: the inflection at √3 = 1.7320508... reads 1,73205, and its y,
// √3/4 = 0.4330127..., reads 0,433013. A tiny value that is real stays, as -1E-8 does.
TEST(Testi, PointsCarryNoDigitBeyondTheirAccuracy) {
  const struct {
    const char* testo;
    double a, b;
    const char* riga;
  } casi[] = {
      {"X/(X*X+1)", -5, 5, "flesso: x = 1,73205; y = 0,433013"},
      {"SIN(X)", -10, 10, "flesso: x = 0; y = 0"},
      {"1/SQRT(X)", -1, 4, "asintoto verticale: x = 0"},
      {"X+1/X", -250, 250, "asintoto verticale: x = 0"},
      {"COS(X)", -0.01, 0.01, "massimo relativo: x ≈ 0; y = 1"},
      {"X^(2)", -3, 3, "minimo relativo: x = 0; y = 0"},
      {"X*X-0.00000001", -1, 1.3, "minimo relativo: x = 0; y = -1E-8"},
      {"EXP(1/X)", -5, 5, "asintoto verticale: x = 0"},
  };
  // Only membership is tested, since a curve may have other points: X/(X*X+1) also has extrema at
  // -1 and 1.
  for (const auto& c : casi) EXPECT_TRUE(Contiene(Punti(Studia(c.testo, c.a, c.b)), c.riga)) << c.testo;
}

// SIN(X)/X tends to 1 at 0 but has no value there, so 1 may appear only as the y of the removable
// discontinuity.
TEST(Testi, AHoleIsNoExtremumAndAJumpNoZero) {
  const std::vector<std::string> buco = Punti(Studia("SIN(X)/X", -3, 3));
  for (const std::string& r : buco) EXPECT_EQ(r.find("massimo"), std::string::npos) << r;
  EXPECT_TRUE(Contiene(buco, "discontinuità eliminabile: x = 0; y = 1"));
  // 0/0 at 0: a jump where f has no value, and nothing else.
  EXPECT_EQ(Punti(Studia("X/ABS(X)", -2, 2)), std::vector<std::string>{"salto: x = 0"});
}

// At six digits 1.000001 would read 1, the same as the other end, so the view needs a seventh.
TEST(Testi, TheViewsEndsAreToldApart) {
  EXPECT_EQ(TestoVista(Studia("X", 1, 1.000001), ","), "x da 1 a 1,000001");
  EXPECT_EQ(TestoVista(Studia("X", -5, 5), ","), "x da -5 a 5");
}

// With precisione 0 even 1e-7 is written out, while 1.0842e-19 known to 1e-8 becomes 0. Lettura
// rounds 123456789 to six digits and fills with zeros.
TEST(Testi, NumbersTakeTheLabelsStyle) {
  const struct {
    double v, precisione;
    Cifre cifre;
    const char* testo;
  } casi[] = {
      {1e-7, 0, Cifre::Lettura, "1E-7"},
      {-2.5e20, 0, Cifre::Lettura, "-2,5E20"},
      {0.0001, 0, Cifre::Lettura, "0,0001"},
      {3.141592653589793, 0, Cifre::Lettura, "3,14159"},
      {3.141592653589793, 0, Cifre::Completo, "3,141592653589793"},
      {1.0842e-19, 1e-8, Cifre::Lettura, "0"},
      {123456789, 0, Cifre::Lettura, "123457000"},
  };
  for (const auto& c : casi) EXPECT_EQ(Numero(c.v, c.precisione, c.cifre, ","), c.testo) << c.v;
}

}  // namespace
