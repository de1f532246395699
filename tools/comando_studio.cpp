// The study of the function TEXT over [A, B]: an Italian text a student
// reads, or one JSON object for a script. The range is read as the window's
// fields read it.
#include "tools/comando_studio.h"

#include <array>
#include <initializer_list>
#include <cstdio>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QByteArray>
#include <QFileInfo>
#include <QString>

#include "plot/adatta.h"
#include "plot/errori.h"
#include "plot/foglio.h"
#include "plot/piano.h"
#include "plot/scrittura.h"
#include "tools/comando_grafico.h"
#include "tools/valori_opzioni.h"
#include "tools/comune.h"
#include "tools/opzioni.h"
#include "studio/punti.h"
#include "studio/sezioni.h"
#include "studio/studio.h"
#include "plot/geometria.h"
#include "plot/testinumerici.h"

namespace {

constexpr std::string_view Sottocomando = "study";

struct Argomenti {
  std::optional<std::string> xmin, xmax, json, file, y, spostamento, centro;
};

constexpr std::array<Opzione<Argomenti>, 7> Opzioni{{
    {"--xmin", &Argomenti::xmin},
    {"--xmax", &Argomenti::xmax},
    {"--json", &Argomenti::json, true},
    {"-o", &Argomenti::file},
    {"--y", &Argomenti::y},
    {"--shift", &Argomenti::spostamento},
    {"--ycenter", &Argomenti::centro},
}};

// What -o FILE writes, by its suffix: the sheet as PDF or LaTeX, the text,
// or the JSON.
std::optional<std::string> FormatoDelFile(const std::string& nome) {
  const QByteArray foglio = FormatoFoglio(QString::fromLocal8Bit(nome));
  if (!foglio.isEmpty()) return foglio.toStdString();
  const QString suffisso = QFileInfo(QString::fromLocal8Bit(nome)).suffix().toLower();
  if (suffisso == QLatin1String("txt") || suffisso == QLatin1String("json")) return suffisso.toStdString();
  return std::nullopt;
}

// The parts one after another. Built by appending: g++ 12 at -O3 warns
// falsely (-Wrestrict) on a literal prepended to a temporary string.
using FSTUDIO::Unisci;

// The shortest text that reads back as the same double: a JSON number.
std::string NumeroJson(double v) { return FSTUDIO::NumeroCompleto(v, "."); }

// A JSON string of the text as typed: escaped, and any byte that is not
// part of valid UTF-8 given as U+FFFD, so that every reader accepts it.
std::string StringaJson(std::string_view testo) {
  std::string s = "\"";
  for (std::size_t i = 0; i < testo.size();) {
    const auto c = static_cast<unsigned char>(testo[i]);
    if (c < 0x80) {
      if (c == '"' || c == '\\') {
        s += '\\';
        s += static_cast<char>(c);
      } else if (c < 0x20 || c == 0x7f) {
        char codice[8];
        std::snprintf(codice, sizeof codice, "\\u%04x", c);
        s += codice;
      } else {
        s += static_cast<char>(c);
      }
      ++i;
      continue;
    }
    const std::size_t lunghezza = c >= 0xf0 && c <= 0xf4 ? 4 : c >= 0xe0 ? 3 : c >= 0xc2 && c < 0xe0 ? 2 : 0;
    bool valida = lunghezza > 0 && i + lunghezza <= testo.size();
    for (std::size_t k = 1; valida && k < lunghezza; ++k) {
      valida = (static_cast<unsigned char>(testo[i + k]) & 0xc0) == 0x80;
    }
    if (valida && lunghezza == 3) {  // no overlong form, no surrogate
      const auto c1 = static_cast<unsigned char>(testo[i + 1]);
      valida = !(c == 0xe0 && c1 < 0xa0) && !(c == 0xed && c1 >= 0xa0);
    }
    if (valida && lunghezza == 4) {
      const auto c1 = static_cast<unsigned char>(testo[i + 1]);
      valida = !(c == 0xf0 && c1 < 0x90) && !(c == 0xf4 && c1 >= 0x90);
    }
    if (valida) {
      s.append(testo.substr(i, lunghezza));
      i += lunghezza;
    } else {
      s += "\\ufffd";
      ++i;
    }
  }
  return s + '"';
}

template <class T, class Scrivi>
std::string ListaJson(const std::vector<T>& v, Scrivi scrivi) {
  std::string s = "[";
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (i > 0) s += ", ";
    s += scrivi(v[i]);
  }
  return s + ']';
}

