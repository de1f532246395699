#include "plot/vista.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/guasti.h"
#include "plot/testinumerici.h"
#include "studio/decimale.h"

using FCALCD::Memorizza;

namespace {

// A range computed from two stored ends is a ladder value within rounding:
// 0.2 - (-0.3) need not be 0.5 to the last bit.
constexpr long double TolleranzaGradino = 1e-9L;
// A field or a label never needs more digits than this after a step.
constexpr long long CifreMassime = 1'000'000;
// Views beyond this stay clear of the double range in every sum the frame
// and the curve make of them.
constexpr long double EstremoDisegnabile = 1e300L;
// The ladder's foot and top: grids of a hundredth of them are still normal
// doubles, and their labels stay within the double range.
constexpr int EsponenteMinimo = -290;
constexpr int EsponenteMassimo = 290;
// The shift's rows are 32-bit on the surface.
constexpr long double RigheMassime = 2147483648.0L;

// m x 10^e, m being 1, 2 or 5.
struct Gradino {
  int m;
  int e;
};

long double Potenza10(int e) { return std::pow(10.0L, static_cast<long double>(e)); }
long double Valore(Gradino g) { return g.m * Potenza10(g.e); }

// The largest ladder value not above `ampiezza`.
Gradino NonOltre(long double ampiezza) {
  const long double quasi = ampiezza * (1 + TolleranzaGradino);
  int e = static_cast<int>(std::floor(std::log10(quasi)));
  while (Potenza10(e + 1) <= quasi) ++e;
  while (Potenza10(e) > quasi) --e;
  const long double base = Potenza10(e);
  return {quasi >= 5 * base ? 5 : quasi >= 2 * base ? 2 : 1, e};
}

// The grid of a view whose range is the ladder value `g`: a hundredth of it.
Gradino Griglia(Gradino g) { return {g.m, g.e - 2}; }

bool SulGradino(long double ampiezza, Gradino g) {
  return std::fabs(ampiezza - Valore(g)) <= TolleranzaGradino * ampiezza;
}

Gradino Sotto(Gradino g) {
  if (g.m == 1) return {5, g.e - 1};
  return {g.m == 5 ? 2 : 1, g.e};
}

Gradino Sopra(Gradino g) {
  if (g.m == 5) return {1, g.e + 1};
  return {g.m == 1 ? 2 : 5, g.e};
}

// Five significant digits, so that a fifth of it, a y label, needs at most six.
std::optional<double> CinqueCifre(long double valore) {
  const double memorizzato = static_cast<double>(valore);
  if (memorizzato == 0 || !std::isfinite(memorizzato)) {
    if (valore == 0) return 0.0;
    return std::nullopt;
  }
  char testo[40];
  const auto scritto = std::to_chars(testo, testo + sizeof testo, memorizzato, std::chars_format::scientific, 4);
  double letto = 0;
  std::from_chars(testo, scritto.ptr, letto);
  if (letto == 0 || !std::isfinite(letto) || std::fabs(letto) > EstremoDisegnabile) return std::nullopt;
  return letto;
}

// Whether the frame writes `valore` in at most six significant digits.
bool Breve(double valore) {
  QString testo = FloatToStr(valore, u'.');
  testo = testo.section(u'E', 0, 0);
  testo.remove(u'-');
  testo.remove(u'.');
  while (testo.startsWith(u'0')) testo.remove(0, 1);
  while (testo.endsWith(u'0')) testo.chop(1);
  return testo.size() <= 6;
}

long long SenzaZeri(long long n) {
  while (n != 0 && n % 10 == 0) n /= 10;
  return n;
}

// A view of ends a and a + s q on the grid m x 10^e: its labels are
// (10 a + s q i) m x 10^(e - 1), each at most six digits.
bool EtichetteBrevi(long long a, long long q, int s, int m) {
  if (std::llabs(a) >= CifreMassime * 10) return false;  // and the products below stay in range
  for (long long i = 0; i <= 10; ++i) {
    if (std::llabs(SenzaZeri((10 * a + s * q * i) * m)) >= CifreMassime) return false;
  }
  return true;
}

struct Costruzione {
  std::optional<FinestraGrafico> vista;
  LimitePasso limite = LimitePasso::Nessuno;  // Nessuno without a view: try a neighbour
};

// The view with xmin a grid steps from 0 and a range of q grid steps, in the
// direction s, on the grid m x 10^e; y and the shift as given.
Costruzione Costruisci(long long a, long long q, int s, Gradino griglia, double y, double spostamento,
                       const GeometriaTela& geometria, LimitePasso troppoVicino) {
  if (!EtichetteBrevi(a, q, s, griglia.m)) return {std::nullopt, troppoVicino};
  // The ends are the doubles their decimal texts read, so that the fields
  // show exactly those texts.
  const std::optional<double> minimo = DoppioDi(a * griglia.m, griglia.e);
  const std::optional<double> massimo = DoppioDi((a + s * q) * griglia.m, griglia.e);
  if (!minimo || !massimo || std::fabs(*minimo) > EstremoDisegnabile || std::fabs(*massimo) > EstremoDisegnabile) {
    return {std::nullopt, LimitePasso::Riduzione};
  }
  // The frame's own arithmetic must write each label as the short number it
  // stands for: near 0 the difference of two decimal ends can keep a tail of
  // binary rounding (5 - 5.1 is -0.0999999999999996), and 0 must read 0.
  for (int i = 1; i <= 9; ++i) {
    if (!Breve(ValoreGriglia(*massimo, *minimo, i)) || !Breve(ValoreGriglia(y, -y, i))) return {};
  }
  if (y != 0) {
    const long double scalaY = 2.0L * std::fabs(static_cast<long double>(y)) / geometria.Altezza;
    if (std::fabs(spostamento / scalaY) >= RigheMassime) return {std::nullopt, troppoVicino};
  }
  return {FinestraGrafico{*massimo, y, *minimo, -y, spostamento}};
}

// The nearest grid step to `bersaglio` (in steps), then its neighbours, the
// one on the target's side first.
std::array<long long, 3> Candidati(long double bersaglio) {
  const long long vicino = std::llround(bersaglio);
  const long long verso = bersaglio >= vicino ? 1 : -1;
  return {vicino, vicino + verso, vicino - verso};
}

}  // namespace

