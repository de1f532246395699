#include "plot/vista.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/guasti.h"
#include "plot/testinumerici.h"
#include "plot/adatta.h"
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
bool Breve(double valore) { return CifreDiFloatToStr(valore) <= 6; }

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

// The nearest grid step to `bersaglio` (in steps), then its neighbours, the
// one on the target's side first.
std::array<long long, 3> Candidati(long double bersaglio) {
  const long long vicino = std::llround(bersaglio);
  const long long verso = bersaglio >= vicino ? 1 : -1;
  return {vicino, vicino + verso, vicino - verso};
}

// The round half-ranges: place p is MantisseSemiampiezza[p mod 9] tenths x
// 10^(p div 9), place 9 being 10.
constexpr std::int64_t PostiPerDecade = std::size(MantisseSemiampiezza);

// The half-range at a place, as the double its decimal text reads; its
// significand in tenths and power of ten for exact sums.
struct SemiampiezzaDecimale {
  std::int64_t decimi;
  std::int64_t esponente;  // of the tenths: the value is decimi x 10^(esponente - 1)
};

SemiampiezzaDecimale AlPosto(std::int64_t posto) {
  const std::int64_t decade = posto >= 0 ? posto / PostiPerDecade : -((-posto + PostiPerDecade - 1) / PostiPerDecade);
  return {MantisseSemiampiezza[posto - decade * PostiPerDecade], decade};
}

std::optional<double> ValoreAlPosto(std::int64_t posto) {
  const SemiampiezzaDecimale d = AlPosto(posto);
  return DoppioDi(d.decimi, d.esponente - 1);
}

// Where |Y| lies among the round half-ranges: the largest place not above it,
// and whether it is that very value.
struct Collocazione {
  std::int64_t posto;
  bool esatto;
};

Collocazione Colloca(long double semi) {
  std::int64_t posto = static_cast<std::int64_t>(std::floor(std::log10(semi))) * PostiPerDecade;
  // Places past the doubles stand above every value, and those below them
  // beneath.
  const auto valore = [](std::int64_t p) {
    const std::optional<double> v = ValoreAlPosto(p);
    if (v && std::isfinite(*v)) return static_cast<long double>(*v);
    return p > 0 ? std::numeric_limits<long double>::infinity() : 0.0L;
  };
  while (valore(posto + 1) <= semi * (1 + TolleranzaGradino)) ++posto;
  while (valore(posto) > semi * (1 + TolleranzaGradino)) --posto;
  return {posto, std::fabs(valore(posto) - semi) <= TolleranzaGradino * semi};
}

// A notch moves the half-range three places: a decade in three notches, as
// the x ladder's 1, 2, 5 does.
constexpr std::int64_t PostiPerScatto = 3;

// c = k x 2|Y| / 100 as the double nearest the exact decimal, from |Y|'s
// shortest text; none beyond the doubles.
std::optional<double> CentroSullaGriglia(std::int64_t k, double semi) {
  const DecimaleCompatto d = DecimaleCompattoDi(std::fabs(semi));
  std::int64_t prodotto = 0;
  if (!__builtin_mul_overflow(d.significando, 2 * k, &prodotto)) return DoppioDi(prodotto, d.esponente - 2);
  Decimale centro = Prodotto(DecimaleDi(std::fabs(semi)), 2 * k);
  if (!centro.Zero()) centro.esponente -= 2;
  const double v = Arrotonda(centro);
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

// The step of the y centre's grid: a fiftieth of the half-range.
long double PassoCentro(double semi) { return 2.0L * std::fabs(static_cast<long double>(semi)) / 100; }

// The y of row r of the layout on the frame's scale: c + Y - r 2Y / Altezza.
long double YDellaRiga(const FinestraGrafico& f, std::int64_t riga, const GeometriaTela& geometria) {
  const long double semi = f.AsseYmax;
  return CentroY(f) + semi - static_cast<long double>(riga) * 2 * semi / geometria.Altezza;
}

// The y part of a view: the half-range and the centre.
struct VistaY {
  double semi;
  std::optional<double> centro;
};

struct Costruzione {
  std::optional<FinestraGrafico> vista;
  LimitePasso limite = LimitePasso::Nessuno;  // Nessuno without a view: try a neighbour
};

// Whether the y part of `f` reads short at every row, and keeps the shift's
// rows within 32 bits.
bool YDisegnabile(const FinestraGrafico& f, const GeometriaTela& geometria) {
  for (int i = 0; i <= 10; ++i) {
    if (!Breve(ValoreRigaY(f, i))) return false;
  }
  if (f.AsseYmax != 0) {
    const long double scalaY = 2.0L * std::fabs(static_cast<long double>(f.AsseYmax)) / geometria.Altezza;
    const long double righe = (static_cast<long double>(f.SpostamentoY) - CentroY(f)) / scalaY;
    if (!(std::fabs(righe) < RigheMassime) || !(std::fabs(f.SpostamentoY / scalaY) < RigheMassime)) return false;
  }
  return true;
}

// The view with xmin a grid steps from 0 and a range of q grid steps, in the
// direction s, on the grid m x 10^e; y and the shift as given.
Costruzione Costruisci(long long a, long long q, int s, Gradino griglia, const VistaY& y, double spostamento,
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
  // stands for, and 0 as 0.
  const FinestraGrafico vista{*massimo, y.semi, *minimo, -y.semi, spostamento, y.centro};
  for (int i = 1; i <= 9; ++i) {
    if (!Breve(ValoreColonnaX(vista, i))) return {};
  }
  if (!YDisegnabile(vista, geometria)) return {std::nullopt, troppoVicino};
  return {vista};
}
}  // namespace

