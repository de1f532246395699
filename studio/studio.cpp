// The study: samples, gaps judged by the mathematics, then each stretch of
// the study's domain searched for its extrema, zeros and inflections, and
// the sign between them.
#include "studio/studio.h"

#include "studio/analisi.h"
#include "studio/infinito.h"
#include "studio/limiti.h"
#include "studio/monotonia.h"

namespace FSTUDIO {

using namespace Analisi;

namespace {

// The samples are too coarse for a kind where, among FinestraFitta
// consecutive nodes, at least LimiteFitto show a change of it (a sign, a
// turn, a bend): SIN(X) over ±1e6 turns between almost every two samples,
// SIN(1/X) near 0, and what lies between them is anybody's guess. A curve
// the samples resolve changes at most every few nodes (SIN(100*X) over ±10,
// every 3.75).
constexpr std::size_t FinestraFitta = 8;
// A pole is written as the shortest decimal within a few units of its last
// place and this part of the range: 1/X has its pole at 0, not at the
// -5.6e-309 the search stops on; TAN's keeps its digits.
constexpr long double UlpPolo = 4;
constexpr long double FrazionePolo = 1e-15L;
constexpr std::size_t LimiteFitto = 4;
constexpr long double UlpNetta = 256;
// The refinement adds at most this many nodes for each sample.
constexpr std::size_t LimiteRaffinamento = 1;

bool Svolta(const std::vector<Nodo>& nodi, std::size_t k);

// The samples may also alias into a smooth curve that is not f's: TAN(X)
// sampled every 427 near -1e9 looks like a slow tangent. Between two samples
// a resolved curve stays near their mean, within what its slope and bend
// allow; an aliased one is anywhere. Probed in every PassoSonda-th step at
// a fraction of it no period divides evenly (at the middle, TAN(X) there
// aliases as smoothly as at the samples).
constexpr std::size_t PassoSonda = 37;
constexpr long double FrazioneSonda = 0.3819660112501051L;
// A resolved curve strays from the straight line between two samples by
// about an eighth of its second difference; by a quarter of the step's own
// rise it strays only where the samples do not resolve it.
constexpr long double ScartoCurva = 0.5L;
constexpr long double ScartoSalto = 0.25L;
constexpr std::size_t FrazioneAliasing = 4;

bool Aliasing(const Funzione& g, const std::vector<Nodo>& nodi) {
  std::size_t sonde = 0, fuori = 0;
  for (std::size_t k = 1; k + 2 < nodi.size(); k += PassoSonda) {
    const Nodo &p = nodi[k - 1], &q = nodi[k], &s = nodi[k + 1], &t = nodi[k + 2];
    const std::optional<double> m = g(static_cast<double>(q.x + (static_cast<long double>(s.x) - q.x) * FrazioneSonda));
    if (!m) continue;
    ++sonde;
    const long double media = q.y + (static_cast<long double>(s.y) - q.y) * FrazioneSonda;
    const long double salto = std::fabs(static_cast<long double>(s.y) - q.y);
    const long double curva = std::max(std::fabs(static_cast<long double>(p.y) - 2.0L * q.y + s.y),
                                       std::fabs(static_cast<long double>(q.y) - 2.0L * s.y + t.y));
    const long double rumore = 64 * std::numeric_limits<double>::epsilon() * (std::fabs(q.y) + std::fabs(s.y));
    if (std::fabs(*m - media) > ScartoCurva * curva + ScartoSalto * salto + rumore) ++fuori;
  }
  return sonde > 0 && fuori * FrazioneAliasing > sonde;
}

struct Fitte {
  bool segno = false, svolte = false, curvatura = false;
};

Fitte Fitto(const std::vector<Nodo>& nodi) {
  Fitte f;
  const std::size_t n = nodi.size();
  std::vector<std::uint8_t> segno(n, 0), svolta(n, 0), curva(n, 0);
  for (std::size_t k = 0; k + 1 < n; ++k) segno[k] = Segno(nodi[k].y) * Segno(nodi[k + 1].y) < 0;
  for (std::size_t k = 1; k + 1 < n; ++k) svolta[k] = Svolta(nodi, k);
  // A bend counts where the second differences stand above rounding, as
  // the search for inflections asks.
  const auto netta = [&](std::size_t k) {
    const long double d = static_cast<long double>(nodi[k + 1].y) - 2.0L * nodi[k].y + nodi[k - 1].y;
    const long double rumore = UlpNetta * std::numeric_limits<double>::epsilon() *
                               (std::fabs(nodi[k + 1].y) + 2 * std::fabs(nodi[k].y) + std::fabs(nodi[k - 1].y));
    return std::fabs(d) > rumore ? Segno(d) : 0;
  };
  for (std::size_t k = 2; k + 1 < n; ++k) curva[k] = netta(k) * netta(k - 1) < 0;
  const auto fitta = [&](const std::vector<std::uint8_t>& v) {
    std::size_t conta = 0;
    for (std::size_t k = 0; k < n; ++k) {
      conta += v[k];
      if (k >= FinestraFitta) conta -= v[k - FinestraFitta];
      if (conta >= LimiteFitto) return true;
    }
    return false;
  };
  f.segno = fitta(segno);
  f.svolte = fitta(svolta);
  f.curvatura = fitta(curva);
  return f;
}

// The nodes of one stretch [da, a]: its edges and the defined samples inside,
// by the mathematics.
std::vector<Nodo> Nodi(const Funzione& g, const Campioni& c, double da, double a) {
  std::vector<Nodo> nodi;
  if (const std::optional<double> y = g(da)) nodi.push_back({da, *y});
  const auto inizio = std::upper_bound(c.x.begin(), c.x.end(), da);
  for (auto it = inizio; it != c.x.end() && *it < a; ++it) {
    const Valore& v = c.m[static_cast<std::size_t>(it - c.x.begin())];
    if (v.definito()) nodi.push_back({*it, v.y});
  }
  if (a > da) {
    if (const std::optional<double> y = g(a)) nodi.push_back({a, *y});
  }
  return nodi;
}

template <class T, class Chiave>
void Ordina(std::vector<T>& v, Chiave chiave) {
  std::sort(v.begin(), v.end(), [&](const T& p, const T& q) { return chiave(p) < chiave(q); });
}

// Points of one kind at one x, or within the accuracy of either, are one:
// the exact one kept (a touching zero is also found as its run of zeros).
void Unici(std::vector<Punto>& punti) {
  Ordina(punti, [](const Punto& p) { return p.x; });
  std::vector<Punto> unici;
  for (const Punto& p : punti) {
    if (!unici.empty() &&
        static_cast<long double>(p.x) - unici.back().x <= std::max(p.precisione, unici.back().precisione)) {
      if (unici.back().approssimato && !p.approssimato) unici.back() = p;
      continue;
    }
    unici.push_back(p);
  }
  punti = std::move(unici);
}

void Irrisolto(Studio& s, Tipo tipo) {
  if (std::find(s.irrisolti.begin(), s.irrisolti.end(), tipo) == s.irrisolti.end()) s.irrisolti.push_back(tipo);
}

// Where the samples show a change (a sign, a turn), a cluster of
// them may hide between two samples: X*X*X-3*X over ±1e5 has its three
// zeros, both extrema and its inflection within one sample step of 0. The
// steps beside each change are cut into Suddivisioni, and the finer steps
// beside each change again, while a step is wider than the view's scale, at
// most Livelli times.
constexpr int Suddivisioni = 16;
constexpr int Livelli = 4;
// A difference between two nodes smaller than this many units of rounding
// of their values is no turn: the flat top of an extremum seen close up.
constexpr long double UlpSvolta = 16;

bool Svolta(const std::vector<Nodo>& nodi, std::size_t k) {
  const long double d1 = static_cast<long double>(nodi[k].y) - nodi[k - 1].y;
  const long double d2 = static_cast<long double>(nodi[k + 1].y) - nodi[k].y;
  const long double rumore = UlpSvolta * std::numeric_limits<double>::epsilon() *
                             std::max({std::fabs(nodi[k - 1].y), std::fabs(nodi[k].y), std::fabs(nodi[k + 1].y)});
  return d1 * d2 < 0 && std::fabs(d1) > rumore && std::fabs(d2) > rumore;
}

// The steps [k, k + 1] beside a change, and how many changes there are.
std::size_t Cambi(const std::vector<Nodo>& nodi, std::vector<std::uint8_t>& beside) {
  const std::size_t n = nodi.size();
  beside.assign(n, 0);
  std::size_t cambi = 0;
  const auto segna = [&](std::size_t da, std::size_t a) {
    for (std::size_t i = da; i <= a && i + 1 < n; ++i) beside[i] = 1;
  };
  for (std::size_t k = 0; k + 1 < n; ++k) {
    // A change of sign, or a node where f is exactly 0 (the middle sample
    // of X*X*X-3*X over ±1e4, its other zeros hidden beside it).
    if (Segno(nodi[k].y) * Segno(nodi[k + 1].y) < 0 || (nodi[k].y == 0 && nodi[k + 1].y != 0)) {
      ++cambi;
      segna(k > 0 ? k - 1 : 0, k + 1);
    }
    if (k == 0) continue;
    if (Svolta(nodi, k)) {
      ++cambi;
      segna(k - 1, k);
    }
  }
  return cambi;
}

void Raffina(const Funzione& g, std::vector<Nodo>& nodi, long double passo, long double scala, std::size_t limite) {
  std::vector<std::uint8_t> beside;
  Cambi(nodi, beside);
  long double ampiezza = passo;
  std::size_t aggiunti = 0;
  for (int livello = 0; livello < Livelli && ampiezza / Suddivisioni >= scala; ++livello) {
    std::vector<Nodo> nuovi;
    for (std::size_t k = 0; k + 1 < nodi.size(); ++k) {
      const long double largo = static_cast<long double>(nodi[k + 1].x) - nodi[k].x;
      // Only the steps of this level: the coarser ones were seen to hide nothing.
      if (!beside[k] || largo < ampiezza / 2) continue;
      for (int i = 1; i < Suddivisioni; ++i) {
        const double x = static_cast<double>(nodi[k].x + largo * i / Suddivisioni);
        if (x <= nodi[k].x || x >= nodi[k + 1].x) continue;
        if (const std::optional<double> y = g(x)) nuovi.push_back({x, *y});
      }
    }
    aggiunti += nuovi.size();
    if (nuovi.empty() || aggiunti > limite) break;
    nodi.insert(nodi.end(), nuovi.begin(), nuovi.end());
    std::sort(nodi.begin(), nodi.end(), [](const Nodo& p, const Nodo& q) { return p.x < q.x; });
    Cambi(nodi, beside);
    ampiezza /= Suddivisioni;
  }
}

}  // namespace

std::string_view NomeJson(Tipo tipo) {
  switch (tipo) {
    case Tipo::Zeri:
      return "zeros";
    case Tipo::Estremi:
      return "extrema";
    case Tipo::Flessi:
      return "inflections";
    case Tipo::Asintoti:
      return "asymptotes";
    case Tipo::Segno:
      return "sign";
  }
  return {};
}

namespace {

// The domain, the points and the sign of f over [a, b].
Studio StudiaPunti(const FCALCD::Funzione& funzione, double a, double b, int colonne) {
  Studio studio;
  studio.a = a;
  studio.b = b;
  if (!(a < b) || !std::isfinite(a) || !std::isfinite(b) || colonne < 1) return studio;
  const int n = colonne * CampioniPerColonna;
  const Campioni campioni = Campiona(funzione, a, b, n);
  std::size_t sonde = 0;
  const std::vector<Lacuna> lacune = TrovaLacune(funzione, campioni, studio.troncato, sonde);
  const long double larghezza = static_cast<long double>(b) - a;
  const Ambito ambito{funzione, a, b, larghezza, larghezza / n, larghezza / colonne, larghezza * Precisione::Scala};
  Risultati r{studio, {}};
  if (sonde > LimiteSonde) Irrisolto(studio, Tipo::Asintoti);

  // The domain as the drawing evaluates it: exactly what the gaps leave.
  {
    double inizio = a;
    bool finito = false;
    for (const Lacuna& l : lacune) {
      if (l.primo > inizio && !r.Pieno(studio.dominio.size())) {
        studio.dominio.push_back({{inizio, true}, {Precedente(l.primo), true}});
      }
      if (l.ultimo >= b) {
        finito = true;
        break;
      }
      inizio = Successivo(l.ultimo);
    }
    if (!finito && !r.Pieno(studio.dominio.size())) studio.dominio.push_back({{inizio, true}, {b, true}});
  }

  // Each gap judged by the mathematics: what the study cuts out, and poles.
  std::vector<Taglio> tagli;
  for (const Lacuna& l : lacune) {
    // Past the cap on asymptotes, the gaps are cut out as they are, unjudged:
    // TAN(X) over a wide view has thousands, each a few hundred evaluations.
    if (studio.asintoti.size() >= LimitePunti) {
      studio.troncato = true;
      tagli.push_back({l.primo, l.ultimo, l.primo, l.ultimo, false});
      continue;
    }
    Giudizio esito = GiudicaLacuna(ambito, l);
    if (esito.polo && !r.Pieno(studio.asintoti.size())) {
      // Where the mathematics puts it, to the last places the view can tell:
      // 1/X has its pole at 0, not at the -5.6e-309 the search stops on. A
      // pole cut out as one point is cut out there too.
      const double polo = *esito.polo;
      const long double precisione =
          UlpPolo * Ulp(polo) + ambito.larghezza * FrazionePolo;
      const double x = PiuBreve(polo, precisione, [&](double v) {
        if (v < a || v > b) return false;
        return !esito.taglio || !esito.taglio->punto || (v >= esito.taglio->fuoriDa && v <= esito.taglio->fuoriA);
      });
      if (esito.taglio && esito.taglio->punto) esito.taglio->primo = esito.taglio->ultimo = x;
      studio.asintoti.push_back({x, 0, static_cast<double>(precisione), false});
    }
    if (esito.taglio) tagli.push_back(*esito.taglio);
  }
  Ordina(tagli, [](const Taglio& t) { return t.primo; });

  // The study's domain and its stretches: between cuts, each stretch keeps
  // out of its cuts' specks.
  struct Pezzo {
    Intervallo dominio;
    double da, a;
  };
  std::vector<Pezzo> pezzi;
  {
    Estremo inizio{a, true};
    double cercaDa = a;
    bool finito = false;
    for (const Taglio& t : tagli) {
      if (t.punto) {
        if (t.primo > inizio.x) {
          pezzi.push_back({{inizio, {t.primo, false}}, cercaDa, Precedente(t.fuoriDa)});
        }
        if (t.ultimo >= b) {
          finito = true;
          break;
        }
        inizio = {t.ultimo, false};
        cercaDa = Successivo(t.fuoriA);
      } else {
        if (t.primo > inizio.x) pezzi.push_back({{inizio, {Precedente(t.primo), true}}, cercaDa, Precedente(t.primo)});
        if (t.ultimo >= b) {
          finito = true;
          break;
        }
        inizio = {Successivo(t.ultimo), true};
        cercaDa = inizio.x;
      }
    }
    if (!finito && (b > inizio.x || inizio.incluso)) pezzi.push_back({{inizio, {b, true}}, cercaDa, b});
  }
  for (const Pezzo& p : pezzi) {
    if (!r.Pieno(studio.dominioStudio.size())) studio.dominioStudio.push_back(p.dominio);
  }

  const Funzione g{ambito, tagli};
  const Funzione libera{ambito, tagli, false};
  // Whether the samples resolve the curve is judged over the whole view: on
  // TAN(X) over ±1e6 every stretch between two poles holds a sample or two.
  std::vector<Nodo> tutti;
  for (std::size_t i = 0; i < campioni.x.size(); ++i) {
    if (campioni.m[i].definito()) tutti.push_back({campioni.x[i], campioni.m[i].y});
  }
  Fitte fitte = Fitto(tutti);
  if (Aliasing(g, tutti)) fitte.segno = fitte.svolte = fitte.curvatura = true;
  if (fitte.segno) Irrisolto(studio, Tipo::Zeri);
  if (fitte.svolte) Irrisolto(studio, Tipo::Estremi);
  if (fitte.curvatura) Irrisolto(studio, Tipo::Flessi);
  const bool fitto = fitte.segno || fitte.svolte || fitte.curvatura;
  for (const Pezzo& p : pezzi) {
    if (p.da > p.a) continue;
    std::vector<Nodo> nodi = Nodi(g, campioni, p.da, p.a);
    const std::vector<Nodo> nodiCampioni = nodi;
    CercaFlessi(g, libera, nodiCampioni, tutti, false, r);
    // Clusters between two samples are sought only where the samples
    // resolve the curve elsewhere: on a view too coarse for it, every step
    // hides something.
    if (!fitto) Raffina(g, nodi, ambito.passo, ambito.scala, LimiteRaffinamento * campioni.x.size());
    const std::vector<Punto> estremi = CercaEstremi(g, nodi, r);
    if (nodi.size() > nodiCampioni.size()) CercaFlessi(g, libera, nodi, tutti, true, r);
    CercaFlessoDaVicino(libera, p.da, p.a, r);
    // The extrema are nodes too: X*X-0.00000001 crosses 0 twice between two
    // samples, on each side of its minimum below 0.
    for (const Punto& e : estremi) nodi.push_back({e.x, e.y});
    Ordina(nodi, [](const Nodo& q) { return q.x; });
    CercaZeri(g, nodi, r);
    ZeriToccati(g, estremi, r);
  }

  // A run of zeros that reaches a hole is the hole's limit, not a zero:
  // X*SIN(X)/X rounds to 0 for |x| < 1e-162, and is undefined at 0.
  std::erase_if(studio.zeri, [&](const Punto& z) {
    return std::any_of(tagli.begin(), tagli.end(), [&](const Taglio& t) {
      return t.punto && std::fabs(static_cast<long double>(z.x) - t.primo) <= 2 * static_cast<long double>(z.precisione);
    });
  });
  Unici(studio.zeri);
  Unici(studio.massimi);
  Unici(studio.minimi);
  Unici(studio.flessi);
  Unici(studio.asintoti);
  Ordina(studio.intervalliZero, [](const Intervallo& i) { return i.da.x; });
  // Inside an interval of zeros no point stands apart (X*X/X-X on a wide
  // view rounds to 0 on long runs).
  for (std::vector<Punto>* lista : {&studio.zeri, &studio.massimi, &studio.minimi, &studio.flessi}) {
    std::erase_if(*lista, [&](const Punto& q) {
      return std::any_of(studio.intervalliZero.begin(), studio.intervalliZero.end(),
                         [&](const Intervallo& i) { return q.x >= i.da.x && q.x <= i.a.x; });
    });
  }
  std::sort(r.salti.begin(), r.salti.end());
  r.salti.erase(std::unique(r.salti.begin(), r.salti.end()), r.salti.end());
  studio.salti = r.salti;

  if (std::find(studio.irrisolti.begin(), studio.irrisolti.end(), Tipo::Zeri) == studio.irrisolti.end()) {
    DeterminaSegno(g, r);
  } else {
    // Without every crossing, the sign between them is not known.
    Irrisolto(studio, Tipo::Segno);
  }
  if (a <= 0 && b >= 0) studio.intersezioneY = g(0.0);
  return studio;
}

}  // namespace

Studio StudiaFunzione(const FCALCD::Funzione& funzione, double a, double b, int colonne, Parti parti) {
  Studio studio = StudiaPunti(funzione, a, b, colonne);
  if (parti == Parti::Punti || !(a < b) || !std::isfinite(a) || !std::isfinite(b) || colonne < 1) return studio;
  studio.monotonia = StudiaMonotonia(funzione, studio, colonne);
  studio.discontinuita = StudiaDiscontinuita(funzione, studio);
  studio.infinito = StudiaInfinito(funzione);
  return studio;
}

}  // namespace FSTUDIO
