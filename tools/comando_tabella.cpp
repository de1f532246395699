// The table of values of the function TEXT: x from A to B by H and f(x), as
// eval prints it or as CSV. The three numbers are read as the window's fields
// read them, and kept as the decimals written.
#include "tools/comando_tabella.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "tools/comune.h"
#include "tools/opzioni.h"
#include "studio/tabella.h"
#include "plot/testinumerici.h"
#include "tools/valori_opzioni.h"

namespace {

constexpr std::string_view Sottocomando = "table";

struct Argomenti {
  std::optional<std::string> da, a, passo, csv;
};

constexpr std::array<Opzione<Argomenti>, 4> Opzioni{{
    {"--from", &Argomenti::da},
    {"--to", &Argomenti::a},
    {"--step", &Argomenti::passo},
    {"--csv", &Argomenti::csv, true},
}};

// Why the three numbers give no table, after the option at fault.
std::string MotivoRifiuto(ErroreTabella errore) {
  switch (errore) {
    case ErroreTabella::PassoNullo:
      return "--step: must not be 0";
    case ErroreTabella::PassoContrario:
      return "--step: points away from --to";
    case ErroreTabella::TroppeRighe:
      return "--step: more than " + RigheMassimeInCifre() + " rows from --from to --to";
    case ErroreTabella::NonFinito:  // the fields give finite numbers only
    case ErroreTabella::Nessuno:
      break;
  }
  return "--step: no table";
}

}  // namespace

std::string RigheMassimeInCifre() {
  std::string cifre = std::to_string(RigheMassime);
  for (std::size_t fine = cifre.size(); fine > 3; fine -= 3) cifre.insert(fine - 3, 1, ',');
  return cifre;
}

int EseguiTabella(int argc, char** argv) { return EseguiTabella(argc, argv, QLocale::system()); }

int EseguiTabella(int argc, char** argv, const QLocale& locale) {
  Argomenti a;
  std::optional<std::string> testoArgomento;
  if (const auto errore = LeggiArgomenti<Argomenti>(argc, argv, Opzioni, testoArgomento, a)) {
    return ErroreUso(Sottocomando, *errore);
  }
  for (const Opzione<Argomenti>& o : Opzioni) {
    if (!o.bandiera && !(a.*(o.campo)).has_value()) return ErroreUso(Sottocomando, std::string(o.nome) + ": missing");
  }
  const QChar separatore = SeparatoreDecimale(locale);
  // The decimals as written: the rows are counted on them, not on doubles.
  Decimale valori[3];
  for (std::size_t i = 0; i < 3; ++i) {
    if (const auto errore = LeggiNumero(Opzioni[i].nome, *(a.*(Opzioni[i].campo)), separatore, valori[i])) {
      return ErroreUso(Sottocomando, *errore);
    }
  }
  const Tabella tabella = CreaTabella(valori[0], valori[1], valori[2]);
  if (tabella.errore != ErroreTabella::Nessuno) return ErroreUso(Sottocomando, MotivoRifiuto(tabella.errore));

  const std::string testo = LeggiTesto(*testoArgomento);
  // A wrong text is tabulated all the same, as the window draws it.
  const FCALCD::Funzione funzione(testo);
  ScriviTabella(funzione, tabella, a.csv ? FormatoTabella::Csv : FormatoTabella::Semplice,
                [](std::string_view pezzo) { Scrivi(pezzo); });
  if (funzione.errata()) {
    SegnalaDiagnosi(testo);
    return 1;
  }
  return 0;
}
