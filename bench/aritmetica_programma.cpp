// Each row's function as a programmer would write it by hand in C++ who
// knows the program's rules: the same 80-bit operations and library calls,
// every stored value rounded through the engine's own store helper, every
// guard that depends on x and every overflow check, and the result 0 when the
// flag is set. Nothing is read and nothing is interpreted: this is the floor
// for any evaluator that keeps the program's results.
//
// Each is an ordinary function, called once per sample as every evaluator
// is, and compiled apart from the benchmark loop ([[gnu::noipa]]), so that the
// compiler cannot see that the loop clears the flag before each call and
// drop the work that depends on it. Constants that depend on nothing (1/3)
// are computed by the compiler. The benchmark checks every function against the engine,
// bit for bit, before it times anything.
#include "bench/aritmetica_programma.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/guasti.h"

namespace {

using FCALCD::Guasto;
using FCALCD::Memorizza;
using FCALCD::Solleva;

constexpr long double DueAlla63 = 9223372036854775808.0L;

double Risultato(double y, const std::uint8_t& Errore) { return Errore != 0 ? 0.0 : y; }

long double Seno(long double v) { return std::fabs(v) >= DueAlla63 ? 0.0L : std::sin(v); }
long double Coseno(long double v) { return std::fabs(v) >= DueAlla63 ? 0.0L : std::cos(v); }

long double EspOTrabocca(long double v) {
  const long double e = std::exp(v);
  if (std::isinf(e)) Solleva(Guasto::Overflow);
  return e;
}

// b^e for an exponent whose text is a whole number or a fraction of whole
// numbers: the text has already told the sign a negative base gives.
double PotenzaAmmessa(double b, double e, bool negativaSeBaseNegativa, std::uint8_t& Errore) {
  if (b == 0.0) {
    if (!(e > 0.0)) Errore = 1;
    return 0.0;
  }
  const long double p = std::log(std::fabs(static_cast<long double>(b))) * e;
  if (!(std::fabs(p) < 50.0L)) {
    Errore = 1;
    return 0.0;
  }
  const long double potenza = std::exp(p);
  return Memorizza(b < 0.0 && negativaSeBaseNegativa ? -potenza : potenza);
}

// LN, LOG and LOGDUE refuse arguments below 1e-11.
bool LogaritmoRifiutato(double v, std::uint8_t& Errore) {
  if (static_cast<long double>(v) >= 0.00000000001L) return false;
  Errore = 1;
  return true;
}

double Ln(double v, std::uint8_t& Errore) {
  return LogaritmoRifiutato(v, Errore) ? 0.0 : Memorizza(std::log(static_cast<long double>(v)));
}

double LogaritmoIn(double v, long double lnBase, std::uint8_t& Errore) {
  return LogaritmoRifiutato(v, Errore) ? 0.0 : Memorizza(std::log(static_cast<long double>(v)) / lnBase);
}

double Tangente(double v, std::uint8_t& Errore) {
  const long double c = Coseno(v);
  if (std::fabs(c) <= 0.04L) {
    Errore = 1;
    return 0.0;
  }
  return Memorizza(Seno(v) / c);
}

double TangenteIperbolica(double v) {
  const long double p = EspOTrabocca(v);
  const long double m = EspOTrabocca(-static_cast<long double>(v));
  return Memorizza((p - m) / (p + m));
}

// EXP refuses |v| >= 25.
double Esponenziale(double v, std::uint8_t& Errore) {
  if (std::fabs(v) >= 25.0) {
    Errore = 1;
    return 0.0;
  }
  return Memorizza(std::exp(static_cast<long double>(v)));
}

[[gnu::noipa]] double RigaX(double x, std::uint8_t& Errore) { return Risultato(x, Errore); }

[[gnu::noipa]] double RigaQuadrato(double x, std::uint8_t& Errore) {
  return Risultato(Memorizza(static_cast<long double>(x) * x), Errore);
}

[[gnu::noipa]] double RigaAffine(double x, std::uint8_t& Errore) {
  const double doppio = Memorizza(2.0L * x);
  return Risultato(Memorizza(static_cast<long double>(doppio) + 1.0L), Errore);
}

// "(2)" is even: a negative base gives a positive power.
[[gnu::noipa]] double RigaPotenza(double x, std::uint8_t& Errore) {
  return Risultato(PotenzaAmmessa(x, 2.0, false, Errore), Errore);
}

// 1/3 as the program stores it: the extended quotient rounded once.
constexpr double UnTerzo = static_cast<double>(1.0L / 3.0L);

// "(1/3)": odd over odd, a negative base gives a negative power.
[[gnu::noipa]] double RigaRadiceCubica(double x, std::uint8_t& Errore) {
  return Risultato(PotenzaAmmessa(x, UnTerzo, true, Errore), Errore);
}

[[gnu::noipa]] double RigaPolinomio(double x, std::uint8_t& Errore) {
  const double meno = Memorizza(static_cast<long double>(x) - 1.0L);
  const double cubo = PotenzaAmmessa(meno, 3.0, true, Errore);
  const double piu = Memorizza(static_cast<long double>(x) + 1.0L);
  const double quadrato = PotenzaAmmessa(piu, 2.0, false, Errore);
  return Risultato(Memorizza(static_cast<long double>(cubo) + quadrato), Errore);
}

[[gnu::noipa]] double RigaSenoEsponenziale(double x, std::uint8_t& Errore) {
  const double seno = Memorizza(Seno(x));
  const double quinto = Memorizza(static_cast<long double>(x) / 5.0L);
  const double esponenziale = Esponenziale(quinto, Errore);
  return Risultato(Memorizza(static_cast<long double>(seno) * esponenziale), Errore);
}

[[gnu::noipa]] double RigaTrigonometriche(double x, std::uint8_t& Errore) {
  const double tangente = Tangente(x, Errore);
  const double coseno = Memorizza(Coseno(tangente));
  return Risultato(Memorizza(Seno(coseno)), Errore);
}

[[gnu::noipa]] double RigaRadiceLogaritmo(double x, std::uint8_t& Errore) {
  const double assoluto = std::fabs(x);
  double radice = 0.0;
  if (assoluto < 0.0) {
    Errore = 1;
  } else {
    radice = Memorizza(std::sqrt(static_cast<long double>(assoluto)));
  }
  const double argomento = Memorizza(static_cast<long double>(std::fabs(x)) + 1.0L);
  const double logaritmo = Ln(argomento, Errore);
  return Risultato(Memorizza(static_cast<long double>(radice) + logaritmo), Errore);
}

[[gnu::noipa]] double RigaIperboliche(double x, std::uint8_t& Errore) {
  long double w = Memorizza(static_cast<long double>(x) / 3.0L);
  if (w < -0.999999999L) w = -0.999999999;
  if (w > 0.999999999L) w = 0.999999999;
  const long double quoziente = (1.0L + w) / (1.0L - w);
  if (!(quoziente > 0.0L)) Solleva(quoziente == 0.0L ? Guasto::DivisionePerZero : Guasto::OperazioneNonValida);
  const double arcotangente = Memorizza(0.5L * std::log(quoziente));
  const double coseno = Memorizza((EspOTrabocca(x) + EspOTrabocca(-static_cast<long double>(x))) / 2.0L);
  const double prodotto = Memorizza(static_cast<long double>(arcotangente) * coseno);
  return Risultato(Memorizza(static_cast<long double>(prodotto) - TangenteIperbolica(x)), Errore);
}

[[gnu::noipa]] double RigaLogaritmoDue(double x, std::uint8_t& Errore) {
  const double quadrato = Memorizza(static_cast<long double>(x) * x);
  const double argomento = Memorizza(static_cast<long double>(quadrato) + 1.0L);
  return Risultato(LogaritmoIn(argomento, std::numbers::ln2_v<long double>, Errore), Errore);
}

[[gnu::noipa]] double RigaFattoriale(double x, std::uint8_t& Errore) {
  const double triplo = Memorizza(static_cast<long double>(std::fabs(x)) * 3.0L);
  const std::int64_t n = FCALCD::TroncaIntero(triplo);
  double prodotto = 1.0;
  for (std::int64_t i = 2; i <= n; ++i) prodotto = Memorizza(static_cast<long double>(prodotto) * static_cast<long double>(i));
  return Risultato(prodotto, Errore);
}

[[gnu::noipa]] double RigaLunga(double x, std::uint8_t& Errore) {
  const long double e = x;
  // X*X*X-2*X*X+3*X-4
  const double cubo = Memorizza(static_cast<long double>(Memorizza(e * x)) * x);
  const double dueXX = Memorizza(static_cast<long double>(Memorizza(2.0L * x)) * x);
  double y = Memorizza(static_cast<long double>(cubo) - dueXX);
  y = Memorizza(static_cast<long double>(y) + Memorizza(3.0L * x));
  y = Memorizza(static_cast<long double>(y) - 4.0L);
  // +SIN(X)*COS(X)
  y = Memorizza(static_cast<long double>(y) + Memorizza(static_cast<long double>(Memorizza(Seno(e))) * Memorizza(Coseno(e))));
  // -EXP(X/(4))
  y = Memorizza(static_cast<long double>(y) - Esponenziale(Memorizza(e / 4.0L), Errore));
  // +SQRT(ABS(X)+1)/(1+X*X)
  const double radicando = Memorizza(static_cast<long double>(std::fabs(x)) + 1.0L);
  double radice = 0.0;
  if (radicando < 0.0) {
    Errore = 1;
  } else {
    radice = Memorizza(std::sqrt(static_cast<long double>(radicando)));
  }
  const double divisore = Memorizza(1.0L + Memorizza(e * x));
  double quoziente = 0.0;
  if (std::fabs(static_cast<long double>(divisore)) <= 1e-6L) {
    Errore = 1;
  } else {
    quoziente = Memorizza(static_cast<long double>(radice) / divisore);
  }
  y = Memorizza(static_cast<long double>(y) + quoziente);
  // +ARCTAN(X)
  y = Memorizza(static_cast<long double>(y) + Memorizza(std::atan(e)));
  // -LN(ABS(X)+2)*LOG(X*X+3)
  const double ln = Ln(Memorizza(static_cast<long double>(std::fabs(x)) + 2.0L), Errore);
  const double log = LogaritmoIn(Memorizza(static_cast<long double>(Memorizza(e * x)) + 3.0L),
                                 std::numbers::ln10_v<long double>, Errore);
  y = Memorizza(static_cast<long double>(y) - Memorizza(static_cast<long double>(ln) * log));
  // +TANH(X/(2))
  y = Memorizza(static_cast<long double>(y) + TangenteIperbolica(Memorizza(e / 2.0L)));
  return Risultato(y, Errore);
}

}  // namespace

constinit const AritmeticaBench TabellaAritmetica[13] = {
    {"x", RigaX},
    {"square", RigaQuadrato},
    {"affine", RigaAffine},
    {"power", RigaPotenza},
    {"cube_root_neg_base", RigaRadiceCubica},
    {"poly_neg_bases", RigaPolinomio},
    {"sin_exp", RigaSenoEsponenziale},
    {"nested_trig", RigaTrigonometriche},
    {"sqrt_ln_abs", RigaRadiceLogaritmo},
    {"hyperbolic", RigaIperboliche},
    {"logdue", RigaLogaritmoDue},
    {"factorial", RigaFattoriale},
    {"long_128", RigaLunga},
};
