// The 21 built-in functions: recognition of the name, the argument as one
// factor, and each function's guard and formula. Intermediates are extended;
// each result is rounded to double once, when it is stored.
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string_view>
#include <vector>

#include "engine/valutazione.h"

namespace FCALCD {

namespace {

// Constants of the guards. Those marked L are held in extended precision, so
// a boundary value typed as a double falls on a fixed side of them.
constexpr long double SogliaArcTanh = 0.999999999L;    // clamp beyond this...
constexpr double SostitutoArcTanh = 0.999999999;       // ...to this double
constexpr long double SogliaArcSin = 0.999999L;
constexpr long double SogliaArcCos = 0.000001L;
constexpr double QuasiPiMezzi = 1.570796;              // the substitute, not pi/2
constexpr long double QuasiPi = 3.141592654L;          // added by ARCCOS for v <= 0, not pi
// The limits of the computation (MinimoLogaritmo, MinimoCoseno,
// MassimoEsponente, and DueAllaBitInteri for the trigonometric functions) are
// the engine's public ones, in FCALCD.h and guasti.h, since the readout writes
// them.

// Natural logarithm in extended precision for the unguarded formulas: the
// logarithm of 0 is the division-by-zero fault, of a negative number the
// invalid operation.
long double Ln(long double a) {
  if (a == 0.0L) Solleva(Guasto::DivisionePerZero);
  if (!(a > 0.0L)) Solleva(Guasto::OperazioneNonValida);
  return std::log(a);
}

// e^a in extended precision; beyond even the extended range it overflows.
long double Esp(long double a) {
  const long double e = std::exp(a);
  if (std::isinf(e)) Solleva(Guasto::Overflow);
  return e;
}

long double Seno(long double v) { return std::fabs(v) >= DueAllaBitInteri ? 0.0L : std::sin(v); }
long double Coseno(long double v) { return std::fabs(v) >= DueAllaBitInteri ? 0.0L : std::cos(v); }

}  // namespace

template <Regole R>
double Applica(Nome nome, double v, std::uint8_t& Errore) {
  const long double e = v;
  auto errore = [&Errore] {
    Errore = 1;
    return 0.0;
  };
  constexpr bool Soglie = R == Regole::Soglie;
  switch (nome) {
    case Nome::ARCTANH: {
      if constexpr (!Soglie) {
        if (!(std::fabs(e) < 1.0L)) return errore();
        return Memorizza(std::atanh(e));
      }
      long double w = e;
      if (w < -SogliaArcTanh) w = -SostitutoArcTanh;
      if (w > SogliaArcTanh) w = SostitutoArcTanh;
      return Memorizza(0.5L * Ln((1.0L + w) / (1.0L - w)));
    }
    case Nome::ARCSINH:
      // At v <= about -2^32 the sum is exactly 0 in extended: no logarithm.
      return Memorizza(Ln(e + std::sqrt(e * e + 1.0L)));
    case Nome::ARCCOSH:
      if (!(v >= 1.0)) return 0.0;  // below 1: 0, and no error
      return Memorizza(Ln(e + std::sqrt(e * e - 1.0L)));
    case Nome::ARCTAN:
      return Memorizza(std::atan(e));
    case Nome::ARCSIN:
      if (std::fabs(v) > 1.0) return errore();
      if constexpr (!Soglie) return Memorizza(std::asin(e));
      if (e > SogliaArcSin) return QuasiPiMezzi;
      if (e < -SogliaArcSin) return -QuasiPiMezzi;
      return Memorizza(std::atan(e / std::sqrt(1.0L - e * e)));
    case Nome::ARCCOS: {
      if (std::fabs(v) > 1.0) return errore();
      if constexpr (!Soglie) return Memorizza(std::acos(e));
      if (std::fabs(e) < SogliaArcCos) return QuasiPiMezzi;
      const long double a = std::atan(std::sqrt(1.0L - e * e) / e);
      return Memorizza(v > 0.0 ? a : a + QuasiPi);
    }
    case Nome::LOGDUE:
      if (Soglie ? e < MinimoLogaritmo : !(e > 0.0L)) return errore();
      return Memorizza(std::log(e) / std::numbers::ln2_v<long double>);
    case Nome::TRONCA: {
      // The floor: a negative whole number stays as it is, -2.7 gives -3.
      std::int64_t t = TroncaIntero(e);
      if (v < 0.0 && static_cast<long double>(t) != e) t -= 1;
      return static_cast<double>(t);
    }
    case Nome::SINH:
      return Memorizza((Esp(e) - Esp(-e)) / 2.0L);
    case Nome::COSH:
      return Memorizza((Esp(e) + Esp(-e)) / 2.0L);
    case Nome::TANH: {
      const long double p = Esp(e);
      const long double m = Esp(-e);
      return Memorizza((p - m) / (p + m));
    }
    case Nome::SQRT:
      if (v < 0.0) return errore();
      return Memorizza(std::sqrt(e));
    case Nome::FACT:
      return Fattoriale(TroncaIntero(e));
    case Nome::SQR:
      return Memorizza(e * e);
    case Nome::SIN:
      return Memorizza(Seno(e));
    case Nome::COS:
      return Memorizza(Coseno(e));
    case Nome::TAN: {
      const long double c = Coseno(e);
      if (Soglie ? std::fabs(c) <= MinimoCoseno : c == 0.0L) return errore();
      return Memorizza(Seno(e) / c);
    }
    case Nome::EXP:
      if (Soglie && std::fabs(v) >= MassimoEsponente) return errore();
      return Memorizza(Esp(e));
    case Nome::ABS:
      return std::fabs(v);
    case Nome::LOG:
      if (Soglie ? e < MinimoLogaritmo : !(e > 0.0L)) return errore();
      return Memorizza(std::log(e) / std::numbers::ln10_v<long double>);
    case Nome::LN:
    default:  // no other value: -Wswitch-enum wants a case for every name
      if (Soglie ? e < MinimoLogaritmo : !(e > 0.0L)) return errore();
      return Memorizza(std::log(e));
  }
}

template double Applica<Regole::Soglie>(Nome, double, std::uint8_t&);
template double Applica<Regole::Matematica>(Nome, double, std::uint8_t&);

Motivo MotivoFunzione(Nome nome, double v) {
  const long double e = v;
  switch (nome) {
    case Nome::ARCSIN:
    case Nome::ARCCOS:
      return std::fabs(v) > 1.0 ? Motivo::FuoriDominio : Motivo::Nessuno;
    case Nome::SQRT:
      return v < 0.0 ? Motivo::FuoriDominio : Motivo::Nessuno;
    case Nome::LOGDUE:
    case Nome::LOG:
    case Nome::LN:
      // The logarithm exists above 0; the bound refuses the tiny ones too.
      if (!(e < MinimoLogaritmo)) return Motivo::Nessuno;
      return e > 0.0L ? Motivo::LogaritmoMinimo : Motivo::FuoriDominio;
    case Nome::TAN:
      // Beyond 2^63 the cosine is taken as 0, which the guard refuses.
      if (std::fabs(e) >= DueAllaBitInteri) return Motivo::AngoloEnorme;
      return std::fabs(Coseno(e)) <= MinimoCoseno ? Motivo::Tangente : Motivo::Nessuno;
    case Nome::EXP:
      return std::fabs(v) >= MassimoEsponente ? Motivo::Esponenziale : Motivo::Nessuno;
    // No guard: a substitute at most (the ARCTANH clamp, ARCCOSH's 0).
    case Nome::ARCTANH:
    case Nome::ARCSINH:
    case Nome::ARCCOSH:
    case Nome::ARCTAN:
    case Nome::TRONCA:
    case Nome::SINH:
    case Nome::COSH:
    case Nome::TANH:
    case Nome::FACT:
    case Nome::SQR:
    case Nome::SIN:
    case Nome::COS:
    case Nome::ABS:
    default:  // no other value: -Wswitch-enum wants a case for every name
      return Motivo::Nessuno;
  }
}

// n! formed in ascending order, each partial product stored as a double.
// From 171 on the product leaves the double range: the store overflows there,
// so the loop never runs further than that.
double Fattoriale(std::int64_t n) {
  double prodotto = 1.0;
  for (std::int64_t i = 2; i <= n; ++i) {
    prodotto = Memorizza(static_cast<long double>(prodotto) * static_cast<long double>(i));
  }
  return prodotto;
}

namespace {

// The name at the cursor, with the cursor moved onto the character after it;
// nullptr, with nothing consumed, when no name begins there.
const VoceFunzione* LeggiNome(Valutazione& s) {
  // The cursor never moves past the last character, so the rest of the text
  // from it is never empty.
  const VoceFunzione* voce = CercaNome(std::string_view(
      s.CopiaFunzione.data() + (s.Cursore - 1), static_cast<std::size_t>(s.Lunghezza() - s.Cursore + 1)));
  if (voce != nullptr) {
    s.Cursore += static_cast<std::int64_t>(voce->testo.size()) - 1;  // onto the last letter
    s.Avanza();
  }
  return voce;
}

// A chain ends at a number or a group, its last argument.
bool ArgomentoFinale(const Valutazione& s) { return CaratteriNumero(s.Carattere) || s.Carattere == '('; }

// The names of a chain applied to v from the last to the first.
double ApplicaAlContrario(Valutazione& s, const Nome* nomi, std::size_t quanti, double v) {
  while (quanti > 0) {
    const Nome nome = nomi[--quanti];
    const std::uint8_t prima = s.Errore;
    const double w = Applica(nome, v, s.Errore);
    if (s.Registra(prima)) *s.motivo = MotivoFunzione(nome, v);
    v = w;
  }
  return v;
}

// The rest of a chain that outgrows the buffer of Funzione: only texts the
// checker rejects have such chains, so only they allocate. Kept out of line,
// so that the common call carries none of it.
[[gnu::cold, gnu::noinline]] double CatenaLunga(Valutazione& s) {
  std::vector<Nome> catena;
  double v = 0.0;
  while (const VoceFunzione* voce = LeggiNome(s)) {
    catena.push_back(voce->nome);
    if (ArgomentoFinale(s)) {
      v = s.Fattore();
      break;
    }
  }
  return ApplicaAlContrario(s, catena.data(), catena.size(), v);
}

}  // namespace

// Funzione = Nome { Nome } Fattore
// A name not followed by "(" takes the next factor as its argument, and that
// factor may be a name again: "ABSSINX" is |sin x|. The names of such a
// chain are read in one loop and applied from the last to the first, so a
// chain of any length costs no stack; only the argument that ends the chain
// recurses, through Fattore. Fattore calls this on a character that begins
// no number and no group; when no name begins there either, nothing is
// consumed, the flag stays as it is and the factor is worth 0.
double Valutazione::Funzione() {
  // Names of a chain held here; a longer chain goes on in CatenaLunga.
  constexpr std::size_t InLinea = 16;
  std::array<Nome, InLinea> catena;
  std::size_t lunghezza = 0;
  double v = 0.0;
  while (const VoceFunzione* voce = LeggiNome(*this)) {
    catena[lunghezza++] = voce->nome;
    if (ArgomentoFinale(*this)) {
      v = Fattore();
      break;
    }
    if (lunghezza == InLinea) {
      v = CatenaLunga(*this);
      break;
    }
  }
  return ApplicaAlContrario(*this, catena.data(), lunghezza, v);
}

}  // namespace FCALCD