double XDellaColonna(const FinestraGrafico& finestra, std::int64_t colonna, std::int32_t larghezza) {
  const long double ampiezza = static_cast<long double>(finestra.AsseXmax) - finestra.AsseXmin;
  return Memorizza(finestra.AsseXmin + static_cast<long double>(colonna) * ampiezza / larghezza);
}

Passo Ingrandita(const FinestraGrafico& finestra, std::int64_t colonna, const GeometriaTela& geometria,
                 bool avvicina) {
  const long double differenza = static_cast<long double>(finestra.AsseXmax) - finestra.AsseXmin;
  if (differenza == 0 || !std::isfinite(differenza)) return {std::nullopt, LimitePasso::VistaSenzaAmpiezza};
  const int s = differenza < 0 ? -1 : 1;
  const long double ampiezza = std::fabs(differenza);
  const LimitePasso oltre = avvicina ? LimitePasso::Ingrandimento : LimitePasso::Riduzione;

  Gradino gradino = NonOltre(ampiezza);
  bool dallaCima = false;
  if (avvicina) {
    if (SulGradino(ampiezza, gradino)) gradino = Sotto(gradino);
    // From a view wider than the ladder's top, the first notch lands on it,
    // near enough to 0 for its labels to stay short.
    if (gradino.e > EsponenteMassimo) {
      gradino = {5, EsponenteMassimo};
      dallaCima = true;
    }
  } else {
    gradino = Sopra(gradino);
    // From a view narrower than the ladder's foot, the first notch lands on it.
    if (gradino.e < EsponenteMinimo) gradino = {1, EsponenteMinimo};
  }
  if (gradino.e < EsponenteMinimo || gradino.e > EsponenteMassimo) return {std::nullopt, oltre};
  const Gradino griglia = Griglia(gradino);
  const long double nuova = Valore(gradino);
  const long double passo = Valore(griglia);

  const std::optional<double> y = CinqueCifre(finestra.AsseYmax * (nuova / ampiezza));
  if (!y) return {std::nullopt, oltre};
  // Near the ends of the doubles the view is kept within what the frame can
  // draw, even if the x under the pointer then moves.
  const long double lontano = dallaCima ? nuova * 1e4L : EstremoDisegnabile - nuova;
  const long double xc = std::clamp<long double>(XDellaColonna(finestra, colonna, geometria.Larghezza), -lontano, lontano);
  const long double bersaglio = (xc - s * static_cast<long double>(colonna) * nuova / geometria.Larghezza) / passo;
  if (!(std::fabs(bersaglio) < 1e15L)) return {std::nullopt, oltre};

  // Of the views near the target, the first whose notch the other way comes
  // back to this view, so that N notches in and N out return where they began.
  std::optional<FinestraGrafico> primo;
  LimitePasso limite = oltre;
  for (const long long a : Candidati(bersaglio)) {
    const Costruzione c =
        Costruisci(a, 100, s, griglia, *y, finestra.SpostamentoY, geometria, LimitePasso::Ingrandimento);
    if (!c.vista) {
      if (c.limite != LimitePasso::Nessuno) limite = c.limite;
      continue;
    }
    if (!avvicina) return {c.vista};
    if (!primo) primo = c.vista;
    const Passo indietro = Ingrandita(*c.vista, colonna, geometria, false);
    if (indietro.vista && StessaVista(*indietro.vista, finestra)) return {c.vista};
  }
  if (primo) return {primo};
  return {std::nullopt, limite};
}

