// funzioni-cli: checks and evaluates function texts, and renders the plot
// surface to PNG, without a display. Other tools script against its output,
// so the formats below are fixed.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "FCALCD.h"

#ifdef FUNZIONI_CON_PLOT
int EseguiPlot(int argc, char** argv);
#endif

namespace {

constexpr const char* Uso =
    "usage: funzioni-cli check TEXT\n"
    "       funzioni-cli eval TEXT X [X ...]\n"
    "       funzioni-cli plot TEXT --xmax A --xmin B --y C [--shift D] -o FILE.png\n"
    "\n"
    "check  prints \"F(x) esatta\" or \"F(x) errata\" and the prepared text; exit 0 when right, 1 when wrong\n"
    "eval   checks TEXT as the window does, then prints X<TAB>Y<TAB>FLAG for every X\n"
    "       (or X<TAB>fault<TAB>MESSAGE when the evaluation raised a fault); X uses \".\" as decimal point\n"
    "plot   draws the 600 x 450 surface as the window shows it after \"&Disegna\" and writes it as PNG\n";

int ErroreUso(const std::string& messaggio) {
  std::fprintf(stderr, "funzioni-cli: %s (see funzioni-cli --help)\n", messaggio.c_str());
  return 2;
}

void Scrivi(std::string_view testo) { std::fwrite(testo.data(), 1, testo.size(), stdout); }

// A finite decimal number with "." as decimal point, whatever the locale.
bool LeggiX(std::string_view testo, double& x) {
  const char* fine = testo.data() + testo.size();
  const auto [p, ec] = std::from_chars(testo.data(), fine, x, std::chars_format::general);
  return ec == std::errc() && p == fine && !testo.empty() && std::isfinite(x);
}

int Check(int argc, char** argv) {
  if (argc != 3) return ErroreUso(argc < 3 ? "check needs TEXT" : "check takes only TEXT");
  std::uint8_t errata = 0;
  FCALCD::ControllaFunzione(argv[2], errata);
  Scrivi(errata == 1 ? "F(x) errata\n" : "F(x) esatta\n");
  Scrivi(FCALCD::FunzionePreparata);
  Scrivi("\n");
  return errata == 1 ? 1 : 0;
}

int Eval(int argc, char** argv) {
  if (argc < 4) return ErroreUso(argc < 3 ? "eval needs TEXT and at least one X" : "eval needs at least one X");
  std::vector<double> valori;
  for (int i = 3; i < argc; ++i) {
    double x = 0.0;
    if (!LeggiX(argv[i], x)) return ErroreUso(std::string("not a number: '") + argv[i] + "'");
    valori.push_back(x);
  }
  // The verdict stops nothing: like the plot, the evaluation reads the text
  // of this check, right or wrong.
  std::uint8_t errata = 0;
  FCALCD::ControllaFunzione(argv[2], errata);
  for (std::size_t i = 0; i < valori.size(); ++i) {
    std::string riga = argv[3 + i];
    riga += '\t';
    std::uint8_t errore = 0;
    try {
      const double y = FCALCD::CalcolaY(valori[i], errore);
      char numero[64];
      const auto r = std::to_chars(numero, numero + sizeof numero, y, std::chars_format::general, 17);
      riga.append(numero, r.ptr);
      riga += '\t';
      riga += errore != 0 ? '1' : '0';
    } catch (const FCALCD::ErroreVirgolaMobile& e) {
      riga += "fault\t";
      riga += e.what();
    }
    riga += '\n';
    Scrivi(riga);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return ErroreUso("missing subcommand");
  const std::string_view comando = argv[1];
  if (comando == "--help" || comando == "-h" || comando == "help") {
    Scrivi(Uso);
    return 0;
  }
  if (comando == "check") return Check(argc, argv);
  if (comando == "eval") return Eval(argc, argv);
#ifdef FUNZIONI_CON_PLOT
  if (comando == "plot") return EseguiPlot(argc - 1, argv + 1);
#endif
  return ErroreUso("unknown subcommand '" + std::string(comando) + "'");
}
