// Parity, growth and curvature of a studied function: the samples at the
// study's density, split at the domain's breaks and at the jumps they show,
// each stretch read for the sign of its steps and of its second
// differences, and each change located by a search of its own.
#include "studio/monotonia.h"

#include "studio/analisi.h"

namespace FSTUDIO {

namespace {

using namespace Analisi;

// Two values within this many units of rounding of the larger are one: the
// step between them is flat (SIN(X)^2+COS(X)^2 rounds about 1).
constexpr long double UlpPiatto = 16;
// A second difference within this many units of rounding of the values it
// combines is no curvature: a straight line's samples only round.
constexpr long double UlpCurva = 64;
// A step is a possible jump when it rises by more than this many times what
// the slope of the steps beside it allows.
constexpr long double SaltoSospetto = 8;
// Halving a jump's bracket keeps at least this part of its rise in one half;
// a continuous f loses it.
constexpr long double SaltoResiduo = 0.25L;
// A node's second difference stands out as a corner's when it exceeds this
// many times those two nodes away on either side, which do not straddle it.
constexpr long double SpigoloSospetto = 8;
// A corner: the change of slope across it, read at δ and δ/16, keeps at
// least this part (a smooth point's shrinks sixteenfold).
constexpr long double SpigoloResiduo = 0.25L;
constexpr long double SpigoloRiduzione = 16;
// Samples nearer than this part of a step to a point added as a node are
// left out: the step between them would be lost in rounding.
constexpr long double Vicinanza = 0.125L;
// The refinements of the edge of a run of curvature, each with a step this
// many times smaller.
constexpr int AffinamentiCurva = 3;
constexpr long double RiduzioneCurva = 16;
// The searches' caps: the jumps bisected, the corners looked for.
constexpr std::size_t LimiteSalti = LimitePunti;
constexpr std::size_t LimiteSpigoli = LimitePunti;

struct Contesto {
  const FCALCD::Funzione& funzione;
  const Studio& studio;
  long double larghezza;  // b − a
  long double passo;      // between two samples
  std::size_t salti = 0, spigoli = 0;
  bool troncato = false;
  bool fermo = false;  // the jumps' cap reached: nothing further is studied

