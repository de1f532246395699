// The table of values of f: x from Da to A by Passo, and f at each x, as the
// plot evaluates it. One rule for the rows and one for their texts, used by
// funzioni-cli table and by the window's "Tabella dei valori", so that the
// dialog's CSV is the command's to the last byte. The rows are counted and
// placed on the decimals Da, A and Passo as written (decimale.h), never on
// their doubles. Pure C++, no Qt.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/FCALCD.h"
#include "studio/decimale.h"

// The most rows a table may have: a million steps and the row at Da.
inline constexpr std::int64_t RigheMassime = 1'000'001;

// Why a request gives no table.
enum class ErroreTabella {
  Nessuno,
  PassoNullo,      // a step of 0 never reaches A
  PassoContrario,  // a step that points away from A
  TroppeRighe,     // more than the rows allowed
  NonFinito,       // Da, A or Passo is no finite number (no field gives one)
};

struct Tabella {
  // The request as the decimals written, kept also when refused.
  Decimale da, a, passo;
  std::int64_t righe = 0;
  ErroreTabella errore = ErroreTabella::Nessuno;

  // The x of row i, 0 <= i < righe: the double nearest the exact decimal
  // Da + i x Passo, so that a person reads what the decimals make (0.3 at
  // row 3 of 0 ... 1 by 0.1, where doubles give 0.30000000000000004; 0 at
  // the middle of -2 ... 2 by 0.1), and no error builds up over the rows.
  double X(std::int64_t i) const;

  // X's short way, set by CreaTabella: Da and Passo as whole numbers of
  // 10^scala, when both fit in 64 bits with |scala| <= 22. A row's whole
  // number up to 2^53 is then an exact double, and one division or product
  // by the exact power of ten rounds it as the decimal itself rounds; a
  // larger one is converted from its short text.
  bool intera = false;
  std::int64_t daIntero = 0, passoIntero = 0;
  int scala = 0;
};

// The rows from `da` to `a` by `passo`, all exact: i from 0 up to the last
// whose Da + i x Passo does not pass A in the direction of the step; no
// tolerance, so 0 ... 1 by 0.3 ends at 0.9 and 0 ... 1 by 0.1 at exactly 1. A
// negative step runs from a larger Da down to A; with Da = A there is one
// row, whatever the step. No rows and an `errore` when Da, A or Passo rounds
// to no finite double, when the step is 0, points away from A, or gives more
// than `massimo` rows.
Tabella CreaTabella(const Decimale& da, const Decimale& a, const Decimale& passo,
                    std::int64_t massimo = RigheMassime);

// The same for values no one typed, each taken as the decimal of its
// shortest text (DecimaleDi): the double nearest 0.1 counts as 0.1.
Tabella CreaTabella(double da, double a, double passo, std::int64_t massimo = RigheMassime);

// f at one x, as the plot evaluates it: its value, or the flag of a domain
// error (the value is then 0), or the floating-point fault that stopped it.
struct Riga {
  double x = 0;
  double y = 0;
  bool fuoriDominio = false;
  std::optional<FCALCD::Guasto> guasto;
};

Riga CalcolaRiga(const FCALCD::Funzione& funzione, double x);

// The shortest text with "." that reads back as the same double ("0.1",
// "-0", "1e+20"), written at `inizio`; returns its end. 32 characters are
// always enough.
char* TestoBreve(char* inizio, double valore);

enum class FormatoTabella {
  // As funzioni-cli eval prints: X<TAB>Y<TAB>FLAG, Y with 17 significant
  // digits and FLAG 1 outside the domain (Y then 0), or X<TAB>fault<TAB>MESSAGE;
  // X in its shortest text. LF line ends.
  Semplice,
  // RFC 4180: the header "x,y", then x,y per row, every number in its
  // shortest text, y empty outside the domain or after a fault; CRLF line
  // ends, as the RFC has them.
  Csv,
};

// Appends the text of one row.
void AggiungiRiga(std::string& testo, const Riga& riga, FormatoTabella formato);

// The whole table: every row evaluated in turn and its text handed to
// `scrivi` in pieces of about a hundred kilobytes, the CSV's header first.
void ScriviTabella(const FCALCD::Funzione& funzione, const Tabella& tabella, FormatoTabella formato,
                   const std::function<void(std::string_view)>& scrivi);

// The same whole text in one string: what the window's "Salva CSV…" writes.
std::string TestoTabella(const FCALCD::Funzione& funzione, const Tabella& tabella, FormatoTabella formato);
