// The study: samples, gaps judged by the mathematics, then each stretch of
// the study's domain searched for its extrema, zeros and inflections, and
// the sign between them.
#include "studio.h"

#include "analisi.h"

namespace FSTUDIO {

using namespace Analisi;

namespace {

// The samples are too coarse for a kind when more than this part of their
// pairs shows a change of it (a sign, a turn, a bend): SIN(X) over ±1e6
// turns between almost every two samples, and what lies between them is
// anybody's guess.
constexpr std::size_t FrazioneIrrisolta = 8;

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

Studio StudiaFunzione(const FCALCD::Funzione& funzione, double a, double b, int colonne) {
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
    const Esito esito = GiudicaLacuna(ambito, l);
    if (esito.polo && !r.Pieno(studio.asintoti.size())) {
      const double x = *esito.polo;
      // Where the mathematics puts it, to the last places the view can tell:
      // 1/X has its pole at 0, not at the -5.6e-309 the search stops on.
      const long double precisione = ambito.larghezza * Precisione::ZeroRelativa;
      studio.asintoti.push_back({PiuBreve(x, precisione), 0, static_cast<double>(precisione), false});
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
  std::size_t cambiSegno = 0, svolte = 0, coppie = 0;
  for (const Pezzo& p : pezzi) {
    if (p.da > p.a) continue;
    std::vector<Nodo> nodi = Nodi(g, campioni, p.da, p.a);
    for (std::size_t k = 0; k + 1 < nodi.size(); ++k) {
      ++coppie;
      if (Segno(nodi[k].y) * Segno(nodi[k + 1].y) < 0) ++cambiSegno;
      if (k > 0 && (nodi[k].y - nodi[k - 1].y) * (nodi[k + 1].y - nodi[k].y) < 0) ++svolte;
    }
    const std::vector<Punto> estremi = CercaEstremi(g, nodi, r);
    CercaFlessi(g, nodi, r);
    // The extrema are nodes too: X*X-0.00000001 crosses 0 twice between two
    // samples, on each side of its minimum below 0.
    for (const Punto& e : estremi) nodi.push_back({e.x, e.y});
    Ordina(nodi, [](const Nodo& q) { return q.x; });
    CercaZeri(g, nodi, r);
    ZeriToccati(g, estremi, r);
  }
  if (coppie > 0 && cambiSegno * FrazioneIrrisolta > coppie) Irrisolto(studio, Tipo::Zeri);
  if (coppie > 0 && svolte * FrazioneIrrisolta > coppie) {
    Irrisolto(studio, Tipo::Estremi);
    Irrisolto(studio, Tipo::Flessi);
  }

  Unici(studio.zeri);
  Unici(studio.massimi);
  Unici(studio.minimi);
  Unici(studio.flessi);
  Unici(studio.asintoti);
  Ordina(studio.intervalliZero, [](const Intervallo& i) { return i.da.x; });

  if (std::find(studio.irrisolti.begin(), studio.irrisolti.end(), Tipo::Zeri) == studio.irrisolti.end()) {
    DeterminaSegno(g, r);
  } else {
    // Without every crossing, the sign between them is not known.
    Irrisolto(studio, Tipo::Segno);
  }
  if (a <= 0 && b >= 0) studio.intersezioneY = g(0.0);
  return studio;
}

}  // namespace FSTUDIO
