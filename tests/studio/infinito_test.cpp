// The behaviour toward −∞ and +∞ against the limits and asymptotes known
// from the mathematics of each function.
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/FCALCD.h"
#include "studio/infinito.h"

using namespace FSTUDIO;

namespace {

using LimiteInf = VersoInfinito::Limite;

// What one end should show: the kind of limit, its value for a number, and
// the asymptote y = m·x + q, if any.
struct AttesoInf {
  LimiteInf limite;
  double valore = 0;
  std::optional<AsintotoInfinito> asintoto;
};

struct CasoInfinito {
  std::string testo;
  AttesoInf meno, piu;
};

AttesoInf NumeroInf(double l) { return {LimiteInf::Numero, l, AsintotoInfinito{0, l}}; }
AttesoInf ObliquoInf(LimiteInf l, double m, double q) { return {l, 0, AsintotoInfinito{m, q}}; }
AttesoInf SoloInf(LimiteInf l) { return {l, 0, std::nullopt}; }

// Within what the study promises: a part of the value, or an absolute
// amount near 0.
void VicinoInf(double atteso, double trovato, const std::string& cosa) {
  EXPECT_LE(std::fabs(trovato - atteso), std::max(InfinitoRelativa * std::fabs(atteso), InfinitoAssoluta))
      << cosa << ": atteso " << atteso << ", trovato " << trovato;
}

void ControllaVerso(const AttesoInf& atteso, const VersoInfinito& trovato, const std::string& cosa) {
  ASSERT_EQ(atteso.limite, trovato.limite) << cosa;
  if (atteso.limite == LimiteInf::Numero) VicinoInf(atteso.valore, trovato.valore, cosa + " limite");
  ASSERT_EQ(atteso.asintoto.has_value(), trovato.asintoto.has_value()) << cosa << " asintoto";
  if (atteso.asintoto) {
    VicinoInf(atteso.asintoto->m, trovato.asintoto->m, cosa + " m");
    VicinoInf(atteso.asintoto->q, trovato.asintoto->q, cosa + " q");
  }
}

constexpr double PiMezzi = std::numbers::pi / 2;

}  // namespace

TEST(Infinito, LimitiEAsintotiNotiDallaMatematica) {
  const LimiteInf Piu = LimiteInf::PiuInfinito;
  const LimiteInf Meno = LimiteInf::MenoInfinito;
  const std::vector<CasoInfinito> casi = {
      // x + 2 + 3/(x − 2)
      {"(X*X-1)/(X-2)", ObliquoInf(Meno, 1, 2), ObliquoInf(Piu, 1, 2)},
      // |x| + 1/(2|x|) + …
      {"SQRT(X*X+1)", ObliquoInf(Piu, -1, 0), ObliquoInf(Piu, 1, 0)},
      {"ARCTAN(X)", NumeroInf(-PiMezzi), NumeroInf(PiMezzi)},
      {"X*EXP(0-X)", SoloInf(Meno), NumeroInf(0)},
      {"X*X", SoloInf(Piu), SoloInf(Piu)},
      {"LN(X)", SoloInf(LimiteInf::NonDefinita), SoloInf(Piu)},
      // f/x → 1, but x + sin x − x = sin x has no limit
      {"X+SIN(X)", SoloInf(Meno), SoloInf(Piu)},
      {"SIN(X)", SoloInf(LimiteInf::Nessuno), SoloInf(LimiteInf::Nessuno)},
      {"EXP(X)", NumeroInf(0), SoloInf(Piu)},
      // 2 + 1/(x² + 1)
      {"(2*X*X+3)/(X*X+1)", NumeroInf(2), NumeroInf(2)},
      {"X/ABS(X)", NumeroInf(-1), NumeroInf(1)},
      // ⌊x⌋/x lies between 1 − 1/x and 1 (between 1 and 1 − 1/x toward −∞)
      {"TRONCA(X)/X", NumeroInf(1), NumeroInf(1)},
      {"X*X*X", SoloInf(Meno), SoloInf(Piu)},
      // f/x grows without bound: no oblique asymptote; toward −∞ e^x/x → 0
      {"EXP(X)/X", NumeroInf(0), SoloInf(Piu)},
      // the slope of x·arctan x is ±π/2, and x·arctan x − π/2·|x| → −1
      {"X*ARCTAN(X)", ObliquoInf(Piu, -PiMezzi, -1), ObliquoInf(Piu, PiMezzi, -1)},
      // √(x² + x) = |x| + sign(x)/2 + …
      {"SQRT(X*X+X)", ObliquoInf(Piu, -1, -0.5), ObliquoInf(Piu, 1, 0.5)},
      // x²/(3x + 1) = x/3 − 1/9 + 1/(9(3x + 1))
      {"X*X/(3*X+1)", ObliquoInf(Meno, 1.0 / 3, -1.0 / 9), ObliquoInf(Piu, 1.0 / 3, -1.0 / 9)},
      // x³/(x² + 1) = x − x/(x² + 1)
      {"X*X*X/(X*X+1)", ObliquoInf(Meno, 1, 0), ObliquoInf(Piu, 1, 0)},
      {"TANH(X)", NumeroInf(-1), NumeroInf(1)},
      {"1/X", NumeroInf(0), NumeroInf(0)},
      {"SIN(X)/X", NumeroInf(0), NumeroInf(0)},
      // defined on x <= 100 only
      {"SQRT(100-X)", SoloInf(Piu), SoloInf(LimiteInf::NonDefinita)},
      // sign changes forever, with growing swings
      {"X*SIN(X)", SoloInf(LimiteInf::Nessuno), SoloInf(LimiteInf::Nessuno)},
      // ln ln x grows by about 1/k each decade, without bound; 1 − 1/ln x tends
      // to 1 too slowly to settle within the double range
      {"LN(LN(X))", SoloInf(LimiteInf::NonDefinita), SoloInf(Piu)},
      {"1-1/LN(X)", SoloInf(LimiteInf::NonDefinita), SoloInf(LimiteInf::Nessuno)},
      // x + ln x: f/x → 1, but f − x grows
      {"X+LN(X)", SoloInf(LimiteInf::NonDefinita), SoloInf(Piu)},
  };
  for (const CasoInfinito& caso : casi) {
    SCOPED_TRACE(caso.testo);
    const ComportamentoAgliEstremi c = StudiaInfinito(FCALCD::Funzione(caso.testo));
    ControllaVerso(caso.meno, c.menoInfinito, caso.testo + " verso −∞");
    ControllaVerso(caso.piu, c.piuInfinito, caso.testo + " verso +∞");
  }
}

