// Holes, jumps and one-sided limits. The points to look at come from the
// study: its asymptotes, the points its domain leaves out, the hole a wide
// gap of the drawing may hide; and the jumps where f has a value on both
// sides (TRONCA(X)), found on samples of the view where f changes far more
// than its neighbours' slope allows, then by bisection to adjacent doubles.
// At each, f is evaluated by the mathematics at x0 ± h for h shrinking
// geometrically: values that settle (extrapolated on h) give a finite limit,
// |f| rising steadily with one sign an infinite one, anything else none.
#include "studio/limiti.h"

#include <limits>

#include "studio/analisi.h"

namespace FSTUDIO::Limiti {

using namespace Analisi;

namespace {

using Stato = Valore::Stato;
using Lato = LimiteLaterale::Lato;
using TipoLimite = LimiteLaterale::Tipo;

// The first probe lies this part of the range from the point (or half-way
// to the next point looked at, or at the end of the view, if nearer), each
// next one FattoreSonde nearer, at most SondeLimite of them, and none nearer
// than UlpFondo units of the last place of the point (VicinoZero beside 0)
// or four times the accuracy of the point itself.
constexpr long double FrazioneInizio = 1e-2L;
constexpr long double FattoreSonde = 0.25L;
constexpr int SondeLimite = 24;
constexpr long double UlpFondo = 64;
constexpr long double VicinoZero = 1e-300L;
constexpr long double MarginePrecisione = 4;
// The first probes where f has no value: past these many the side is not
// in f's domain (LN(X) left of 0).
constexpr int SondeIndefinite = 3;
// Two consecutive estimates within this of each other (relative, or
// absolute near 0) settle a finite limit.
constexpr long double AccordoRelativo = 1e-9L;
constexpr long double AccordoAssoluto = 1e-12L;
// Where rounding keeps them apart (a cancellation), the best two within
// this settle it all the same: still well within what a limit promises.
constexpr long double AccordoLargoRelativo = 1e-7L;
constexpr long double AccordoLargoAssoluto = 1e-10L;
// Estimates: the values themselves, and extrapolated to h = 0 through
// polynomials in h of degree 1 and 2 (Neville): SIN(X)/X at 0 is 1 − h²/6,
// (X*X-1)/(X-1) at 1 is 2 + h, and the rounding of the cancellation grows
// as h shrinks, so that the values alone agree late or not at all.
constexpr int Ordini = 3;
// Past this many probes of |f| rising with one sign by steps that do not
// shrink, the probes stop and the test of growth without bound decides.
constexpr int SondeCrescita = 5;
constexpr long double CalaPasso = 0.9L;

// Jumps: the view is sampled at this many steps. The change across a step
// is compared with the changes across its two neighbours: a smooth f
// changes across it by about what they span, a jump by its size more
// (TRONCA(X)+100*X: 2 between two changes of 1). A step is bisected where
// its change stands out of their span by RapportoSalto times the span and
// FrazioneSalto of the larger of them, keeping the half with the larger
// change; it is a jump when the last two doubles still differ by
// ResiduoSalto of the step's change.
constexpr int PassiSalti = 600;
constexpr long double RapportoSalto = 4;
constexpr long double FrazioneSalto = 0.25L;
constexpr long double ResiduoSalto = 0.25L;
constexpr long double UlpRumore = 64;
// The bisections of jumps use at most this part of the evaluations: the
// limits at the points already known come first.
constexpr std::size_t QuotaSalti = 2;

// A point's x: the shortest decimal within a few units of its last place
// and this part of the range, as the study writes its poles.
constexpr long double UlpPunto = 4;
constexpr long double FrazionePunto = 1e-15L;

// Two finite limits are one within this.
constexpr long double UgualiRelativa = 1e-7L;
constexpr long double UgualiAssoluta = 1e-10L;

// The probes may cost at most this per side.
constexpr std::size_t CostoLato = SondeLimite + SondeIllimitata;

// ValutaMatematica, counted against the allowance.
struct Valutatore {
  const FCALCD::Funzione& funzione;
  std::size_t usate = 0;
  Valore operator()(double x) {
    ++usate;
    return ValutaMatematica(funzione, x);
  }
  bool Basta(std::size_t costo, std::size_t limite = LimiteValutazioniDiscontinuita) const {
    return usate + costo <= limite;
  }
};

bool Uguali(long double p, long double q) {
  return std::fabs(p - q) <= UgualiRelativa * std::max(std::fabs(p), std::fabs(q)) + UgualiAssoluta;
}

// Whether |f| grows without bound toward x0 from the side `lato`, starting
// `inizio` away from it: the study's test for its poles, on counted
// evaluations.
bool CresceSenzaLimite(Valutatore& f, double x0, int lato, long double inizio) {
  return Illimitata([&f](double x) { return f(x); }, x0, lato, inizio);
}

struct EsitoLato {
  TipoLimite tipo = TipoLimite::Nessuno;
  long double valore = 0;
};

// The limit at x0 from the side `lato` (−1 the left, +1 the right), probing
// from `inizio` down to `fondo`; none where f has no value on that side.
std::optional<EsitoLato> LimiteDaUnLato(Valutatore& f, double x0, int lato, long double inizio,
                                    long double fondo) {
  if (!(inizio > fondo)) return std::nullopt;
  long double h[SondeLimite];
  long double t[SondeLimite][Ordini];
  int n = 0, indefinite = 0;
  bool trabocca = false, cresce = false, misto = false;
  long double differenze[SondeLimite] = {};
  std::optional<EsitoLato> finito;
  long double migliore = std::numeric_limits<long double>::infinity(), stima = 0;
  long double d = inizio;
  for (int k = 0; k < SondeLimite && d >= fondo; ++k, d *= FattoreSonde) {
    const double x = static_cast<double>(x0 + lato * d);
    if (x == x0) break;
    const Valore v = f(x);
    if (v.stato == Stato::Indefinito) {
      if (n > 0) {
        misto = true;
        break;
      }
      if (++indefinite >= SondeIndefinite) return std::nullopt;
      continue;
    }
    if (v.stato == Stato::Infinito) {
      trabocca = true;
      break;
    }
    h[n] = std::fabs(static_cast<long double>(x) - x0);
    t[n][0] = v.y;
    for (int j = 1; j < Ordini && j <= n; ++j) {
      t[n][j] = t[n][j - 1] + (t[n][j - 1] - t[n - 1][j - 1]) * h[n] / (h[n - j] - h[n]);
    }
    // The estimate whose two consecutive differences are the smallest, so
    // far and at this probe.
    bool valori = false;
    long double miglioreQui = std::numeric_limits<long double>::infinity(), stimaQui = t[n][0];
    for (int j = 0; j < Ordini && n >= j + 2; ++j) {
      const long double e1 = std::fabs(t[n][j] - t[n - 1][j]);
      const long double e0 = std::fabs(t[n - 1][j] - t[n - 2][j]);
      const long double errore = std::max(e0, e1);
      if (errore < migliore) {
        migliore = errore;
        stima = t[n][j];
      }
      if (errore < miglioreQui) {
        miglioreQui = errore;
        stimaQui = t[n][j];
      }
      if (j == 0 && errore <= AccordoRelativo * std::fabs(t[n][0]) + AccordoAssoluto) valori = true;
    }
    if (n >= 1) differenze[n] = std::fabs(t[n][0] - t[n - 1][0]);
    ++n;
    // The values themselves settled: nearer probes only add rounding. The
    // limit is the best estimate at the nearest probe: the extrapolation
    // where it agrees better (SIN(X)/X, 1 − h²/6, is 1 to the last place
    // when h² is eliminated), else the value (EXP(1/X) left of 0 is 0, not
    // the 1e-278 of the probe before).
    if (valori) {
      finito = EsitoLato{TipoLimite::Finito, stimaQui};
      break;
    }
    // Values that came closer and closer and now part again: the rounding
    // of a cancellation has taken over ((1-COS(X))/(X*X) beside 0, which
    // nearer still is 1 − 1 = 0 over and over). The estimates so far decide.
    if (n >= 6 && differenze[n - 1] > differenze[n - 2] && differenze[n - 2] > differenze[n - 3]) {
      bool calate = false;
      for (int i = 3; i + 2 < n && !calate; ++i) {
        calate = differenze[i] < differenze[i - 1] && differenze[i - 1] < differenze[i - 2];
      }
      if (calate) break;
    }
    if (n > SondeCrescita) {
      cresce = true;
      for (int i = n - SondeCrescita; i < n && cresce; ++i) {
        const long double passo = std::fabs(t[i][0]) - std::fabs(t[i - 1][0]);
        const long double precedente = i >= 2 ? std::fabs(t[i - 1][0]) - std::fabs(t[i - 2][0]) : 0;
        cresce = Segno(t[i][0]) == Segno(t[i - 1][0]) && Segno(t[i][0]) != 0 && passo > 0 &&
                 passo >= CalaPasso * precedente;
      }
      if (cresce) break;
    }
  }
  if (n == 0 && !trabocca) {
    // Never a value: the side is outside f's domain (or f overflows at once).
    return misto ? std::optional<EsitoLato>{EsitoLato{}} : std::nullopt;
  }
  if (misto) return EsitoLato{};
  if (!trabocca) {
    if (finito) return finito;
    // Values that settled only as far as the rounding lets them: the best
    // estimate, if within what a limit promises.
    if (migliore <= AccordoLargoRelativo * std::fabs(stima) + AccordoLargoAssoluto) {
      return EsitoLato{TipoLimite::Finito, stima};
    }
  }
  if (n == 0) return EsitoLato{};
  // One sign over the last probes, and growth without bound.
  const int segno = Segno(t[n - 1][0]);
  for (int i = std::max(0, n - 4); i < n; ++i) {
    if (Segno(t[i][0]) != segno) return EsitoLato{};
  }
  if (segno == 0 || !CresceSenzaLimite(f, x0, lato, inizio)) return EsitoLato{};
  return EsitoLato{segno > 0 ? TipoLimite::PiuInfinito : TipoLimite::MenoInfinito, 0};
}

// A point to look at.
struct Candidato {
  double x = 0;
  double precisione = 0;
  enum class Origine { Asintoto, Escluso, Salto } origine = Origine::Escluso;
};

// Whether x lies in the study's domain, and in which of its intervals.
std::optional<std::size_t> IntervalloDi(const Studio& s, double x) {
  for (std::size_t i = 0; i < s.dominioStudio.size(); ++i) {
    if (Contiene(s.dominioStudio[i], x)) return i;
  }
  return std::nullopt;
}

long double PrecisionePunto(double x, long double larghezza) { return UlpPunto * Ulp(x) + larghezza * FrazionePunto; }

bool Vicino(const std::vector<Candidato>& candidati, double x, long double precisione) {
  return std::any_of(candidati.begin(), candidati.end(), [&](const Candidato& c) {
    return std::fabs(static_cast<long double>(c.x) - x) <= std::max<long double>(c.precisione, precisione);
  });
}

// The points the study names: its asymptotes, the points its domain leaves
// out, and the one point without a value that a wide gap may hide.
std::vector<Candidato> PuntiDelloStudio(Valutatore& f, const Studio& s, long double larghezza) {
  std::vector<Candidato> c;
  for (const Punto& p : s.asintoti) {
    c.push_back({p.x, std::max(p.precisione, static_cast<double>(PrecisionePunto(p.x, larghezza))),
                 Candidato::Origine::Asintoto});
  }
  const auto escluso = [&](double x) {
    const long double precisione = PrecisionePunto(x, larghezza);
    if (!Vicino(c, x, precisione)) c.push_back({x, static_cast<double>(precisione), Candidato::Origine::Escluso});
  };
  const std::vector<FSTUDIO::Intervallo>& d = s.dominioStudio;
  if (!d.empty() && d.front().da.x == s.a && !d.front().da.incluso) escluso(s.a);
  for (std::size_t i = 0; i + 1 < d.size(); ++i) {
    if (d[i].a.x == d[i + 1].da.x && !d[i].a.incluso && !d[i + 1].da.incluso) {
      escluso(d[i].a.x);
    } else if (d[i + 1].da.x > d[i].a.x) {
      // A wide gap with no asymptote: its shortest decimal, where a hole of
      // the text stands, if f has no value there but on both sides of it
      // ((1-COS(X))/(X*X) at 0, inside the divisor's guard).
      const double lo = d[i].a.x, hi = d[i + 1].da.x;
      const long double ampiezza = static_cast<long double>(hi) - lo;
      if (std::any_of(s.asintoti.begin(), s.asintoti.end(), [&](const Punto& p) { return p.x >= lo && p.x <= hi; })) {
        continue;
      }
      const double m = PiuBreve(static_cast<double>(lo + ampiezza / 2), ampiezza / 2);
      if (m <= lo || m >= hi) continue;
      const double prima = static_cast<double>(m - ampiezza / 4), dopo = static_cast<double>(m + ampiezza / 4);
      if (!f(m).definito() && f(prima).definito() && f(dopo).definito()) escluso(m);
    }
  }
  if (!d.empty() && d.back().a.x == s.b && !d.back().a.incluso) escluso(s.b);
  return c;
}

// The jumps where f has a value on both sides.
void CercaSalti(Valutatore& f, const Studio& s, long double larghezza, std::vector<Candidato>& candidati,
                bool& troncato) {
  struct Campione {
    double x = 0;
    std::optional<std::size_t> intervallo;
    double y = 0;
  };
  std::vector<Campione> c(PassiSalti + 1);
  for (int i = 0; i <= PassiSalti; ++i) {
    Campione& p = c[static_cast<std::size_t>(i)];
    p.x = i == PassiSalti ? s.b : static_cast<double>(s.a + larghezza * i / PassiSalti);
    p.intervallo = IntervalloDi(s, p.x);
    if (!p.intervallo) continue;
    const Valore v = f(p.x);
    if (v.definito()) {
      p.y = v.y;
    } else {
      p.intervallo.reset();
    }
  }
  // The change across the step from i to i + 1, if f is defined on one
  // interval of the domain across it.
  const auto cambio = [&](std::size_t i) -> std::optional<long double> {
    if (i + 1 >= c.size() || !c[i].intervallo || c[i].intervallo != c[i + 1].intervallo) return std::nullopt;
    return static_cast<long double>(c[i + 1].y) - c[i].y;
  };
  const auto rumore = [](long double p, long double q) {
    return UlpRumore * std::numeric_limits<double>::epsilon() * (std::fabs(p) + std::fabs(q)) +
           std::numeric_limits<double>::denorm_min();
  };
  const std::size_t quota = LimiteValutazioniDiscontinuita / QuotaSalti;
  std::size_t trovati = 0;
  for (std::size_t i = 0; i + 1 < c.size(); ++i) {
    const std::optional<long double> di = cambio(i);
    if (!di || !(std::fabs(*di) > rumore(c[i].y, c[i + 1].y))) continue;
    const std::optional<long double> prima = i > 0 ? cambio(i - 1) : std::nullopt;
    const std::optional<long double> dopo = cambio(i + 1);
    if (!prima && !dopo) continue;
    // With one neighbour only (at an edge of the domain), its change is
    // the span.
    const long double lo = std::min(prima.value_or(*dopo), dopo.value_or(*prima));
    const long double hi = std::max(prima.value_or(*dopo), dopo.value_or(*prima));
    const long double ampiezza = prima && dopo ? hi - lo : std::fabs(hi);
    const long double fuori = std::max(lo - *di, *di - hi);
    if (fuori <= RapportoSalto * ampiezza + FrazioneSalto * std::max(std::fabs(lo), std::fabs(hi))) continue;
    if (trovati >= LimitePunti || !f.Basta(PassiBisezione + 2, quota)) {
      troncato = true;
      break;
    }
    // The change beyond the neighbours' slope: on TRONCA(X)+100*X the half
    // that holds the jump is the one that changes by more than 100 times
    // its width, however the bisection splits the step.
    const long double pendenza =
        (lo + hi) / 2 / (static_cast<long double>(c[i + 1].x) - c[i].x);
    const auto eccesso = [&](double da, long double fda, double a, long double fa) {
      return std::fabs(fa - fda - pendenza * (static_cast<long double>(a) - da));
    };
    double p = c[i].x, q = c[i + 1].x;
    long double fp = c[i].y, fq = c[i + 1].y;
    const long double iniziale = eccesso(p, fp, q, fq);
    bool esce = false;
    while (!Adiacenti(p, q)) {
      const double m = Mezzo(p, q);
      const Valore v = f(m);
      if (!v.definito() || !IntervalloDi(s, m)) {
        esce = true;
        break;
      }
      if (eccesso(p, fp, m, v.y) >= eccesso(m, v.y, q, fq)) {
        q = m;
        fq = v.y;
      } else {
        p = m;
        fp = v.y;
      }
      // A jump keeps its size in the half that holds it; a steep stretch
      // (beside a pole) gives it up within a few halvings.
      if (eccesso(p, fp, q, fq) < ResiduoSalto * iniziale) {
        esce = true;
        break;
      }
    }
    const long double resto = std::fabs(fq - fp);
    if (esce || !(resto > rumore(fp, fq))) continue;
    const long double precisione = PrecisionePunto(q, larghezza);
    const double x = PiuBreve(q, precisione);
    if (Vicino(candidati, x, precisione)) continue;
    candidati.push_back({x, static_cast<double>(precisione), Candidato::Origine::Salto});
    ++trovati;
  }
}

}  // namespace

Discontinuita Studia(const FCALCD::Funzione& funzione, const Studio& studio) {
  Discontinuita r;
  const double a = studio.a, b = studio.b;
  if (!(a < b) || !std::isfinite(a) || !std::isfinite(b)) return r;
  const long double larghezza = static_cast<long double>(b) - a;
  Valutatore f{funzione};
  std::vector<Candidato> candidati = PuntiDelloStudio(f, studio, larghezza);
  CercaSalti(f, studio, larghezza, candidati, r.troncato);
  std::sort(candidati.begin(), candidati.end(), [](const Candidato& p, const Candidato& q) { return p.x < q.x; });

  for (std::size_t i = 0; i < candidati.size(); ++i) {
    const Candidato& c = candidati[i];
    if (!f.Basta(2 * CostoLato + 1)) {
      r.troncato = true;
      break;
    }
    const long double fondo =
        std::max({UlpFondo * Ulp(c.x), MarginePrecisione * static_cast<long double>(c.precisione), VicinoZero});
    std::optional<EsitoLato> lati[2];
    for (const int lato : {-1, +1}) {
      long double inizio = FrazioneInizio * larghezza;
      inizio = std::min(inizio, lato < 0 ? static_cast<long double>(c.x) - a : static_cast<long double>(b) - c.x);
      if (lato < 0 && i > 0) inizio = std::min(inizio, (static_cast<long double>(c.x) - candidati[i - 1].x) / 2);
      if (lato > 0 && i + 1 < candidati.size()) {
        inizio = std::min(inizio, (static_cast<long double>(candidati[i + 1].x) - c.x) / 2);
      }
      lati[lato > 0] = LimiteDaUnLato(f, c.x, lato, inizio, fondo);
    }
    const Valore qui = f(c.x);
    const std::optional<EsitoLato>&sinistra = lati[0], &destra = lati[1];
    const auto finito = [](const std::optional<EsitoLato>& e) { return e && e->tipo == TipoLimite::Finito; };
    const bool nessuno = !sinistra && !destra;
    if (nessuno) continue;
    bool elenca = true;
    if (c.origine != Candidato::Origine::Asintoto && (finito(sinistra) || !sinistra) &&
        (finito(destra) || !destra)) {
      // Both limits finite, or the one inside the view at an end of it.
      const long double ls = sinistra ? sinistra->valore : destra->valore;
      const long double ld = destra ? destra->valore : sinistra->valore;
      const double precisione = c.precisione;
      const long double limite = sinistra && destra ? (ls + ld) / 2 : ls;
      if (Uguali(ls, ld) && qui.definito() && Uguali(qui.y, limite)) {
        elenca = false;  // f is continuous there after all
      } else if (Uguali(ls, ld) && (!qui.definito() || (sinistra && destra))) {
        r.buchi.push_back({c.x, static_cast<double>(limite), precisione});
      } else {
        r.salti.push_back({c.x, qui.definito() ? qui.y : std::numeric_limits<double>::quiet_NaN(), precisione});
      }
    }
    if (!elenca) continue;
    for (const int lato : {-1, +1}) {
      const std::optional<EsitoLato>& e = lati[lato > 0];
      if (!e) continue;
      r.limiti.push_back({c.x, lato < 0 ? Lato::Sinistra : Lato::Destra, e->tipo,
                          e->tipo == TipoLimite::Finito ? static_cast<double>(e->valore) : 0.0});
    }
  }
  return r;
}

}  // namespace FSTUDIO::Limiti

namespace FSTUDIO {

Discontinuita StudiaDiscontinuita(const FCALCD::Funzione& funzione, const Studio& studio) {
  return Limiti::Studia(funzione, studio);
}

}  // namespace FSTUDIO
