// The curve by stretches: the columns' samples cut where the study finds a
// gap of the domain, a pole or a jump, each stretch run toward its ends and
// its steep parts filled in by samples between the columns.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <optional>
#include <vector>

#include "engine/FCALCD.h"
#include "plot/campionatore.h"
#include "plot/colori.h"
#include "plot/piano.h"
#include "plot/tela.h"
#include "studio/studio.h"

namespace {

// The samples a stretch may add between the columns, per column of the
// surface: a fixed bound on the evaluations beyond the columns' own.
constexpr std::int64_t ValutazioniPerColonna = 24;
// A segment between two points is halved while it is visible, its ends lie
// more than RigheAffinamento rows apart and the curve at its middle stands
// more than ScartoCorda rows off it, at most ProfonditaAffinamento times.
constexpr double RigheAffinamento = 2.0;
constexpr double ScartoCorda = 0.5;
constexpr int ProfonditaAffinamento = 8;
// Toward a domain's edge or a jump a stretch takes samples at half the
// distance each, down to 2^-ApprocciBordo of the gap between the columns;
// toward a pole until it leaves the surface, at most ApprocciPolo times.
constexpr int ApprocciBordo = 10;
constexpr int ApprocciPolo = 60;

// One point of a stretch: its x, and its place on the canvas, unrounded.
struct PuntoTratto {
  double x;
  double colonna;
  double riga;
};

// What stops a stretch between two columns.
enum class Confine { BordoDominio, Polo, Salto, Ignoto };

struct Bersaglio {
  double x;
  Confine tipo;
};

double Tieni(long double v) { return std::isnan(v) ? 0.0 : EntroRigaEsatta(v); }

// Strictly between u and v, in either order.
bool Tra(double p, double u, double v) { return std::min(u, v) < p && p < std::max(u, v); }

class Tratti {
 public:
  Tratti(const FCALCD::Funzione& funzione, const FSTUDIO::Studio& studio, const Campionatore& scale, int altezza)
      : funzione_(funzione),
        studio_(studio),
        scale_(scale),
        altezza_(altezza),
        budget_(ValutazioniPerColonna * std::max<std::int64_t>(1, scale.colonne())) {
    for (const FSTUDIO::Punto& p : studio.asintoti) confini_.push_back({p.x, Confine::Polo});
    for (const FSTUDIO::Punto& p : studio.discontinuita.salti) confini_.push_back({p.x, Confine::Salto});
    for (double x : studio.salti) confini_.push_back({x, Confine::Salto});
    std::sort(confini_.begin(), confini_.end(), [](const Bersaglio& a, const Bersaglio& b) { return a.x < b.x; });
  }

  PuntoTratto PuntoDi(double x, double y) const {
    return {x, Tieni(scale_.ColonnaDi(x)), Tieni(scale_.RigaDi(y))};
  }

