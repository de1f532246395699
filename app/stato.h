// The window's state as one value, the actions a person takes as values, and
// the one function from a state and an action to the next state. Nothing
// here knows a widget: the function runs as well without a window, and the
// window's one show routine (mostra.cpp) makes the widgets say what a state
// says. What is computed from a state (the picture, the study and its points,
// the fault that stops a curve, the note's text) is never stored in it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <QChar>
#include <QString>
#include <QStringList>

#include "engine/FCALCD.h"
#include "plot/geometria.h"
#include "plot/piano.h"
#include "plot/richiesta.h"
#include "plot/vista.h"

// The four coordinate fields in the order of the entry: largest x, smallest
// x, y, shift.
inline constexpr std::size_t NumeroCampi = 4;
using TestiCampi = std::array<QString, NumeroCampi>;

// What the surface shows: nothing yet, the frame, or the frame and the curve,
// for which plot window and function.
struct Mostrata {
  Contenuto contenuto = Contenuto::Nessuno;
  FinestraGrafico finestra;
  FCALCD::Funzione funzione;  // plotted when contenuto is Curva, whatever its verdict
};

// Why the last view step was not taken, for the note; a step or a button
// taken forgets it.
// (StudioSenzaCurva: "Esporta studio" asked while no curve is drawn.)
enum class Suggerimento {
  Nessuno,
  Ingrandimento,
  Riduzione,
  VistaSenzaAmpiezza,
  AdattaYSenzaValori,
  StudioSenzaCurva
};

struct StatoFinestra {
  // Fixed at start: the decimal separator of the fields and the labels (the
  // locale's), and the layout surface's geometry, whose columns the view
  // steps count whatever the screen's density.
  QChar separatore = u'.';
  GeometriaTela geometria{};

  // The boxes as they read now: the function box and the four fields.
  QString casellaFunzione;
  TestiCampi campi;

  // The function of the latest check, whatever its verdict: the text as
  // typed, the verdict, the prepared and compiled forms. Before the first
  // check, no text: what "&Disegna" plots then.
  FCALCD::Funzione funzione;
  // The fields' texts last taken by an entry (before any, those at start).
  TestiCampi campiInUso;

  // The plot window: the fields' values as last entered (also those an
  // entry took before the field that stopped it), or as a view step left them.
  FinestraGrafico finestra;
  // The view last entered whole, the one "Vista iniziale" goes back to;
  // none after an entry that stopped.
  std::optional<FinestraGrafico> vistaInserita;
  // The views left by the steps since the last frame button, latest last.
  std::vector<FinestraGrafico> vistePrecedenti;

  Mostrata mostrata;

  // "Punti notevoli": every curve drawn gets the study of its view, marked on
  // it and listed beside it. Off at start.
  bool puntiNotevoli = false;
  // "Curva per tratti": every curve drawn is drawn stretch by stretch, never
  // joined across a gap, a pole or a jump. Off at start.
  bool perTratti = false;
  // The point of the study that the readout names, its index in the study's
  // points, picked by Page Down and Page Up or in the list: the list selects
  // its line. None once the readout reads the curve again, and forgotten when
  // a button or a view step draws, or the list is shown or hidden.
  std::optional<std::size_t> puntoTracciato;

  // The note: a step refused while a box held text not yet in use asks to
  // insert it first, until every box is in use; and why the last step was
  // not taken.
  bool primaInserire = false;
  Suggerimento suggerimento = Suggerimento::Nessuno;

  // A drag under way: the view at its press, and whether it has made its
  // step. None while no drag pans.
  struct Trascinamento {
    FinestraGrafico allaPressione;
    bool passoFatto = false;
  };
  std::optional<Trascinamento> trascinamento;

  // Notches taken at one point with no other step between: the view before
  // the first of them and the count in less out. When the count comes back
  // to 0 the view is that one again, exactly, whatever the ladders did on
  // the way. It holds while the view is still the one the last notch left.
  struct Ingrandimenti {
    FinestraGrafico prima;
    FinestraGrafico dopo;
    std::int64_t colonna = 0, riga = 0;
    int scatti = 0;
  };
  std::optional<Ingrandimenti> ingrandimenti;

  // A curve drawn on a view entered with "I&nserisci   X , Y" (or reached
  // from one by the view steps) can be read, zoomed and panned.
  bool esplorabile() const {
    return mostrata.contenuto == Contenuto::Curva && vistaInserita.has_value();
  }
  // Whether the function box and every field read what "&Disegna" uses:
  // the text of the latest check (before any, none), the texts last entered.
  bool funzioneInUso() const;
  bool campoInUso(std::size_t campo) const { return campi[campo] == campiInUso[campo]; }
  bool tuttoInUso() const;
};

// The state at start: the fields read as the layout writes them, the
// separator and the geometry as the screen gives them.
StatoFinestra StatoIniziale(QChar separatore, const GeometriaTela& geometria, const TestiCampi& campi);

