// Why a value is missing: the first guard that set the flag, as the readout
// asks for it. The evaluation that records the reason is the reader, so it
// must give CalcolaY's value, flag and fault to the bit, and a reason exactly
// when the flag is set.
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "tests/engine/generatore.h"
#include "engine/valutazione.h"

namespace {

using FCALCD::Motivo;

struct CasoMotivo {
  std::string testo;
  double x;
  Motivo motivo;
};

void PrintTo(const CasoMotivo& c, std::ostream* os) { *os << Breve(c.testo) << " at x = " << c.x; }

// The texts of the table below and their x: each stands on one guard, or on
// a substitute that is none.
const std::vector<CasoMotivo>& Casi() {
  static const std::vector<CasoMotivo> casi = {
      {"X*X", 3, Motivo::Nessuno},
      // Poles: a divisor the guard refuses, 0 raised to an exponent <= 0.
      {"1/X", 0, Motivo::Polo},
      {"1/X", -1e-7, Motivo::Polo},
      {"1/X", 1e-6, Motivo::Polo},
      {"1/X", 2, Motivo::Nessuno},
      {"(0)^(X-1)", 0.5, Motivo::Polo},
      {"(0)^(X-1)", 1, Motivo::Polo},
      {"(0)^(X-1)", 2, Motivo::Nessuno},
      // Out of the domain.
      {"SQRT(X)", -1, Motivo::FuoriDominio},
      {"SQRT(X)", 0, Motivo::Nessuno},
      {"LN(X)", -1, Motivo::FuoriDominio},
      {"LN(X)", 0, Motivo::FuoriDominio},
      {"LOGDUE(X)", -0.0, Motivo::FuoriDominio},
      {"ARCSIN(X)", 1.5, Motivo::FuoriDominio},
      {"ARCCOS(X)", -1.0000001, Motivo::FuoriDominio},
      {"ARCSIN(X)", 1, Motivo::Nessuno},
      {"(-8)^(X)", 1, Motivo::FuoriDominio},  // the exponent's text refuses a negative base
      {"X^(0.5)", -4, Motivo::FuoriDominio},
      {"(-8)^(1/3)", 0, Motivo::Nessuno},
      // Substitutes without the flag: no reason.
      {"ARCCOSH(X)", 0.5, Motivo::Nessuno},
      {"ARCTANH(X)", 7, Motivo::Nessuno},
      // Beyond the limits of the computation.
      {"LN(X)", 1e-12, Motivo::LogaritmoMinimo},
      {"LOG(X)", 0.00000000001, Motivo::LogaritmoMinimo},  // the double nearest 1e-11 lies below the bound
      {"LN(X)", 0.0000000001, Motivo::Nessuno},
      {"TAN(X)", 1.553, Motivo::Tangente},
      {"TAN(X)", 1.53, Motivo::Nessuno},
      {"TAN(X)", 9223372036854775808.0, Motivo::AngoloEnorme},
      {"EXP(30)", 0, Motivo::Esponenziale},
      {"EXP(X)", -25, Motivo::Esponenziale},
      {"EXP(X)", 24.9, Motivo::Nessuno},
      {"(2)^(X)", 100, Motivo::Potenza},
      {"X^(-100)", 2, Motivo::Potenza},
      // The first guard met, in evaluation order.
      {"LN(X)+1/(X-X)", -1, Motivo::FuoriDominio},
      {"1/(X-X)+LN(X)", -1, Motivo::Polo},
      {"LN(1/X)", 0, Motivo::Polo},                // the argument first, then LN of its 0
      {"EXP(X)*SQRT(X)", -30, Motivo::Esponenziale},
      {"(-8)^(1/(X-X))", 2, Motivo::FuoriDominio},  // the base is refused before the exponent is read
      {"(X-X)^(-1)+LN(X)", -1, Motivo::Polo},
      // Texts the checker rejects, read all the same.
      {"X^2", -1, Motivo::FuoriDominio},
      {"X^2", 3, Motivo::Nessuno},
      {"LNLNX", 0.5, Motivo::FuoriDominio},
      {"1.5.2", 0, Motivo::NumeroIlleggibile},
      {"2*LN(1.5.2)+1/X", 0, Motivo::NumeroIlleggibile},
      {std::string(static_cast<std::size_t>(FCALCD::ProfonditaMassima) + 1, '(') + "X", 1, Motivo::Annidamento},
  };
  return casi;
}

class Motivi : public ::testing::TestWithParam<CasoMotivo> {};

TEST_P(Motivi, NameTheFirstGuardMet) {
  const CasoMotivo& caso = GetParam();
  EXPECT_EQ(FCALCD::Funzione(caso.testo).MotivoErrore(caso.x), caso.motivo);
}

INSTANTIATE_TEST_SUITE_P(Guardie, Motivi, ::testing::ValuesIn(Casi()));

TEST(Motivo, WithoutACheckThereIsNoText) {
  EXPECT_EQ(FCALCD::Funzione().MotivoErrore(1), Motivo::NessunTesto);
}

// CalcolaYConMotivo against CalcolaY on `testo` at every x of `xs`, with the
// flag clear and set on entry: the same value, flag and fault, and a reason
// exactly when the flag went from 0 to 1. False after the first difference.
bool ConcordaConIlMotivo(const std::string& testo, const std::vector<double>& xs) {
  const FCALCD::Funzione funzione(testo);
  for (double x : xs) {
    for (std::uint8_t entrata : {std::uint8_t{0}, std::uint8_t{1}}) {
      const Esito calcolata = Misura([&](double v, std::uint8_t& e) { return funzione.CalcolaY(v, e); }, x, entrata);
      Motivo motivo = Motivo::Potenza;  // anything but Nessuno: the call clears it
      const Esito spiegata =
          Misura([&](double v, std::uint8_t& e) { return funzione.CalcolaYConMotivo(v, e, motivo); }, x, entrata);
      const bool atteso = entrata == 0 && spiegata.errore != 0;
      if (calcolata != spiegata || (motivo != Motivo::Nessuno) != atteso) {
        ADD_FAILURE() << Breve(testo) << " at x = " << std::hexfloat << x << std::defaultfloat << ", flag "
                      << int{entrata} << " on entry: CalcolaY " << calcolata << ", with the reason " << spiegata
                      << ", reason " << static_cast<int>(motivo);
        return false;
      }
    }
  }
  return true;
}

TEST(Motivo, EvaluatesAsCalcolaYOnTheTable) {
  std::vector<double> xs = XNotevoli();
  for (const CasoMotivo& caso : Casi()) xs.push_back(caso.x);
  for (const CasoMotivo& caso : Casi()) ASSERT_TRUE(ConcordaConIlMotivo(caso.testo, xs));
  ASSERT_TRUE(ConcordaConIlMotivo("", xs));
}

// Right texts run compiled in CalcolaY and are read for the reason; wrong
// ones are read both times. Texts drawn from the grammar, and the same texts
// broken by a dropped character, so that both kinds come.
TEST(Motivo, EvaluatesAsCalcolaYOnGeneratedTexts) {
  Generatore genera(0x9E3779B97F4A7C15ULL);
  const std::vector<double> notevoli = XNotevoli();
  for (int i = 0; i < 600; ++i) {
    std::string testo = genera.Testo();
    if (i % 3 == 0) testo.erase(genera.Fino(testo.size()), 1);
    std::vector<double> xs = notevoli;
    for (int k = 0; k < 6; ++k) {
      xs.push_back(static_cast<double>(static_cast<std::int64_t>(genera() % 20001) - 10000) / 997.0);
    }
    ASSERT_TRUE(ConcordaConIlMotivo(testo, xs));
  }
}

// The reason of each built-in function is its guard: given exactly where
// Applica sets the flag.
TEST(Motivo, OfEachBuiltInFunctionIsWhereItsGuardRefuses) {
  std::vector<double> vs = XNotevoli();
  for (double v : {1e-11, 1e-12, -1e-12, 0.00000000001, 0.0000000001, 1.5, -1.5, 1.0000001, -1.0000001, 1.54,
                   -1.54, 1.5707963267948966, 4.71238898038469, 25.0, -25.0, 24.999999, 30.0, 1e19, -1e19}) {
    vs.push_back(v);
  }
  for (const auto& voce : FCALCD::NomiFunzioni) {
    for (double v : vs) {
      std::uint8_t errore = 0;
      try {
        FCALCD::Applica(voce.nome, v, errore);
      } catch (const FCALCD::ErroreVirgolaMobile&) {
        // A fault: no value, and no guard either.
      }
      EXPECT_EQ(FCALCD::MotivoFunzione(voce.nome, v) != Motivo::Nessuno, errore != 0) << voce.testo << " of " << v;
    }
  }
}

// The same for a power, over its bases, exponents and verdicts.
TEST(Motivo, OfAPowerIsWhereItsGuardsRefuse) {
  const double valori[] = {0.0, -0.0, 1.0, -1.0, 2.0, -2.0, -8.0, 0.5, 1e-300, -1e300, 1e22, 3.0, -3.0, 50.0,
                           -50.0, 72.0, 73.0, 1.0 / 3, std::numeric_limits<double>::infinity()};
  for (FCALCD::Verdetto verdetto :
       {FCALCD::Verdetto::Vietata, FCALCD::Verdetto::Positiva, FCALCD::Verdetto::Negativa}) {
    for (double b : valori) {
      for (double e : valori) {
        std::uint8_t errore = 0;
        try {
          FCALCD::Eleva(b, e, verdetto, errore);
        } catch (const FCALCD::ErroreVirgolaMobile&) {
        }
        EXPECT_EQ(FCALCD::MotivoPotenza(b, e, verdetto) != Motivo::Nessuno, errore != 0) << b << "^" << e;
      }
    }
  }
}

}  // namespace