  bool NelDominio(double x) const {
    const auto& d = studio.dominioStudio;
    auto it = std::upper_bound(d.begin(), d.end(), x, [](double v, const Intervallo& i) { return v < i.da.x; });
    if (it == d.begin()) return false;
    --it;
    if (x == it->da.x) return it->da.incluso;
    if (x == it->a.x) return it->a.incluso;
    return x > it->da.x && x < it->a.x;
  }
  // f by the mathematics, inside the study's domain only.
  std::optional<double> operator()(double x) const {
    if (!NelDominio(x)) return std::nullopt;
    const Valore v = ValutaMatematica(funzione, x);
    if (!v.definito()) return std::nullopt;
    return v.y;
  }
  std::optional<double> operator()(long double x) const { return (*this)(static_cast<double>(x)); }
};

// The study's grid of samples, each evaluated once.
struct Griglia {
  std::vector<double> x;
  std::vector<std::optional<double>> y;
  // f at x: the sample's value where x is one, evaluated otherwise.
  std::optional<double> Valore(const Contesto& f, double v) const {
    const auto it = std::lower_bound(x.begin(), x.end(), v);
    if (it != x.end() && *it == v) return y[static_cast<std::size_t>(it - x.begin())];
    return f(v);
  }
};

long double RumorePiatto(double p, double q) {
  return UlpPiatto * std::numeric_limits<double>::epsilon() * std::max(std::fabs(p), std::fabs(q));
}

bool Uguali(double p, double q) { return std::fabs(static_cast<long double>(p) - q) <= RumorePiatto(p, q); }

// ---------------------------------------------------------------- parity

std::optional<Parita> StudiaParita(const Contesto& f, const Griglia& griglia, double a, double b) {
  const double m = std::min(-a, b);
  if (!(m > 0)) return std::nullopt;
  // The samples in [0, m], m itself, or evenly spaced points where the
  // samples there are too few.
  std::vector<double> punti;
  for (auto it = std::lower_bound(griglia.x.begin(), griglia.x.end(), 0.0); it != griglia.x.end() && *it < m; ++it) {
    punti.push_back(*it);
  }
  if (punti.size() < static_cast<std::size_t>(CampioniParitaMinimi)) {
    punti.clear();
    for (int j = 0; j < CampioniParita; ++j) {
      punti.push_back(static_cast<double>(static_cast<long double>(m) * j / CampioniParita));
    }
  }
  punti.push_back(m);
  struct Coppia {
    std::optional<double> piu, meno;
  };
  std::vector<Coppia> coppie;
  coppie.reserve(punti.size());
  double massimo = 0;
  bool definita = false;
  for (const double x : punti) {
    Coppia c{griglia.Valore(f, x), griglia.Valore(f, -x)};
    for (const std::optional<double>& y : {c.piu, c.meno}) {
      if (!y) continue;
      definita = true;
      massimo = std::max(massimo, std::fabs(*y));
    }
    coppie.push_back(c);
  }
  if (!definita) return std::nullopt;
  const long double minimo = ParitaMinima * static_cast<long double>(massimo);
  const auto simmetrica = [&](int s) {
    return std::all_of(coppie.begin(), coppie.end(), [&](const Coppia& c) {
      if (!c.piu && !c.meno) return true;
      if (!c.piu || !c.meno) return false;
      const long double p = *c.piu, q = s * static_cast<long double>(*c.meno);
      if (std::fabs(p) <= minimo && std::fabs(q) <= minimo) return true;
      return std::fabs(p - q) <= ParitaRelativa * std::max(std::fabs(p), std::fabs(q));
    });
  };
  if (simmetrica(+1)) return Parita::Pari;
  if (simmetrica(-1)) return Parita::Dispari;
  return Parita::Nessuna;
}

// ---------------------------------------------------------------- stretches

// A stretch of the curve drawn in one stroke: between the domain's breaks and
// the jumps, with its nodes (the samples inside, and its ends where they
// belong to it).
struct Pezzo {
  Estremo da, a;
  std::vector<Nodo> nodi;
};

// The jump inside [p, q], p < q two nodes: the adjacent doubles across which
// f keeps most of its rise, or nothing where the rise spreads out (a
// continuous f, however steep).
std::optional<std::pair<Nodo, Nodo>> CercaSalto(Contesto& f, Nodo p, Nodo q) {
  const long double salto = std::fabs(static_cast<long double>(q.y) - p.y);
  for (int passo = 0; passo < PassiBisezione + 2 && !Adiacenti(p.x, q.x); ++passo) {
    const double m = Mezzo(p.x, q.x);
    const std::optional<double> y = f(m);
    if (!y) return std::nullopt;
    const long double sinistra = std::fabs(static_cast<long double>(*y) - p.y);
    const long double destra = std::fabs(static_cast<long double>(q.y) - *y);
    if (sinistra >= destra) {
      q = {m, *y};
    } else {
      p = {m, *y};
    }
    if (std::max(sinistra, destra) < SaltoResiduo * salto) return std::nullopt;
  }
  if (!Adiacenti(p.x, q.x) || Uguali(p.y, q.y)) return std::nullopt;
  return std::pair<Nodo, Nodo>{p, q};
}

// The nodes of one interval of the study's domain, split at the jumps.
void Spezza(Contesto& f, const Intervallo& d, const Griglia& griglia, std::vector<Pezzo>& pezzi) {
  if (f.fermo) return;
  std::vector<Nodo> nodi;
  const auto aggiungi = [&](double x, std::optional<double> y) {
    if (y) nodi.push_back({x, *y});
  };
  if (d.da.incluso) aggiungi(d.da.x, griglia.Valore(f, d.da.x));
  const auto& xs = griglia.x;
  for (auto it = std::upper_bound(xs.begin(), xs.end(), d.da.x); it != xs.end() && *it < d.a.x; ++it) {
    if (!nodi.empty() && static_cast<long double>(*it) - nodi.back().x < Vicinanza * f.passo) continue;
    const std::size_t i = static_cast<std::size_t>(it - xs.begin());
    aggiungi(*it, griglia.y[i]);
  }
  if (d.a.incluso && d.a.x > d.da.x) {
    if (!nodi.empty() && nodi.size() > 1 && static_cast<long double>(d.a.x) - nodi.back().x < Vicinanza * f.passo) {
      nodi.pop_back();
    }
    aggiungi(d.a.x, griglia.Valore(f, d.a.x));
  }
  // The steps' slopes, and those that rise far beyond their neighbours'.
  Pezzo pezzo{d.da, d.a, {}};
  const std::size_t n = nodi.size();
  const auto pendenza = [&](std::size_t k) {
    return std::fabs((static_cast<long double>(nodi[k + 1].y) - nodi[k].y) /
                     (static_cast<long double>(nodi[k + 1].x) - nodi[k].x));
  };
  for (std::size_t k = 0; k < n; ++k) {
    pezzo.nodi.push_back(nodi[k]);
    if (k + 1 == n) break;
    const long double larghezza = static_cast<long double>(nodi[k + 1].x) - nodi[k].x;
    const long double salita = std::fabs(static_cast<long double>(nodi[k + 1].y) - nodi[k].y);
    if (salita <= RumorePiatto(nodi[k].y, nodi[k + 1].y)) continue;
    long double vicini = 0;
    if (k > 0) vicini = std::max(vicini, pendenza(k - 1));
    if (k + 2 < n) vicini = std::max(vicini, pendenza(k + 1));
    if (salita <= SaltoSospetto * vicini * larghezza) continue;
    if (f.salti >= LimiteSalti) {
      // Past the cap, the lists stop here: what follows may hide jumps.
      f.troncato = f.fermo = true;
      pezzo.a = {nodi[k].x, true};
      break;
    }
    ++f.salti;
    const std::optional<std::pair<Nodo, Nodo>> salto = CercaSalto(f, nodi[k], nodi[k + 1]);
    if (!salto) continue;
    const Nodo p = salto->first, q = salto->second;
    // Written at the shorter of the two doubles; that one belongs to the
    // side whose value it takes.
    const double x = PiuBreve(q.x, static_cast<long double>(q.x) - p.x, [&](double v) { return v == p.x || v == q.x; });
    if (pezzo.nodi.back().x < p.x) pezzo.nodi.push_back(p);
    pezzo.a = {x, x == p.x};
    pezzi.push_back(std::move(pezzo));
    pezzo = Pezzo{{x, x == q.x}, d.a, {}};
    if (nodi[k + 1].x > q.x) pezzo.nodi.push_back(q);
  }
  pezzi.push_back(std::move(pezzo));
}

void Aggiungi(Contesto& f, std::vector<Intervallo>& lista, Estremo da, Estremo a) {
  if (!(da.x < a.x)) return;  // a single point is no interval
  if (lista.size() >= LimitePunti) {
    f.troncato = true;
    return;
  }
  lista.push_back({da, a});
}

// ---------------------------------------------------------------- growth

// A run of steps of one direction: nodes `da` to `a`.
struct Corsa {
  int segno = 0;
  std::size_t da = 0, a = 0;
};

// Runs of equal sign among the classes of consecutive items, 0 runs of at
// most `corto` items between two runs of one sign absorbed into them.
std::vector<Corsa> Corse(const std::vector<int>& segni, std::size_t corto) {
  std::vector<Corsa> corse;
  for (std::size_t k = 0; k < segni.size(); ++k) {
    if (!corse.empty() && corse.back().segno == segni[k]) {
      corse.back().a = k;
    } else {
      corse.push_back({segni[k], k, k});
    }
  }
  std::vector<Corsa> unite;
  for (std::size_t i = 0; i < corse.size(); ++i) {
    const Corsa& c = corse[i];
    const bool breve = c.a - c.da + 1 <= corto;
    if (breve && !unite.empty() && i + 1 < corse.size() && corse[i + 1].segno == unite.back().segno &&
        (c.segno == 0 || corto > 1)) {
      unite.back().a = corse[i + 1].a;
      ++i;
      continue;
    }
    if (!unite.empty() && unite.back().segno == c.segno) {
      unite.back().a = c.a;
      continue;
    }
    unite.push_back(c);
  }
  return unite;
}

// The turn of f between lo and hi: its largest value (s = +1) or smallest.
double Svolta(const Contesto& f, double lo, double hi, int s) {
  const Migliore m = SezioneAurea(
      [&](double x) -> std::optional<long double> {
        const std::optional<double> y = f(x);
        if (!y) return std::nullopt;
        return s * static_cast<long double>(*y);
      },
      lo, hi, 0);
  return PiuBreve(m.x, f.larghezza * Precisione::EstremoRange / 2, [&](double v) {
    const std::optional<double> y = f(v);
    return y && s * (static_cast<long double>(*y) - s * m.v) >= -RumorePiatto(*y, static_cast<double>(m.v));
  });
}

// The edge of a flat piece of value c: `dentro` on it, `fuori` off it.
double BordoPiatto(const Contesto& f, double dentro, double fuori, double c) {
  const auto piatto = [&](double x) {
    const std::optional<double> y = f(x);
    return y && Uguali(*y, c);
  };
  const double bordo = Bisezione(dentro, fuori, piatto).first;
  return PiuBreve(bordo, f.larghezza * Precisione::EstremoRange / 2, piatto);
}

void Crescenza(Contesto& f, const Pezzo& pezzo, Monotonia& m) {
  // The study's extrema inside the stretch are nodes too.
  std::vector<Nodo> nodi;
  std::vector<double> estremi;
  for (const std::vector<Punto>* lista : {&f.studio.massimi, &f.studio.minimi}) {
    for (const Punto& p : *lista) {
      if (p.x > pezzo.da.x && p.x < pezzo.a.x) estremi.push_back(p.x);
    }
  }
  std::sort(estremi.begin(), estremi.end());
  for (const double x : estremi) {
    if (const std::optional<double> y = f(x)) nodi.push_back({x, *y});
  }
  for (const Nodo& q : pezzo.nodi) {
    const bool vicino = std::any_of(estremi.begin(), estremi.end(), [&](double x) {
      return std::fabs(static_cast<long double>(q.x) - x) < Vicinanza * f.passo;
    });
    const bool estremo = &q == &pezzo.nodi.front() || &q == &pezzo.nodi.back();
    if (!vicino || estremo) nodi.push_back(q);
  }
  std::sort(nodi.begin(), nodi.end(), [](const Nodo& p, const Nodo& q) { return p.x < q.x; });
  nodi.erase(std::unique(nodi.begin(), nodi.end(), [](const Nodo& p, const Nodo& q) { return p.x == q.x; }), nodi.end());
  if (nodi.size() < 2) return;
  std::vector<int> passi;
  for (std::size_t k = 0; k + 1 < nodi.size(); ++k) {
    const double p = nodi[k].y, q = nodi[k + 1].y;
    passi.push_back(Uguali(p, q) ? 0 : (q > p ? 1 : -1));
  }
  // Step k joins nodes k and k + 1.
  std::vector<Corsa> corse = Corse(passi, 1);
  // One flat step between a rise and a fall is the top of a turn, flattened
  // by rounding: the turn is sought across it.
  for (std::size_t i = 1; i + 1 < corse.size(); ++i) {
    if (corse[i].segno == 0 && corse[i].a == corse[i].da && corse[i - 1].segno * corse[i + 1].segno < 0) {
      corse[i - 1].a = corse[i].a;
      corse.erase(corse.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  std::vector<Estremo> bordi{pezzo.da};
  for (std::size_t i = 0; i + 1 < corse.size(); ++i) {
    const Corsa &c = corse[i], &d = corse[i + 1];
    const std::size_t k = c.a + 1;  // the node they share
    double x = nodi[k].x;
    if (c.segno != 0 && d.segno != 0) {
      if (!std::binary_search(estremi.begin(), estremi.end(), x)) {
        x = Svolta(f, nodi[k - 1].x, nodi[std::min(k + 1, nodi.size() - 1)].x, c.segno);
      }
    } else if (c.segno == 0) {
      x = BordoPiatto(f, nodi[k].x, nodi[k + 1].x, nodi[k].y);
    } else {
      x = BordoPiatto(f, nodi[k].x, nodi[k - 1].x, nodi[k].y);
    }
    bordi.push_back({x, true});
  }
  bordi.push_back(pezzo.a);
  for (std::size_t i = 0; i < corse.size(); ++i) {
    std::vector<Intervallo>& lista = corse[i].segno > 0 ? m.crescente : corse[i].segno < 0 ? m.decrescente : m.costante;
    Aggiungi(f, lista, bordi[i], bordi[i + 1]);
  }
}

// ---------------------------------------------------------------- curvature

// f(x − h) − 2f(x) + f(x + h), or nothing where one is undefined.
std::optional<long double> Differenza(const Contesto& f, long double x, long double h, long double* rumore = nullptr) {
  const std::optional<double> p = f(x - h), q = f(x), s = f(x + h);
  if (!p || !q || !s) return std::nullopt;
  if (rumore) {
    *rumore = UlpCurva * std::numeric_limits<double>::epsilon() * (std::fabs(*p) + 2 * std::fabs(*q) + std::fabs(*s));
  }
  return static_cast<long double>(*p) - 2.0L * *q + *s;
}

int SegnoCurva(const Contesto& f, long double x, long double h) {
  long double rumore = 0;
  const std::optional<long double> d = Differenza(f, x, h, &rumore);
  if (!d || std::fabs(*d) <= rumore) return 0;
  return *d > 0 ? 1 : -1;
}

// The change of slope across x: +1 a corner that bends up (ABS(X) at 0,
// SQRT(ABS(X)) at 0), -1 one that bends down, 0 a smooth point.
int Spigolo(const Contesto& f, double x) {
  const long double grande = f.passo / 4, piccolo = grande / SpigoloRiduzione;
  long double rumore = 0;
  const std::optional<long double> dg = Differenza(f, x, grande), dp = Differenza(f, x, piccolo, &rumore);
  if (!dg || !dp || std::fabs(*dp) <= rumore) return 0;
  // The slopes' change is the difference over the step.
  if (std::fabs(*dp / piccolo) < SpigoloResiduo * std::fabs(*dg / grande)) return 0;
  return *dp > 0 ? 1 : -1;
}

// The corner inside [lo, hi]: the part with the largest second difference
// kept, until the bracket is within the promise of an inflection.
double CercaSpigolo(const Contesto& f, double lo, double hi, long double promessa) {
  for (int passo = 0; passo < PassiBisezione && static_cast<long double>(hi) - lo > promessa && !Adiacenti(lo, hi); ++passo) {
    const double m = Mezzo(lo, hi), q1 = Mezzo(lo, m), q2 = Mezzo(m, hi);
    const auto seconda = [&](double p, double c, double s) -> long double {
      const std::optional<double> yp = f(p), yc = f(c), ys = f(s);
      if (!yp || !yc || !ys) return 0;
      return std::fabs(static_cast<long double>(*yp) - 2.0L * *yc + *ys);
    };
    const long double sinistra = seconda(lo, q1, m), centro = seconda(q1, m, q2), destra = seconda(m, q2, hi);
    if (centro >= sinistra && centro >= destra) {
      lo = q1;
      hi = q2;
    } else if (sinistra >= destra) {
      hi = m;
    } else {
      lo = m;
    }
  }
  return PiuBreve(Mezzo(lo, hi), promessa / 2);
}

// The edge between a run of curvature `s` (at `dentro`) and the next (at
// `fuori`), found with the samples' step and then with finer ones.
double BordoCurva(const Contesto& f, double dentro, double fuori, int s) {
  long double h = f.passo;
  for (int volta = 0; volta <= AffinamentiCurva; ++volta, h /= RiduzioneCurva) {
    const Bracket b = Biseziona(dentro, fuori, [&](double x) { return SegnoCurva(f, x, h) == s ? Esito::Vero : Esito::Falso; },
                                h / RiduzioneCurva);
    dentro = b.vero;
    fuori = b.falso;
    // The next search within a step of the edge on either side.
    const double verso = fuori > dentro ? 1 : -1;
    const double nuovoDentro = static_cast<double>(dentro - verso * h), nuovoFuori = static_cast<double>(fuori + verso * h);
    if (volta < AffinamentiCurva && SegnoCurva(f, nuovoDentro, h / RiduzioneCurva) == s &&
        SegnoCurva(f, nuovoFuori, h / RiduzioneCurva) != s) {
      dentro = nuovoDentro;
      fuori = nuovoFuori;
    } else {
      break;
    }
  }
  return Mezzo(std::min(dentro, fuori), std::max(dentro, fuori));
}

// A point where the curvature may change: an inflection of the study, or a
// corner (with the way it bends).
struct Rottura {
  double x = 0;
  int spigolo = 0;  // 0: an inflection
};

void Curvatura(Contesto& f, const Pezzo& pezzo, Monotonia& m) {
  const std::vector<Nodo>& nodi = pezzo.nodi;
  const std::size_t n = nodi.size();
  if (n < 3) return;
  const long double promessa = f.larghezza * Precisione::FlessoRange;
  // The divided second difference at each inner node, and its sign.
  std::vector<long double> d2(n, 0);
  std::vector<int> segno(n, 0);
  for (std::size_t k = 1; k + 1 < n; ++k) {
    const Nodo &p = nodi[k - 1], &q = nodi[k], &s = nodi[k + 1];
    const long double h1 = static_cast<long double>(q.x) - p.x, h2 = static_cast<long double>(s.x) - q.x;
    d2[k] = ((static_cast<long double>(s.y) - q.y) / h2 - (static_cast<long double>(q.y) - p.y) / h1) / (h1 + h2);
    const long double rumore = UlpCurva * std::numeric_limits<double>::epsilon() *
                               (std::fabs(p.y) + 2 * std::fabs(q.y) + std::fabs(s.y)) * (1 / h1 + 1 / h2) / (h1 + h2);
    segno[k] = std::fabs(d2[k]) <= rumore ? 0 : (d2[k] > 0 ? 1 : -1);
  }
  // The breaks: the study's inflections, and the corners among its extrema
  // and where a node's curvature stands far above its neighbours'.
  std::vector<Rottura> rotture;
  for (const Punto& p : f.studio.flessi) {
    if (p.x > pezzo.da.x && p.x < pezzo.a.x) rotture.push_back({p.x, 0});
  }
  for (const std::vector<Punto>* lista : {&f.studio.massimi, &f.studio.minimi}) {
    for (const Punto& p : *lista) {
      if (!(p.x > pezzo.da.x && p.x < pezzo.a.x)) continue;
      if (const int s = Spigolo(f, p.x)) rotture.push_back({p.x, s});
    }
  }
  for (std::size_t k = 1; k + 1 < n; ++k) {
    if (segno[k] == 0) continue;
    const long double sinistra = k >= 3 ? std::fabs(d2[k - 2]) : 0, destra = k + 3 <= n ? std::fabs(d2[k + 2]) : 0;
    if (k < 3 && k + 3 > n) continue;
    if (std::fabs(d2[k]) <= SpigoloSospetto * std::max(sinistra, destra)) continue;
    // A corner between two nodes stands out at both: one search for the pair.
    std::size_t fine = k;
    if (fine + 2 < n && segno[fine + 1] == segno[k] &&
        std::fabs(d2[fine + 1]) > SpigoloSospetto * (fine + 3 < n ? std::fabs(d2[fine + 3]) : 0)) {
      ++fine;
    }
    const double lo = nodi[k - 1].x, hi = nodi[fine + 1].x;
    k = fine;
    if (std::any_of(rotture.begin(), rotture.end(), [&](const Rottura& r) { return r.x >= lo && r.x <= hi; })) continue;
    if (f.spigoli >= LimiteSpigoli) {
      f.troncato = true;
      continue;
    }
    ++f.spigoli;
    const double x = CercaSpigolo(f, lo, hi, promessa);
    if (const int s = Spigolo(f, x)) rotture.push_back({x, s});
  }
  std::sort(rotture.begin(), rotture.end(), [](const Rottura& p, const Rottura& q) { return p.x < q.x; });
  // A break within an inflection's accuracy of another is the same point,
  // a corner where there is one: the corner of ABS(X*X-1) at 1 may also be
  // found as an inflection a few units of that accuracy away.
  {
    std::vector<Rottura> uniche;
    for (const Rottura& r : rotture) {
      const long double raggio =
          std::max(promessa, Precisione::FlessoRelativa * std::max(1.0L, std::fabs(static_cast<long double>(r.x))));
      if (!uniche.empty() && static_cast<long double>(r.x) - uniche.back().x <= raggio) {
        if (uniche.back().spigolo == 0) uniche.back() = r;
        continue;
      }
      uniche.push_back(r);
    }
    rotture = std::move(uniche);
  }

  // Between two breaks, the runs of one curvature among the nodes whose
  // differences do not straddle a break.
  struct Arco {
    int segno = 0;
    Estremo da, a;
  };
  std::vector<Arco> archi;
  std::vector<int> spigoloPrima;  // the break before each arc: 2 none, else the corner's bend
  for (std::size_t r = 0; r <= rotture.size(); ++r) {
    const Estremo da = r == 0 ? pezzo.da : Estremo{rotture[r - 1].x, true};
    const Estremo a = r == rotture.size() ? pezzo.a : Estremo{rotture[r].x, true};
    std::vector<std::size_t> indici;
    std::vector<int> segni;
    for (std::size_t k = 1; k + 1 < n; ++k) {
      if (nodi[k - 1].x < da.x || nodi[k + 1].x > a.x) continue;
      indici.push_back(k);
      segni.push_back(segno[k]);
    }
    const std::vector<Corsa> corse = Corse(segni, 2);
    std::vector<Estremo> bordi{da};
    for (std::size_t i = 0; i + 1 < corse.size(); ++i) {
      const std::size_t k = indici[corse[i].a], j = indici[corse[i + 1].da];
      const double x = corse[i].segno != 0 ? BordoCurva(f, nodi[k].x, nodi[j].x, corse[i].segno)
                                           : BordoCurva(f, nodi[j].x, nodi[k].x, corse[i + 1].segno);
      bordi.push_back({x, true});
    }
    bordi.push_back(a);
    for (std::size_t i = 0; i < corse.size(); ++i) {
      archi.push_back({corse[i].segno, bordi[i], bordi[i + 1]});
      spigoloPrima.push_back(i == 0 && r > 0 ? rotture[r - 1].spigolo : 2);
    }
  }
  // Across a break, two arcs of one curvature are one where the break allows
  // it: an inflection the samples do not confirm, or a corner that bends
  // the arcs' way (X*X+ABS(X) is convex across 0; SQRT(ABS(X)) is not
  // concave across its cusp).
  std::vector<Arco> uniti;
  for (std::size_t i = 0; i < archi.size(); ++i) {
    const Arco& c = archi[i];
    if (!uniti.empty() && uniti.back().segno == c.segno && c.segno != 0 &&
        (spigoloPrima[i] == 0 || spigoloPrima[i] == c.segno)) {
      uniti.back().a = c.a;
      continue;
    }
    uniti.push_back(c);
  }
  for (const Arco& c : uniti) {
    if (c.segno > 0) Aggiungi(f, m.convessa, c.da, c.a);
    if (c.segno < 0) Aggiungi(f, m.concava, c.da, c.a);
  }
}

}  // namespace

Monotonia StudiaMonotonia(const FCALCD::Funzione& funzione, const Studio& studio, int colonne) {
  Monotonia m;
  const double a = studio.a, b = studio.b;
  if (!(a < b) || !std::isfinite(a) || !std::isfinite(b) || colonne < 1) return m;
  const int n = colonne * CampioniPerColonna;
  const long double larghezza = static_cast<long double>(b) - a;
  Contesto f{funzione, studio, larghezza, larghezza / n};
  // The study's own grid of samples.
  Griglia griglia;
  griglia.x.reserve(static_cast<std::size_t>(n) + 1);
  griglia.y.reserve(static_cast<std::size_t>(n) + 1);
  for (int i = 0; i <= n; ++i) {
    const double x = i == n ? b : static_cast<double>(a + larghezza * i / n);
    griglia.x.push_back(x);
    griglia.y.push_back(f(x));
  }
  m.parita = StudiaParita(f, griglia, a, b);
  std::vector<Pezzo> pezzi;
  for (const Intervallo& d : studio.dominioStudio) Spezza(f, d, griglia, pezzi);
  for (const Pezzo& p : pezzi) {
    Crescenza(f, p, m);
    Curvatura(f, p, m);
  }
  m.troncato = f.troncato || m.troncato;
  return m;
}

}  // namespace FSTUDIO