double XDellaColonna(const FinestraGrafico& finestra, std::int64_t colonna, std::int32_t larghezza) {
  const long double ampiezza = static_cast<long double>(finestra.AsseXmax) - finestra.AsseXmin;
  return Memorizza(finestra.AsseXmin + static_cast<long double>(colonna) * ampiezza / larghezza);
}

namespace {

// The y part of a notch about row r: the half-range three places along the
// round ones, the centre where the y under row r stays within a step of its
// grid (the candidates nearest first). A half-range of 0 stays, and so does
// its centre.
struct ScattoY {
  double semi;
  std::array<std::optional<double>, 3> centri;
};

std::optional<ScattoY> ScattoInY(const FinestraGrafico& f, std::int64_t riga, const GeometriaTela& geometria,
                                 bool avvicina) {
  const double y = f.AsseYmax;
  if (y == 0 || !std::isfinite(y)) return ScattoY{y, {CentroY(f), std::nullopt, std::nullopt}};
  const Collocazione dove = Colloca(std::fabs(static_cast<long double>(y)));
  // From a half-range off the set the nearest place that way is the first.
  const std::int64_t posto = avvicina ? (dove.esatto ? dove.posto - PostiPerScatto : dove.posto - PostiPerScatto + 1)
                                      : dove.posto + PostiPerScatto;
  const std::optional<double> nuovo = ValoreAlPosto(posto);
  if (!nuovo || *nuovo == 0 || std::fabs(*nuovo) > EstremoDisegnabile) return std::nullopt;
  const double semi = y < 0 ? -*nuovo : *nuovo;
  const long double sotto = YDellaRiga(f, riga, geometria);
  const long double bersaglio =
      (sotto - semi + static_cast<long double>(riga) * 2 * semi / geometria.Altezza) / PassoCentro(semi);
  if (!(std::fabs(bersaglio) < 1e15L)) return std::nullopt;
  ScattoY scatto{semi, {}};
  const std::array<long long, 3> candidati = Candidati(bersaglio);
  for (std::size_t i = 0; i < candidati.size(); ++i) scatto.centri[i] = CentroSullaGriglia(candidati[i], semi);
  return scatto;
}

}  // namespace