// The drawing refuses EXP from 25 on and a divisor within 1e-6 of 0: the
// limits lie beyond both, and the study reaches them.
TEST(Infinito, OltreLeSoglieDelDisegno) {
  // x·e^−x needs e^−x far below e^−25 to settle on 0.
  const FCALCD::Funzione decrescente("X*EXP(0-X)");
  std::uint8_t errore = 0;
  decrescente.CalcolaY(100, errore);
  ASSERT_EQ(errore, 1) << "the drawing's guard refuses EXP(-100)";
  const VersoInfinito piu = StudiaInfinito(decrescente).piuInfinito;
  ASSERT_EQ(piu.limite, LimiteInf::Numero);
  EXPECT_EQ(piu.valore, 0);

  // 1/e^x toward −∞: e^x passes below 1e-6, the divisor guard's threshold,
  // and then below the least double, where 1/e^x has overflowed long before.
  const FCALCD::Funzione reciproca("1/EXP(X)");
  errore = 0;
  reciproca.CalcolaY(-20, errore);
  ASSERT_EQ(errore, 1) << "the drawing's guards refuse 1/EXP(-20)";
  const VersoInfinito meno = StudiaInfinito(reciproca).menoInfinito;
  EXPECT_EQ(meno.limite, LimiteInf::PiuInfinito);
  EXPECT_FALSE(meno.asintoto.has_value());

  // A power beyond e^50: 2^x toward +∞ grows, toward −∞ tends to 0.
  const ComportamentoAgliEstremi potenza = StudiaInfinito(FCALCD::Funzione("2^(X)"));
  EXPECT_EQ(potenza.piuInfinito.limite, LimiteInf::PiuInfinito);
  ControllaVerso(NumeroInf(0), potenza.menoInfinito, "2^(X) verso −∞");
}

// Texts whose evaluation faults toward an end, by overflow or otherwise:
// the study answers without throwing, and an overflow of f itself is growth.
TEST(Infinito, NessunaEccezioneDaiGuasti) {
  struct TestoCheGuasta {
    std::string testo;
    std::optional<LimiteInf> piu;  // what +∞ must show, where it is known
  };
  const std::vector<TestoCheGuasta> testi = {
      {"EXP(EXP(X))", LimiteInf::PiuInfinito},
      {"0-EXP(EXP(X))", LimiteInf::MenoInfinito},
      {"10^(300)*X*X", LimiteInf::PiuInfinito},
      {"FACT(X)", LimiteInf::PiuInfinito},
      {"EXP(1000*X)", LimiteInf::PiuInfinito},
      // the syntax has no exponent: a wrong text, evaluated all the same
      {"1E300*X*X", std::nullopt},
      {"SIN(X)*EXP(X)", LimiteInf::Nessuno},
      {"ARCSINH(X)", LimiteInf::PiuInfinito},
      {"TAN(X)", std::nullopt},
      {"SQRT(SIN(X))", std::nullopt},
      {"X^(X)", LimiteInf::PiuInfinito},
      {"", std::nullopt},
  };
  for (const TestoCheGuasta& g : testi) {
    SCOPED_TRACE(g.testo);
    ComportamentoAgliEstremi c;
    EXPECT_NO_THROW(c = StudiaInfinito(FCALCD::Funzione(g.testo)));
    if (g.piu) {
      EXPECT_EQ(c.piuInfinito.limite, *g.piu);
    }
  }
  // The study before any check: no text, no value anywhere.
  EXPECT_NO_THROW(StudiaInfinito(FCALCD::Funzione()));
}