// A limit: a number, "+inf", "-inf", or null where there is none or it is
// not determinable.
std::string LimiteJson(FSTUDIO::LimiteLaterale::Tipo tipo, double valore) {
  switch (tipo) {
    case FSTUDIO::LimiteLaterale::Tipo::Finito:
      return NumeroJson(valore);
    case FSTUDIO::LimiteLaterale::Tipo::PiuInfinito:
      return "\"+inf\"";
    case FSTUDIO::LimiteLaterale::Tipo::MenoInfinito:
      return "\"-inf\"";
    case FSTUDIO::LimiteLaterale::Tipo::Nessuno:
      return "null";
  }
  return "null";
}

std::string VersoJson(const FSTUDIO::VersoInfinito& v) {
  std::string limite = "null";
  switch (v.limite) {
    case FSTUDIO::VersoInfinito::Limite::Numero:
      limite = NumeroJson(v.valore);
      break;
    case FSTUDIO::VersoInfinito::Limite::PiuInfinito:
      limite = "\"+inf\"";
      break;
    case FSTUDIO::VersoInfinito::Limite::MenoInfinito:
      limite = "\"-inf\"";
      break;
    case FSTUDIO::VersoInfinito::Limite::Nessuno:
    case FSTUDIO::VersoInfinito::Limite::NonDefinita:
      break;
  }
  const std::string asintoto = v.asintoto ? Unisci({"[", NumeroJson(v.asintoto->m), ", ", NumeroJson(v.asintoto->q), "]"})
                                          : std::string("null");
  return Unisci({"{\"limit\": ", limite, ", \"asymptote\": ", asintoto, "}"});
}

std::string ParitaJson(const std::optional<FSTUDIO::Parita>& parita) {
  if (!parita) return "null";
  switch (*parita) {
    case FSTUDIO::Parita::Pari:
      return "\"even\"";
    case FSTUDIO::Parita::Dispari:
      return "\"odd\"";
    case FSTUDIO::Parita::Nessuna:
      return "\"neither\"";
  }
  return "null";
}

