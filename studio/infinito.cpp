// The behaviour toward −∞ and +∞: samples at x = ±10^(k + j/4), from 1 out
// to 10^300, read by the mathematics of the text (no guard's threshold).
// The limit is the value on which the last two decades of samples agree;
// growth without bound is a steady growth decade after decade, or an
// overflow that f itself reaches; m is the limit of f/x, and q the limit of
// f − m·x, extrapolated from moderate x, where the double that f is stored
// in still holds q's digits.
#include "studio/infinito.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

// File-local, in a namespace of its own: the library is built as one large
// file, and other parts of the study have helpers of the same names.
namespace FSTUDIO::Infinito {

namespace {

// Samples per decade, and the last decade sampled: 10^300 is within reach
// of a double, and the products of a few such x overflow, which is growth.
constexpr int PerDecade = 4;
constexpr int UltimaDecade = 300;
// SIN, COS and TAN say nothing from 2^63 on (the engine gives 0 there):
// a text that holds one is sampled no further than 10^18.
constexpr int UltimaDecadeTrigonometrica = 18;

// Two estimates settle when they agree to this part of their value, or to
// this much near 0.
constexpr long double AccordoRelativo = 1e-9L;
constexpr long double AccordoAssoluto = 1e-12L;
// An overflow is growth only when f itself has come this far from 0 before
// it: otherwise only a part of the text overflowed (X*X in X*X/(X*X+1)).
constexpr double ValoreEnorme = 1e100;
// Steady growth: the growth over the last decade is at least this part of
// the growth over the first decade of the stretch judged. LN(X) grows the
// same every decade, LN(LN(X)) by about 1/k; 1 − 1/LN(X), which tends to 1,
// by 1/k², far less.
constexpr double CrescitaMinima = 0.45;
// The extrapolation of q: each estimate combines f at x·2^j, j = 0..LivelliQ,
// and an estimate whose rounding errors could pass this part of max(1, |q|)
// is not used.
constexpr int LivelliQ = 4;
constexpr long double RumoreMassimoQ = 1e-9L;
// A bound on the rounding of f − m·x: this many units of the last place of
// the larger of |f| and |m·x|, times the weights of the extrapolation.
constexpr long double UlpValutazione = 4;
// Quarter decades of agreeing estimates of q: two decades.
constexpr int FinestraQ = 2 * PerDecade + 1;

enum class Esito : std::uint8_t { Valore, Indefinito, Trabocca, Guasto };

struct Campione {
  double x = 0;
  Esito esito = Esito::Indefinito;
  double y = 0;
};

Campione Calcola(const FCALCD::Funzione& funzione, double x) {
  std::uint8_t errore = 0;
  try {
    const double y = funzione.CalcolaYSenzaSoglie(x, errore);
    if (errore != 0) return {x, Esito::Indefinito, 0};
    return {x, Esito::Valore, y};
  } catch (const FCALCD::ErroreVirgolaMobile& e) {
    return {x, e.tipo() == FCALCD::Guasto::Overflow ? Esito::Trabocca : Esito::Guasto, 0};
  }
}

// Whether the prepared text names SIN, COS or TAN (not their hyperbolic or
// inverse relatives, whose names contain theirs).
bool Trigonometrica(std::string_view testo) {
  for (const std::string_view nome : {std::string_view("SIN"), std::string_view("COS"), std::string_view("TAN")}) {
    for (std::size_t p = testo.find(nome); p != std::string_view::npos; p = testo.find(nome, p + 1)) {
      const bool inversa = p >= 3 && testo.substr(p - 3, 3) == "ARC";
      const bool iperbolica = p + 3 < testo.size() && testo[p + 3] == 'H';
      if (!inversa && !iperbolica) return true;
    }
  }
  return false;
}

// The grid point i: s·10^(i / PerDecade), the decades themselves exact to
// the double nearest them.
double Ascissa(int segno, int i) {
  const long double esponente = static_cast<long double>(i) / PerDecade;
  const long double x = i % PerDecade == 0 ? std::pow(10.0L, i / PerDecade) : std::pow(10.0L, esponente);
  return segno * static_cast<double>(x);
}

// What the samples cannot tell from 0 is 0 (1/X settles on 1e-300).
double Netto(long double v) { return std::fabs(v) <= AccordoAssoluto ? 0.0 : static_cast<double>(v); }

bool Concordi(long double a, long double b, long double rumore = 0) {
  return std::fabs(a - b) <= std::max(AccordoRelativo * std::max(std::fabs(a), std::fabs(b)), AccordoAssoluto) + rumore;
}

// A run of grid samples with values, in order of growing |x|; `primo` is
// the grid index of the first.
struct Tratto {
  int primo = 0;
  std::vector<Campione> campioni;
  int indice(std::size_t i) const { return primo + static_cast<int>(i); }
};

// The value on which `valore` settles over the run: all samples of its last
// two decades agree with the last one. The run must reach that far back.
template <typename Valore>
std::optional<long double> Assestato(const Tratto& t, Valore valore) {
  const std::size_t n = t.campioni.size();
  if (n < static_cast<std::size_t>(2 * PerDecade + 1)) return std::nullopt;
  const long double ultimo = valore(t.campioni[n - 1]);
  if (!std::isfinite(ultimo)) return std::nullopt;
  for (std::size_t i = n - 1 - 2 * PerDecade; i < n; ++i) {
    if (!Concordi(valore(t.campioni[i]), ultimo)) return std::nullopt;
  }
  return ultimo;
}

// Whether |f| grows steadily over the run: over the last half of its decades
// (three at least), f keeps one sign, every sample is larger in magnitude
// than all those a decade or more before it, the decades grow each more
// than the one before, and the growth does not die out.
bool CrescitaCostante(const Tratto& t) {
  const std::vector<Campione>& c = t.campioni;
  if (c.empty()) return false;
  // Decades whole within the run: from the first grid decade in it.
  const int primaDecade = (t.primo + PerDecade - 1) / PerDecade;
  const int ultimaDecade = t.indice(c.size() - 1) / PerDecade;
  if (ultimaDecade - primaDecade < 3) return false;
  const int inizio = ultimaDecade - std::max(3, (ultimaDecade - primaDecade) / 2);
  const auto magnitudine = [&](int indice) { return std::fabs(c[static_cast<std::size_t>(indice - t.primo)].y); };
  if (c.empty()) return false;
  const double segno = c.back().y;
  if (segno == 0) return false;
  double massimoPrima = magnitudine(inizio * PerDecade);
  for (int i = inizio * PerDecade; i <= t.indice(c.size() - 1); ++i) {
    const double y = c[static_cast<std::size_t>(i - t.primo)].y;
    if (y == 0 || std::signbit(y) != std::signbit(segno)) return false;
    if (i >= (inizio + 1) * PerDecade) {
      massimoPrima = std::max(massimoPrima, magnitudine(i - PerDecade));
      if (!(std::fabs(y) > massimoPrima)) return false;
    }
  }
  const auto crescita = [&](int k) {
    return static_cast<long double>(magnitudine(k * PerDecade)) - magnitudine((k - 1) * PerDecade);
  };
  for (int k = inizio + 1; k <= ultimaDecade; ++k) {
    if (!(crescita(k) > 0)) return false;
  }
  return crescita(ultimaDecade) >= CrescitaMinima * crescita(inizio + 1);
}

// The edge between a sample with a value at `a` and one without at `b`, by
// bisection: the samples with a value met on the way, toward the edge, and
// whether an overflow lies between.
struct Bordo {
  std::vector<Campione> valori;
  bool trabocca = false;
};

Bordo CercaBordo(const FCALCD::Funzione& funzione, double a, double b) {
  Bordo bordo;
  for (int i = 0; i < 64; ++i) {
    // Geometric between two x of one sign, else arithmetic (from 0).
    const double m = a != 0 ? std::copysign(std::sqrt(std::fabs(a)) * std::sqrt(std::fabs(b)), b) : (a + b) / 2;
    if (m == a || m == b) break;
    const Campione c = Calcola(funzione, m);
    if (c.esito == Esito::Valore) {
      bordo.valori.push_back(c);
      a = m;
    } else {
      if (c.esito == Esito::Trabocca) bordo.trabocca = true;
      b = m;
    }
  }
  return bordo;
}

// Whether an overflow beyond the run is growth: f itself, of one sign and
// growing in magnitude over its last samples, has come near the end of the
// double range.
bool TraboccoDiF(const Tratto& t, const Bordo& bordo) {
  std::vector<Campione> ultimi(t.campioni.end() - std::min<std::ptrdiff_t>(3, std::ssize(t.campioni)), t.campioni.end());
  ultimi.insert(ultimi.end(), bordo.valori.begin(), bordo.valori.end());
  if (ultimi.size() < 3 || !(std::fabs(ultimi.back().y) >= ValoreEnorme)) return false;
  for (std::size_t i = 0; i < ultimi.size(); ++i) {
    if (ultimi[i].y == 0 || std::signbit(ultimi[i].y) != std::signbit(ultimi.back().y)) return false;
    if (i > 0 && std::fabs(ultimi[i].y) < std::fabs(ultimi[i - 1].y)) return false;
  }
  return true;
}

// m rounded to the digits on which its estimates agree: what they do not
// support would only add its error times x to f − m·x.
long double Arrotonda(long double m, long double scarto) {
  if (m == 0) return m;
  const long double quanto = std::pow(
      10.0L, std::ceil(std::log10(4 * std::max(scarto, std::numeric_limits<double>::epsilon() * std::fabs(m)))));
  return std::round(m / quanto) * quanto;
}

// q = lim f − m·x: at each quarter decade x from 10 on, the values of
// f − m·x at x·2^j are extrapolated to 1/x = 0 (Richardson: the terms in
// 1/x, 1/x², ... cancel), while the rounding of f at x still leaves q its
// digits; q is stated when the estimates agree over two decades.
std::optional<long double> LimiteQ(const FCALCD::Funzione& funzione, int segno, long double m, int ultimoIndice) {
  struct Stima {
    long double q = 0;
    long double rumore = 0;
    bool valida = false;
  };
  std::vector<Stima> stime;
  for (int i = PerDecade; i <= ultimoIndice; ++i) {
    const double x0 = Ascissa(segno, i);
    long double tavola[LivelliQ + 1][LivelliQ + 1] = {};
    long double grandezza = 0;
    Stima s;
    s.valida = true;
    for (int j = 0; j <= LivelliQ && s.valida; ++j) {
      const double x = std::ldexp(x0, j);
      const Campione c = Calcola(funzione, x);
      if (c.esito != Esito::Valore) {
        s.valida = false;
        break;
      }
      const long double mx = m * x;
      tavola[j][0] = c.y - mx;
      grandezza = std::max({grandezza, std::fabs(static_cast<long double>(c.y)), std::fabs(mx)});
      for (int l = 1; l <= j; ++l) {
        const long double p = std::ldexp(1.0L, l);
        tavola[j][l] = (p * tavola[j][l - 1] - tavola[j - 1][l - 1]) / (p - 1);
      }
    }
    if (s.valida) {
      s.q = tavola[LivelliQ][LivelliQ];
      // The weights of the extrapolation add up to less than 8 in magnitude.
      s.rumore = 8 * UlpValutazione * grandezza * std::numeric_limits<double>::epsilon() / 2;
      if (!std::isfinite(s.q) || s.rumore > RumoreMassimoQ * std::max(1.0L, std::fabs(s.q))) {
        if (s.rumore > RumoreMassimoQ * std::max(1.0L, std::fabs(s.q))) break;  // larger x only round more
        s.valida = false;
      }
    }
    stime.push_back(s);
  }
  // The last window of agreeing estimates: the one where the extrapolation
  // has least left to remove.
  for (std::ptrdiff_t fine = std::ssize(stime); fine >= FinestraQ; --fine) {
    bool accordo = true;
    for (std::ptrdiff_t i = fine - FinestraQ; i < fine && accordo; ++i) {
      for (std::ptrdiff_t j = i; j < fine && accordo; ++j) {
        const Stima& a = stime[static_cast<std::size_t>(i)];
        const Stima& b = stime[static_cast<std::size_t>(j)];
        accordo = a.valida && b.valida && Concordi(a.q, b.q, a.rumore + b.rumore);
      }
    }
    if (accordo) {
      std::vector<long double> q;
      for (std::ptrdiff_t i = fine - FinestraQ; i < fine; ++i) q.push_back(stime[static_cast<std::size_t>(i)].q);
      std::nth_element(q.begin(), q.begin() + FinestraQ / 2, q.end());
      return q[FinestraQ / 2];
    }
  }
  return std::nullopt;
}

VersoInfinito Verso(const FCALCD::Funzione& funzione, int segno) {
  using Limite = VersoInfinito::Limite;
  VersoInfinito verso;
  const int ultimo = PerDecade * (Trigonometrica(funzione.preparata()) ? UltimaDecadeTrigonometrica : UltimaDecade);

  // The grid, out to its end or to the first fault: an overflow is where
  // growth leaves the double range, any other fault where the arithmetic
  // itself ends (TRONCA beyond 2^63).
  std::vector<Campione> griglia;
  for (int i = 0; i <= ultimo; ++i) {
    griglia.push_back(Calcola(funzione, Ascissa(segno, i)));
    if (griglia.back().esito == Esito::Trabocca || griglia.back().esito == Esito::Guasto) break;
  }

  // The last run of samples with a value, and what follows it.
  std::ptrdiff_t fine = std::ssize(griglia);
  while (fine > 0 && griglia[static_cast<std::size_t>(fine - 1)].esito != Esito::Valore) --fine;
  std::ptrdiff_t inizio = fine;
  while (inizio > 0 && griglia[static_cast<std::size_t>(inizio - 1)].esito == Esito::Valore) --inizio;
  Tratto tratto;
  tratto.primo = static_cast<int>(inizio);
  tratto.campioni.assign(griglia.begin() + inizio, griglia.begin() + fine);
  const auto dopo = std::count_if(griglia.begin() + fine, griglia.end(),
                                  [](const Campione& c) { return c.esito == Esito::Indefinito; });

  Bordo bordo;
  if (fine < std::ssize(griglia)) {
    // Where the values end: an overflow hidden between the last value and
    // the first sample without one (1/EXP(X) toward −∞ overflows, and then
    // its divisor rounds to 0).
    double da = 0;
    if (fine > 0) {
      da = griglia[static_cast<std::size_t>(fine - 1)].x;
    } else if (Calcola(funzione, 0).esito != Esito::Valore) {
      da = std::numeric_limits<double>::quiet_NaN();
    }
    if (!std::isnan(da)) bordo = CercaBordo(funzione, da, griglia[static_cast<std::size_t>(fine)].x);
    bordo.trabocca = bordo.trabocca || griglia[static_cast<std::size_t>(fine)].esito == Esito::Trabocca;
  }

  if (!bordo.trabocca && dopo >= 3 * PerDecade) {
    verso.limite = Limite::NonDefinita;  // no value over the last decades
    return verso;
  }
  if (!bordo.trabocca && dopo > 0) return verso;  // values and none, mixed

  if (const std::optional<long double> limite = Assestato(tratto, [](const Campione& c) { return c.y; })) {
    verso.limite = Limite::Numero;
    verso.valore = Netto(*limite);
    verso.asintoto = AsintotoInfinito{0, verso.valore};
    return verso;
  }
  if (!CrescitaCostante(tratto) && !(bordo.trabocca && TraboccoDiF(tratto, bordo))) return verso;
  // The sign of the last value: the one nearest the overflow, if any.
  // (Growth needs values: the run's, or the edge's before an overflow.)
  const double ultimoValore = bordo.trabocca && !bordo.valori.empty() ? bordo.valori.back().y
                              : tratto.campioni.empty()               ? 0
                                                                      : tratto.campioni.back().y;
  verso.limite = ultimoValore > 0 ? Limite::PiuInfinito : Limite::MenoInfinito;
  if (tratto.campioni.empty()) return verso;

  // The oblique asymptote: m = lim f/x, when it settles away from 0.
  const auto rapporto = [](const Campione& c) { return static_cast<long double>(c.y) / c.x; };
  const std::optional<long double> m = Assestato(tratto, rapporto);
  if (!m || std::fabs(*m) <= AccordoAssoluto) return verso;
  long double scarto = 0;
  for (std::size_t i = tratto.campioni.size() - 1 - 2 * PerDecade; i < tratto.campioni.size(); ++i) {
    scarto = std::max(scarto, std::fabs(rapporto(tratto.campioni[i]) - *m));
  }
  const long double mArrotondato = Arrotonda(*m, scarto);
  const std::optional<long double> q =
      LimiteQ(funzione, segno, static_cast<double>(mArrotondato), tratto.indice(tratto.campioni.size() - 1));
  if (q) verso.asintoto = AsintotoInfinito{static_cast<double>(mArrotondato), Netto(*q)};
  return verso;
}

}  // namespace

}  // namespace FSTUDIO::Infinito

namespace FSTUDIO {

ComportamentoAgliEstremi StudiaInfinito(const FCALCD::Funzione& funzione) {
  return {Infinito::Verso(funzione, -1), Infinito::Verso(funzione, +1)};
}

}  // namespace FSTUDIO
