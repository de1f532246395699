// Why a function text is wrong: the checker's own scan names its first
// fault, and this file says it in Italian, at its place in the text as typed.
#include "engine/diagnosi.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdio>
#include <string>

#include "engine/FCALCD.h"
#include "engine/controllo.h"

namespace FCALCD {

namespace {

// A run of letters quoted in a reason is cut to this many, so that the
// reason stays one short line.
constexpr std::size_t MassimoLettereCitate = 12;

// The typed text beside its prepared form: the prepared position p (1-based,
// after the leading "$" and the "0" that a leading "-(" gets) is the typed
// position p - scarto.
struct Testo {
  std::string_view scritto;
  std::int64_t scarto;

  // The typed position of a prepared one. The leading "$" stands for the
  // first character, the closing one for the last.
  std::int64_t Scritta(std::int64_t p) const {
    const auto ultima = std::max<std::int64_t>(1, static_cast<std::int64_t>(scritto.size()));
    return std::clamp<std::int64_t>(p - scarto, 1, ultima);
  }

  // The typed characters at prepared positions [p, p + n), as typed.
  std::string Pezzo(std::int64_t p, std::int64_t n) const {
    return std::string(scritto.substr(static_cast<std::size_t>(p - scarto - 1), static_cast<std::size_t>(n)));
  }
  std::string Car(std::int64_t p) const { return Pezzo(p, 1); }

  // The run of letters that begins at prepared position p, cut short when
  // it is long.
  std::string Lettere(std::int64_t p) const {
    const auto da = static_cast<std::size_t>(p - scarto - 1);
    std::size_t a = da;
    while (a < scritto.size() && Lettera(static_cast<unsigned char>(scritto[a] & ~0x20))) ++a;
    if (a - da <= MassimoLettereCitate) return std::string(scritto.substr(da, a - da));
    return std::string(scritto.substr(da, MassimoLettereCitate)) + "…";
  }
};

std::string Citato(const std::string& s) { return "«" + s + "»"; }

std::string Esadecimale(unsigned char c) {
  char cifre[8];
  std::snprintf(cifre, sizeof cifre, "0x%02X", static_cast<unsigned>(c));
  return cifre;
}

// The length of the well-formed UTF-8 sequence that begins `s`, or 0.
std::size_t SequenzaUtf8(std::string_view s) {
  const auto b = [&s](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char c = b(0);
  std::size_t n = 0;
  unsigned char minimo = 0x80, massimo = 0xBF;  // the second byte's range
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) minimo = 0xA0;  // no overlong form
    if (c == 0xED) massimo = 0x9F;  // no surrogate
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) minimo = 0x90;  // no overlong form
    if (c == 0xF4) massimo = 0x8F;  // nothing beyond U+10FFFF
  } else {
    return 0;
  }
  if (s.size() < n || b(1) < minimo || b(1) > massimo) return 0;
  for (std::size_t i = 2; i < n; ++i) {
    if (b(i) < 0x80 || b(i) > 0xBF) return 0;
  }
  return n;
}

// A character that belongs to no class, named so that the reason stays
// valid UTF-8 whatever the byte.
std::string CarattereNonAmmesso(std::string_view resto) {
  const auto c = static_cast<unsigned char>(resto[0]);
  if (c == ' ') return "lo spazio non è ammesso";
  if (c < 0x20 || c == 0x7F) return "il carattere di controllo " + Esadecimale(c) + " non è ammesso";
  if (c < 0x80) return "il carattere " + Citato(std::string(1, static_cast<char>(c))) + " non è ammesso";
  const std::size_t n = SequenzaUtf8(resto);
  if (n == 0) return "il byte " + Esadecimale(c) + " non è un carattere UTF-8 valido";
  return "il carattere " + Citato(std::string(resto.substr(0, n))) + " non è ammesso";
}

std::string Quante(std::int64_t n, const char* una, const char* molte) {
  return std::to_string(n) + " " + (n == 1 ? una : molte);
}

std::string Sbilanciate(std::string_view fin_qui) {
  const auto aperte = std::count(fin_qui.begin(), fin_qui.end(), '(');
  const auto chiuse = std::count(fin_qui.begin(), fin_qui.end(), ')');
  return "parentesi sbilanciate: " + Quante(aperte, "aperta", "aperte") + ", " + Quante(chiuse, "chiusa", "chiuse");
}

bool FineOperando(Classe c) { return c == Classe::X || c == Classe::Chiusa || c == Classe::Cifra; }
// Only an assertion asks it; inline, a build without assertions emits none.
[[maybe_unused]] inline bool InizioOperando(Classe c) {
  return c == Classe::X || c == Classe::Aperta || c == Classe::Lettera || c == Classe::Cifra;
}
bool Segno(Classe c) { return c == Classe::Operatore || c == Classe::Segno; }

