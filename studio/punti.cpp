#include "punti.h"

#include "tabella.h"

#include <algorithm>
#include <charconv>
#include <exception>

namespace {

// Significant digits a person reads; the full text has every digit.
constexpr int CifreLettura = 6;

bool Approssimato(const Studio& studio, double x) {
  return std::find(studio.approssimati.begin(), studio.approssimati.end(), x) != studio.approssimati.end();
}

std::string ConSeparatore(std::string numero, std::string_view separatore) {
  if (const auto punto = numero.find('.'); punto != numero.npos) numero.replace(punto, 1, separatore);
  return numero;
}

}  // namespace

std::vector<PuntoNotevole> PuntiNotevoli(const Studio& studio, const FCALCD::Funzione& funzione) {
  std::vector<PuntoNotevole> punti;
  for (const double x : studio.zeri) {
    std::optional<double> y;
    try {
      std::uint8_t errore = 0;
      const double valore = funzione.CalcolaY(x, errore);
      if (errore == 0) y = valore;
    } catch (const std::exception&) {
      // A zero at the edge of a fault's reach keeps its x alone.
    }
    punti.push_back({TipoPunto::Zero, x, y, Approssimato(studio, x)});
  }
  const auto aggiungi = [&](TipoPunto tipo, const std::vector<Punto>& lista) {
    for (const Punto& p : lista) punti.push_back({tipo, p.x, p.y, Approssimato(studio, p.x)});
  };
  aggiungi(TipoPunto::Massimo, studio.massimi);
  aggiungi(TipoPunto::Minimo, studio.minimi);
  aggiungi(TipoPunto::Flesso, studio.flessi);
  for (const double x : studio.asintoti) punti.push_back({TipoPunto::Asintoto, x, std::nullopt, false});
  if (studio.intersezioneY) punti.push_back({TipoPunto::IntersezioneY, 0.0, studio.intersezioneY, false});
  std::stable_sort(punti.begin(), punti.end(), [](const PuntoNotevole& p, const PuntoNotevole& q) {
    return p.x < q.x || (p.x == q.x && p.tipo < q.tipo);
  });
  return punti;
}

std::string_view NomeTipo(TipoPunto tipo) {
  switch (tipo) {
    case TipoPunto::Zero:
      return "zero";
    case TipoPunto::Massimo:
      return "massimo relativo";
    case TipoPunto::Minimo:
      return "minimo relativo";
    case TipoPunto::Flesso:
      return "flesso";
    case TipoPunto::Asintoto:
      return "asintoto verticale";
    case TipoPunto::IntersezioneY:
      return "intersezione con l'asse y";
  }
  return {};
}

std::string NumeroLeggibile(double v, std::string_view separatore) {
  char testo[32];
  // + 0.0 writes -0 as 0: a person reads no sign on nothing.
  const auto r = std::to_chars(testo, testo + sizeof testo, v + 0.0, std::chars_format::general, CifreLettura);
  return ConSeparatore(std::string(testo, r.ptr), separatore);
}

std::string NumeroCompleto(double v, std::string_view separatore) {
  char testo[32];
  return ConSeparatore(std::string(testo, TestoBreve(testo, v)), separatore);
}

std::string TestoIntervallo(double da, double a, std::string (*numero)(double, std::string_view),
                            std::string_view separatore) {
  std::string t = "[";
  t.append(numero(da, separatore)).append("; ").append(numero(a, separatore)).append("]");
  return t;
}

std::string_view NomeSegno(int segno) { return segno > 0 ? "positiva" : segno < 0 ? "negativa" : "nulla"; }
