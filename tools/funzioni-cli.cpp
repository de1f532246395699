// funzioni-cli: checks and evaluates function texts, and renders the plot
// surface to an image, without a display. Other tools script against its
// output, so the formats below are fixed.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FCALCD.h"
#include "tools/comune.h"
#include "generato/versione.h"
#ifdef FUNZIONI_CON_PLOT
#include "tools/comando_grafico.h"
#include "tools/comando_studio.h"
#include "tools/comando_tabella.h"
#endif

namespace {

// Dispatches the command line of funzioni-cli: one table binds each subcommand's name to its help
// texts and to the function that runs it, and both the help and the dispatch are driven from it.
// Control runs from main to Esegui, which prints help or the version or hands the remaining
// arguments to the entry that matches; check and eval are defined here, the others elsewhere.
// Results go out through Scrivi, messages through Segnala and ErroreUso, and each path comes back
// as an exit code. ChiudiUscitaStandard must receive that code last, since it can replace it when
// a write has failed.
int Controlla(int argc, char** argv);
int Valuta(int argc, char** argv);

// One row of the table below, filled by position, so the order of the fields matters to every
// entry. The texts are views of string literals, which live as long as the program; a view of a
// temporary string would dangle.
struct Sottocomando {
  std::string_view nome;
  std::string_view sintassi;  // what follows "funzioni-cli "
  // Each line carries its own newline, the last one included, because the help functions append
  // the text as it stands. This is also the one field passed through ConLimiti, so a limit's
  // marker is replaced here but would be printed literally in `sintassi` or `opzioni`.
  std::string_view aiuto;     // indented lines
  // Empty ({}) means no options, and both help functions then leave out the heading too.
  std::string_view opzioni;   // a table of its options, if it has any
  // The number returned becomes the exit code of the program, unless standard output turns out to
  // have failed.
  int (*esegui)(int argc, char** argv);  // argv[0] is the subcommand
};

// The help of every subcommand, written once: "funzioni-cli --help" shows
// them all, "funzioni-cli SUBCOMMAND --help" one, and the man page is made
// from the former.
constexpr Sottocomando Sottocomandi[] = {
    {"check", "check TEXT",
     "      Prints \"F(x) esatta\" or \"F(x) errata\" and the prepared text. For a wrong\n"
     "      text, stderr says where its first fault stands and why:\n"
     "      \"funzioni-cli: position N: REASON\".\n",
     {}, Controlla},
    {"eval", "eval TEXT X [X ...]",
     "      Checks TEXT as the window does, then evaluates it, right or wrong, and\n"
     "      prints X<TAB>Y<TAB>FLAG for every X, Y with 17 significant digits and FLAG 1\n"
     "      where X lies outside the function's domain (Y is then 0); X<TAB>fault<TAB>MESSAGE\n"
     "      when the evaluation raised a floating-point fault. X uses \".\" as decimal point.\n",
     {}, Valuta},
#ifdef FUNZIONI_CON_PLOT
    {"plot", "plot TEXT --xmax A --xmin B --y C|auto [--shift D] [--ycenter E] [--scale S] [--points] [--pieces] -o FILE",
     "      Draws the 600 x 450 surface as the window shows it after \"Disegna\" and\n"
     "      writes it to FILE, as pixels, or as lines and text in SVG or PDF. A fault\n"
     "      stops the drawing as in the window: its message goes to stderr, the\n"
     "      picture drawn so far is still written, the exit code is 1.\n"
     "      The numbers are read as the window's fields read them, with \".\" or the\n"
     "      locale's decimal separator (\",\" in Italian), and the labels are written\n"
     "      with the latter, as in the window; \"--y=4\" works as \"--y 4\". A number\n"
     "      the window would refuse is a usage error, and no file is made.\n"
     "      \"--y auto\" fits the half-range to the curve and draws exactly what\n"
     "      \"--y C\" draws with the C found; the shift is then 0, and --shift a\n"
     "      usage error. Where no half-range fits (no sample has a value, or the\n"
     "      largest is beyond 1.4e308) it says so on stderr, writes no file, and the\n"
     "      exit code is 1.\n"
     "      \"--ycenter E\" draws the view centred on y = E as the window draws one\n"
     "      reached by zooming and panning; it needs \"--y C\" with a number, and\n"
     "      beside \"--y auto\" it is a usage error.\n",
     "  --xmax A     the largest x\n"
     "  --xmin B     the smallest x\n"
     "  --y C        the half-range of y: y runs from -C to C (E - C to E + C\n"
     "               with --ycenter E)\n"
     "  --y auto     the smallest of 1, 1.5, 2, 2.5, 3, 4, 5, 6, 8 times a power of\n"
     "               ten that is at least 1.05 times the largest |f| of the 601\n"
     "               samples the window's layout takes at scale 1, leaving out\n"
     "               those without a value and the two on each side of every\n"
     "               vertical asymptote that study finds; 1 where all are 0\n"
     "  --shift D    moves the curve up by D (default 0)\n"
     "  --ycenter E  the y of the middle row (default: none, the view as entered\n"
     "               in the window's fields): the frame shows E - C ... E + C,\n"
     "               E itself (unless 0) written by the middle row, and every\n"
     "               label whole inside the surface, none cut at its right or\n"
     "               bottom edge; the curve's zero row lies where y = 0 falls,\n"
     "               D above it with a shift. Not with --y auto\n"
     "  --scale S    draws the picture for a screen or printer S times as dense,\n"
     "               from 0.5 to 8 (default 1): round(600 S) x round(450 S) pixels,\n"
     "               one-pixel lines, labels S times as large; what the window\n"
     "               saves on a screen of that scale. Not for SVG or PDF\n"
     "  --points     marks the points of the study (see study) over the x range\n"
     "               on the curve, as the window's \"Punti notevoli\" does: a green\n"
     "               disc at a zero, a red triangle up at a maximum, a blue one\n"
     "               down at a minimum, a fuchsia diamond at an inflection, a\n"
     "               dashed purple line at a vertical asymptote\n"
     "  --pieces     draws the curve by stretches: no line across a gap of the\n"
     "               domain, a pole or a jump, nothing where the function has\n"
     "               no value, each stretch run to the domain's edge, to its\n"
     "               jump or toward its pole off the surface; an open dot at a\n"
     "               hole, a dot at each end of a jump. Alone or with --points\n"
     "  -o FILE      the picture's file; its suffix names the format (.png, .jpg,\n"
     "               .bmp, .ppm and whatever else Qt writes; .svg and .pdf, a page\n"
     "               of 450 x 337.5 points), PNG without a suffix;\n"
     "               \"-\" writes PNG to standard output. A file is replaced only\n"
     "               once the new one is whole; a device such as /dev/null is\n"
     "               written in place\n",
     EseguiPlot},
    {"study", "study TEXT --xmin A --xmax B [--json] [-o FILE [--y C] [--shift D] [--ycenter E]]",
     "      Studies the function over [A, B] as a student does, in Italian and in\n"
     "      the school's order, the window's list \"Punti notevoli\": Dominio,\n"
     "      Simmetrie, Intersezioni con gli assi, Segno, Limiti e asintoti (vertical,\n"
     "      horizontal and oblique asymptotes, holes, jumps, one-sided limits, the\n"
     "      ends at -inf and +inf), Crescenza e decrescenza, Concavità e flessi.\n"
     "      With --json, one JSON object with the keys text, xmin, xmax, domain,\n"
     "      zeros, zero_intervals, maxima, minima, inflections, poles, y_intercept,\n"
     "      approximate, truncated, unresolved, y_fit (the half-range plot --y auto\n"
     "      takes over [A, B], or null), parity, increasing, decreasing, constant,\n"
     "      convex, concave, holes, jumps, limits and at_infinity, its numbers\n"
     "      written to read back as the same doubles, its lists in ascending x.\n"
     "      Points found at the view's scale (a speck of a gap or a run\n"
     "      of equal values narrower than a millionth of the range, taken as one\n"
     "      point at its centre) are listed in \"approximate\"; past 100 points of\n"
     "      a kind the lists stop and \"truncated\" is true. A and B are read as\n"
     "      plot reads its numbers; A must be smaller than B. A wrong text is\n"
     "      studied all the same, its fault on stderr, and the exit code is 1.\n"
     "      With -o FILE.pdf, the study sheet: A4 pages with the title \"Studio di\n"
     "      f(x) = TEXT\", the range, the picture of plot --points --pieces at the\n"
     "      view (x from A to B, y the half-range --y auto fits, or 1), the sections\n"
     "      as above, the tabella dei segni and the tabella di variazione, and the\n"
     "      accuracy the study promises. With -o FILE.tex, the same sheet as a LaTeX\n"
     "      document for pdflatex, its picture written beside it as FILE-grafico.pdf.\n",
     "  --xmin A     the smallest x\n"
     "  --xmax B     the largest x\n"
     "  --json       one JSON object instead of the text for a person\n"
     "  -o FILE      writes to FILE instead of standard output, in the format its\n"
     "               suffix names: .pdf and .tex the sheet, .txt the text, .json the\n"
     "               JSON. A file is replaced only once the new one is whole; when\n"
     "               a .tex cannot be written, its picture is left as it was\n"
     "  --y C        the sheet's picture: the half-range of y (as plot --y)\n"
     "  --shift D    the sheet's picture: the vertical shift (as plot --shift)\n"
     "  --ycenter E  the sheet's picture: the y centre (as plot --ycenter)\n",
     EseguiStudio},
    {"table", "table TEXT --from A --to B --step H [--csv]",
     "      Tabulates the function as the window draws it: x from A to B by H, row i\n"
     "      at the double nearest the exact decimal A + i H of the numbers as written\n"
     "      (0 to 1 by 0.1 gives 0.3, not 0.30000000000000004), for i from 0 to the\n"
     "      last whose A + i H does not pass B, with no tolerance; H may be negative\n"
     "      when B is below A.\n"
     "      Each row is printed as eval prints it, X<TAB>Y<TAB>FLAG or\n"
     "      X<TAB>fault<TAB>MESSAGE, X as the shortest text that reads back as the\n"
     "      same double; rows outside the domain or stopped by a fault leave the\n"
     "      exit code 0. A, B and H are read as plot reads its numbers; a step of\n"
     "      0, a step pointing away from B, a number the window would refuse or\n"
     "      more than @RIGHE@ rows is a usage error. A wrong text is tabulated\n"
     "      all the same, its fault on stderr, and the exit code is 1.\n",
     "  --from A     the first x\n"
     "  --to B       where the rows stop\n"
     "  --step H     from one x to the next\n"
     "  --csv        CSV as RFC 4180 has it: the header \"x,y\", then x,y per row,\n"
     "               \".\" as decimal point, every number as the shortest text that\n"
     "               reads back as the same double, y empty where x is outside the\n"
     "               domain or a fault stopped the evaluation; lines end in CR LF\n",
     EseguiTabella},
#endif
};

// Ends with the heading "Subcommands:", so the list of subcommands has to be appended right after
// it.
constexpr std::string_view Generale =
    "Checks, evaluates, tabulates and plots functions of x written in the function\n"
    "language of Grafici di funzioni, without a display.\n"
    "\n"
    "TEXT is a function of X such as 'X*X' or 'SIN(X)^(2)'; \"-\" reads it from\n"
    "standard input (one line, the trailing newline dropped). Options may stand\n"
    "before or after TEXT; \"--\" ends them, and every argument after it is TEXT\n"
    "or an X: \"funzioni-cli check -- -h\" checks the text \"-h\".\n"
    "\n"
    "Subcommands:\n";

// Closes the general help only: the help of a single subcommand shows neither the exit codes nor
// the examples. The empty line before it comes from the block appended just earlier.
constexpr std::string_view Conclusione =
    "Options:\n"
    "  -h, --help     print this help, or with a SUBCOMMAND its own, and exit\n"
    "      --version  print the name and version and exit\n"
    "\n"
    "Exit status:\n"
    "  0  done (check: the text is right)\n"
    "  1  check, study, table: the text is wrong; plot: a fault stopped the drawing, or\n"
    "     --y auto found no half-range\n"
    "  2  a misused command line; nothing is drawn or written\n"
    "  3  an output (standard output or FILE) could not be written whole; FILE is\n"
    "     then left as it was, and this code wins over 1\n"
    "  Every error line on stderr starts with \"funzioni-cli: \" and says what went\n"
    "  wrong; a failed write names the output and the system's reason.\n"
    "\n"
    "Examples:\n"
    "  funzioni-cli check 'SIN(X)^(2)'\n"
    "\n"
    "  funzioni-cli eval 'X^(1/3)' -8 0 27\n"
    "\n"
    "  echo 'X*X' | funzioni-cli plot - --xmax 2 --xmin -2 --y 4 -o parabola.png\n"
    "\n"
    "  funzioni-cli study 'SIN(X)/X' --xmin -10 --xmax 10 --json\n"
    "\n"
    "  funzioni-cli study 'X*X*X-3*X' --xmin -3 --xmax 3 -o studio.pdf\n"
    "\n"
    "  funzioni-cli table 'SIN(X)' --from 0 --to 3.2 --step 0.1 --csv > seno.csv\n";

// A help text with the limits it names written from the code's own: the
// table's most rows stand as @RIGHE@ in the texts above.
std::string ConLimiti(std::string_view aiuto) {
  // A copy, because the table is constexpr and its literals cannot be edited in place.
  std::string testo(aiuto);
#ifdef FUNZIONI_CON_PLOT
  // Inside the #ifdef because RigheMassimeInCifre is declared in the table command's header,
  // included under the same condition, as is the one help text that carries the marker.
  constexpr std::string_view Righe = "@RIGHE@";
  // The search resumes at the place just replaced, not after it. That still ends, since the number
  // put there is made of digits and commas and cannot form the marker again.
  for (std::size_t i = testo.find(Righe); i != std::string::npos; i = testo.find(Righe, i)) {
    // The marker and the number may differ in length: with a limit of 1000001, "@RIGHE@" (7
    // characters) becomes "1,000,001" (9). `i` stays valid because it is the start of the replaced
    // stretch.
    testo.replace(i, Righe.size(), RigheMassimeInCifre());
  }
#endif
  return testo;
}

// Gathers the whole help in one string and writes it once. The table is walked twice, so that all
// the descriptions come first and the option lists follow, both in the table's order.
void ScriviAiuto() {
  std::string testo = "Usage: funzioni-cli SUBCOMMAND ARGUMENTS...\n";
  testo += "  or:  funzioni-cli SUBCOMMAND --help\n";
  testo += "  or:  funzioni-cli --help | --version\n";
  testo += Generale;
  for (const Sottocomando& s : Sottocomandi) {
    testo += "  funzioni-cli ";
    testo += s.sintassi;
    testo += '\n';
    testo += ConLimiti(s.aiuto);
    testo += '\n';
  }
  for (const Sottocomando& s : Sottocomandi) {
    // check and eval have no option table; without this test they would get a heading "Options of
    // check:" with nothing under it.
    if (s.opzioni.empty()) continue;
    testo += "Options of ";
    testo += s.nome;
    testo += ":\n";
    testo += s.opzioni;
    testo += '\n';
  }
  testo += Conclusione;
  Scrivi(testo);
}

// The same table entry as in the general help, laid out for one subcommand: the heading is plain
// "Options:", as there is just one list to show.
void ScriviAiuto(const Sottocomando& s) {
  std::string testo = "Usage: funzioni-cli ";
  testo += s.sintassi;
  testo += '\n';
  testo += ConLimiti(s.aiuto);
  if (!s.opzioni.empty()) {
    testo += "\nOptions:\n";
    testo += s.opzioni;
  }
  Scrivi(testo);
}

// A finite decimal number with "." as decimal point, whatever the locale.
bool LeggiX(std::string_view testo, double& x) {
  // The end is computed from the length, since a string_view need not be followed by a null
  // character.
  const char* fine = testo.data() + testo.size();
  // from_chars takes neither leading blanks nor a leading "+", so " 2" and "+2" are refused while
  // "-2" and "1e3" are read. It ignores the locale, which keeps "." the decimal point everywhere.
  const auto [p, ec] = std::from_chars(testo.data(), fine, x, std::chars_format::general);
  // Each test stops something different. `ec` catches a text that is no number and one out of
  // range such as "1e999"; `p == fine` catches leftovers, as in "1,5", where reading stops at the
  // comma after 1; isfinite catches "inf" and "nan", which from_chars accepts as numbers.
  return ec == std::errc() && p == fine && !testo.empty() && std::isfinite(x);
}

// The arguments after the subcommand, all positional: neither check nor eval
// has an option of its own, so "-X" is a text and "-1" an X. The first "--"
// only ends the options, as it does for every subcommand, and is dropped.
std::vector<std::string_view> Posizionali(int argc, char** argv) {
  // Views into argv, not copies: they stay valid because the argument strings last as long as the
  // program.
  std::vector<std::string_view> argomenti;
  bool fineOpzioni = false;
  // Starts at 1 because argv[0] is the subcommand's own name.
  for (int k = 1; k < argc; ++k) {
    const std::string_view argomento = argv[k];
    // Only the first "--" is dropped; a later one is kept as an argument. "eval -- -X 1" gives
    // "-X" and "1", and "check -- --" checks the text "--".
    if (argomento == "--" && !fineOpzioni) {
      fineOpzioni = true;
      continue;
    }
    argomenti.push_back(argomento);
  }
  return argomenti;
}

int Controlla(int argc, char** argv) {
  const std::vector<std::string_view> argomenti = Posizionali(argc, argv);
  if (argomenti.empty()) return ErroreUso("check", "check: missing TEXT");
  // An unquoted text that the shell has split ends here: "check X +1" is refused, naming '+1',
  // rather than checking "X" alone. It comes before LeggiTesto, so a misused command line does not
  // wait on standard input.
  if (argomenti.size() > 1) {
    return ErroreUso("check", "check: unexpected argument '" + std::string(argomenti[1]) + "'");
  }
  const std::string testo = LeggiTesto(argomenti[0]);
  std::uint8_t errata = 0;
  const FCALCD::Funzione funzione = FCALCD::ControllaFunzione(testo, errata);
  Scrivi(errata == 1 ? "F(x) errata\n" : "F(x) esatta\n");
  // The prepared text is printed for a wrong function too, so standard output has the same two
  // parts whatever the verdict; only stderr and the exit code tell more.
  Scrivi(funzione.preparata());
  Scrivi("\n");
  if (errata == 1) SegnalaDiagnosi(testo);
  return errata == 1 ? 1 : 0;
}

int Valuta(int argc, char** argv) {
  const std::vector<std::string_view> argomenti = Posizionali(argc, argv);
  if (argomenti.empty()) return ErroreUso("eval", "eval: missing TEXT");
  if (argomenti.size() < 2) return ErroreUso("eval", "eval: missing X");
  std::vector<double> valori;
  // Every X is read before the text and before any output: one bad X among many gives exit code 2
  // with no row printed and standard input untouched.
  for (std::size_t i = 1; i < argomenti.size(); ++i) {
    double x = 0.0;
    if (!LeggiX(argomenti[i], x)) {
      return ErroreUso("eval", "X: '" + std::string(argomenti[i]) + "' is not a finite number");
    }
    // valori[i] belongs to argomenti[1 + i], the text being argomenti[0]; the loop that prints
    // relies on this pairing.
    valori.push_back(x);
  }
  // The verdict stops nothing: like the plot, the evaluation reads the text
  // of this check, right or wrong.
  const FCALCD::Funzione funzione(LeggiTesto(argomenti[0]));
  for (std::size_t i = 0; i < valori.size(); ++i) {
    // The X is echoed as the user wrote it, not reformatted: "1e3" stays "1e3" in the first
    // column, so a script can match rows to its own arguments.
    std::string riga(argomenti[1 + i]);
    riga += '\t';
    // Set back to 0 for each X, so that the flag of one row cannot carry over into the next.
    std::uint8_t errore = 0;
    try {
      // Evaluated before anything more is appended: if it throws, `riga` holds just X and the tab,
      // and the handler can finish the row as a fault without undoing a half-written Y.
      const double y = funzione.CalcolaY(valori[i], errore);
      char numero[64];
      // 17 significant digits are enough to read back the same double, so 0.1 prints as
      // 0.10000000000000001. The longest such text, with sign, point and exponent, is far below 64
      // characters, hence r.ptr is used without looking at r.ec.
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
  // Still 0 after rows marked as faults or outside the domain, and after a wrong text: the rows
  // themselves carry that news.
  return 0;
}

bool ChiedeAiuto(std::string_view argomento) { return argomento == "--help" || argomento == "-h"; }

int Esegui(int argc, char** argv) {
  // The empty subcommand makes ErroreUso point to the general help, "(see funzioni-cli --help)".
  if (argc < 2) return ErroreUso({}, "missing SUBCOMMAND");
  const std::string_view comando = argv[1];
  // The bare word "help" counts only here, in first place. After a subcommand it is an ordinary
  // argument: "check help" checks the text "help".
  if (ChiedeAiuto(comando) || comando == "help") {
    ScriviAiuto();
    return 0;
  }
  if (comando == "--version") {
    Scrivi(std::string("funzioni-cli (Grafici di funzioni) ") + VersioneProgramma + "\n" + AvvisoLicenza);
    return 0;
  }
  for (const Sottocomando& s : Sottocomandi) {
    if (comando != s.nome) continue;
    // Help is recognised only right after the subcommand. In "check -- -h" argv[2] is "--", so
    // "-h" reaches Controlla as the text; in "eval X -h" it is taken for an X and refused.
    if (argc > 2 && ChiedeAiuto(argv[2])) {
      ScriviAiuto(s);
      return 0;
    }
    // Shifted by one, so that the subcommand's name becomes argv[0]: "funzioni-cli eval X 2" has
    // argc 4, and Valuta receives 3 with "eval", "X", "2".
    return s.esegui(argc - 1, argv + 1);
  }
  // Reached when no name matched whole and in the same case; abbreviations such as "chec" are not
  // accepted.
  return ErroreUso({}, "'" + std::string(comando) + "': unknown subcommand");
}

}  // namespace

// Whatever the subcommand, standard output is checked at the end: a help text
// lost on a full disk is a failure like any other.
int main(int argc, char** argv) { return ChiudiUscitaStandard(Esegui(argc, argv)); }
