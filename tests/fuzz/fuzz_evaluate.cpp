// Check and evaluate arbitrary texts at x values taken from the input, and
// hold the evaluator to its promises: it ends; the flag is only ever 0 or 1
// and only goes from 0 to 1; the result is exactly 0 whenever the flag is
// set; the only error it raises is one of the three floating-point faults,
// with its exact message; it reads nothing outside the prepared text (the
// text is copied to a buffer of its exact size, so the sanitizer sees any
// read past either end). And for a right text the checked function, which
// runs its compiled form, gives what the reader gives: the same bits, the
// same flag, the same fault, at that x and at every notable x.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/FCALCD.h"
#include "tests/engine/esito.h"
#include "engine/valutazione.h"

namespace {

constexpr double ValoriNotevoli[] = {
    0.0, -0.0, 1e-6, -1e-6, 1.0, -1.0, 2.0, -2.0, 3.0, -8.0, 0.5, -0.5,
    1e300, -1e300, 1e-300, -1e-300, 4.9e-324, 1.7976931348623157e308, -1.7976931348623157e308,
    9223372036854775808.0, -9223372036854775808.0, 4294967296.0, -4294967296.0, 710.5, 11357.0,
};
constexpr std::size_t NumeroNotevoli = sizeof ValoriNotevoli / sizeof ValoriNotevoli[0];

// The promises of one evaluation: the flag only 0 or 1 and never cleared, the
// result exactly +0 with the flag set and never beyond the double range, a
// fault only with its own message.
void Verifica(const Esito& e, std::uint8_t entrata) {
  if (e.errore > 1 || e.errore < entrata || !e.messaggio) std::abort();
  if (e.guasto) return;
  double y = 0.0;
  std::memcpy(&y, &e.bit, sizeof y);
  if (e.errore == 1 && !(y == 0.0 && !std::signbit(y))) std::abort();
  if (!std::isfinite(y)) std::abort();  // a value beyond the range is a fault, never a result
}

void Valuta(const FCALCD::Funzione& funzione, std::string_view copia, double x) {
  for (std::uint8_t entrata : {std::uint8_t{0}, std::uint8_t{1}}) {
    const Esito letta = Misura([copia](double v, std::uint8_t& e) { return FCALCD::ValutaLeggendo(copia, v, e); },
                               x, entrata);
    Verifica(letta, entrata);
    // Asked why, the reader gives the same value, flag and fault, and a
    // reason exactly when the flag went from 0 to 1.
    FCALCD::Motivo motivo = FCALCD::Motivo::Nessuno;
    const Esito spiegata = Misura(
        [copia, &motivo](double v, std::uint8_t& e) { return FCALCD::ValutaLeggendo(copia, v, e, &motivo); }, x,
        entrata);
    if (!(spiegata == letta)) std::abort();
    if (!spiegata.guasto && (motivo != FCALCD::Motivo::Nessuno) != (entrata == 0 && spiegata.errore != 0)) std::abort();
    // A wrong text is evaluated by the reader itself: only a compiled one has
    // a second result to hold to the first.
    if (!funzione.compilata()) continue;
    const Esito calcolata = Misura([&funzione](double v, std::uint8_t& e) { return funzione.CalcolaY(v, e); },
                                   x, entrata);
    if (!(letta == calcolata)) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  if (n < 1) return 0;
  // First byte: which x. Below the table's size a notable value; otherwise
  // the next eight bytes are the double itself (when finite).
  double x = 0.0;
  std::size_t inizio = 1;
  if (dati[0] < NumeroNotevoli) {
    x = ValoriNotevoli[dati[0]];
  } else if (n >= 9) {
    std::memcpy(&x, dati + 1, sizeof x);
    inizio = 9;
    if (!std::isfinite(x)) x = static_cast<double>(dati[0]) - 128.0;
  }
  const std::string_view testo(reinterpret_cast<const char*>(dati + inizio), n - inizio);
  const FCALCD::Funzione funzione(testo);

  const std::string& p = funzione.preparata();
  auto copia = std::make_unique<char[]>(p.size());
  std::memcpy(copia.get(), p.data(), p.size());
  const std::string_view vista(copia.get(), p.size());
  Valuta(funzione, vista, x);
  if (funzione.compilata()) {
    for (double notevole : ValoriNotevoli) Valuta(funzione, vista, notevole);
  }
  return 0;
}
