// What a gap of the drawing is to the mathematics: a guard's speck that f
// crosses continuously (a point of the curve), a pole, a hole or a jump at
// one point, or a wide gap, with the pole it may hold. And the function the
// searches look at, with the test of continuity that tells a crossing from
// a jump.
#include "studio/analisi.h"

namespace FSTUDIO::Analisi {

namespace {

using Stato = Valore::Stato;

// The probes of Illimitata: at most SondeIllimitata, each FattoreMassimo nearer
// than the one before, from `inizio` down to a few units of the last place
// of the pole (or 1e-280 beside 0): the last decades before the pole, as
// deep as doubles reach.
constexpr long double UlpVicino = 64;
constexpr long double VicinoZero = 1e-280L;
// Of them, the last these many decide: |f| rises at each, and by steps that
// do not shrink (each at least half the one before, rounding aside). |ln d|
// rises by equal steps, d^-p by growing ones; a function with a finite
// limit (SIN(X)/X at 0) by steps that shrink like a power of the distance.
constexpr int SondeDecisive = 8;
constexpr int SondeMinime = 4;
constexpr long double CalaPasso = 0.9L;
// The probes' factor: a bounded approach (ARCCOS(X) toward -1, like
// π − √(2d)) shrinks its steps well below CalaPasso from one probe to the
// next, while EXP(1/X) still shows two rising values before it overflows.
constexpr long double FattoreMassimo = 1.0L / 16;

// A wide gap is looked into at this many evenly spaced points, besides its
// shortest decimal, for where the mathematics has no value or changes sign.
constexpr int SondeLacuna = 32;

// A value beyond this is at the edge of the double range: the class beside
// it changes because f overflows, not because it has a pole. And a change
// from 0 to a value below the other is an underflow.
constexpr double LimiteTrabocco = 1e300;
constexpr double LimiteSottoflusso = 1e-300;

// Continua compares differences across ε and across 1024·ε: a continuous f
// gives back at least this much of the larger difference when the interval
// shrinks (4 = 1024^0.2, f Hölder of order 0.2), a jump none.
constexpr long double RapportoScale = 1024;
constexpr long double Riduzione = 4;
// Differences this many units of the last place of f are rounding, not a jump.
constexpr long double UlpArrotondamento = 8;
// The scales tried, each RapportoScale times the next, down to this many
// units of the last place of x.
constexpr int ScaleContinuita = 6;
constexpr long double UlpScala = 1e6;

// The class of a value, for the search of where it changes: undefined,
// unbounded, or defined with its sign.
int Classe(const Valore& v) {
  if (v.stato == Stato::Indefinito) return 9;
  if (v.stato == Stato::Infinito) return 8;
  return Segno(v.y);
}

// Between lo and hi, whose classes differ, the two adjacent doubles where
// the class of lo ends: the point the change happens at.
std::pair<double, double> Cambio(const FCALCD::Funzione& f, double lo, double hi) {
  const int classe = Classe(ValutaMatematica(f, lo));
  return Bisezione(lo, hi, [&](double x) { return Classe(ValutaMatematica(f, x)) == classe; });
}

// The point of a change of class that stands for the pole, hole or edge:
// the undefined one of the pair, or else the one with the larger |f|.
double PuntoDelCambio(const FCALCD::Funzione& f, std::pair<double, double> coppia) {
  const Valore p = ValutaMatematica(f, coppia.first), q = ValutaMatematica(f, coppia.second);
  if (!p.definito() && p.stato == Stato::Indefinito) return coppia.first;
  if (!q.definito() && q.stato == Stato::Indefinito) return coppia.second;
  if (!q.definito()) return coppia.second;
  if (!p.definito()) return coppia.first;
  return std::fabs(p.y) >= std::fabs(q.y) ? coppia.first : coppia.second;
}

}  // namespace

bool Illimitata(const Ambito& ambito, double polo, int lato, long double inizio) {
  return Illimitata([&ambito](double x) { return ValutaMatematica(ambito.funzione, x); }, polo, lato, inizio);
}

bool Illimitata(const std::function<Valore(double)>& valuta, double polo, int lato, long double inizio) {
  const long double ulp = Ulp(polo);
  const long double fine = std::max(UlpVicino * ulp, VicinoZero);
  if (!(inizio > fine)) return false;
  const long double fattore = FattoreMassimo;
  long double valori[SondeIllimitata];
  int n = 0;
  long double d = inizio;
  for (int k = 0; k < SondeIllimitata && d >= fine; ++k, d *= fattore) {
    const double x = static_cast<double>(polo + lato * d);
    if (x == polo) break;
    const Valore v = valuta(x);
    if (v.stato == Stato::Indefinito) break;  // the domain ends before the pole
    if (v.stato == Stato::Infinito) {
      // Past the double range: unbounded, if it was already rising. From the
      // first probe on it says nothing: TANH overflows on the way to a value
      // below 1.
      return n >= 2 && valori[n - 1] > valori[n - 2];
    }
    valori[n++] = std::fabs(static_cast<long double>(v.y));
  }
  if (n < SondeMinime) return false;
  const int decisive = std::min(n - 1, SondeDecisive);
  const long double* ultimi = valori + (n - decisive - 1);
  long double passoPrecedente = 0;
  for (int k = 1; k <= decisive; ++k) {
    const long double passo = ultimi[k] - ultimi[k - 1];
    const long double rumore = UlpArrotondamento * std::numeric_limits<double>::epsilon() * ultimi[k];
    if (!(passo > rumore)) return false;
    if (k > 1 && passo < CalaPasso * passoPrecedente) return false;
    passoPrecedente = passo;
  }
  return true;
}

Giudizio GiudicaLacuna(const Ambito& ambito, const Lacuna& l) {
  const FCALCD::Funzione& f = ambito.funzione;
  const bool sinistra = l.primo > ambito.a, destra = l.ultimo < ambito.b;
  const double bordoS = sinistra ? Precedente(l.primo) : l.primo;
  const double bordoD = destra ? Successivo(l.ultimo) : l.ultimo;
  const long double ampiezza = static_cast<long double>(l.ultimo) - l.primo;
  const bool stretta = ampiezza <= ambito.scala;

  // Where the mathematics changes inside the gap: its probes in order, the
  // edges first and last, and the gap's shortest decimal among them (0 for
  // SIN(X)/X, 1 for (X*X-1)/(X-1): where a hole of the text stands).
  std::vector<double> sonde{bordoS};
  const double breve = PiuBreve(l.primo + static_cast<double>(ampiezza / 2), ampiezza / 2);
  for (int k = 1; k < SondeLacuna; ++k) {
    sonde.push_back(static_cast<double>(l.primo + ampiezza * k / SondeLacuna));
  }
  sonde.push_back(breve);
  sonde.push_back(bordoD);
  std::sort(sonde.begin(), sonde.end());
  sonde.erase(std::unique(sonde.begin(), sonde.end()), sonde.end());
  std::vector<Valore> valori;
  for (const double x : sonde) valori.push_back(ValutaMatematica(f, x));

  std::vector<double> punti;  // where the class changes: poles, holes, edges
  for (std::size_t k = 0; k + 1 < sonde.size(); ++k) {
    if (Classe(valori[k]) == Classe(valori[k + 1])) continue;
    if (valori[k].stato == Stato::Indefinito && valori[k + 1].stato == Stato::Indefinito) continue;
    const std::pair<double, double> coppia = Cambio(f, sonde[k], sonde[k + 1]);
    // Where f only passes the double range (EXP(1/X) at 0.0014), or only
    // falls below it (at -0.0013), the change is no pole.
    const Valore p = ValutaMatematica(f, coppia.first), q = ValutaMatematica(f, coppia.second);
    const auto soglia = [](const Valore& v, const Valore& w) {
      return v.definito() && w.definito() && (v.y == 0) != (w.y == 0) && std::fabs(v.y + w.y) < LimiteSottoflusso;
    };
    const auto trabocco = [](const Valore& v, const Valore& w) {
      return v.stato == Stato::Infinito && w.definito() && std::fabs(w.y) > LimiteTrabocco;
    };
    if (soglia(p, q) || trabocco(p, q) || trabocco(q, p)) continue;
    punti.push_back(PuntoDelCambio(f, coppia));
    if (punti.size() > 4) break;  // a gap holding more is not one point
  }
  // No change at all: the peak of |f| inside may still be a pole between
  // two doubles (1/(X-1/3)^(2)).
  if (punti.empty()) {
    std::size_t picco = 0;
    for (std::size_t k = 1; k < sonde.size(); ++k) {
      if (valori[k].definito() && std::fabs(valori[k].y) > std::fabs(valori[picco].y)) picco = k;
    }
    // A peak at an end of the range is where the view stops, not a pole.
    if (valori[picco].definito() && sonde[picco] != ambito.a && sonde[picco] != ambito.b) {
      const double lo = sonde[picco == 0 ? 0 : picco - 1], hi = sonde[std::min(picco + 1, sonde.size() - 1)];
      const Migliore m = SezioneAurea(
          [&](double x) -> std::optional<long double> {
            const Valore v = ValutaMatematica(f, x);
            if (!v.definito()) return std::nullopt;
            return std::fabs(static_cast<long double>(v.y));
          },
          lo, hi, 0, {sonde[picco], std::fabs(static_cast<long double>(valori[picco].y))});
      punti.push_back(m.x);
    }
  }

  Giudizio esito;
  for (const double p : punti) {
    // The probes of growth start outside the gap, a column beyond its edge.
    const long double inizioS = static_cast<long double>(p) - l.primo + ambito.colonna;
    const long double inizioD = static_cast<long double>(l.ultimo) - p + ambito.colonna;
    if (Illimitata(ambito, p, -1, inizioS) || Illimitata(ambito, p, +1, inizioD)) {
      esito.polo = p;
      break;
    }
  }
  if (!stretta) {
    esito.taglio = Taglio{l.primo, l.ultimo, l.primo, l.ultimo, false};
    return esito;
  }
  if (esito.polo) {
    // A pole in a speck: one point out of the domain, the speck out of the
    // searches.
    esito.taglio = Taglio{*esito.polo, *esito.polo, l.primo, l.ultimo, true};
    return esito;
  }
  // A hole or a jump of the mathematics: the point where it has no value.
  for (std::size_t k = 0; k < sonde.size(); ++k) {
    if (valori[k].stato != Stato::Indefinito) continue;
    const double p = sonde[k];
    esito.taglio = Taglio{p, p, p, p, true};
    return esito;
  }
  for (const double p : punti) {
    if (ValutaMatematica(f, p).definito()) continue;
    esito.taglio = Taglio{p, p, p, p, true};
    return esito;
  }
  // The mathematics has a value across the whole speck: a point of the curve.
  return esito;
}

std::optional<double> Funzione::operator()(double x) const {
  for (const Taglio& t : tagli) {
    if (x >= t.fuoriDa && x <= t.fuoriA) return std::nullopt;
  }
  if (soloVista && (x < ambito.a || x > ambito.b)) return std::nullopt;
  const Valore v = ValutaMatematica(ambito.funzione, x);
  if (!v.definito()) return std::nullopt;
  return v.y;
}

namespace {

bool ContinuaAllaScala(const Funzione& g, double x, double y, long double grande) {
  const long double rumore = UlpArrotondamento * std::numeric_limits<double>::epsilon() * std::fabs(y);
  for (const int lato : {-1, +1}) {
    const std::optional<double> vicino = g(static_cast<double>(x + lato * grande / RapportoScale));
    const std::optional<double> lontano = g(static_cast<double>(x + lato * grande));
    if (!vicino || !lontano) continue;  // an edge of the domain on this side
    const long double dv = std::fabs(static_cast<long double>(*vicino) - y);
    const long double dl = std::fabs(static_cast<long double>(*lontano) - y);
    if (dv > dl / Riduzione + rumore + std::numeric_limits<double>::denorm_min()) return false;
  }
  return true;
}

}  // namespace

bool Continua(const Funzione& g, double x, long double grande) {
  const std::optional<double> y = g(x);
  if (!y) return false;
  // A jump keeps its size at every scale; a continuous f shows it at some
  // scale, which on a wide view may be far below a sample step (the zero of
  // 4/(X-4)-3 at 16/3 lies within a step of the pole at 4).
  const long double ulp = Ulp(x);
  for (int k = 0; k < ScaleContinuita && grande > UlpScala * ulp; ++k, grande /= RapportoScale) {
    if (ContinuaAllaScala(g, x, *y, grande)) return true;
  }
  return false;
}

}  // namespace FSTUDIO::Analisi
