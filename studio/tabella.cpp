#include "studio/tabella.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// Significant digits of Y in the plain text: eval's, enough for any double.
constexpr int CifreSemplici = 17;

// The text is handed on in pieces of this size, so that a million rows never
// sit in memory at once on their way to standard output.
constexpr std::size_t Pezzo = 100'000;

void Aggiungi(char*& p, std::string_view testo) {
  std::memcpy(p, testo.data(), testo.size());
  p += testo.size();
}

// A decimal's significand times 10^spostamento, when it fits in 64 bits.
bool Intero(const Decimale& d, std::int64_t spostamento, std::int64_t& intero) {
  // Eighteen digits always fit; more may not.
  if (d.cifre.size() > 18) return false;
  std::int64_t m = 0;
  for (const char c : d.cifre) m = m * 10 + (c - '0');
  for (; spostamento > 0; --spostamento) {
    if (__builtin_mul_overflow(m, 10, &m)) return false;
  }
  intero = d.negativo ? -m : m;
  return true;
}

// Sets X's short way when Da and Passo allow it (tabella.h); most requests
// do, from -10 ... 10 by 2e-5 to a view's edges of a dozen digits.
void PreparaIntera(Tabella& t) {
  const std::int64_t scala = t.da.Zero() ? t.passo.esponente : std::min(t.da.esponente, t.passo.esponente);
  if (scala < -22 || scala > 22) return;
  t.intera = Intero(t.da, t.da.esponente - scala, t.daIntero) && Intero(t.passo, t.passo.esponente - scala, t.passoIntero);
  t.scala = static_cast<int>(scala);
}

}  // namespace

double Tabella::X(std::int64_t i) const {
  std::int64_t prodotto = 0, intero = 0;
  if (intera && !__builtin_mul_overflow(i, passoIntero, &prodotto) &&
      !__builtin_add_overflow(daIntero, prodotto, &intero)) {
    // The whole number and its power of ten converted once, with no
    // allocation, also with more digits than a double holds, as a view's
    // edges of 17 digits give. Every row lies between two finite ends.
    return DoppioDi(intero, scala).value_or(0.0);
  }
  return ArrotondaSomma(da, Prodotto(passo, i));
}

Tabella CreaTabella(const Decimale& da, const Decimale& a, const Decimale& passo, std::int64_t massimo) {
  Tabella t;
  t.da = da;
  t.a = a;
  t.passo = passo;
  if (!std::isfinite(Arrotonda(da)) || !std::isfinite(Arrotonda(a)) || !std::isfinite(Arrotonda(passo))) {
    t.errore = ErroreTabella::NonFinito;
    return t;
  }
  if (passo.Zero()) {
    t.errore = ErroreTabella::PassoNullo;
    return t;
  }
  const int verso = Confronta(a, da);
  if (verso != 0 && (verso < 0) != passo.negativo) {
    t.errore = ErroreTabella::PassoContrario;
    return t;
  }
  // Row i is past A when Da + i x Passo - A has the step's sign: exactly, and
  // more so with every further row. The row at Da never is.
  const auto oltre = [&da, &a, &passo](std::int64_t i) {
    const Decimale termini[] = {da, Prodotto(passo, i), Opposto(a)};
    const int segno = SegnoSomma(termini);
    return passo.negativo ? segno < 0 : segno > 0;
  };
  if (massimo < 1 || !oltre(massimo)) {
    t.errore = ErroreTabella::TroppeRighe;
    return t;
  }
  // Halving [0, massimo]: within it, row `dentro` is not past A and row
  // `fuori` is. Some twenty exact sums for a million rows.
  std::int64_t dentro = 0, fuori = massimo;
  while (fuori - dentro > 1) {
    const std::int64_t mezzo = dentro + (fuori - dentro) / 2;
    (oltre(mezzo) ? fuori : dentro) = mezzo;
  }
  t.righe = dentro + 1;
  PreparaIntera(t);
  return t;
}

Tabella CreaTabella(double da, double a, double passo, std::int64_t massimo) {
  if (!std::isfinite(da) || !std::isfinite(a) || !std::isfinite(passo)) {
    Tabella t;
    t.errore = ErroreTabella::NonFinito;
    return t;
  }
  return CreaTabella(DecimaleDi(da), DecimaleDi(a), DecimaleDi(passo), massimo);
}

Riga CalcolaRiga(const FCALCD::Funzione& funzione, double x) {
  Riga r;
  r.x = x;
  std::uint8_t errore = 0;
  try {
    r.y = funzione.CalcolaY(x, errore);
    r.fuoriDominio = errore != 0;
  } catch (const FCALCD::ErroreVirgolaMobile& e) {
    r.guasto = e.tipo();
  }
  return r;
}

char* TestoBreve(char* inizio, double valore) { return std::to_chars(inizio, inizio + 32, valore).ptr; }

void AggiungiRiga(std::string& testo, const Riga& riga, FormatoTabella formato) {
  // Two numbers and the longest fault message fit with room to spare.
  char buffer[128];
  char* p = TestoBreve(buffer, riga.x);
  if (formato == FormatoTabella::Csv) {
    *p++ = ',';
    if (!riga.guasto && !riga.fuoriDominio) p = TestoBreve(p, riga.y);
    Aggiungi(p, "\r\n");
  } else if (riga.guasto) {
    Aggiungi(p, "\tfault\t");
    Aggiungi(p, FCALCD::MessaggioGuasto(*riga.guasto));
    *p++ = '\n';
  } else {
    *p++ = '\t';
    p = std::to_chars(p, p + 32, riga.y, std::chars_format::general, CifreSemplici).ptr;
    *p++ = '\t';
    *p++ = riga.fuoriDominio ? '1' : '0';
    *p++ = '\n';
  }
  testo.append(buffer, p);
}

void ScriviTabella(const FCALCD::Funzione& funzione, const Tabella& tabella, FormatoTabella formato,
                   const std::function<void(std::string_view)>& scrivi) {
  std::string testo;
  testo.reserve(Pezzo + sizeof(char[128]));
  if (formato == FormatoTabella::Csv) testo = "x,y\r\n";
  for (std::int64_t i = 0; i < tabella.righe; ++i) {
    AggiungiRiga(testo, CalcolaRiga(funzione, tabella.X(i)), formato);
    if (testo.size() >= Pezzo) {
      scrivi(testo);
      testo.clear();
    }
  }
  if (!testo.empty()) scrivi(testo);
}

std::string TestoTabella(const FCALCD::Funzione& funzione, const Tabella& tabella, FormatoTabella formato) {
  std::string testo;
  ScriviTabella(funzione, tabella, formato, [&testo](std::string_view pezzo) { testo.append(pezzo); });
  return testo;
}
