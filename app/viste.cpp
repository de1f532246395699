// Exploring the drawn curve: the wheel and + and - zoom about a column, a
// drag and Ctrl+arrows pan, Home and "Vista iniziale" go back to the view
// last entered, Backspace and "Vista precedente" step back one view. Each
// step writes its view into the four coordinate fields, as the shortest
// texts that read back as the same doubles, and draws what
// "I&nserisci   X , Y" and then "&Disegna" draw with those fields; the steps
// work in the layout's columns whatever the screen's density. While a box
// holds text not yet in use no step acts, so that nothing typed is lost.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <cstdlib>
#include <cstring>

#include "plot/adatta.h"
#include "app/avviso.h"
#include "app/finestra.h"
#include "plot/testinumerici.h"
#include "app/superficie.h"
#include "plot/vista.h"

namespace {

// Bit for bit: a step that changes no value is no step.
bool StessaVista(const FinestraGrafico& a, const FinestraGrafico& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

// The two items follow the surface's three picture items, after a separator;
// their keys work while the surface has the focus.
void TfrmFunzioni::CollegaViste() {
  auto* separatore = new QAction(pntPianoCartesiano);
  separatore->setSeparator(true);
  azioneVistaIniziale_ = new QAction(QStringLiteral("Vista iniziale"), pntPianoCartesiano);
  azioneVistaIniziale_->setObjectName(QStringLiteral("azioneVistaIniziale"));
  azioneVistaIniziale_->setShortcut(QKeySequence(Qt::Key_Home));
  azioneVistaPrecedente_ = new QAction(QStringLiteral("Vista precedente"), pntPianoCartesiano);
  azioneVistaPrecedente_->setObjectName(QStringLiteral("azioneVistaPrecedente"));
  azioneVistaPrecedente_->setShortcut(QKeySequence(Qt::Key_Backspace));
  for (QAction* azione : {separatore, azioneVistaIniziale_, azioneVistaPrecedente_}) {
    azione->setShortcutContext(Qt::WidgetShortcut);
    pntPianoCartesiano->addAction(azione);
  }
  // Ctrl+Shift+Y, since Ctrl+Y is the boxes' own redo; from anywhere in the
  // window, as the boxes hold the values it replaces.
  azioneAdattaY_ = new QAction(QStringLiteral("Adatta Y"), pntPianoCartesiano);
  azioneAdattaY_->setObjectName(QStringLiteral("azioneAdattaY"));
  azioneAdattaY_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Y));
  azioneAdattaY_->setShortcutContext(Qt::WindowShortcut);
  pntPianoCartesiano->addAction(azioneAdattaY_);
  connect(azioneAdattaY_, &QAction::triggered, this, &TfrmFunzioni::AdattaYChiesto);
  connect(azioneVistaIniziale_, &QAction::triggered, this, &TfrmFunzioni::VistaIniziale);
  connect(azioneVistaPrecedente_, &QAction::triggered, this, &TfrmFunzioni::VistaPrecedente);

  connect(pntPianoCartesiano, &SuperficieDisegno::RotellaGirata, this, &TfrmFunzioni::RotellaGirata);
  connect(pntPianoCartesiano, &SuperficieDisegno::SpostamentoChiesto, this, &TfrmFunzioni::SpostamentoChiesto);
  connect(pntPianoCartesiano, &SuperficieDisegno::TrascinamentoIniziato, this,
          &TfrmFunzioni::TrascinamentoIniziato);
  connect(pntPianoCartesiano, &SuperficieDisegno::Trascinato, this, &TfrmFunzioni::Trascinato);
  connect(pntPianoCartesiano, &SuperficieDisegno::TrascinamentoFinito, this, &TfrmFunzioni::TrascinamentoFinito);
  AggiornaAzioniViste();
}

// "Vista iniziale" while a curve can be explored, "Vista precedente" while
// there is a step to go back.
void TfrmFunzioni::AggiornaAzioniViste() {
  azioneVistaIniziale_->setEnabled(stato_.esplorabile());
  azioneVistaPrecedente_->setEnabled(stato_.esplorabile() && !stato_.vistePrecedenti.empty());
  azioneAdattaY_->setEnabled(stato_.esplorabile());
}

void TfrmFunzioni::PassoVista(const FinestraGrafico& vista) {
  if (StessaVista(vista, stato_.finestra)) return;
  stato_.vistePrecedenti.push_back(stato_.finestra);
  ApplicaVista(vista);
}

// The fields take the view's texts as entered ones, so no note says they are
// not yet in use, and the plot window is what "I&nserisci   X , Y" makes of
// them. A fault of the drawing shows in the readout and in the surface's
// description, not in the error box, which would stop a wheel turn or a drag
// half-way.
void TfrmFunzioni::ApplicaVista(const FinestraGrafico& vista) {
  const QChar separatore = stato_.separatore;
  const std::array<QString, 4> testi{TestoPiuBreve(vista.AsseXmax, separatore),
                                     TestoPiuBreve(vista.AsseXmin, separatore),
                                     TestoPiuBreve(vista.AsseYmax, separatore),
                                     TestoPiuBreve(vista.SpostamentoY, separatore)};
  const std::array<QLineEdit*, 4> campi{txtAsseXmax, txtAsseXmin, txtAsseY, txtSpostamentoY};
  for (std::size_t i = 0; i < campi.size(); ++i) {
    const QSignalBlocker bloccato(campi[i]);
    campi[i]->setText(testi[i]);
    // A text longer than the field shows from its start, sign and first digits.
    campi[i]->setCursorPosition(0);
  }
  Inserisci(testi);
  AggiornaAvviso();

  stato_.mostrata = {Contenuto::Curva, stato_.finestra, stato_.funzione, separatore};
  Mostra();
  AggiornaAzioniViste();
  Annuncia();
}

