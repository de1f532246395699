// What every subcommand of funzioni-cli shares: how errors are worded, how
// TEXT is read and how standard output is written. Every error line starts
// with "funzioni-cli: " and names the argument or option at fault, so scripts
// can tell one from another.
#pragma once

#include <string>
#include <string_view>

// Prints "funzioni-cli: MESSAGE" as one line on stderr.
void Segnala(std::string_view messaggio);

// A misused command line: prints "funzioni-cli: MESSAGE (see funzioni-cli
// [SUBCOMMAND ]--help)" and gives the exit code of usage errors, 2.
// `sottocomando` is empty for faults before the subcommand.
int ErroreUso(std::string_view sottocomando, std::string_view messaggio);

// The exit code of an output that could not be written whole: it wins over
// the others, since nothing, or not all, was delivered.
inline constexpr int CodiceScritturaFallita = 3;

// Writes to standard output through its C stream. Every write is checked; the
// first failure's reason is kept for ChiudiUscitaStandard.
void Scrivi(std::string_view testo);

// Called once, at the program's end: flushes standard output, checks its
// error flag and closes it, so that a byte lost anywhere (a full disk, a
// device that refuses it) is noticed. Returns `codice`, or
// CodiceScritturaFallita with "funzioni-cli: cannot write standard output:
// REASON" on stderr.
int ChiudiUscitaStandard(int codice);

// The function text as given on the command line; "-" reads one line from
// standard input instead, without its trailing newline, nor one CR right
// before that newline.
std::string LeggiTesto(std::string_view argomento);

// For a wrong text, "funzioni-cli: position N: REASON" on stderr, where the
// text's first fault stands and why; nothing for a right one.
void SegnalaDiagnosi(std::string_view testo);
