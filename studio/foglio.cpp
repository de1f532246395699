/*
 * Turns a finished study into a sheet of text: title, view, sections, a sign table, a variation
 * table and a closing note on precision. Both tables work the same way: a row of points gathers
 * every x that deserves a column, sorts and merges them, then each cell is filled by asking what
 * the study says at a column or at the middle between two. Rows therefore hold one cell per column
 * and one fewer between columns, and the splitting into pieces relies on that. The list of notable
 * points is computed once and shared by sections and tables, whose columns keep pointers into it.
 */
#include "studio/foglio.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

#include "studio/limiti.h"

namespace FSTUDIO {

namespace {

// An empty list gives false, so a study without such intervals simply leaves the question to the
// next test in a cell's chain.
bool InUno(const std::vector<Intervallo>& lista, long double x) {
  return std::any_of(lista.begin(), lista.end(), [x](const Intervallo& i) { return Contiene(i, x); });
}

bool NelDominio(const Studio& s, long double x) { return InUno(s.dominioStudio, x); }

// What the study found at one column of a table.
struct Colonna {
  double x = 0;
  std::string testo;
  // Where its text came from: the view's ends first, then a point of the
  // list, then any other end of an interval. The first one's text stands.
  int fonte = 0;
  bool zero = false;
  // A jump: f there, NaN where it has no value.
  std::optional<double> salto;
  // Borrowed from the vector of points given to the table builder, null where there is none: that
  // vector must outlive the columns and must not be resized meanwhile.
  const PuntoNotevole* massimo = nullptr;
  const PuntoNotevole* minimo = nullptr;
  const PuntoNotevole* flesso = nullptr;
};

// The row of points of a table: each x once. Two places closer than the
// view's scale are one point at that scale, as the study counts them (a
// zero is one double of a pair, the end of its sign's interval the other).
class RigaDiPunti {
 public:
  // The view's ends go in first with source 0, so a table has at least one column and their text
  // survives any point or interval end that falls on them.
  RigaDiPunti(const Studio& s, std::string_view separatore) : s_(s), separatore_(separatore) {
    const auto [da, a] = EstremiVista(s, separatore);
    Aggiungi(s.a, da, 0);
    Aggiungi(s.b, a, 0);
  }

  // The reference lets the caller mark what was found there; it stays good while other columns are
  // added, because a std::map does not move its elements. Ignoring it just reserves the column.
  Colonna& Punto(const PuntoNotevole& p) {
    return Aggiungi(p.x, Numero(p.x, p.precisione, Cifre::Lettura, separatore_), 1);
  }
  void Estremo(double x) { Aggiungi(x, Numero(x, ScalaDellaVista(s_), Cifre::Lettura, separatore_), 2); }
  void Estremi(const std::vector<Intervallo>& lista) {
    for (const Intervallo& i : lista) {
      Estremo(i.da.x);
      Estremo(i.a.x);
    }
  }

  // The columns in ascending x, those within the view's scale of one
  // another made one.
  std::vector<Colonna> Colonne() const {
    // The map already yields ascending x, so comparing with the last column kept is enough. The
    // distance is taken from that column's x, not from the last one merged: with a scale of 0.01
    // and equal sources, 1 and 1.006 become one column, while 1.012 starts another.
    std::vector<Colonna> colonne;
    for (const auto& [x, c] : colonne_) {
      if (!colonne.empty() && static_cast<long double>(x) - colonne.back().x < ScalaDellaVista(s_)) {
        Colonna& prima = colonne.back();
        // Only a strictly better source replaces place and text, so on a tie the leftmost stays.
        // Moving x to the right here keeps the order, since the columns still to come lie further
        // on.
        if (c.fonte < prima.fonte) {
          prima.x = c.x;
          prima.testo = c.testo;
          prima.fonte = c.fonte;
        }
        // Marks are joined whichever text won: a zero and the jump beside it must both reach the
        // cell. Where both columns carry the same kind of mark, the later one stands.
        prima.zero = prima.zero || c.zero;
        if (c.salto) prima.salto = c.salto;
        if (c.massimo != nullptr) prima.massimo = c.massimo;
        if (c.minimo != nullptr) prima.minimo = c.minimo;
        if (c.flesso != nullptr) prima.flesso = c.flesso;
        continue;
      }
      colonne.push_back(c);
    }
    return colonne;
  }

 private:
  Colonna& Aggiungi(double x, std::string testo, int fonte) {
    x += 0.0;  // -0 and 0 are one point
    // A fresh column starts with source 0, the best there is, so the test below needs `nuovo` too:
    // without it a point of source 1 would never get its text.
    auto [posto, nuovo] = colonne_.try_emplace(x);
    Colonna& c = posto->second;
    if (nuovo || fonte < c.fonte) {
      c.x = x;
      c.testo = std::move(testo);
      c.fonte = fonte;
    }
    return c;
  }

