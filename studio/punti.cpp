/*
 * Turns the results of a study into display text and into one sorted list of notable points.
 * Numbers go through Formato, which writes plain or exponent notation; in reading mode they are
 * first shortened within the larger of their own precision and half a unit of their sixth
 * significant digit. The domain, the signs and the zero intervals all pass through
 * TestoIntervallo, so they share its bracket rules and the view's scale as precision.
 * PuntiNotevoli gathers and orders the points, which TestoPunto then words one at a time. The
 * functions keep no state between calls, and the caller chooses the decimal separator.
 */
#include "studio/punti.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "studio/infinito.h"
#include "studio/limiti.h"
#include "studio/ricerca.h"
#include "studio/tabella.h"

namespace FSTUDIO {

namespace {

// Significant digits a person reads in a list.
constexpr int CifreLettura = 6;
// The labels' plain notation runs from this magnitude up to PianoMassimo.
constexpr double PianoMinimo = 1e-4;
// This bound is exclusive and the lower one inclusive: 1e-4 is written 0.0001, while 1e15 is
// written 1E15.
constexpr double PianoMassimo = 1e15;

// The shortest round-trip digits of v and its decimal exponent: v = 0.d1d2… × 10^(e+1).
std::string Formato(double v, std::string_view separatore) {
  // Negative zero compares equal to 0, so it too is written without a sign.
  if (v == 0) return "0";
  char testo[40];
  const auto fine = std::to_chars(testo, testo + sizeof testo, v, std::chars_format::scientific).ptr;
  const std::string_view t(testo, static_cast<std::size_t>(fine - testo));
  const std::size_t e = t.find('e');
  std::string cifre;
  for (const char c : t.substr(0, e)) {
    if (c >= '0' && c <= '9') cifre += c;
  }
  // The exponent text carries a sign and leading zeros, as in e-03, which atoi reads as -3.
  const int esponente = std::atoi(std::string(t.substr(e + 1)).c_str());
  while (cifre.size() > 1 && cifre.back() == '0') cifre.pop_back();
  std::string s = v < 0 ? "-" : "";
  const double m = std::fabs(v);
  if (m >= PianoMinimo && m < PianoMassimo) {
    // With a comma as separator, 0.00123 has digits 123 and exponent -3, so two zeros follow the
    // comma: 0,00123. 1500 has digits 15 and exponent 3 and is padded with two zeros. 12.5 has
    // digits 125 and exponent 1 and is split after two digits: 12,5.
    if (esponente < 0) {
      s += "0";
      s += separatore;
      s.append(static_cast<std::size_t>(-esponente - 1), '0');
      s += cifre;
    } else if (static_cast<std::size_t>(esponente) + 1 >= cifre.size()) {
      s += cifre;
      s.append(static_cast<std::size_t>(esponente) + 1 - cifre.size(), '0');
    } else {
      s += cifre.substr(0, static_cast<std::size_t>(esponente) + 1);
      s += separatore;
      s += cifre.substr(static_cast<std::size_t>(esponente) + 1);
    }
    return s;
  }
  s += cifre[0];
  if (cifre.size() > 1) {
    s += separatore;
    s += cifre.substr(1);
  }
  // Appended in two steps: g++ 12 at -O3 warns falsely (-Wrestrict) on a
  // literal prepended to a temporary string.
  s += 'E';
  s += std::to_string(esponente);
  return s;
}

// Half a unit of the sixth significant digit of v.
long double MezzaUnita(double v) {
  // Zero has no leading digit and its logarithm is not finite; a radius of 0 leaves the given
  // precision to decide alone.
  if (v == 0) return 0;
  const int e = static_cast<int>(std::floor(std::log10(std::fabs(static_cast<long double>(v)))));
  // For 1234.5 the exponent is 3, so the sixth digit counts hundredths and the result is 0.005.
  return 0.5L * std::pow(10.0L, e - (CifreLettura - 1));
}

}  // namespace

// The parts are copied into the result within the call, so views of temporary strings in the
// caller's expression are still valid when read.
std::string Unisci(std::initializer_list<std::string_view> parti) {
  std::string s;
  for (const std::string_view p : parti) s.append(p);
  return s;
}

std::string Numero(double v, double precisione, Cifre cifre, std::string_view separatore) {
  // Full digits ignore the precision. Adding 0.0 turns a negative zero into a positive one.
  if (cifre == Cifre::Completo) return Formato(v + 0.0, separatore);
  const long double raggio = std::max(static_cast<long double>(precisione), MezzaUnita(v));
  return Formato(Ricerca::PiuBreve(v, raggio) + 0.0, separatore);
}

std::string NumeroCompleto(double v, std::string_view separatore) {
  char testo[40];
  std::string s(testo, TestoBreve(testo, v + 0.0));
  // Only the first point is replaced; a text without one, such as a whole number, stays as it is.
  if (const auto punto = s.find('.'); punto != s.npos) s.replace(punto, 1, separatore);
  return s;
}

// Brackets follow the written decimal, not only the stored flag. If an included left end
// 0.3333333333 is written 0.333333, that decimal lies below the end and outside the interval, so
// the bracket becomes round. Ends match `vistaDa`, `vistaA` and `punti` by exact equality, so
// callers must pass the very doubles of the study.
std::string TestoIntervallo(const Intervallo& i, double precisione, Cifre cifre, std::string_view separatore,
                            double vistaDa, double vistaA, const std::vector<double>& punti) {
  // An end that belongs to the interval is written as the shortest decimal
  // near it that still does; one that does not, as the point it excludes.
  const auto estremo = [&](const Estremo& e, int lato) {
    double d = e.x;
    // The view's own ends are written as they are (a view from 1.632051).
    if (cifre == Cifre::Lettura && e.x != vistaDa && e.x != vistaA) {
      const long double raggio = std::max(static_cast<long double>(precisione), MezzaUnita(e.x));
      d = Ricerca::PiuBreve(e.x, raggio);
    }
    // Past the last double in: the decimal stands for the edge, excluded.
    // At a point of the study it stands for the point.
    const bool punto = std::find(punti.begin(), punti.end(), e.x) != punti.end();
    const bool dentro = e.incluso && (punto || (lato < 0 ? d >= e.x : d <= e.x));
    return std::pair{Formato(d + 0.0, separatore), dentro};
  };
  const auto [da, daDentro] = estremo(i.da, -1);
  const auto [a, aDentro] = estremo(i.a, +1);
  return Unisci({daDentro ? "[" : "(", da, "; ", a, aDentro ? "]" : ")"});
}

std::vector<PuntoNotevole> PuntiNotevoli(const Studio& studio) {
  std::vector<PuntoNotevole> punti;
  const auto aggiungi = [&](TipoPunto tipo, const std::vector<Punto>& lista) {
    for (const Punto& p : lista) {
      std::optional<double> y = p.y;
      // A vertical asymptote is listed without a y, whatever its Punto holds.
      if (tipo == TipoPunto::Asintoto) y.reset();
      punti.push_back({tipo, p.x, y, p.approssimato, p.precisione, p.precisioneY});
    }
  };
  aggiungi(TipoPunto::Zero, studio.zeri);
  aggiungi(TipoPunto::Massimo, studio.massimi);
  aggiungi(TipoPunto::Minimo, studio.minimi);
  aggiungi(TipoPunto::Flesso, studio.flessi);
  aggiungi(TipoPunto::Asintoto, studio.asintoti);
  // A hole or a jump, with its finite one-sided limits.
  const auto discontinuita = [&](TipoPunto tipo, const Punto& p, std::optional<double> y) {
    PuntoNotevole punto{tipo, p.x, y, p.approssimato, p.precisione, p.precisioneY};
    for (const LimiteLaterale& l : studio.discontinuita.limiti) {
      // Limits are paired with their point by exact x. One that is infinite or does not exist
      // leaves its side unset.
      if (l.x != p.x || l.tipo != LimiteLaterale::Tipo::Finito) continue;
      (l.lato == LimiteLaterale::Lato::Sinistra ? punto.limiteSinistro : punto.limiteDestro) = l.valore;
    }
    punti.push_back(punto);
  };
  // Taken by value because its y precision is replaced before listing, which must not touch the
  // study.
  for (Punto p : studio.discontinuita.buchi) {
    // Its y is a limit, written within the limits' accuracy.
    p.precisioneY = std::max(Precisione::LimiteRelativa * std::fabs(p.y), Precisione::LimiteAssoluta);
    discontinuita(TipoPunto::Buco, p, p.y);
  }
  for (const Punto& p : studio.discontinuita.salti) {
    // A NaN y marks a jump without a value there; it becomes an empty optional so that it is never
    // printed.
    discontinuita(TipoPunto::Salto, p, std::isnan(p.y) ? std::nullopt : std::optional(p.y));
  }
  if (studio.intersezioneY) punti.push_back({TipoPunto::IntersezioneY, 0.0, studio.intersezioneY, false, 0, 0});
  // At equal x the order of TipoPunto's enumerators decides, so reordering them changes the list.
  // Points equal in both keep the order in which they were added.
  std::stable_sort(punti.begin(), punti.end(), [](const PuntoNotevole& p, const PuntoNotevole& q) {
    return p.x < q.x || (p.x == q.x && p.tipo < q.tipo);
  });
  return punti;
}

// Slope and intercept must both agree, each within the larger of a relative and an absolute
// tolerance; the absolute one matters near 0, where the relative one vanishes.
bool StessoAsintoto(const AsintotoInfinito& r, const AsintotoInfinito& s) {
  const auto uguali = [](double u, double v) {
    return std::fabs(u - v) <= std::max(InfinitoRelativa * std::max(std::fabs(u), std::fabs(v)), InfinitoAssoluta);
  };
  return uguali(r.m, s.m) && uguali(r.q, s.q);
}

std::vector<AsintotoInfinito> AsintotiAllInfinito(const Studio& studio) {
  std::vector<AsintotoInfinito> rette;
  for (const VersoInfinito* verso : {&studio.infinito.menoInfinito, &studio.infinito.piuInfinito}) {
    if (!verso->asintoto) continue;
    const AsintotoInfinito& r = *verso->asintoto;
    // A line approached at both ends is listed once, in the form found towards minus infinity.
    if (rette.empty() || !StessoAsintoto(rette.back(), r)) rette.push_back(r);
  }
  return rette;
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
    case TipoPunto::Buco:
      return "discontinuità eliminabile";
    case TipoPunto::Salto:
      return "salto";
    case TipoPunto::IntersezioneY:
      return "intersezione con l'asse y";
  }
  // Reached by a value that matches no case; the name is then empty.
  return {};
}

