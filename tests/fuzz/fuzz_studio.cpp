// The study of any right text over any reasonable range: it returns within
// libFuzzer's -timeout, throws nothing, and what it gives back holds
// together: lists in order, every number finite, the points inside the range
// and the domain, the sign stretches inside the domain and in agreement with
// the zeros.
//
// The input, byte by byte (integers little-endian):
//   0–3   the centre's digits: a signed 32-bit integer n
//   4     the centre's power of ten: p = (byte mod 32) − 18, so 10^-18 … 10^13
//   5–8   the width's digits: an unsigned 32-bit integer m (0 counts as 1)
//   9     the width's power of ten: q = (byte mod 32) − 18
//   10…   the function text, as typed
// centre = n·10^p, clamped to [−1e9, 1e9]; width = m·10^q, clamped to
// [1e-9, 1e9] and then raised to at least 1e6 units of the last place of the
// centre, so that the range holds a million doubles and its samples are
// distinct; the range is [centre − width/2, centre + width/2]. Every header
// gives a range, and digits with a power of ten read a decimal of up to nine
// digits as a coordinate field reads it (1.5707963 is 15707963·10^-7), which
// keeps the seeds readable: tests/fuzz/semi_studio.py writes them from text,
// centre and width.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/FCALCD.h"
#include "studio/studio.h"

