#include "studio/decimale.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <vector>

namespace {

__extension__ typedef unsigned __int128 Naturale128;

// Every double and every midpoint between two neighbours is a whole multiple
// of 2^-1075, hence of 10^-1075: two reals with no such multiple between them
// round alike. So a term lying wholly below 10^Taglio, and below the last
// digit of the other term, may stand in for any other of its sign there.
constexpr std::int64_t Taglio = -1076;

// Beyond 10^309 every double is left behind.
constexpr std::int64_t OrdineOltreIDouble = 309;

// The largest whole numbers that are all exact doubles.
constexpr std::int64_t MassimoIntero = std::int64_t{1} << 53;

// The powers of ten that are exact doubles.
constexpr std::array<double, 23> PotenzeDieci = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool Cifra(char c) { return c >= '0' && c <= '9'; }

// The one form of a number: `cifre` stripped of its leading and trailing
// zeros, each trailing zero moved into the exponent.
Decimale Normalizza(bool negativo, std::string cifre, std::int64_t esponente) {
  const std::size_t prima = cifre.find_first_not_of('0');
  if (prima == std::string::npos) return {};
  const std::size_t ultima = cifre.find_last_not_of('0');
  esponente += static_cast<std::int64_t>(cifre.size() - 1 - ultima);
  return {negativo, cifre.substr(prima, ultima - prima + 1), esponente};
}

int ConfrontaModulo(const Decimale& a, const Decimale& b) {
  if (a.Zero() || b.Zero()) return (a.Zero() ? 0 : 1) - (b.Zero() ? 0 : 1);
  if (a.Ordine() != b.Ordine()) return a.Ordine() < b.Ordine() ? -1 : 1;
  // Same leading power: digit by digit, a missing digit being a 0 that the
  // other's non-zero digit beats.
  const int c = a.cifre.compare(b.cifre);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// a + b exactly, digit by digit over the whole span from the lower of the two
// last digits to the higher leading one: the callers see to it that the span
// is of the order of the digits written.
Decimale SommaEsatta(const Decimale& a, const Decimale& b) {
  if (a.Zero()) return b;
  if (b.Zero()) return a;
  const bool aMaggiore = ConfrontaModulo(a, b) >= 0;
  const Decimale& grande = aMaggiore ? a : b;
  const Decimale& piccolo = aMaggiore ? b : a;
  const std::int64_t basso = std::min(a.esponente, b.esponente);
  // One place above the leading digits, for the carry of a sum.
  const std::int64_t alto = grande.Ordine() + 1;
  std::vector<int> posti(static_cast<std::size_t>(alto - basso + 1), 0);  // posti[k]: the digit of 10^(basso + k)
  const auto deposita = [&posti, basso](const Decimale& d, int segno) {
    const std::int64_t ordine = d.Ordine();
    for (std::size_t j = 0; j < d.cifre.size(); ++j) {
      posti[static_cast<std::size_t>(ordine - static_cast<std::int64_t>(j) - basso)] += segno * (d.cifre[j] - '0');
    }
  };
  deposita(grande, 1);
  // The larger modulus first, so that a difference never goes below 0.
  deposita(piccolo, grande.negativo == piccolo.negativo ? 1 : -1);
  int riporto = 0;
  for (int& p : posti) {
    p += riporto;
    riporto = p < 0 ? -1 : (p >= 10 ? 1 : 0);
    p -= 10 * riporto;
  }
  assert(riporto == 0);
  std::string cifre(posti.size(), '0');
  for (std::size_t k = 0; k < posti.size(); ++k) cifre[posti.size() - 1 - k] = static_cast<char>('0' + posti[k]);
  return Normalizza(grande.negativo, std::move(cifre), basso);
}

}  // namespace

std::optional<Decimale> LeggiDecimale(std::string_view testo) {
  std::size_t i = 0;
  const std::size_t n = testo.size();
  while (i < n && testo[i] == ' ') ++i;
  bool negativo = false;
  if (i < n && (testo[i] == '+' || testo[i] == '-')) negativo = testo[i++] == '-';

  std::string cifre;
  std::int64_t decimali = 0;
  bool punto = false;
  for (; i < n; ++i) {
    if (Cifra(testo[i])) {
      cifre.push_back(testo[i]);
      if (punto) ++decimali;
    } else if (testo[i] == '.' && !punto) {
      punto = true;
    } else {
      break;
    }
  }
  if (cifre.empty() && !punto) return std::nullopt;

  std::int64_t esponente = 0;
  if (i < n && (testo[i] == 'e' || testo[i] == 'E')) {
    ++i;
    bool esponenteNegativo = false;
    if (i < n && (testo[i] == '+' || testo[i] == '-')) esponenteNegativo = testo[i++] == '-';
    if (i == n || !Cifra(testo[i])) return std::nullopt;
    for (; i < n && Cifra(testo[i]); ++i) {
      esponente = std::min(esponente * 10 + (testo[i] - '0'), EsponenteSaturo);
    }
    if (esponenteNegativo) esponente = -esponente;
  }
  while (i < n && testo[i] == ' ') ++i;
  if (i != n) return std::nullopt;
  return Normalizza(negativo, std::move(cifre), esponente - decimali);
}

Decimale DecimaleDi(double valore) {
  assert(std::isfinite(valore));
  char testo[32];
  const char* const fine = std::to_chars(testo, testo + sizeof testo, valore).ptr;
  // The shortest text of a double is always one the syntax above reads.
  return *LeggiDecimale(std::string_view(testo, static_cast<std::size_t>(fine - testo)));
}

DecimaleCompatto DecimaleCompattoDi(double valore) {
  assert(std::isfinite(valore));
  if (valore == 0) return {};
  // "-d.ddde-xx": the digits, how many follow the point, the exponent.
  char testo[40];
  const char* const fine = std::to_chars(testo, testo + sizeof testo, valore, std::chars_format::scientific).ptr;
  const char* p = testo;
  const bool negativo = *p == '-';
  if (negativo) ++p;
  std::int64_t significando = 0, dopoPunto = 0;
  bool punto = false;
  for (; p != fine && *p != 'e'; ++p) {
    if (*p == '.') {
      punto = true;
      continue;
    }
    significando = significando * 10 + (*p - '0');
    if (punto) ++dopoPunto;
  }
  std::int64_t esponente = 0;
  if (p != fine) {
    ++p;
    if (*p == '+') ++p;
    std::from_chars(p, fine, esponente);
  }
  return {negativo ? -significando : significando, esponente - dopoPunto};
}

std::string TestoDecimale(const Decimale& d) {
  if (d.Zero()) return "0";
  std::string testo = d.negativo ? "-" : "";
  testo += d.cifre;
  // Appended in two steps: g++ 12 at -O3 warns falsely (-Wrestrict) on a
  // literal prepended to a temporary string.
  if (d.esponente != 0) {
    testo += 'e';
    testo += std::to_string(d.esponente);
  }
  return testo;
}

int Confronta(const Decimale& a, const Decimale& b) {
  const int segnoA = a.Zero() ? 0 : (a.negativo ? -1 : 1);
  const int segnoB = b.Zero() ? 0 : (b.negativo ? -1 : 1);
  if (segnoA != segnoB) return segnoA < segnoB ? -1 : 1;
  return segnoA * ConfrontaModulo(a, b);
}

Decimale Opposto(Decimale d) {
  if (!d.Zero()) d.negativo = !d.negativo;
  return d;
}

Decimale Prodotto(const Decimale& d, std::int64_t fattore) {
  if (d.Zero() || fattore == 0) return {};
  // The modulus of the factor, also of the most negative one.
  const std::uint64_t modulo =
      fattore < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(fattore) : static_cast<std::uint64_t>(fattore);
  // From the last digit up, the carry staying below the factor: a digit
  // times the factor plus the carry is below ten factors.
  std::string inverse;
  inverse.reserve(d.cifre.size() + 20);
  const auto moltiplica = [&d, &inverse](auto riporto, auto fattoreModulo) {
    for (auto c = d.cifre.rbegin(); c != d.cifre.rend(); ++c) {
      riporto += static_cast<decltype(riporto)>(*c - '0') * fattoreModulo;
      inverse.push_back(static_cast<char>('0' + static_cast<int>(riporto % 10)));
      riporto /= 10;
    }
    for (; riporto != 0; riporto /= 10) inverse.push_back(static_cast<char>('0' + static_cast<int>(riporto % 10)));
  };
  // The rows' indices, far below 2^59, keep to 64 bits, whose division by 10
  // is a multiplication; only a huge factor needs 128.
  if (modulo <= (std::uint64_t{1} << 59)) {
    moltiplica(std::uint64_t{0}, modulo);
  } else {
    moltiplica(Naturale128{0}, static_cast<Naturale128>(modulo));
  }
  return Normalizza(d.negativo != (fattore < 0), std::string(inverse.rbegin(), inverse.rend()), d.esponente);
}

int SegnoSomma(std::span<const Decimale> termini) {
  assert(termini.size() <= 9);
  std::vector<const Decimale*> ordinati;
  for (const Decimale& t : termini) {
    if (!t.Zero()) ordinati.push_back(&t);
  }
  std::sort(ordinati.begin(), ordinati.end(),
            [](const Decimale* a, const Decimale* b) { return a->Ordine() > b->Ordine(); });
  // The terms fall into groups, each summed exactly, a group starting where
  // the next term lies two orders or more below every digit of the group
  // before: the rest, at most eight terms below 10^(basso - 1), make less than
  // 10^basso, and a group's non-zero sum, a multiple of 10^basso, is at least
  // that. So the first group whose sum is not 0 gives the sign.
  std::size_t k = 0;
  while (k < ordinati.size()) {
    Decimale somma = *ordinati[k];
    std::int64_t basso = somma.esponente;
    for (++k; k < ordinati.size() && ordinati[k]->Ordine() + 2 > basso; ++k) {
      somma = SommaEsatta(somma, *ordinati[k]);
      basso = std::min(basso, ordinati[k]->esponente);
    }
    if (!somma.Zero()) return somma.negativo ? -1 : 1;
  }
  return 0;
}

double Arrotonda(const Decimale& d) {
  if (d.Zero()) return 0.0;
  // Fifteen digits are a whole number that DoppioDi converts exactly.
  if (d.cifre.size() <= 15) {
    std::int64_t significando = 0;
    for (const char c : d.cifre) significando = significando * 10 + (c - '0');
    if (const std::optional<double> valore = DoppioDi(d.negativo ? -significando : significando, d.esponente)) {
      return *valore;
    }
  }
  const std::string testo = TestoDecimale(d);
  double valore = 0;
  const auto [fine, ec] = std::from_chars(testo.data(), testo.data() + testo.size(), valore);
  assert(fine == testo.data() + testo.size());
  if (ec == std::errc::result_out_of_range) {
    const double modulo = d.Ordine() < 0 ? 0.0 : std::numeric_limits<double>::infinity();
    return d.negativo ? -modulo : modulo;
  }
  return valore;
}

std::optional<double> DoppioDi(std::int64_t intero, std::int64_t esponente) {
  // A whole number of at most 53 bits is an exact double, and so is a power
  // of ten up to 10^22: one product or quotient rounds once, exactly as the
  // reading of the text.
  if (intero >= -MassimoIntero && intero <= MassimoIntero && esponente >= -22 && esponente <= 22) {
    const auto m = static_cast<double>(intero);
    return esponente < 0 ? m / PotenzeDieci[static_cast<std::size_t>(-esponente)]
                         : m * PotenzeDieci[static_cast<std::size_t>(esponente)];
  }
  // Two 64-bit integers and the "e" between them fit with room to spare.
  char testo[48];
  char* fine = std::to_chars(testo, testo + 24, intero).ptr;
  *fine++ = 'e';
  fine = std::to_chars(fine, testo + sizeof testo, esponente).ptr;
  double valore = 0;
  const auto [letto, errore] = std::from_chars(testo, fine, valore);
  if (errore != std::errc() || letto != fine || !std::isfinite(valore)) return std::nullopt;
  return valore;
}

double ArrotondaSomma(const Decimale& a, const Decimale& b) {
  if (a.Zero()) return Arrotonda(b);
  if (b.Zero()) return Arrotonda(a);
  const bool aMaggiore = a.Ordine() >= b.Ordine();
  const Decimale& grande = aMaggiore ? a : b;
  Decimale piccolo = aMaggiore ? b : a;
  // Far beyond the doubles, with nothing of the same order to take it back.
  if (grande.Ordine() >= OrdineOltreIDouble && grande.Ordine() >= piccolo.Ordine() + 2) {
    return grande.negativo ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  }
  // A term wholly below both 10^Taglio and the other's last digit moves the
  // sum off the other term, to one side, by less than 10^soglia: no double
  // and no midpoint lies there, so a single unit just below stands in for it
  // and the digits never span more than the doubles' range and those written.
  const std::int64_t soglia = std::min(grande.esponente, Taglio);
  if (piccolo.Ordine() + 2 <= soglia) piccolo = {piccolo.negativo, "1", soglia - 2};
  return Arrotonda(SommaEsatta(grande, piccolo));
}
