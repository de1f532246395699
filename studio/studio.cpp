// The study: samples, gaps, then each stretch of the domain searched for its
// zeros, extrema and inflections, and the sign between them.
#include "studio.h"

#include "analisi.h"

using namespace Analisi;

namespace {

// The nodes of one stretch [da, a] between gaps that are not bridged: its
// edges, the defined samples inside, and the centres of its bridges.
std::vector<Nodo> Nodi(const Funzione& g, const Campioni& c, double da, double a) {
  std::vector<Nodo> nodi;
  for (const double x : {da, a}) {
    if (const std::optional<double> y = Valuta(g.ambito.funzione, x)) nodi.push_back({x, *y, false});
    if (da == a) break;
  }
  const auto inizio = std::upper_bound(c.x.begin(), c.x.end(), da);
  for (auto it = inizio; it != c.x.end() && *it < a; ++it) {
    const std::optional<double>& y = c.y[static_cast<std::size_t>(it - c.x.begin())];
    if (y && g.PonteIn(*it) == nullptr) nodi.push_back({*it, *y, false});
  }
  for (const Ponte& p : g.ponti) {
    if (p.centro > da && p.centro < a) nodi.push_back({p.centro, p.y, true});
  }
  std::sort(nodi.begin(), nodi.end(), [](const Nodo& p, const Nodo& q) { return p.x < q.x; });
  return nodi;
}

template <class T, class Chiave>
void Ordina(std::vector<T>& v, Chiave chiave) {
  std::sort(v.begin(), v.end(), [&](const T& p, const T& q) { return chiave(p) < chiave(q); });
}

}  // namespace

Studio StudiaFunzione(const FCALCD::Funzione& funzione, double a, double b) {
  Studio studio;
  if (!(a < b) || !std::isfinite(a) || !std::isfinite(b)) return studio;
  const Campioni campioni = Campiona(funzione, a, b);
  const std::vector<Lacuna> lacune = TrovaLacune(funzione, campioni, studio.troncato);
  const long double larghezza = static_cast<long double>(b) - a;
  const Ambito ambito{funzione,
                      a,
                      b,
                      larghezza,
                      larghezza / (ColonneDisposizione * CampioniPerColonna),
                      larghezza / ColonneDisposizione,
                      larghezza * SogliaScala};
  Risultati r{studio, {}};

  // The domain: exactly what the gaps leave.
  double inizio = a;
  bool finito = false;
  for (const Lacuna& l : lacune) {
    if (l.primo > inizio && !r.Pieno(studio.dominio.size())) studio.dominio.push_back({inizio, Precedente(l.primo)});
    if (l.ultimo >= b) {
      finito = true;
      break;
    }
    inizio = Successivo(l.ultimo);
  }
  if (!finito && !r.Pieno(studio.dominio.size())) studio.dominio.push_back({inizio, b});

  // Each gap: an asymptote, a speck bridged at the view's scale, or a plain
  // gap; the first and the last cut the domain into stretches searched apart.
  std::vector<std::optional<double>> asintoti;
  for (const Lacuna& l : lacune) asintoti.push_back(Asintoto(ambito, l));
  std::vector<Ponte> ponti;
  std::vector<Lacuna> tagli;
  for (std::size_t i = 0; i < lacune.size(); ++i) {
    if (asintoti[i]) {
      if (!r.Pieno(studio.asintoti.size())) studio.asintoti.push_back(*asintoti[i]);
      tagli.push_back(lacune[i]);
      continue;
    }
    // Gaps that together span less than the view can tell are one speck,
    // whatever defined islands lie between them (X^(3) is 0 at 0 itself).
    Lacuna gruppo = lacune[i];
    std::size_t j = i;
    while (j + 1 < lacune.size() && !asintoti[j + 1] &&
           static_cast<long double>(lacune[j + 1].ultimo) - gruppo.primo < ambito.scala) {
      gruppo.ultimo = lacune[++j].ultimo;
    }
    const bool dentro = gruppo.primo > a && gruppo.ultimo < b;
    if (dentro && static_cast<long double>(gruppo.ultimo) - gruppo.primo < ambito.scala) {
      const std::optional<double> y0 = Valuta(funzione, Precedente(gruppo.primo));
      const std::optional<double> y1 = Valuta(funzione, Successivo(gruppo.ultimo));
      if (y0 && y1) {
        const long double centro = gruppo.primo + (static_cast<long double>(gruppo.ultimo) - gruppo.primo) / 2;
        ponti.push_back({gruppo, static_cast<double>(centro), static_cast<double>((static_cast<long double>(*y0) + *y1) / 2)});
        i = j;
        continue;
      }
    }
    tagli.push_back(lacune[i]);
  }
  const Funzione g{ambito, ponti};
  const auto cerca = [&](double da, double fino) {
    if (da > fino) return;
    const std::vector<Nodo> nodi = Nodi(g, campioni, da, fino);
    CercaZeri(g, nodi, r);
    CercaEstremi(g, nodi, r);
    CercaFlessi(g, nodi, r);
  };
  double da = a;
  bool resta = true;
  for (const Lacuna& l : tagli) {
    if (l.primo > da) cerca(da, Precedente(l.primo));
    if (l.ultimo >= b) {
      resta = false;
      break;
    }
    da = Successivo(l.ultimo);
  }
  if (resta) cerca(da, b);

  // Every list in ascending x; points found twice (a touching zero is also
  // the extremum's run of zeros) or closer than the view can tell are one.
  std::sort(studio.zeri.begin(), studio.zeri.end());
  studio.zeri.erase(std::unique(studio.zeri.begin(), studio.zeri.end(),
                                [&](double p, double q) { return static_cast<long double>(q) - p < ambito.scala; }),
                    studio.zeri.end());
  Ordina(studio.intervalliZero, [](const Intervallo& i) { return i.da; });
  Ordina(studio.massimi, [](const Punto& p) { return p.x; });
  Ordina(studio.minimi, [](const Punto& p) { return p.x; });
  Ordina(studio.flessi, [](const Punto& p) { return p.x; });
  std::sort(studio.asintoti.begin(), studio.asintoti.end());
  std::sort(studio.approssimati.begin(), studio.approssimati.end());
  studio.approssimati.erase(std::unique(studio.approssimati.begin(), studio.approssimati.end()),
                            studio.approssimati.end());

  DeterminaSegno(ambito, campioni, r);
  if (a <= 0 && b >= 0) studio.intersezioneY = Valuta(funzione, 0.0);
  return studio;
}