  // Study and separator are only referred to, so both must outlive the row.
  const Studio& s_;
  std::string_view separatore_;
  std::map<double, Colonna> colonne_;
};

// The middle of two neighbouring columns, where a cell between them looks.
long double Mezzo(const Colonna& u, const Colonna& v) { return (static_cast<long double>(u.x) + v.x) / 2; }

// A point's value as its line in the list writes it.
std::string ValoreDi(const PuntoNotevole& p, std::string_view separatore) {
  // A point without a value gives an empty text, leaving its label alone in the cell.
  return p.y ? Numero(*p.y, p.precisioneY, Cifre::Lettura, separatore) : std::string();
}

TabellaStudio Tabella(const std::vector<Colonna>& colonne) {
  TabellaStudio t;
  for (const Colonna& c : colonne) t.punti.push_back(c.testo);
  return t;
}

}  // namespace

TabellaStudio TabellaSegni(const Studio& s, const std::vector<PuntoNotevole>& punti, std::string_view separatore) {
  RigaDiPunti riga(s, separatore);
  for (const PuntoNotevole& p : punti) {
    if (p.tipo == TipoPunto::Zero) riga.Punto(p).zero = true;
    if (p.tipo == TipoPunto::Asintoto) riga.Punto(p);
    // The NaN keeps the optional filled: an empty one would mean no jump here, and the cell would
    // then be read from the intervals around it.
    if (p.tipo == TipoPunto::Salto) riga.Punto(p).salto = p.y.value_or(std::nan(""));
  }
  riga.Estremi(s.dominioStudio);
  riga.Estremi(s.intervalliZero);
  for (const Tratto& t : s.segno) {
    riga.Estremo(t.da.x);
    riga.Estremo(t.a.x);
  }
  const std::vector<Colonna> colonne = riga.Colonne();
  TabellaStudio tabella = Tabella(colonne);
  TabellaStudio::Riga f{"f(x)", {}, {}};
  for (std::size_t k = 0; k < colonne.size(); ++k) {
    const Colonna& c = colonne[k];
    // At a jump, f's own value there: the interval of zeros that ends at
    // TRONCA(X)'s jump to 1 does not make f zero at 1.
    const bool nulla = c.salto ? *c.salto == 0 : c.zero || InUno(s.intervalliZero, c.x);
    // A NaN jump fails the comparison with 0 above and ends here as undefined, even where the
    // study's domain contains x.
    const bool definita = c.salto ? !std::isnan(*c.salto) : NelDominio(s, c.x);
    f.aiPunti.emplace_back(nulla ? "0" : definita ? "" : NonDefinita);
    if (k + 1 == colonne.size()) break;
    const long double m = Mezzo(c, colonne[k + 1]);
    // The domain gives the default and a stretch of sign containing the middle overrides it. The
    // ends of every stretch were added as columns, so the middle speaks for the whole gap, down to
    // the view's scale.
    std::string cella = NelDominio(s, m) ? "" : std::string(NonDefinita);
    for (const Tratto& t : s.segno) {
      if (Contiene({t.da, t.a}, m)) cella = t.segno > 0 ? "+" : t.segno < 0 ? "−" : "0";
    }
    f.traPunti.push_back(cella);
  }
  tabella.righe.push_back(std::move(f));
  return tabella;
}

TabellaStudio TabellaVariazione(const Studio& s, const std::vector<PuntoNotevole>& punti,
                                std::string_view separatore) {
  RigaDiPunti riga(s, separatore);
  for (const PuntoNotevole& p : punti) {
    switch (p.tipo) {
      case TipoPunto::Massimo:
        riga.Punto(p).massimo = &p;
        break;
      case TipoPunto::Minimo:
        riga.Punto(p).minimo = &p;
        break;
      case TipoPunto::Flesso:
        riga.Punto(p).flesso = &p;
        break;
      case TipoPunto::Asintoto:
      case TipoPunto::Buco:
      case TipoPunto::Salto:
        riga.Punto(p);
        break;
      // Zeros and the crossing of the y axis say nothing about variation, so they ask for no
      // column here.
      case TipoPunto::Zero:
      case TipoPunto::IntersezioneY:
        break;
    }
  }
  riga.Estremi(s.dominioStudio);
  const Monotonia& m = s.monotonia;
  for (const std::vector<Intervallo>* lista : {&m.crescente, &m.decrescente, &m.costante, &m.convessa, &m.concava}) {
    riga.Estremi(*lista);
  }
  const std::vector<Colonna> colonne = riga.Colonne();
  TabellaStudio tabella = Tabella(colonne);
  TabellaStudio::Riga f{"f(x)", {}, {}}, concavita{"concavità", {}, {}};
  for (std::size_t k = 0; k < colonne.size(); ++k) {
    const Colonna& c = colonne[k];
    const std::string fuori = NelDominio(s, c.x) ? "" : std::string(NonDefinita);
    // If merging left both a maximum and a minimum in one column, the maximum is written.
    f.aiPunti.push_back(c.massimo   ? Unisci({"max ", ValoreDi(*c.massimo, separatore)})
                        : c.minimo  ? Unisci({"min ", ValoreDi(*c.minimo, separatore)})
                                    : fuori);
    concavita.aiPunti.push_back(c.flesso ? Unisci({"flesso ", ValoreDi(*c.flesso, separatore)}) : fuori);
    if (k + 1 == colonne.size()) break;
    const long double x = Mezzo(c, colonne[k + 1]);
    const std::string tra = NelDominio(s, x) ? "" : std::string(NonDefinita);
    // Where no monotonic interval holds the middle, the cell is blank inside the domain and marked
    // undefined outside it.
    f.traPunti.push_back(InUno(m.crescente, x)     ? "↗"
                         : InUno(m.decrescente, x) ? "↘"
                         : InUno(m.costante, x)    ? "→"
                                                   : tra);
    concavita.traPunti.push_back(InUno(m.convessa, x) ? "∪" : InUno(m.concava, x) ? "∩" : tra);
  }
  tabella.righe.push_back(std::move(f));
  tabella.righe.push_back(std::move(concavita));
  return tabella;
}

// Neighbouring pieces share a column, so no gap between columns is lost at a cut: 7 points with
// `massimo` 3 give columns 0-2, 2-4 and 4-6. A table with rows must have at least one point,
// because the between cells end at `fine - 1`.
std::vector<TabellaStudio> Spezza(const TabellaStudio& tabella, std::size_t massimo) {
  // With 1 the step `massimo - 1` would be 0 and the loop would never advance.
  massimo = std::max<std::size_t>(massimo, 2);
  std::vector<TabellaStudio> pezzi;
  const std::size_t n = tabella.punti.size();
  for (std::size_t inizio = 0;; inizio += massimo - 1) {
    const std::size_t fine = std::min(n, inizio + massimo);
    TabellaStudio pezzo;
    pezzo.punti.assign(tabella.punti.begin() + static_cast<std::ptrdiff_t>(inizio),
                       tabella.punti.begin() + static_cast<std::ptrdiff_t>(fine));
    for (const TabellaStudio::Riga& r : tabella.righe) {
      TabellaStudio::Riga parte{r.nome, {}, {}};
      parte.aiPunti.assign(r.aiPunti.begin() + static_cast<std::ptrdiff_t>(inizio),
                           r.aiPunti.begin() + static_cast<std::ptrdiff_t>(fine));
      // Columns 2 to 4 have two gaps, numbers 2 and 3, hence one cell fewer than at the points.
      parte.traPunti.assign(r.traPunti.begin() + static_cast<std::ptrdiff_t>(inizio),
                            r.traPunti.begin() + static_cast<std::ptrdiff_t>(fine - 1));
      pezzo.righe.push_back(std::move(parte));
    }
    pezzi.push_back(std::move(pezzo));
    // Testing after the piece is stored lets a short table give one piece, and stops before a last
    // piece made of the shared column alone.
    if (fine >= n) break;
  }
  return pezzi;
}

// Only a plain a-z first byte changes; a line opening with a sign, a digit or an accented letter
// in UTF-8 comes back as it was.
std::string ConMaiuscola(std::string riga) {
  if (!riga.empty() && riga[0] >= 'a' && riga[0] <= 'z') riga[0] = static_cast<char>(riga[0] - 'a' + 'A');
  return riga;
}

Foglio FoglioDelloStudio(std::string_view testo, const Studio& s, std::string_view separatore) {
  Foglio foglio;
  foglio.titolo = Unisci({"Studio di f(x) = ", testo});
  foglio.vista = "per " + TestoVista(s, separatore);
  // Kept in a local for the whole function, since the variation table points into it while being
  // built.
  const std::vector<PuntoNotevole> punti = PuntiNotevoli(s);
  for (const Sezione& sezione : SezioniDelloStudio(s, punti, separatore)) {
    Foglio::Sezione parte{sezione.titolo, {}};
    for (const RigaSezione& r : sezione.righe) parte.righe.push_back(ConMaiuscola(r.lettura));
    foglio.sezioni.push_back(std::move(parte));
  }
  foglio.segni = Spezza(TabellaSegni(s, punti, separatore), PuntiPerPezzo);
  foglio.variazione = Spezza(TabellaVariazione(s, punti, separatore), PuntiPerPezzo);
  // What the study promises, from the very constants it keeps.
  const auto n = [&](double v) { return Numero(v, 0, Cifre::Completo, separatore); };
  const auto [da, a] = EstremiVista(s, separatore);
  foglio.piede = Unisci({"Studio numerico su [", da, "; ", a, "]: dominio e segno entro ", n(Precisione::Scala),
                         " dell'ampiezza della vista, zeri entro ", n(Precisione::ZeroRelativa),
                         " del loro valore, massimi e minimi entro ", n(Precisione::EstremoRange),
                         " dell'ampiezza (i loro valori entro ", n(Precisione::ValoreRelativa), "), flessi entro ",
                         n(Precisione::FlessoRange), " dell'ampiezza o ", n(Precisione::FlessoRelativa),
                         " del loro valore, limiti e asintoti entro ", n(Precisione::LimiteRelativa), " (",
                         n(Precisione::LimiteAssoluta), " vicino a 0), senza cifre oltre queste."});
  return foglio;
}

}  // namespace FSTUDIO