bool TfrmFunzioni::PassoConsentito() {
  if (!stato_.esplorabile()) return false;
  if (avviso_->NonInseriti().isEmpty()) return true;
  avviso_->PrimaInserire();
  return false;
}

void TfrmFunzioni::PassoNegato(LimitePasso limite) {
  switch (limite) {
    case LimitePasso::Ingrandimento:
      avviso_->Suggerisci(QStringLiteral("Ingrandimento massimo: più vicino le etichette non "
                                         "distinguerebbero più i valori."));
      break;
    case LimitePasso::Riduzione:
      avviso_->Suggerisci(QStringLiteral("Riduzione massima: una vista più ampia uscirebbe dai limiti "
                                         "di calcolo."));
      break;
    case LimitePasso::VistaSenzaAmpiezza:
      avviso_->Suggerisci(QStringLiteral("Vista senza ampiezza in x: inserire Asse X max e Asse X min "
                                         "diversi."));
      break;
    case LimitePasso::Nessuno:
      break;
  }
}

// Each notch is a step of its own; one the frame could not draw truthfully
// stops the turn, and the note says why.
void TfrmFunzioni::RotellaGirata(std::int64_t colonna, int scatti) {
  if (!PassoConsentito()) return;
  avviso_->Suggerisci({});
  for (int i = 0; i < std::abs(scatti); ++i) {
    const Passo passo = Ingrandita(stato_.finestra, colonna, geometria_, scatti > 0);
    if (!passo.vista) {
      PassoNegato(passo.limite);
      return;
    }
    PassoVista(*passo.vista);
  }
}

void TfrmFunzioni::SpostamentoChiesto(int passi) {
  if (!PassoConsentito()) return;
  avviso_->Suggerisci({});
  const Passo passo = Spostata(stato_.finestra, geometria_, passi);
  if (!passo.vista) {
    PassoNegato(passo.limite);
    return;
  }
  PassoVista(*passo.vista);
}

void TfrmFunzioni::TrascinamentoIniziato() {
  if (!PassoConsentito()) return;
  avviso_->Suggerisci({});
  vistaAllaPressione_ = stato_.finestra;
  trascinamentoInCorso_ = false;
}

// Every move is measured from the press; the whole drag is one step. Only x
// moves: the shift is the user's.
void TfrmFunzioni::Trascinato(std::int64_t colonne, std::int64_t /*righe*/) {
  if (!stato_.esplorabile() || !vistaAllaPressione_) return;
  // Rows alone leave the view at the press.
  FinestraGrafico vista = *vistaAllaPressione_;
  if (colonne != 0) {
    const Passo passo = Trascinata(*vistaAllaPressione_, geometria_, colonne);
    if (!passo.vista) {
      PassoNegato(passo.limite);
      return;
    }
    vista = *passo.vista;
  }
  if (StessaVista(vista, stato_.finestra)) return;
  if (!trascinamentoInCorso_) {
    trascinamentoInCorso_ = true;
    stato_.vistePrecedenti.push_back(*vistaAllaPressione_);
  }
  ApplicaVista(vista);
}

// A drag that ends where it began leaves no step behind.
void TfrmFunzioni::TrascinamentoFinito() {
  if (trascinamentoInCorso_ && vistaAllaPressione_ && StessaVista(*vistaAllaPressione_, stato_.finestra) &&
      !stato_.vistePrecedenti.empty()) {
    stato_.vistePrecedenti.pop_back();
    AggiornaAzioniViste();
    Annuncia();
  }
  trascinamentoInCorso_ = false;
  vistaAllaPressione_.reset();
}

void TfrmFunzioni::VistaIniziale() {
  if (!PassoConsentito()) return;
  avviso_->Suggerisci({});
  PassoVista(*stato_.vistaInserita);
}

void TfrmFunzioni::VistaPrecedente() {
  if (!stato_.esplorabile() || stato_.vistePrecedenti.empty() || !PassoConsentito()) return;
  avviso_->Suggerisci({});
  const FinestraGrafico vista = stato_.vistePrecedenti.back();
  stato_.vistePrecedenti.pop_back();
  ApplicaVista(vista);
}

// The one step that sets the shift: at 0, so that the labels stay true.
void TfrmFunzioni::AdattaYChiesto() {
  if (!PassoConsentito()) return;
  avviso_->Suggerisci({});
  const std::optional<double> semiampiezza =
      AdattaY(stato_.funzione, stato_.finestra.AsseXmin, stato_.finestra.AsseXmax);
  if (!semiampiezza) {
    avviso_->Suggerisci(QStringLiteral("Adatta Y: nessun valore da adattare, la curva non ha valori nella vista "
                                       "o supera i limiti di calcolo."));
    return;
  }
  FinestraGrafico vista = stato_.finestra;
  vista.AsseYmax = *semiampiezza;
  vista.AsseYmin = -*semiampiezza;
  vista.SpostamentoY = 0;
  PassoVista(vista);
}