  // f at x, while the bound allows; none where f has no value or faults.
  std::optional<double> Valuta(double x) {
    if (budget_ <= 0 || !std::isfinite(x)) return std::nullopt;
    --budget_;
    try {
      std::uint8_t errore = 0;
      const double y = funzione_.CalcolaY(x, errore);
      if (errore != 0 || !std::isfinite(y)) return std::nullopt;
      return y;
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }

  // The interval of the domain that holds x, -1 for none. The last column
  // lies one step past the view's x range, which the study covers: a sample
  // beyond its ends belongs where the end does.
  std::ptrdiff_t Intervallo(double x) const {
    x = std::clamp(x, studio_.a, studio_.b);
    const auto& d = studio_.dominio;
    auto it = std::upper_bound(d.begin(), d.end(), x,
                               [](double v, const FSTUDIO::Intervallo& i) { return v < i.da.x; });
    if (it == d.begin()) return -1;
    --it;
    return x <= it->a.x ? it - d.begin() : -1;
  }

  // Whether two defined samples, in this order, belong to one stretch.
  bool Uniti(double x0, double x1) const {
    if (Intervallo(x0) != Intervallo(x1)) return false;
    return std::none_of(confini_.begin(), confini_.end(),
                        [&](const Bersaglio& c) { return Tra(c.x, x0, x1) || c.x == x1; });
  }

  // The nearest thing from x0 toward x1 that ends a stretch through x0.
  Bersaglio Fine(double x0, double x1) const {
    Bersaglio migliore{x1, Confine::Ignoto};
    // The nearest wins; at the same x a known kind over the unknown.
    const auto prova = [&](double x, Confine tipo) {
      if (!(Tra(x, x0, x1) || x == x1)) return;
      const double distanza = std::fabs(x - x0);
      const double finora = std::fabs(migliore.x - x0);
      if (distanza < finora || (distanza == finora && migliore.tipo == Confine::Ignoto)) migliore = {x, tipo};
    };
    const std::ptrdiff_t i = Intervallo(x0);
    if (i >= 0) {
      const FSTUDIO::Intervallo& d = studio_.dominio[static_cast<std::size_t>(i)];
      prova(x1 > x0 ? d.a.x : d.da.x, Confine::BordoDominio);
    }
    for (const Bersaglio& c : confini_) prova(c.x, c.tipo);
    return migliore;
  }

  // The points from a stretch's last sample x0 toward its end, in order of
  // their distance from x0, x0 not included.
  std::vector<PuntoTratto> Verso(double x0, const Bersaglio& fine) {
    std::vector<PuntoTratto> punti;
    const bool polo = fine.tipo == Confine::Polo;
    const int passi = polo ? ApprocciPolo : ApprocciBordo;
    long double distanza = static_cast<long double>(fine.x) - x0;
    for (int k = 0; k < passi; ++k) {
      distanza /= 2;
      const double x = static_cast<double>(static_cast<long double>(fine.x) - distanza);
      if (x == x0 || x == fine.x) break;
      const std::optional<double> y = Valuta(x);
      if (!y) break;
      punti.push_back(PuntoDi(x, *y));
      if (polo && (punti.back().riga < -1 || punti.back().riga > altezza_ + 1)) break;
    }
    if (fine.tipo == Confine::BordoDominio && fine.x != x0) {
      if (const std::optional<double> y = Valuta(fine.x)) punti.push_back(PuntoDi(fine.x, *y));
    }
    return punti;
  }

  // Adds to `tratto` the points between a and b where the segment is steep
  // on the surface, then b.
  void Affina(std::vector<PuntoTratto>& tratto, const PuntoTratto& a, const PuntoTratto& b, int profondita) {
    const bool fuori = (a.riga < 0 && b.riga < 0) || (a.riga > altezza_ && b.riga > altezza_);
    if (profondita < ProfonditaAffinamento && !fuori && std::fabs(b.riga - a.riga) > RigheAffinamento &&
        budget_ > 0) {
      const double x = static_cast<double>((static_cast<long double>(a.x) + b.x) / 2);
      if (x != a.x && x != b.x) {
        if (const std::optional<double> y = Valuta(x)) {
          const PuntoTratto m = PuntoDi(x, *y);
          // Within half a row of the chord the curve shows no corner there:
          // the point is kept and the halving stops.
          if (std::fabs(m.riga - (a.riga + b.riga) / 2) <= ScartoCorda) {
            tratto.push_back(m);
            tratto.push_back(b);
            return;
          }
          Affina(tratto, a, m, profondita + 1);
          Affina(tratto, m, b, profondita + 1);
          return;
        }
      }
    }
    tratto.push_back(b);
  }

 private:
  const FCALCD::Funzione& funzione_;
  const FSTUDIO::Studio& studio_;
  const Campionatore& scale_;
  int altezza_;
  std::int64_t budget_;
  std::vector<Bersaglio> confini_;
};

// One stretch as one line: on a canvas of pixels the nearest pixels, its
// last one included; on one that draws between pixels a single path.
void TracciaTratto(TelaBase& tela, const std::vector<PuntoTratto>& tratto) {
  if (tratto.empty()) return;
  if (tela.CoordinateReali()) {
    for (std::size_t i = 1; i < tratto.size(); ++i) {
      tela.LineaReale(tratto[i - 1].colonna, tratto[i - 1].riga, tratto[i].colonna, tratto[i].riga);
    }
    return;
  }
  const auto pixel = [](double v) { return static_cast<std::int64_t>(std::nearbyint(v)); };
  tela.MoveTo(pixel(tratto.front().colonna), pixel(tratto.front().riga));
  for (std::size_t i = 1; i < tratto.size(); ++i) tela.LineTo(pixel(tratto[i].colonna), pixel(tratto[i].riga));
  const std::int64_t c = pixel(tratto.back().colonna);
  const std::int64_t r = pixel(tratto.back().riga);
  tela.MoveTo(c, r);
  tela.LineTo(c + 1, r);
}

}  // namespace

void PianoCartesiano::DisegnaPerTratti(const FCALCD::Funzione& funzione, const FSTUDIO::Studio& studio) {
  DisegnaPiano();
  Campionatore campionatore(finestra_, geometria_);
  std::vector<Campione> campioni;
  campioni.reserve(static_cast<std::size_t>(campionatore.colonne()));
  // A fault stops the sampling where it arose; what was sampled is drawn.
  std::exception_ptr guasto;
  try {
    while (static_cast<std::int64_t>(campioni.size()) < campionatore.colonne()) {
      campioni.push_back(campionatore.Prossimo(funzione));
    }
  } catch (const std::exception&) {
    guasto = std::current_exception();
  }

  Tratti tratti(funzione, studio, campionatore, geometria_.Altezza);
  tela_.ImpostaPenna(clBlack);
  std::vector<PuntoTratto> tratto;
  const auto chiudi = [&] {
    TracciaTratto(tela_, tratto);
    tratto.clear();
  };
  for (std::size_t i = 0; i < campioni.size(); ++i) {
    const Campione& c = campioni[i];
    if (c.fuoriDominio) continue;
    const PuntoTratto punto{c.x, static_cast<double>(c.colonna), c.rigaEsatta};
    if (tratto.empty()) {
      // A stretch that starts after a column without a value or a cut runs
      // back toward what stopped the one before.
      if (i > 0) {
        const double prima = campioni[i - 1].x;
        std::vector<PuntoTratto> indietro = tratti.Verso(c.x, tratti.Fine(c.x, prima));
        std::reverse(indietro.begin(), indietro.end());
        for (const PuntoTratto& p : indietro) {
          if (tratto.empty()) tratto.push_back(p);
          else tratti.Affina(tratto, tratto.back(), p, 0);
        }
      }
      if (tratto.empty()) tratto.push_back(punto);
      else tratti.Affina(tratto, tratto.back(), punto, 0);
    } else {
      tratti.Affina(tratto, tratto.back(), punto, 0);
    }
    const bool ultimo = i + 1 == campioni.size();
    if (ultimo) break;
    const Campione& dopo = campioni[i + 1];
    if (!dopo.fuoriDominio && tratti.Uniti(c.x, dopo.x)) continue;
    for (const PuntoTratto& p : tratti.Verso(c.x, tratti.Fine(c.x, dopo.x))) {
      tratti.Affina(tratto, tratto.back(), p, 0);
    }
    chiudi();
  }
  chiudi();
  if (guasto) std::rethrow_exception(guasto);
  LineaDiChiusura(campionatore);
}
