// The study of the function TEXT over [A, B]: an Italian text a student
// reads, or one JSON object for a script. The range is read as the window's
// fields read it.
#include "comando_studio.h"

#include <array>
#include <initializer_list>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "adatta.h"
#include "valori_opzioni.h"
#include "comune.h"
#include "opzioni.h"
#include "punti.h"
#include "studio.h"
#include "testinumerici.h"

namespace {

constexpr std::string_view Sottocomando = "study";

struct Argomenti {
  std::optional<std::string> xmin, xmax, json;
};

constexpr std::array<Opzione<Argomenti>, 3> Opzioni{{
    {"--xmin", &Argomenti::xmin},
    {"--xmax", &Argomenti::xmax},
    {"--json", &Argomenti::json, true},
}};

// The parts one after another. Built by appending: g++ 12 at -O3 warns
// falsely (-Wrestrict) on a literal prepended to a temporary string.
std::string Unisci(std::initializer_list<std::string_view> parti) {
  std::string s;
  for (const std::string_view p : parti) s.append(p);
  return s;
}

// The shortest text that reads back as the same double: a JSON number.
std::string NumeroJson(double v) { return NumeroCompleto(v, "."); }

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

std::string Json(const std::string& testo, double a, double b, const Studio& s, std::optional<double> yAdattata) {
  const auto numero = [](double v) { return NumeroJson(v); };
  const auto intervallo = [](const Intervallo& i) { return Unisci({"[", NumeroJson(i.da), ", ", NumeroJson(i.a), "]"}); };
  const auto punto = [](const Punto& p) { return Unisci({"[", NumeroJson(p.x), ", ", NumeroJson(p.y), "]"}); };
  std::string j = "{";
  j += "\"text\": " + StringaJson(testo);
  j += ", \"xmin\": " + NumeroJson(a);
  j += ", \"xmax\": " + NumeroJson(b);
  j += ", \"domain\": " + ListaJson(s.dominio, intervallo);
  j += ", \"zeros\": " + ListaJson(s.zeri, numero);
  j += ", \"zero_intervals\": " + ListaJson(s.intervalliZero, intervallo);
  j += ", \"maxima\": " + ListaJson(s.massimi, punto);
  j += ", \"minima\": " + ListaJson(s.minimi, punto);
  j += ", \"inflections\": " + ListaJson(s.flessi, punto);
  j += ", \"poles\": " + ListaJson(s.asintoti, numero);
  j += ", \"y_intercept\": " + (s.intersezioneY ? NumeroJson(*s.intersezioneY) : std::string("null"));
  j += ", \"approximate\": " + ListaJson(s.approssimati, numero);
  j += ", \"truncated\": " + std::string(s.troncato ? "true" : "false");
  j += ", \"y_fit\": " + (yAdattata ? NumeroJson(*yAdattata) : std::string("null"));
  return j + "}\n";
}

// The Italian text: one heading per part of the study, one line per point.
std::string Testo(const std::string& testo, double a, double b, const Studio& s, const std::string& separatore) {
  const auto n = [&](double v) { return NumeroLeggibile(v, separatore); };
  const auto approssimato = [&](double x) {
    for (const double v : s.approssimati) {
      if (v == x) return std::string(SuffissoApprossimato);
    }
    return std::string();
  };
  const auto intervallo = [&](const Intervallo& i) {
    return TestoIntervallo(i.da, i.a, NumeroLeggibile, separatore);
  };
  std::string t = Unisci({"Studio di f(x) = ", testo, " per x da ", n(a), " a ", n(b), "\n"});
  const auto sezione = [&](std::string_view titolo, const std::vector<std::string>& righe) {
    t += "\n";
    t += titolo;
    t += ":\n";
    if (righe.empty()) t += "  nessuno\n";
    for (const std::string& r : righe) t.append("  ").append(r).append("\n");
  };
  std::vector<std::string> righe;
  for (const Intervallo& i : s.dominio) righe.push_back(intervallo(i));
  sezione("Dominio", righe);
  righe.clear();
  for (const double z : s.zeri) righe.push_back(Unisci({"x = ", n(z), approssimato(z)}));
  for (const Intervallo& i : s.intervalliZero) righe.push_back(Unisci({"f(x) = 0 per x in ", intervallo(i)}));
  sezione("Zeri", righe);
  righe.clear();
  for (const Tratto& tr : s.segno) {
    righe.push_back(Unisci({"(", n(tr.da), "; ", n(tr.a), "): ", NomeSegno(tr.segno)}));
  }
  sezione("Segno", righe);
  const auto punti = [&](std::string_view titolo, const std::vector<Punto>& lista) {
    std::vector<std::string> r;
    for (const Punto& p : lista) r.push_back(Unisci({"x = ", n(p.x), "; y = ", n(p.y), approssimato(p.x)}));
    sezione(titolo, r);
  };
  punti("Massimi relativi", s.massimi);
  punti("Minimi relativi", s.minimi);
  punti("Flessi", s.flessi);
  righe.clear();
  for (const double x : s.asintoti) righe.push_back(Unisci({"x = ", n(x)}));
  sezione("Asintoti verticali", righe);
  t += "\nIntersezione con l'asse y:\n  ";
  t += s.intersezioneY ? Unisci({"y = ", n(*s.intersezioneY), "\n"}) : std::string("nessuna\n");
  if (s.troncato) {
    t += Unisci({"\ne altri…: oltre ", std::to_string(LimitePunti), " punti di un tipo lo studio si ferma\n"});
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

  const std::string testo = LeggiTesto(*testoArgomento);
  // A wrong text is studied all the same, as the window draws it.
  const FCALCD::Funzione funzione(testo);
  const Studio studio = StudiaFunzione(funzione, estremi[0], estremi[1]);
  // The half-range plot --y auto takes over the same range, from the same poles.
  Scrivi(a.json ? Json(testo, estremi[0], estremi[1], studio, AdattaY(funzione, estremi[0], estremi[1], studio.asintoti))
                : Testo(testo, estremi[0], estremi[1], studio, QString(separatore).toStdString()));
  if (funzione.errata()) {
    SegnalaDiagnosi(testo);
    return 1;
  }
  return 0;
}