namespace {

constexpr std::size_t LunghezzaIntestazione = 10;
constexpr double CentroMassimo = 1e9;
constexpr double LarghezzaMinima = 1e-9;
constexpr double LarghezzaMassima = 1e9;
constexpr double UlpMinimiDelCentro = 1e6;
// The study is sampled for the columns of the drawing, as the window and the
// command ask for it.
constexpr int Colonne = 600;

// 10^0 … 10^18, each exact in a double: digits times or over one of them
// round once, so the decimal the digits spell is read as a field reads it.
constexpr double PotenzeDiDieci[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                     1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};

double Decimale(double cifre, std::uint8_t potenza) {
  const int p = potenza % 32 - 18;
  return p >= 0 ? cifre * PotenzeDiDieci[p] : cifre / PotenzeDiDieci[-p];
}

std::uint32_t Parola(const std::uint8_t* d) {
  return static_cast<std::uint32_t>(d[0]) | static_cast<std::uint32_t>(d[1]) << 8 |
         static_cast<std::uint32_t>(d[2]) << 16 | static_cast<std::uint32_t>(d[3]) << 24;
}

// What one input asks for, kept for the message of a violation.
struct Caso {
  std::string_view testo;
  double centro = 0, larghezza = 0, a = 0, b = 0;
};

Caso Decodifica(const std::uint8_t* dati, std::size_t n) {
  Caso c;
  const auto cifreCentro = static_cast<std::int32_t>(Parola(dati));
  c.centro = std::clamp(Decimale(cifreCentro, dati[4]), -CentroMassimo, CentroMassimo);
  const double cifreLarghezza = std::max<std::uint32_t>(Parola(dati + 5), 1);
  c.larghezza = std::clamp(Decimale(cifreLarghezza, dati[9]), LarghezzaMinima, LarghezzaMassima);
  const double modulo = std::fabs(c.centro);
  const double ulp = std::nextafter(modulo, std::numeric_limits<double>::infinity()) - modulo;
  c.larghezza = std::max(c.larghezza, UlpMinimiDelCentro * ulp);
  c.a = c.centro - c.larghezza / 2;
  c.b = c.centro + c.larghezza / 2;
  c.testo = std::string_view(reinterpret_cast<const char*>(dati + LunghezzaIntestazione), n - LunghezzaIntestazione);
  return c;
}

// A violated property: what, where, and the input decoded, so that a finding
// reads as a case for the study's tests without decoding the file by hand.
[[noreturn]] __attribute__((format(printf, 3, 4))) void Viola(const Caso& c, const char* proprieta, const char* formato,
                                                              ...) {
  std::fprintf(stderr, "fuzz_studio: %s: ", proprieta);
  va_list argomenti;
  va_start(argomenti, formato);
  std::vfprintf(stderr, formato, argomenti);
  va_end(argomenti);
  std::fprintf(stderr, "\n  text  %.*s\n  range [%.17g, %.17g] (centre %.17g, width %.17g)\n",
               static_cast<int>(c.testo.size()), c.testo.data(), c.a, c.b, c.centro, c.larghezza);
  std::abort();
}

// ===========================================================================
// The properties of a study. Everything that reads the Studio's fields is in
// this block, one function per property, so that a change of the struct is
// adapted here alone.
// ===========================================================================

using FSTUDIO::Estremo;
using FSTUDIO::Intervallo;
using FSTUDIO::Punto;
using FSTUDIO::Studio;
using FSTUDIO::Tratto;

// The domain the points and the sign stretches are held to: the study's, in
// which the narrow gaps the guards leave are points of the curve.
const std::vector<Intervallo>& Dominio(const Studio& s) { return s.dominioStudio; }

// The points where the study says f jumps across 0 inside a domain interval:
// a sign may change there without a zero. The Studio lists none yet (it
// keeps its jumps to itself); once it does, they are returned here.
std::vector<double> PuntiDiSalto(const Studio& s) { return s.salti; }

bool DopoIlPrimo(const Estremo& e, double x) { return x > e.x || (x == e.x && e.incluso); }
bool PrimaDellUltimo(const Estremo& e, double x) { return x < e.x || (x == e.x && e.incluso); }
bool In(const Intervallo& i, double x) { return DopoIlPrimo(i.da, x) && PrimaDellUltimo(i.a, x); }
bool Vuoto(const Intervallo& i) { return i.da.x > i.a.x || (i.da.x == i.a.x && !(i.da.incluso && i.a.incluso)); }
// Whether an interval ending at `fine` lies wholly before one beginning at
// `inizio`: no x belongs to both.
bool Precede(const Estremo& fine, const Estremo& inizio) {
  return fine.x < inizio.x || (fine.x == inizio.x && !(fine.incluso && inizio.incluso));
}

// The domain interval holding x, or none. The domain is ascending and
// disjoint by then (ListeCrescenti runs first).
const Intervallo* IntervalloDelDominio(const Studio& s, double x) {
  const std::vector<Intervallo>& d = Dominio(s);
  auto dopo = std::upper_bound(d.begin(), d.end(), x, [](double v, const Intervallo& i) { return v < i.da.x; });
  // Two intervals may share an end x that one of them excludes.
  for (int passi = 0; passi < 2 && dopo != d.begin(); ++passi) {
    --dopo;
    if (In(*dopo, x)) return &*dopo;
  }
  return nullptr;
}

// The domain interval holding the whole of `t`, or none.
const Intervallo* IntervalloCheContiene(const Studio& s, const Tratto& t) {
  for (const Intervallo& d : Dominio(s)) {
    const bool inizio = t.da.x > d.da.x || (t.da.x == d.da.x && (d.da.incluso || !t.da.incluso));
    const bool fine = t.a.x < d.a.x || (t.a.x == d.a.x && (d.a.incluso || !t.a.incluso));
    if (inizio && fine) return &d;
  }
  return nullptr;
}

// Whether x lies beyond the last domain interval of a study cut short: the
// lists hold the first points of each kind, so a point may lie in an
// interval the capped domain no longer lists.
bool OltreIlDominioTroncato(const Studio& s, double x) {
  return s.troncato && (Dominio(s).empty() || x > Dominio(s).back().a.x);
}

void Scrivi(char* testo, std::size_t n, const Estremo& da, const Estremo& a) {
  std::snprintf(testo, n, "%c%.17g, %.17g%c", da.incluso ? '[' : '(', da.x, a.x, a.incluso ? ']' : ')');
}

// Hands every list of the study to `intervalli` or `punti`, with its name.
template <class Intervalli, class Punti>
void OgniLista(const Studio& s, Intervalli&& intervalli, Punti&& punti) {
  intervalli("domain of the evaluation", s.dominio);
  intervalli("domain of the study", s.dominioStudio);
  intervalli("interval of zeros", s.intervalliZero);
  intervalli("sign stretch", s.segno);
  punti("zero", s.zeri);
  punti("maximum", s.massimi);
  punti("minimum", s.minimi);
  punti("inflection", s.flessi);
  punti("asymptote", s.asintoti);
}

// Property: every list is in ascending x. Point lists strictly (no two points
// of one kind at one x); interval lists (the domains, the intervals of zeros,
// the sign stretches) of nonempty intervals, no x in two of them.
void ListeCrescenti(const Caso& c, const Studio& s) {
  const auto intervalli = [&](const char* nome, const auto& lista) {
    char uno[96], altro[96];
    for (std::size_t i = 0; i < lista.size(); ++i) {
      if (Vuoto(Intervallo{lista[i].da, lista[i].a})) {
        Scrivi(uno, sizeof uno, lista[i].da, lista[i].a);
        Viola(c, "ascending lists", "%s #%zu is %s, empty", nome, i, uno);
      }
      if (i > 0 && !Precede(lista[i - 1].a, lista[i].da)) {
        Scrivi(uno, sizeof uno, lista[i - 1].da, lista[i - 1].a);
        Scrivi(altro, sizeof altro, lista[i].da, lista[i].a);
        Viola(c, "ascending lists", "%s #%zu %s then #%zu %s", nome, i - 1, uno, i, altro);
      }
    }
  };
  const auto punti = [&](const char* nome, const std::vector<Punto>& p) {
    for (std::size_t i = 1; i < p.size(); ++i) {
      if (!(p[i - 1].x < p[i].x))
        Viola(c, "ascending lists", "%s #%zu at %.17g then %.17g", nome, i - 1, p[i - 1].x, p[i].x);
    }
  };
  OgniLista(s, intervalli, punti);
}

// Property: every number of the study is finite, every accuracy too and
// not below 0.
void NumeriFiniti(const Caso& c, const Studio& s) {
  const auto finito = [&](const char* nome, std::size_t i, double v) {
    if (!std::isfinite(v)) Viola(c, "finite numbers", "%s #%zu holds %g", nome, i, v);
  };
  const auto intervalli = [&](const char* nome, const auto& lista) {
    for (std::size_t i = 0; i < lista.size(); ++i) {
      finito(nome, i, lista[i].da.x);
      finito(nome, i, lista[i].a.x);
    }
  };
  const auto punti = [&](const char* nome, const std::vector<Punto>& lista) {
    for (std::size_t i = 0; i < lista.size(); ++i) {
      finito(nome, i, lista[i].x);
      finito(nome, i, lista[i].y);
      finito(nome, i, lista[i].precisione);
      if (lista[i].precisione < 0) Viola(c, "finite numbers", "%s #%zu has accuracy %g", nome, i, lista[i].precisione);
    }
  };
  OgniLista(s, intervalli, punti);
  if (s.intersezioneY) finito("y-intercept", 0, *s.intersezioneY);
}

// Property: every point and every interval lies in [a, b]; the y-intercept
// is there only when 0 is.
void DentroIlRange(const Caso& c, const Studio& s) {
  const auto dentro = [&](const char* nome, std::size_t i, double x) {
    if (!(x >= c.a && x <= c.b)) Viola(c, "inside the range", "%s #%zu at %.17g", nome, i, x);
  };
  const auto intervalli = [&](const char* nome, const auto& lista) {
    for (std::size_t i = 0; i < lista.size(); ++i) {
      dentro(nome, i, lista[i].da.x);
      dentro(nome, i, lista[i].a.x);
    }
  };
  const auto punti = [&](const char* nome, const std::vector<Punto>& lista) {
    for (std::size_t i = 0; i < lista.size(); ++i) dentro(nome, i, lista[i].x);
  };
  OgniLista(s, intervalli, punti);
  if (s.intersezioneY && !(c.a <= 0 && c.b >= 0)) Viola(c, "inside the range", "a y-intercept, yet 0 is outside");
}

// Property: each zero and each extremum lies inside an interval of the
// study's domain: the study finds them where f has a value.
void ZeriEdEstremiNelDominio(const Caso& c, const Studio& s) {
  const auto nelDominio = [&](const char* nome, const std::vector<Punto>& lista) {
    for (std::size_t i = 0; i < lista.size(); ++i) {
      const double x = lista[i].x;
      if (IntervalloDelDominio(s, x) == nullptr && !OltreIlDominioTroncato(s, x)) {
        Viola(c, "zeros and extrema in the domain", "%s #%zu at %.17g lies in no interval of the domain", nome, i, x);
      }
    }
  };
  nelDominio("zero", s.zeri);
  nelDominio("maximum", s.massimi);
  nelDominio("minimum", s.minimi);
}

// Property: an asymptote stands where f has no value, never inside an
// interval of the study's domain.
void AsintotiFuoriDalDominio(const Caso& c, const Studio& s) {
  for (std::size_t i = 0; i < s.asintoti.size(); ++i) {
    if (const Intervallo* d = IntervalloDelDominio(s, s.asintoti[i].x)) {
      char testo[96];
      Scrivi(testo, sizeof testo, d->da, d->a);
      Viola(c, "asymptotes outside the domain", "asymptote #%zu at %.17g lies in the domain interval %s", i,
            s.asintoti[i].x, testo);
    }
  }
}

// Property: each sign stretch lies inside one interval of the study's domain
// and has a sign of −1, 0 or +1.
void TrattiNelDominio(const Caso& c, const Studio& s) {
  for (std::size_t i = 0; i < s.segno.size(); ++i) {
    const Tratto& t = s.segno[i];
    if (t.segno < -1 || t.segno > 1) Viola(c, "sign stretches in the domain", "stretch #%zu has sign %d", i, t.segno);
    if (IntervalloCheContiene(s, t) == nullptr) {
      char testo[96];
      Scrivi(testo, sizeof testo, t.da, t.a);
      Viola(c, "sign stretches in the domain", "stretch #%zu %s lies in no one interval of the domain", i, testo);
    }
  }
}

// Property: no zero lies in a stretch where f keeps a sign other than 0:
// neither strictly inside nor at an end the stretch includes.
void NessunoZeroDentroUnTratto(const Caso& c, const Studio& s) {
  for (std::size_t i = 0; i < s.segno.size(); ++i) {
    const Tratto& t = s.segno[i];
    if (t.segno == 0) continue;
    const auto z =
        std::lower_bound(s.zeri.begin(), s.zeri.end(), t.da.x, [](const Punto& p, double x) { return p.x < x; });
    for (auto p = z; p != s.zeri.end() && p->x <= t.a.x; ++p) {
      if (!In(Intervallo{t.da, t.a}, p->x)) continue;
      char testo[96];
      Scrivi(testo, sizeof testo, t.da, t.a);
      Viola(c, "no zero inside a stretch of one sign", "zero at %.17g lies in stretch #%zu %s of sign %d", p->x, i,
            testo, t.segno);
    }
  }
}

// Property: where two adjacent stretches of one domain interval have
// opposite signs, a zero or a listed jump lies between them.
void CambiDiSegnoSeparati(const Caso& c, const Studio& s) {
  std::vector<double> separatori = PuntiDiSalto(s);
  for (const Punto& z : s.zeri) separatori.push_back(z.x);
  std::sort(separatori.begin(), separatori.end());
  for (std::size_t i = 1; i < s.segno.size(); ++i) {
    const Tratto &prima = s.segno[i - 1], &dopo = s.segno[i];
    if (prima.segno * dopo.segno >= 0) continue;
    const Intervallo* d = IntervalloCheContiene(s, prima);
    if (d == nullptr || d != IntervalloCheContiene(s, dopo)) continue;
    const auto p = std::lower_bound(separatori.begin(), separatori.end(), prima.a.x);
    if (p != separatori.end() && *p <= dopo.da.x) continue;
    char uno[96], altro[96];
    Scrivi(uno, sizeof uno, prima.da, prima.a);
    Scrivi(altro, sizeof altro, dopo.da, dopo.a);
    Viola(c, "sign changes at zeros or jumps",
          "stretch #%zu %s of sign %d meets #%zu %s of sign %d with no zero or jump between", i - 1, uno, prima.segno,
          i, altro, dopo.segno);
  }
}

void VerificaStudio(const Caso& c, const Studio& s) {
  ListeCrescenti(c, s);  // first: the others search the lists
  NumeriFiniti(c, s);
  DentroIlRange(c, s);
  ZeriEdEstremiNelDominio(c, s);
  AsintotiFuoriDalDominio(c, s);
  TrattiNelDominio(c, s);
  NessunoZeroDentroUnTratto(c, s);
  CambiDiSegnoSeparati(c, s);
}

// The call itself, beside the fields it fills.
Studio Studia(const FCALCD::Funzione& f, const Caso& c) { return FSTUDIO::StudiaFunzione(f, c.a, c.b, Colonne); }

// ===========================================================================

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  if (n < LunghezzaIntestazione) return 0;
  const Caso c = Decodifica(dati, n);
  // Only what the checker accepts: a wrong text is never studied.
  const FCALCD::Funzione f(c.testo);
  if (f.errata()) return 0;
  VerificaStudio(c, Studia(f, c));
  return 0;
}