Passo Ingrandita(const FinestraGrafico& finestra, std::int64_t colonna, std::int64_t riga,
                 const GeometriaTela& geometria, bool avvicina) {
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

  const std::optional<ScattoY> y = ScattoInY(finestra, riga, geometria, avvicina);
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
  for (const std::optional<double>& centro : y->centri) {
    if (!centro) continue;
    for (const long long a : Candidati(bersaglio)) {
      const Costruzione c = Costruisci(a, 100, s, griglia, {y->semi, *centro}, finestra.SpostamentoY, geometria,
                                       LimitePasso::Ingrandimento);
      if (!c.vista) {
        if (c.limite != LimitePasso::Nessuno) limite = c.limite;
        continue;
      }
      if (!avvicina) return {c.vista};
      if (!primo) primo = c.vista;
      const Passo indietro = Ingrandita(*c.vista, colonna, riga, geometria, false);
      if (indietro.vista && StessaVista(*indietro.vista, finestra)) return {c.vista};
    }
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
  // A view explored keeps its y as it is; one entered gets the half-range
  // to five significant digits and the centre 0.
  const std::optional<double> y = finestra.CentroVistaY ? std::optional<double>(finestra.AsseYmax)
                                                        : CinqueCifre(finestra.AsseYmax);
  if (!y) return {std::nullopt, LimitePasso::Riduzione};
  const VistaY vistaY{*y, CentroY(finestra)};
  // The step beyond the target first: a pan never falls short of the drag.
  const long long vicino = std::llround(bersaglio);
  const long long verso = passi >= 0 ? 1 : -1;
  LimitePasso limite = LimitePasso::Ingrandimento;
  for (const long long a : {vicino, vicino + verso, vicino - verso}) {
    const Costruzione c =
        Costruisci(a, q, s, griglia, vistaY, finestra.SpostamentoY, geometria, LimitePasso::Ingrandimento);
    if (c.vista) return {c.vista};
    if (c.limite != LimitePasso::Nessuno) limite = c.limite;
  }
  return {std::nullopt, limite};
}

Passo SpostataDiUnDecimo(const FinestraGrafico& finestra, const GeometriaTela& geometria, int verso) {
  const long double differenza = static_cast<long double>(finestra.AsseXmax) - finestra.AsseXmin;
  if (differenza == 0 || !std::isfinite(differenza)) return {std::nullopt, LimitePasso::VistaSenzaAmpiezza};
  const long double passo = Valore(Griglia(NonOltre(std::fabs(differenza))));
  const long long decimo = std::max<long long>(1, std::llround(std::fabs(differenza) / passo / 10));
  return Spostata(finestra, geometria, verso * decimo);
}

Passo SpostataY(const FinestraGrafico& finestra, const GeometriaTela& geometria, std::int64_t passi) {
  const double semi = finestra.AsseYmax;
  if (semi == 0 || !std::isfinite(semi)) return {std::nullopt, LimitePasso::Ingrandimento};
  const long double bersaglio = CentroY(finestra) / PassoCentro(semi) + static_cast<long double>(passi);
  if (!(std::fabs(bersaglio) < 1e15L)) return {std::nullopt, LimitePasso::Riduzione};
  const std::optional<double> centro = CentroSullaGriglia(std::llround(bersaglio), semi);
  if (!centro || std::fabs(*centro) > EstremoDisegnabile) return {std::nullopt, LimitePasso::Riduzione};
  FinestraGrafico vista = finestra;
  vista.CentroVistaY = *centro;
  if (!YDisegnabile(vista, geometria)) return {std::nullopt, LimitePasso::Ingrandimento};
  return {vista};
}

Passo Trascinata(const FinestraGrafico& allaPressione, const GeometriaTela& geometria, std::int64_t colonne,
                 std::int64_t righe) {
  const long double differenza = static_cast<long double>(allaPressione.AsseXmax) - allaPressione.AsseXmin;
  if (differenza == 0 || !std::isfinite(differenza)) return {std::nullopt, LimitePasso::VistaSenzaAmpiezza};
  const long double passo = Valore(Griglia(NonOltre(std::fabs(differenza))));
  const long double spostamento = -static_cast<long double>(colonne) * differenza / geometria.Larghezza;
  Passo x = Spostata(allaPressione, geometria, std::llround(spostamento / passo));
  if (!x.vista) return x;
  // Rows up show smaller y: the centre moves down by the rows' height.
  const std::int64_t passiY = std::llround(-static_cast<long double>(righe) * 100 / geometria.Altezza);
  if (passiY == 0 || allaPressione.AsseYmax == 0) return x;
  return SpostataY(*x.vista, geometria, passiY);
}

Passo AdattataAllaBanda(const FinestraGrafico& finestra, const GeometriaTela& geometria, double minimo,
                        double massimo) {
  const long double meta = (static_cast<long double>(minimo) + massimo) / 2;
  const long double semibanda = (static_cast<long double>(massimo) - minimo) / 2;
  // The margin of the fit of the half-range about 0, about the band's middle.
  // A band of one value (a constant) gets the half-range that fit would give
  // it about 0, so that the line shows amid its neighbourhood; one of the
  // value 0, the half-range 1.
  const long double obiettivo = semibanda > 0 ? semibanda * 105 / 100
                                : meta != 0   ? std::fabs(meta) * 105 / 100
                                              : 1;
  // No half-range below a millionth of the middle's size has short labels.
  const long double piede = std::max(obiettivo, std::fabs(meta) * 1e-6L);
  if (!(piede > 0) || !std::isfinite(static_cast<double>(piede))) return {std::nullopt, LimitePasso::Riduzione};
  const Collocazione dove = Colloca(piede);
  for (std::int64_t posto = dove.esatto ? dove.posto : dove.posto + 1;; ++posto) {
    const std::optional<double> semi = ValoreAlPosto(posto);
    if (!semi || *semi > EstremoDisegnabile) return {std::nullopt, LimitePasso::Riduzione};
    if (static_cast<long double>(*semi) < obiettivo) continue;
    const std::optional<double> centro = CentroSullaGriglia(std::llround(meta / PassoCentro(*semi)), *semi);
    if (!centro) continue;
    FinestraGrafico vista = finestra;
    vista.AsseYmax = *semi;
    vista.AsseYmin = -*semi;
    vista.SpostamentoY = 0;
    vista.CentroVistaY = *centro;
    const bool contiene = *centro - static_cast<long double>(*semi) <= minimo &&
                          *centro + static_cast<long double>(*semi) >= massimo;
    if (contiene && YDisegnabile(vista, geometria)) return {vista};
  }
}
