/*
 * Turns a finished study into the titled sections a person reads, from domain to closing notes,
 * each line held in two writings: Lettura and Completo. SezioniDelloStudio gives every section a
 * fresh Righe and one writer function; the writer hands Righe lambdas that are run once per
 * writing, so both texts come from the same code and differ only in digits. Lines about a point
 * also carry its index in `punti`, so that index has a meaning only against the same list in the
 * same order. Nothing in the study is changed.
 */
#include "studio/sezioni.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "studio/infinito.h"
#include "studio/limiti.h"

namespace FSTUDIO {

namespace {

// A number within `relativa` of its value, or `assoluta` near 0.
std::string NumeroEntro(double v, double relativa, double assoluta, Cifre cifre, std::string_view separatore) {
  // The larger tolerance wins: at v = 0 the relative part is 0 and only `assoluta` leaves any
  // room, so a value no farther from 0 than `assoluta` can be written as a plain "0". TestoRetta
  // relies on this to drop terms.
  return Numero(v, std::max(relativa * std::fabs(v), assoluta), cifre, separatore);
}

// The lines of one section, built in both writings at once.
class Righe {
 public:
  explicit Righe(std::string_view separatore) : separatore_(separatore) {}

  // A line from a function that writes it in the given digits.
  template <typename Scrivi>
  void Aggiungi(const Scrivi& scrivi, std::optional<std::size_t> punto = std::nullopt) {
    // Both calls happen here and the lambda is not kept, so callers may capture locals and loop
    // variables by reference.
    righe_.push_back({scrivi(Cifre::Lettura, separatore_), scrivi(Cifre::Completo, separatore_), punto});
  }
  // One line for each text of a list written in both digits at once (the
  // lines of the sign, the intervals of zeros), each list written once.
  template <typename Scrivi>
  void AggiungiOgnuna(const Scrivi& scrivi) {
    // The two lists are paired by position, so `scrivi` must return the same lines in the same
    // order whatever the digits; `completo` is indexed up to the length of `lettura`.
    const std::vector<std::string> lettura = scrivi(Cifre::Lettura, separatore_);
    const std::vector<std::string> completo = scrivi(Cifre::Completo, separatore_);
    for (std::size_t k = 0; k < lettura.size(); ++k) righe_.push_back({lettura[k], completo[k], std::nullopt});
  }
  // A line with no number in it.
  void Testo(std::string testo) { righe_.push_back({testo, testo, std::nullopt}); }

  bool vuote() const { return righe_.empty(); }
  // Moves the lines out, so vuote() has to be asked before this and the object is not used
  // afterwards.
  std::vector<RigaSezione> Prendi() { return std::move(righe_); }