std::string_view NomeSegno(int segno) { return segno > 0 ? "positiva" : segno < 0 ? "negativa" : "nulla"; }

// The width is taken in long double and rounded to double only after scaling.
double ScalaDellaVista(const Studio& s) {
  return static_cast<double>((static_cast<long double>(s.b) - s.a) * Precisione::Scala);
}

std::string TestoDominio(const Studio& s, Cifre cifre, std::string_view separatore) {
  if (s.dominioStudio.empty()) return "vuoto";
  std::string t;
  for (std::size_t k = 0; k < s.dominioStudio.size(); ++k) {
    if (k > 0) t += " ∪ ";
    t += TestoIntervallo(s.dominioStudio[k], ScalaDellaVista(s), cifre, separatore, s.a, s.b);
  }
  return t;
}

std::vector<std::string> TestiSegno(const Studio& s, Cifre cifre, std::string_view separatore) {
  std::vector<std::string> testi;
  for (const Tratto& tr : s.segno) {
    // The stretch's two ends are wrapped in a temporary interval, so signs get the same brackets
    // and rounding as the domain.
    testi.push_back(Unisci({NomeSegno(tr.segno), " in ",
                            TestoIntervallo({tr.da, tr.a}, ScalaDellaVista(s), cifre, separatore, s.a, s.b)}));
  }
  return testi;
}

