#include "tools/comune.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "engine/diagnosi.h"

void Segnala(std::string_view messaggio) {
  std::string riga = "funzioni-cli: ";
  riga += messaggio;
  riga += '\n';
  std::fwrite(riga.data(), 1, riga.size(), stderr);
}

int ErroreUso(std::string_view sottocomando, std::string_view messaggio) {
  std::string riga(messaggio);
  riga += " (see funzioni-cli ";
  if (!sottocomando.empty()) {
    riga += sottocomando;
    riga += ' ';
  }
  riga += "--help)";
  Segnala(riga);
  return 2;
}

namespace {

// errno of the first write to standard output that failed; 0 while none has.
int erroreUscita = 0;

void RicordaErroreUscita(int numero) {
  // A stream can fail without saying why; it is still a failed write.
  if (erroreUscita == 0) erroreUscita = numero != 0 ? numero : EIO;
}

}  // namespace

void Scrivi(std::string_view testo) {
  if (testo.empty()) return;
  errno = 0;
  if (std::fwrite(testo.data(), 1, testo.size(), stdout) != testo.size()) {
    RicordaErroreUscita(errno);
  }
}

int ChiudiUscitaStandard(int codice) {
  // The stream holds bytes of its own until now, and its error flag remembers
  // a failure that an earlier write did not report.
  errno = 0;
  if (std::fflush(stdout) != 0) RicordaErroreUscita(errno);
  if (std::ferror(stdout) != 0) RicordaErroreUscita(0);
  // Closing reports what the device kept back. A standard output closed
  // before the start is no failure as long as nothing was meant for it.
  errno = 0;
  if (std::fclose(stdout) != 0 && errno != EBADF) RicordaErroreUscita(errno);
  if (erroreUscita == 0) return codice;
  Segnala(std::string("cannot write standard output: ") + std::strerror(erroreUscita));
  return CodiceScritturaFallita;
}

std::string LeggiTesto(std::string_view argomento) {
  if (argomento != "-") return std::string(argomento);
  std::string riga;
  std::getline(std::cin, riga);  // an empty input is the empty text
  // A line ended CR LF, as a file saved elsewhere may be: the CR belongs to
  // the line's end, not to the text. Only one, and only before a newline.
  if (!std::cin.eof() && !riga.empty() && riga.back() == '\r') riga.pop_back();
  return riga;
}

void SegnalaDiagnosi(std::string_view testo) {
  const FCALCD::Diagnosi diagnosi = FCALCD::DiagnosticaFunzione(testo);
  if (diagnosi.difetto == FCALCD::Difetto::Nessuno) return;
  Segnala("position " + std::to_string(diagnosi.posizione) + ": " + diagnosi.motivo);
}