// A pair that may not meet, at prepared positions p and p + 1; both have a
// class, and neither is the "0" put in front of "-(" (which meets only "$"
// and "-").
Diagnosi Coppia(const Testo& t, std::string_view preparata, const Esame& e) {
  const std::int64_t p = e.posizione;
  const auto lunghezza = static_cast<std::int64_t>(preparata.size());
  const auto car = [&preparata](std::int64_t q) { return static_cast<unsigned char>(preparata[static_cast<std::size_t>(q - 1)]); };
  const Classe riga = ClasseRiga(car(p), p == 1);
  const Classe colonna = ClasseColonna(car(p + 1), p + 1 == lunghezza);
  const bool inizio = riga == Classe::Marcatore;
  const bool fine = colonna == Classe::Marcatore;

  if (riga == Classe::Punto) return {Difetto::CoppiaVietata, t.Scritta(p), "il punto deve stare tra due cifre"};
  if (colonna == Classe::Punto) return {Difetto::CoppiaVietata, t.Scritta(p + 1), "il punto deve stare tra due cifre"};
  if (inizio && fine) return {Difetto::CoppiaVietata, 1, "la funzione è vuota"};
  if (inizio) return {Difetto::CoppiaVietata, 1, "la funzione non può cominciare con " + Citato(t.Car(p + 1))};

  std::string motivo;
  if (riga == Classe::Lettera) {
    // A letter is a current character only as the last of a name just found.
    assert(e.nome != nullptr);
    const auto n = static_cast<std::int64_t>(e.nome->testo.size());
    motivo = "dopo " + Citato(t.Pezzo(p - n + 1, n)) + " ci vuole «(»";
  } else if (riga == Classe::Operatore) {
    motivo = "dopo «^» ci vuole «(»";
  } else if (fine) {
    motivo = "la funzione non può finire con " + Citato(t.Car(p));
  } else if (FineOperando(riga)) {
    // After an operand the table forbids only what begins one (a point
    // came out above). A letter begins a name: the whole run is quoted,
    // "tra «2» e «SIN»".
    assert(InizioOperando(colonna));
    const std::string dopo = colonna == Classe::Lettera ? t.Lettere(p + 1) : t.Car(p + 1);
    motivo = "manca un operatore tra " + Citato(t.Car(p)) + " e " + Citato(dopo);
  } else if (Segno(riga) && Segno(colonna)) {
    motivo = "due segni di seguito: " + Citato(t.Car(p)) + " e " + Citato(t.Car(p + 1));
  } else if (riga == Classe::Aperta && colonna == Classe::Chiusa) {
    motivo = "tra «(» e «)» manca un'espressione";
  } else {
    motivo = "dopo " + Citato(t.Car(p)) + " non può venire " + Citato(t.Car(p + 1));
  }
  return {Difetto::CoppiaVietata, t.Scritta(p), motivo};
}

}  // namespace

Diagnosi DiagnosticaFunzione(std::string_view testo) {
  const std::string preparata = Prepara(testo);
  return Descrivi(testo, preparata, Esamina(preparata));
}

Diagnosi Descrivi(std::string_view testo, std::string_view preparata, const Esame& e) {
  const Testo t{testo, static_cast<std::int64_t>(preparata.size() - testo.size()) - 1};
  const std::int64_t dove = t.Scritta(e.posizione);
  const auto indice = static_cast<std::size_t>(dove - 1);
  switch (e.difetto) {
    case Difetto::Nessuno:
      return {};
    case Difetto::CoppiaVietata:
      return Coppia(t, preparata, e);
    case Difetto::CarattereSenzaClasse:
      return {e.difetto, dove, CarattereNonAmmesso(testo.substr(indice))};
    case Difetto::NomeSconosciuto:
      return {e.difetto, dove, Citato(t.Lettere(e.posizione)) + " non è una funzione"};
    case Difetto::ParentesiSbilanciate:
      // At a ")" with no "(": what came so far; with "(" left open: the whole text.
      return {e.difetto, dove,
              Sbilanciate(testo[indice] == ')' ? testo.substr(0, indice + 1) : testo)};
    case Difetto::DuePunti:
      return {e.difetto, dove, "il numero ha due punti decimali"};
    case Difetto::AnnidamentoEccessivo:
    default:  // no other value: -Wswitch-enum wants a case for every fault
      return {e.difetto, dove,
              "più di " + std::to_string(ProfonditaMassima) + " parentesi aperte una dentro l'altra"};
  }
}

}  // namespace FCALCD