std::string Json(const std::string& testo, double a, double b, const FSTUDIO::Studio& s,
                 std::optional<double> yAdattata) {
  const auto numero = [](double v) { return NumeroJson(v); };
  const auto ascissa = [](const FSTUDIO::Punto& p) { return NumeroJson(p.x); };
  const auto intervallo = [](const FSTUDIO::Intervallo& i) {
    return Unisci({"[", NumeroJson(i.da.x), ", ", NumeroJson(i.a.x), "]"});
  };
  const auto punto = [](const FSTUDIO::Punto& p) { return Unisci({"[", NumeroJson(p.x), ", ", NumeroJson(p.y), "]"}); };
  const auto nome = [](FSTUDIO::Tipo t) { return Unisci({"\"", FSTUDIO::NomeJson(t), "\""}); };
  std::vector<double> approssimati;
  for (const FSTUDIO::PuntoNotevole& p : FSTUDIO::PuntiNotevoli(s)) {
    if (p.approssimato && (approssimati.empty() || approssimati.back() != p.x)) approssimati.push_back(p.x);
  }
  std::string j = "{";
  j += "\"text\": " + StringaJson(testo);
  j += ", \"xmin\": " + NumeroJson(a);
  j += ", \"xmax\": " + NumeroJson(b);
  j += ", \"domain\": " + ListaJson(s.dominio, intervallo);
  j += ", \"zeros\": " + ListaJson(s.zeri, ascissa);
  j += ", \"zero_intervals\": " + ListaJson(s.intervalliZero, intervallo);
  j += ", \"maxima\": " + ListaJson(s.massimi, punto);
  j += ", \"minima\": " + ListaJson(s.minimi, punto);
  j += ", \"inflections\": " + ListaJson(s.flessi, punto);
  j += ", \"poles\": " + ListaJson(s.asintoti, ascissa);
  j += ", \"y_intercept\": " + (s.intersezioneY ? NumeroJson(*s.intersezioneY) : std::string("null"));
  j += ", \"approximate\": " + ListaJson(approssimati, numero);
  j += ", \"truncated\": " + std::string(s.troncato ? "true" : "false");
  j += ", \"unresolved\": " + ListaJson(s.irrisolti, nome);
  j += ", \"y_fit\": " + (yAdattata ? NumeroJson(*yAdattata) : std::string("null"));
  const FSTUDIO::Monotonia& m = s.monotonia;
  j += ", \"parity\": " + ParitaJson(m.parita);
  j += ", \"increasing\": " + ListaJson(m.crescente, intervallo);
  j += ", \"decreasing\": " + ListaJson(m.decrescente, intervallo);
  j += ", \"constant\": " + ListaJson(m.costante, intervallo);
  j += ", \"convex\": " + ListaJson(m.convessa, intervallo);
  j += ", \"concave\": " + ListaJson(m.concava, intervallo);
  j += ", \"holes\": " + ListaJson(s.discontinuita.buchi, ascissa);
  j += ", \"jumps\": " + ListaJson(s.discontinuita.salti, ascissa);
  j += ", \"limits\": " + ListaJson(s.discontinuita.limiti, [](const FSTUDIO::LimiteLaterale& l) {
         return Unisci({"{\"x\": ", NumeroJson(l.x), ", \"side\": \"",
                        l.lato == FSTUDIO::LimiteLaterale::Lato::Sinistra ? "left" : "right", "\", \"value\": ",
                        LimiteJson(l.tipo, l.valore), "}"});
       });
  j += ", \"at_infinity\": {\"-inf\": " + VersoJson(s.infinito.menoInfinito) +
       ", \"+inf\": " + VersoJson(s.infinito.piuInfinito) + "}";
  return j + "}\n";
}

// The Italian text: the sections of the window's list "Punti notevoli",
// each title on a line of its own and its lines under it, indented, under a
// heading with the function and the range.
std::string Testo(const std::string& testo, const FSTUDIO::Studio& s, const std::string& separatore) {
  std::string t = Unisci({"Studio di f(x) = ", testo, " per ", FSTUDIO::TestoVista(s, separatore), "\n"});
  for (const FSTUDIO::Sezione& sezione : FSTUDIO::SezioniDelloStudio(s, FSTUDIO::PuntiNotevoli(s), separatore)) {
    t += "\n";
    if (!sezione.titolo.empty()) t += sezione.titolo + "\n";
    for (const FSTUDIO::RigaSezione& riga : sezione.righe) {
      t += Unisci({sezione.titolo.empty() ? "" : "  ", FSTUDIO::ConMaiuscola(riga.lettura), "\n"});
    }
  }
  return t;
}

}  // namespace

int EseguiStudio(int argc, char** argv) { return EseguiStudio(argc, argv, QLocale::system()); }