// The picture of what a state shows, as the plot draws it: the separator of
// the fields and, with a curve, the markers when "Punti notevoli" is on.
Richiesta RichiestaMostrata(const StatoFinestra& stato);

// Every action a person takes, as a value.
namespace Azioni {
// Typing in the function box, and in field `campo` (0 to 3, in the order of
// the entry).
struct ScriviFunzione { QString testo; };
struct ScriviCampo { std::size_t campo; QString testo; };
// "&Inserisci F(x)" (also Enter in the function box), "I&nserisci   X , Y"
// (also Enter in a field), "&Disegna", "Disegna &Assi", "&Cancella", "&Esci".
struct InserisciFunzione {};
struct InserisciXY {};
struct Disegna {};
struct DisegnaAssi {};
struct Cancella {};
struct Esci {};
// Whole notches of the wheel, or + and -, about a point (column, row) of the
// layout: up (positive) zooms in.
struct Rotella { std::int64_t colonna; std::int64_t riga; int scatti; };
// Ctrl+left and Ctrl+right: one step of the grid drawn in x (a tenth of the
// range), to larger x for a positive `verso`; Ctrl+up and Ctrl+down the same
// in y (a tenth of the y range), to larger y for a positive one.
struct Sposta { int verso; };
struct SpostaY { int verso; };
// A drag with the left button, in whole columns right and rows up since the
// press.
struct IniziaTrascinamento {};
struct Trascina { std::int64_t colonne; std::int64_t righe; };
struct FiniscaTrascinamento {};
// Home, Backspace, Ctrl+Shift+Y and their items.
struct VistaIniziale {};
struct VistaPrecedente {};
struct AdattaY {};
// Ctrl+T and its item.
struct PuntiNotevoli { bool attivi; };
// Ctrl+J and its item.
struct CurvaPerTratti { bool attivi; };
// Ctrl+L and its item.
struct TabellaValori {};
// Ctrl+E and its item "Esporta studio…".
struct EsportaStudio {};
// Page Down and Page Up on the surface, a click or Enter on a line of the
// list: the readout names the point of this index; none when the pointer
// or an arrow key makes it read the curve again.
struct TracciaPunto { std::optional<std::size_t> indice; };
}  // namespace Azioni

using Azione = std::variant<Azioni::ScriviFunzione, Azioni::ScriviCampo, Azioni::InserisciFunzione,
                            Azioni::InserisciXY, Azioni::Disegna, Azioni::DisegnaAssi, Azioni::Cancella,
                            Azioni::Esci, Azioni::Rotella, Azioni::Sposta, Azioni::SpostaY,
                            Azioni::IniziaTrascinamento,
                            Azioni::Trascina, Azioni::FiniscaTrascinamento, Azioni::VistaIniziale,
                            Azioni::VistaPrecedente, Azioni::AdattaY, Azioni::PuntiNotevoli,
                            Azioni::CurvaPerTratti, Azioni::TabellaValori, Azioni::TracciaPunto,
                            Azioni::EsportaStudio>;

// How the surface's picture comes from an action: not drawn again, drawn
// for a view step (the exploring goes on), or drawn by a drawing button (the
// exploring starts afresh: no trace, drag or wheel turn under way).
enum class Ridisegno { Nessuno, Vista, Pulsante };

// Which box an action gives the keyboard to, its text selected.
enum class Fuoco { Nessuno, Funzione, AsseXmax };

// The next state, and what the action asks of the window once: the error
// box, a picture drawn anew, the focus, the table's dialog, the end.
struct Passaggio {
  StatoFinestra stato;
  // The error box's text (with its full stop) for an entry that stopped.
  std::optional<QString> errore;
  Ridisegno ridisegno = Ridisegno::Nessuno;
  // A drawing button's curve: a fault that stops it goes to the error box.
  // A view step's fault shows in the readout and the description only.
  bool guastoAllErrore = false;
  // A view step (or "Esporta studio") refused: the note says why, and it is
  // heard again even when it says what it said before.
  bool rifiutato = false;
  // A point chosen (Page Down, Page Up, a line of the list): its line is
  // chosen in the list, and heard from there, also when it was chosen before.
  bool puntoScelto = false;
  // A check: the table's dialog takes the new function.
  bool controllo = false;
  Fuoco fuoco = Fuoco::Nessuno;
  bool apriTabella = false;
  // The sheet of the study of the curve shown: ask where, and write it.
  bool esportaStudio = false;
  std::optional<int> termina;
};

// The one transition: pure, no widget, no drawing, no study.
Passaggio Transizione(const StatoFinestra& stato, const Azione& azione);

// The note beside the surface, and each box's description for assistive
// technology, as a state makes them: empty when nothing is to be said.
struct Nota {
  QString testo;
  // The paragraph of the note that says why the last step was not taken:
  // the boxes to insert first, or the limit met. Empty when none.
  QString perche;
  QString descrizioneFunzione;
  TestiCampi descrizioniCampi;
};
// `nomiCampi` are the fields' names as assistive technology reads them.
Nota NotaDelloStato(const StatoFinestra& stato, const TestiCampi& nomiCampi);