 private:
  // A view, not a copy: the caller's separator text must outlive this object, which lives only for
  // one section.
  std::string_view separatore_;
  std::vector<RigaSezione> righe_;
};

// "x → 2⁻", "x → 2⁺", "x → 2" (both sides at once, at a hole).
std::string Tende(const PuntoNotevole& p, std::string_view lato, Cifre cifre, std::string_view separatore) {
  // The string made by Numero is a temporary that lasts until the whole expression ends, and
  // Unisci returns a string of its own, so no view is left dangling.
  return Unisci({"per x → ", Numero(p.x, p.precisione, cifre, separatore), lato});
}

// Reached only for an end without an asymptote; `valore` is read only when the limit is a number.
std::string TestoVerso(const VersoInfinito& v, Cifre cifre, std::string_view separatore) {
  switch (v.limite) {
    case VersoInfinito::Limite::Numero:
      return NumeroEntro(v.valore, InfinitoRelativa, InfinitoAssoluta, cifre, separatore);
    case VersoInfinito::Limite::PiuInfinito:
      return "+∞";
    case VersoInfinito::Limite::MenoInfinito:
      return "−∞";
    case VersoInfinito::Limite::Nessuno:
      return "limite non determinabile";
    case VersoInfinito::Limite::NonDefinita:
      return "f non definita";
  }
  return {};
}

void Dominio(const Studio& s, Righe& righe) {
  righe.Aggiungi([&](Cifre c, std::string_view sep) { return TestoDominio(s, c, sep); });
}

void Simmetrie(const Studio& s, Righe& righe) {
  // An empty `parita` is no answer at all, distinct from Nessuna, and has to be caught before the
  // dereference below.
  if (!s.monotonia.parita) {
    righe.Testo("la vista non contiene un intervallo intorno a 0");
    return;
  }
  switch (*s.monotonia.parita) {
    case Parita::Pari:
      righe.Testo("funzione pari nella vista");
      break;
    case Parita::Dispari:
      righe.Testo("funzione dispari nella vista");
      break;
    case Parita::Nessuna:
      righe.Testo("né pari né dispari nella vista");
      break;
  }
}

// The points of the kinds given, each a line that names it.
void Punti(const std::vector<PuntoNotevole>& punti, std::initializer_list<TipoPunto> tipi, Righe& righe) {
  // The index kept is the one in the full list, not among the points that pass the filter. Lines
  // follow the order of `punti`; the order of `tipi` has no effect.
  for (std::size_t i = 0; i < punti.size(); ++i) {
    if (std::find(tipi.begin(), tipi.end(), punti[i].tipo) == tipi.end()) continue;
    righe.Aggiungi([&](Cifre c, std::string_view sep) { return TestoPunto(punti[i], c, sep); }, i);
  }
}

void Intersezioni(const Studio& s, const std::vector<PuntoNotevole>& punti, Righe& righe) {
  Punti(punti, {TipoPunto::Zero, TipoPunto::IntersezioneY}, righe);
  righe.AggiungiOgnuna([&](Cifre c, std::string_view sep) { return RigheIntervalliZero(s, c, sep); });
  // Asked after both points and intervals of zeros have been added, so it appears only when
  // neither gave a line.
  if (righe.vuote()) righe.Testo("nessuna nella vista");
}

void Segno(const Studio& s, Righe& righe) {
  righe.AggiungiOgnuna([&](Cifre c, std::string_view sep) { return TestiSegno(s, c, sep); });
  if (righe.vuote()) righe.Testo("non determinato nella vista");
}

void LimitiEAsintoti(const Studio& s, const std::vector<PuntoNotevole>& punti, Righe& righe) {
  for (std::size_t i = 0; i < punti.size(); ++i) {
    const PuntoNotevole& p = punti[i];
    if (p.tipo != TipoPunto::Asintoto && p.tipo != TipoPunto::Buco && p.tipo != TipoPunto::Salto) continue;
    righe.Aggiungi([&](Cifre c, std::string_view sep) { return TestoPunto(p, c, sep); }, i);
    // Its one-sided limits, as the study found them.
    std::vector<const LimiteLaterale*> limiti;
    for (const LimiteLaterale& l : s.discontinuita.limiti) {
      // Exact comparison of doubles: a limit is attached only if the point carries the very same x
      // as the study's limit, so a rounded x would lose its limits.
      if (l.x == p.x) limiti.push_back(&l);
    }
    // With both sides present at a hole the limits are one number, so one line without a side is
    // enough: SIN(X)/X gives "per x → 0: 1". A hole with a single limit keeps its side mark, and a
    // jump such as X/ABS(X) gets a line for 0⁻ with -1 and one for 0⁺ with 1.
    const bool uguali = p.tipo == TipoPunto::Buco && limiti.size() == 2;
    for (const LimiteLaterale* l : limiti) {
      const std::string_view lato = uguali ? "" : l->lato == LimiteLaterale::Lato::Sinistra ? "⁻" : "⁺";
      righe.Aggiungi([&](Cifre c, std::string_view sep) {
        return Unisci({Tende(p, lato, c, sep), ": ", TestoLimite(l->tipo, l->valore, c, sep)});
      });
      if (uguali) break;
    }
  }
  // Toward −∞ and +∞: the asymptote when there is one, else the limit.
  const VersoInfinito& meno = s.infinito.menoInfinito;
  const VersoInfinito& piu = s.infinito.piuInfinito;
  // Both ends need an asymptote before the lines are compared; two ends with equal plain limits
  // but no asymptote still get a line each.
  const auto stessa = [](const VersoInfinito& u, const VersoInfinito& v) {
    return u.asintoto && v.asintoto && StessoAsintoto(*u.asintoto, *v.asintoto);
  };
  const auto verso = [&](const VersoInfinito& v, std::string_view dove) {
    if (v.asintoto) {
      const std::string_view nome = v.asintoto->m == 0 ? "asintoto orizzontale: " : "asintoto obliquo: ";
      righe.Aggiungi([&, nome](Cifre c, std::string_view sep) {
        return Unisci({nome, TestoRetta(*v.asintoto, c, sep), " per x → ", dove});
      });
    } else {
      righe.Aggiungi([&](Cifre c, std::string_view sep) {
        return Unisci({"per x → ", dove, ": ", TestoVerso(v, c, sep)});
      });
    }
  };
  if (stessa(meno, piu)) {
    // One line speaks for both ends, with the numbers of the −∞ side.
    verso(meno, "±∞");
  } else {
    verso(meno, "−∞");
    verso(piu, "+∞");
  }
}

// "[a; b)": an interval of growth or curvature, written within the accuracy
// of the extrema and inflections, each of which ends it as its own line
// writes its x.
std::string TestoTratto(const Studio& s, const Intervallo& i, Cifre c, std::string_view sep) {
  // The width is taken in long double before scaling, and the cast to double comes last.
  const double precisione =
      static_cast<double>((static_cast<long double>(s.b) - s.a) * Precisione::EstremoRange);
  // Collects the x of every extremum and inflection, whatever the interval's kind, so that
  // TestoIntervallo can recognise an end that is one of them and print the same number as that
  // point's line.
  std::vector<double> punti;
  for (const std::vector<Punto>* lista : {&s.massimi, &s.minimi, &s.flessi}) {
    for (const Punto& p : *lista) punti.push_back(p.x);
  }
  return TestoIntervallo(i, precisione, c, sep, s.a, s.b, punti);
}

// Intervals of several lists, each with its name, in ascending x.
void Intervalli(std::initializer_list<std::pair<std::string_view, const std::vector<Intervallo>*>> liste,
                const Studio& s, Righe& righe) {
  // Pointers into the study's own vectors, valid because the study is const and outlives this
  // call.
  std::vector<std::pair<std::string_view, const Intervallo*>> tutti;
  for (const auto& [nome, lista] : liste) {
    for (const Intervallo& i : *lista) tutti.emplace_back(nome, &i);
  }
  // Merges the kinds by starting x: for X^2 on a view from -5 to 5 the decreasing stretch comes
  // first although "crescente" is listed first. Being stable, it keeps the order of `liste` for
  // equal starts.
  std::stable_sort(tutti.begin(), tutti.end(),
                   [](const auto& p, const auto& q) { return p.second->da.x < q.second->da.x; });
  for (const auto& [nome, i] : tutti) {
    righe.Aggiungi([&, nome = nome, i = i](Cifre c, std::string_view sep) {
      return Unisci({nome, " in ", TestoTratto(s, *i, c, sep)});
    });
  }
}

void Crescenza(const Studio& s, const std::vector<PuntoNotevole>& punti, Righe& righe) {
  const Monotonia& m = s.monotonia;
  Intervalli({{"crescente", &m.crescente}, {"decrescente", &m.decrescente}, {"costante", &m.costante}}, s, righe);
  Punti(punti, {TipoPunto::Massimo, TipoPunto::Minimo}, righe);
  // Points count too: an extremum listed without any interval is enough to suppress this text.
  if (righe.vuote()) righe.Testo("nessun intervallo nella vista");
}

void Concavita(const Studio& s, const std::vector<PuntoNotevole>& punti, Righe& righe) {
  const Monotonia& m = s.monotonia;
  Intervalli({{"concavità verso l'alto", &m.convessa}, {"concavità verso il basso", &m.concava}}, s, righe);
  Punti(punti, {TipoPunto::Flesso}, righe);
  if (righe.vuote()) righe.Testo("nessun intervallo nella vista");
}

void Note(const Studio& s, Righe& righe) {
  // RigaIrrisolti gives no full stop and is empty when all was resolved.
  if (const std::string irrisolti = RigaIrrisolti(s); !irrisolti.empty()) righe.Testo(irrisolti + ".");
  // Any one of the three searches stopping early gives the same single line.
  if (s.troncato || s.monotonia.troncato || s.discontinuita.troncato) {
    righe.Testo(Unisci({"e altri…: oltre ", std::to_string(LimitePunti),
                        " punti di un tipo, o di valutazioni, lo studio si ferma."}));
  }
}

}  // namespace

std::string TestoLimite(LimiteLaterale::Tipo tipo, double valore, Cifre cifre, std::string_view separatore) {
  switch (tipo) {
    case LimiteLaterale::Tipo::Finito:
      return NumeroEntro(valore, Precisione::LimiteRelativa, Precisione::LimiteAssoluta, cifre, separatore);
    case LimiteLaterale::Tipo::PiuInfinito:
      return "+∞";
    case LimiteLaterale::Tipo::MenoInfinito:
      return "−∞";
    case LimiteLaterale::Tipo::Nessuno:
      return "nessun limite";
  }
  return {};
}

std::string TestoRetta(const AsintotoInfinito& retta, Cifre cifre, std::string_view separatore) {
  const auto numero = [&](double v) { return NumeroEntro(v, InfinitoRelativa, InfinitoAssoluta, cifre, separatore); };
  std::string t = "y = ";
  const std::string m = numero(retta.m);
  const std::string q = numero(retta.q);
  // The tests below look at the written text, not the double, so a slope that rounds to "1"
  // becomes "x" rather than "1·x", and the two writings may take different branches. Slope 0 and q
  // 3 give "y = 3"; slope -1 and q 0 give "y = -x".
  if (m == "0") return t + q;
  if (m == "1") {
    t += "x";
  } else if (m == "-1") {
    t += "-x";
  } else {
    t += m + "·x";
  }
  if (q == "0") return t;
  // The sign of q becomes the operator: slope 1 and q "-2" give "y = x - 2". This needs the ASCII
  // hyphen Numero writes, one byte, unlike the "−" of "−∞".
  return q[0] == '-' ? Unisci({t, " - ", std::string_view(q).substr(1)}) : Unisci({t, " + ", q});
}

std::vector<Sezione> SezioniDelloStudio(const Studio& studio, const std::vector<PuntoNotevole>& punti,
                                        std::string_view separatore) {
  std::vector<Sezione> sezioni;
  const auto sezione = [&](std::string titolo, const auto& scrivi) {
    Righe righe(separatore);
    scrivi(righe);
    // A titled section is kept even without lines; an untitled one exists only if it has some.
    if (!titolo.empty() || !righe.vuote()) sezioni.push_back({std::move(titolo), righe.Prendi()});
  };
  sezione("Dominio", [&](Righe& r) { Dominio(studio, r); });
  sezione("Simmetrie", [&](Righe& r) { Simmetrie(studio, r); });
  sezione("Intersezioni con gli assi", [&](Righe& r) { Intersezioni(studio, punti, r); });
  sezione("Segno", [&](Righe& r) { Segno(studio, r); });
  sezione("Limiti e asintoti", [&](Righe& r) { LimitiEAsintoti(studio, punti, r); });
  sezione("Crescenza e decrescenza", [&](Righe& r) { Crescenza(studio, punti, r); });
  sezione("Concavità e flessi", [&](Righe& r) { Concavita(studio, punti, r); });
  // Last and untitled, so the notes vanish when there is nothing unresolved or cut short.
  sezione("", [&](Righe& r) { Note(studio, r); });
  return sezioni;
}

}  // namespace FSTUDIO