int EseguiStudio(int argc, char** argv, const QLocale& locale) {
  Argomenti a;
  std::optional<std::string> testoArgomento;
  if (const auto errore = LeggiArgomenti<Argomenti>(argc, argv, Opzioni, testoArgomento, a)) {
    return ErroreUso(Sottocomando, *errore);
  }
  if (!a.xmin) return ErroreUso(Sottocomando, "--xmin: missing");
  if (!a.xmax) return ErroreUso(Sottocomando, "--xmax: missing");
  const QChar separatore = SeparatoreDecimale(locale);
  double estremi[2] = {0, 0};
  if (auto errore = LeggiNumero("--xmin", *a.xmin, separatore, estremi[0])) return ErroreUso(Sottocomando, *errore);
  if (auto errore = LeggiNumero("--xmax", *a.xmax, separatore, estremi[1])) return ErroreUso(Sottocomando, *errore);
  if (!(estremi[0] < estremi[1])) return ErroreUso(Sottocomando, "--xmin: must be smaller than --xmax");
  // The sheet's picture: the view's half-range, shift and centre, read as
  // plot reads them.
  std::optional<double> vista[3];
  const struct {
    std::string_view opzione;
    const std::optional<std::string>& valore;
  } campiVista[] = {{"--y", a.y}, {"--shift", a.spostamento}, {"--ycenter", a.centro}};
  for (std::size_t k = 0; k < std::size(campiVista); ++k) {
    if (!campiVista[k].valore) continue;
    double letto = 0;
    if (auto errore = LeggiNumero(campiVista[k].opzione, *campiVista[k].valore, separatore, letto)) {
      return ErroreUso(Sottocomando, *errore);
    }
    vista[k] = letto;
  }
  std::string formato = a.json ? "json" : "txt";
  if (a.file) {
    if (a.file->empty()) return ErroreUso(Sottocomando, "-o: empty file name");
    const std::optional<std::string> delFile = FormatoDelFile(*a.file);
    if (!delFile) {
      return ErroreUso(Sottocomando, "-o: '" + *a.file + "': no format for this suffix (.pdf, .tex, .txt, .json)");
    }
    if (a.json && *delFile != "json") return ErroreUso(Sottocomando, "--json: not with -o '" + *a.file + "'");
    formato = *delFile;
  }

  const std::string testo = LeggiTesto(*testoArgomento);
  // A wrong text is studied all the same, as the window draws it.
  const FCALCD::Funzione funzione(testo);
  const FSTUDIO::Studio studio = FSTUDIO::StudiaFunzione(funzione, estremi[0], estremi[1], LarghezzaSuperficie);
  std::vector<double> poli;
  for (const FSTUDIO::Punto& p : studio.asintoti) poli.push_back(p.x);
  // The half-range plot --y auto takes over the same range, from the same poles.
  const std::optional<double> yAdattata = AdattaY(funzione, estremi[0], estremi[1], poli);
  const int esito = funzione.errata() ? 1 : 0;
  if (funzione.errata()) SegnalaDiagnosi(testo);
  if (formato == "json" || formato == "txt") {
    const std::string uscita = formato == "json" ? Json(testo, estremi[0], estremi[1], studio, yAdattata)
                                                 : Testo(testo, studio, QString(separatore).toStdString());
    if (!a.file) {
      Scrivi(uscita);
      return esito;
    }
    if (const auto motivo = ScriviFile(QString::fromLocal8Bit(*a.file), QByteArray::fromStdString(uscita))) {
      Segnala("-o: cannot write '" + *a.file + "': " + motivo->toStdString());
      return CodiceScritturaFallita;
    }
    return esito;
  }

  // The sheet, its picture at the view: the half-range that fits the curve
  // unless one is given, or 1 where none fits.
  const double y = vista[0].value_or(yAdattata.value_or(1.0));
  FinestraGrafico finestra;
  finestra.AsseXmin = estremi[0];
  finestra.AsseXmax = estremi[1];
  finestra.AsseYmax = y;
  finestra.AsseYmin = -y;
  finestra.SpostamentoY = vista[1].value_or(0.0);
  finestra.CentroVistaY = vista[2];
  const std::unique_ptr<QGuiApplication> applicazione = ApplicazioneSenzaSchermo();
  const std::optional<FoglioStudio> foglio = PreparaFoglio(testo, funzione, finestra, separatore);
  if (!foglio) return ErroreUso(Sottocomando, "--xmin, --xmax: no view to study");
  std::string guasto;
  if (const auto errore = ScriviFoglio(*foglio, QString::fromLocal8Bit(*a.file), QByteArray::fromStdString(formato),
                                       &guasto)) {
    Segnala("-o: cannot write '" + errore->percorso.toStdString() + "': " + errore->motivo.toStdString());
    return CodiceScritturaFallita;
  }
  // As the window's error box words it; the sheet keeps the picture drawn so far.
  if (!guasto.empty()) {
    Segnala(ConPuntoFinale(guasto));
    return 1;
  }
  return esito;
}