std::vector<std::string> RigheIntervalliZero(const Studio& s, Cifre cifre, std::string_view separatore) {
  std::vector<std::string> righe;
  for (const Intervallo& i : s.intervalliZero) {
    righe.push_back("f(x) = 0 per x in " + TestoIntervallo(i, ScalaDellaVista(s), cifre, separatore, s.a, s.b));
  }
  return righe;
}

std::string TestoPunto(const PuntoNotevole& p, Cifre cifre, std::string_view separatore) {
  const auto n = [&](double v, double precisione) { return Numero(v, precisione, cifre, separatore); };
  std::string t = Unisci({NomeTipo(p.tipo), ": "});
  // The y-axis intersection is at x = 0 by definition, so it shows only its y and needs no "; "
  // before it.
  if (p.tipo != TipoPunto::IntersezioneY) t += Unisci({p.approssimato ? "x ≈ " : "x = ", n(p.x, p.precisione)});
  // A zero's own value (0, or next to it) is for those who read every digit.
  if (p.y && (cifre == Cifre::Completo || p.tipo != TipoPunto::Zero)) {
    if (p.tipo != TipoPunto::IntersezioneY) t += "; ";
    t += "y = " + n(*p.y, p.precisioneY);
  }
  return t;
}

std::pair<std::string, std::string> EstremiVista(const Studio& s, std::string_view separatore) {
  // The ends are compared as text, since equal labels are what must be avoided. From 1000000 to
  // 1000001 the six-digit radius is 5, wider than the view itself, so both ends can shorten to one
  // number. The view's scale is tried next, then every digit.
  std::string da = Numero(s.a, 0, Cifre::Lettura, separatore), a = Numero(s.b, 0, Cifre::Lettura, separatore);
  if (da == a) {
    // Six digits do not tell the ends apart: as many as the view's scale does.
    da = Formato(Ricerca::PiuBreve(s.a, ScalaDellaVista(s)), separatore);
    a = Formato(Ricerca::PiuBreve(s.b, ScalaDellaVista(s)), separatore);
    if (da == a) {
      da = Formato(s.a, separatore);
      a = Formato(s.b, separatore);
    }
  }
  return {std::move(da), std::move(a)};
}

std::string TestoVista(const Studio& s, std::string_view separatore) {
  const auto [da, a] = EstremiVista(s, separatore);
  return Unisci({"x da ", da, " a ", a});
}

std::string RigaIrrisolti(const Studio& s) {
  // Nothing unresolved gives an empty string, not a heading without a list.
  if (s.irrisolti.empty()) return {};
  std::string t = "Non risolti alla scala della vista: ";
  for (std::size_t k = 0; k < s.irrisolti.size(); ++k) {
    if (k > 0) t += ", ";
    switch (s.irrisolti[k]) {
      case Tipo::Zeri: t += "zeri"; break;
      case Tipo::Estremi: t += "massimi e minimi"; break;
      case Tipo::Flessi: t += "flessi"; break;
      case Tipo::Asintoti: t += "asintoti"; break;
      case Tipo::Segno: t += "segno"; break;
    }
  }
  return t;
}

}  // namespace FSTUDIO
