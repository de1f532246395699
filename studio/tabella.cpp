#include "tabella.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// Significant digits of Y in the plain text: eval's, enough for any double.
constexpr int CifreSemplici = 17;

// The text is handed on in pieces of this size, so that a million rows never
// sit in memory at once on their way to standard output.
constexpr std::size_t Pezzo = 100'000;

// |i x passo| within the limit: the product rounded once, as X rounds it.
bool Entro(std::int64_t i, double passo, long double limite) {
  return std::fabs(static_cast<long double>(static_cast<double>(i) * passo)) <= limite;
}

void Aggiungi(char*& p, std::string_view testo) {
  std::memcpy(p, testo.data(), testo.size());
  p += testo.size();
}

}  // namespace

double Tabella::X(std::int64_t i) const {
  // Double arithmetic rounds the exact product, then the exact sum, once each:
  // what "rounded to double" means. The extended format followed by a store
  // would round twice, and now and then land on the other neighbour.
  const double scarto = static_cast<double>(i) * passo;
  return da + scarto;
}

Tabella CreaTabella(double da, double a, double passo, std::int64_t massimo) {
  Tabella t{da, a, passo, 0, ErroreTabella::Nessuno};
  if (!std::isfinite(da) || !std::isfinite(a) || !std::isfinite(passo)) {
    t.errore = ErroreTabella::NonFinito;
    return t;
  }
  const long double differenza = static_cast<long double>(a) - da;
  if (passo == 0) {
    t.errore = ErroreTabella::PassoNullo;
    return t;
  }
  if (differenza != 0 && (differenza < 0) != (passo < 0)) {
    t.errore = ErroreTabella::PassoContrario;
    return t;
  }
  const long double limite = std::fabs(differenza) * (1 + TolleranzaFine);
  const long double rapporto = limite / std::fabs(static_cast<long double>(passo));
  // Far beyond the rows allowed, the count need not be exact.
  if (rapporto >= static_cast<long double>(massimo) + 1) {
    t.errore = ErroreTabella::TroppeRighe;
    return t;
  }
  // The quotient is right to a rounding; the products, which the rows use,
  // settle the last row.
  auto ultima = static_cast<std::int64_t>(std::floor(rapporto));
  while (ultima > 0 && !Entro(ultima, passo, limite)) --ultima;
  while (Entro(ultima + 1, passo, limite)) ++ultima;
  if (ultima + 1 > massimo) {
    t.errore = ErroreTabella::TroppeRighe;
    return t;
  }
  t.righe = ultima + 1;
  while (t.righe > 1 && !std::isfinite(t.X(t.righe - 1))) --t.righe;
  return t;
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
