// The table of values of f: x from Da to A by Passo, and f at each x, as the
// plot evaluates it. One rule for the rows and one for their texts, used by
// funzioni-cli table and by the window's "Tabella dei valori", so that the
// dialog's CSV is the command's to the last byte. Pure C++, no Qt.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "FCALCD.h"

// The most rows a table may have: a million steps and the row at Da.
inline constexpr std::int64_t RigheMassime = 1'000'001;

// The last row may overshoot A by this fraction of the range: 0.1 is no
// exact double, and -2 + 40 x 0.1 must still reach 2 however the product
// rounds. Far above that rounding (1e-16), far below any step a person types.
inline constexpr long double TolleranzaFine = 1e-12L;

// Why a request gives no table.
enum class ErroreTabella {
  Nessuno,
  PassoNullo,      // a step of 0 never reaches A
  PassoContrario,  // a step that points away from A
  TroppeRighe,     // more than the rows allowed
  NonFinito,       // Da, A or Passo is no finite number (no field gives one)
};

struct Tabella {
  double da = 0, a = 0, passo = 0;
  std::int64_t righe = 0;
  ErroreTabella errore = ErroreTabella::Nessuno;

  // The x of row i, 0 <= i < righe: Da + (i x Passo rounded to double),
  // rounded to double. Never a running sum, so that no error builds up over
  // the rows: the middle row of -2 ... 2 by 0.1 is exactly 0.
  double X(std::int64_t i) const;
};

// The rows from `da` to `a` by `passo`, all finite: i from 0 up to the
// largest with i x Passo (rounded to double) within (A - Da)(1 + TolleranzaFine)
// in the direction of A. A negative step runs from a larger Da down to A; with
// Da = A there is one row, whatever the step. No rows and an `errore` when
// the step is 0, points away from A, or gives more than `massimo` rows. A row
// whose x would leave the double range (A within 1e-12 of its end) is not
// made.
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
