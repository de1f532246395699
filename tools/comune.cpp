#include "comune.h"

#include <cstdio>
#include <iostream>

#include "diagnosi.h"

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

std::string LeggiTesto(std::string_view argomento) {
  if (argomento != "-") return std::string(argomento);
  std::string riga;
  std::getline(std::cin, riga);  // an empty input is the empty text
  return riga;
}

void SegnalaDiagnosi(std::string_view testo) {
  const FCALCD::Diagnosi diagnosi = FCALCD::DiagnosticaFunzione(testo);
  if (diagnosi.difetto == FCALCD::Difetto::Nessuno) return;
  Segnala("position " + std::to_string(diagnosi.posizione) + ": " + diagnosi.motivo);
}