Passo Spostata(const FinestraGrafico& finestra, const GeometriaTela& geometria, std::int64_t passi) {
  const long double differenza = static_cast<long double>(finestra.AsseXmax) - finestra.AsseXmin;
  if (differenza == 0 || !std::isfinite(differenza)) return {std::nullopt, LimitePasso::VistaSenzaAmpiezza};
  const int s = differenza < 0 ? -1 : 1;
  const long double ampiezza = std::fabs(differenza);
  const Gradino gradino = NonOltre(ampiezza);
  if (gradino.e < EsponenteMinimo || gradino.e > EsponenteMassimo) return {std::nullopt, LimitePasso::Ingrandimento};
  const Gradino griglia = Griglia(gradino);
  const long double passo = Valore(griglia);
  const long double bersaglio = finestra.AsseXmin / passo + static_cast<long double>(passi);
  if (!(std::fabs(bersaglio) < 1e15L)) return {std::nullopt, LimitePasso::Riduzione};
  const long long q = std::llround(ampiezza / passo);
  const std::optional<double> y = CinqueCifre(finestra.AsseYmax);
  if (!y) return {std::nullopt, LimitePasso::Riduzione};
  // The step beyond the target first: a pan never falls short of the drag.
  const long long vicino = std::llround(bersaglio);
  const long long verso = passi >= 0 ? 1 : -1;
  LimitePasso limite = LimitePasso::Ingrandimento;
  for (const long long a : {vicino, vicino + verso, vicino - verso}) {
    const Costruzione c =
        Costruisci(a, q, s, griglia, *y, finestra.SpostamentoY, geometria, LimitePasso::Ingrandimento);
    if (c.vista) return {c.vista};
    if (c.limite != LimitePasso::Nessuno) limite = c.limite;
  }
  return {std::nullopt, limite};
}

Passo Trascinata(const FinestraGrafico& allaPressione, const GeometriaTela& geometria, std::int64_t colonne) {
  const long double differenza = static_cast<long double>(allaPressione.AsseXmax) - allaPressione.AsseXmin;
  if (differenza == 0 || !std::isfinite(differenza)) return {std::nullopt, LimitePasso::VistaSenzaAmpiezza};
  const long double passo = Valore(Griglia(NonOltre(std::fabs(differenza))));
  const long double spostamento = -static_cast<long double>(colonne) * differenza / geometria.Larghezza;
  return Spostata(allaPressione, geometria, std::llround(spostamento / passo));
}
