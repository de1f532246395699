// Exploring the drawn curve: the wheel zooms about the column under the
// pointer, a drag pans, Home and "Vista iniziale" go back to the view last
// entered, Backspace and "Vista precedente" step back one view. Each step
// writes its view into the four coordinate fields, as the shortest texts that
// read back as the same doubles, and draws what "I&nserisci   X , Y" and
// then "&Disegna" draw with those fields; the steps work in the layout's
// columns and rows whatever the screen's density.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "avviso.h"
#include "erroreapplicazione.h"
#include "guasti.h"
#include "finestra.h"
#include "testinumerici.h"
#include "piano.h"
#include "superficie.h"
#include "vista.h"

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
  connect(azioneVistaIniziale_, &QAction::triggered, this, &TfrmFunzioni::VistaIniziale);
  connect(azioneVistaPrecedente_, &QAction::triggered, this, &TfrmFunzioni::VistaPrecedente);

  connect(pntPianoCartesiano, &SuperficieDisegno::RotellaGirata, this, &TfrmFunzioni::RotellaGirata);
  connect(pntPianoCartesiano, &SuperficieDisegno::TrascinamentoIniziato, this,
          &TfrmFunzioni::TrascinamentoIniziato);
  connect(pntPianoCartesiano, &SuperficieDisegno::Trascinato, this, &TfrmFunzioni::Trascinato);
  connect(pntPianoCartesiano, &SuperficieDisegno::TrascinamentoFinito, this, &TfrmFunzioni::TrascinamentoFinito);
  ImpostaEsplorabile(false);
}

// After a drawing button: an entry makes its view the one to go back to (an
// entry that stopped leaves none); the frame buttons end the exploring and
// its steps; "&Disegna" on an entered view starts it.
void TfrmFunzioni::AggiornaViste(QPushButton* pulsante, Disegno disegno, bool interrotto) {
  if (pulsante == btnInserisciXY) {
    vistaInserita_.reset();
    if (!interrotto) vistaInserita_ = piano_->finestra;
  }
  if (disegno == Disegno::Piano) vistePrecedenti_.clear();
  ImpostaEsplorabile(disegno == Disegno::Curva && vistaInserita_.has_value());
}

void TfrmFunzioni::ImpostaEsplorabile(bool esplorabile) {
  esplorabile_ = esplorabile;
  trascinamentoInCorso_ = false;
  vistaAllaPressione_.reset();
  pntPianoCartesiano->ImpostaEsplorabile(esplorabile);
  azioneVistaIniziale_->setEnabled(esplorabile);
  azioneVistaPrecedente_->setEnabled(esplorabile && !vistePrecedenti_.empty());
}

void TfrmFunzioni::PassoVista(const FinestraGrafico& vista) {
  if (StessaVista(vista, piano_->finestra)) return;
  vistePrecedenti_.push_back(piano_->finestra);
  azioneVistaPrecedente_->setEnabled(true);
  ApplicaVista(vista);
}

// The fields take the view's texts as entered ones, so no note says they are
// not yet in use. A fault of the drawing shows in the readout and in the
// surface's description, not in the error box, which would stop a wheel turn
// or a drag half-way.
void TfrmFunzioni::ApplicaVista(const FinestraGrafico& vista) {
  const QChar separatore = piano_->separatore();
  const std::array<QString, 4> testi{TestoPiuBreve(vista.AsseXmax, separatore),
                                     TestoPiuBreve(vista.AsseXmin, separatore),
                                     TestoPiuBreve(vista.AsseYmax, separatore),
                                     TestoPiuBreve(vista.SpostamentoY, separatore)};
  const std::array<QLineEdit*, 4> campi{txtAsseXmax, txtAsseXmin, txtAsseY, txtSpostamentoY};
  avviso_->CampiInseriti(testi, 4);
  for (std::size_t i = 0; i < campi.size(); ++i) {
    const QSignalBlocker bloccato(campi[i]);
    campi[i]->setText(testi[i]);
    // A text longer than the field shows from its start, sign and first digits.
    campi[i]->setCursorPosition(0);
  }
  AggiornaAvviso();

  std::optional<QString> errore;
  try {
    piano_->InserisciXY(testi[0], testi[1], testi[2], testi[3]);
    piano_->Disegna(funzioneControllata_);
  } catch (const std::exception& eccezione) {
    errore = MessaggioEccezione(eccezione);
  }
  pntPianoCartesiano->ImpostaRichiesta(
      {Contenuto::Curva, piano_->finestra, funzioneControllata_, piano_->separatore()});
  DescriviGrafico(Disegno::Curva, errore);
  if (collaboratori_.DopoDisegno) collaboratori_.DopoDisegno(pntPianoCartesiano->tela().immagine());
}

// A notch whose window leaves the double range is no step: the view stays.
void TfrmFunzioni::RotellaGirata(std::int64_t colonna, int scatti) {
  if (!esplorabile_) return;
  for (int i = 0; i < std::abs(scatti); ++i) {
    try {
      PassoVista(Ingrandita(piano_->finestra, colonna, Geometria.Larghezza, scatti > 0));
    } catch (const FCALCD::ErroreVirgolaMobile&) {
      return;
    }
  }
}

void TfrmFunzioni::TrascinamentoIniziato() {
  if (!esplorabile_) return;
  vistaAllaPressione_ = piano_->finestra;
  trascinamentoInCorso_ = false;
}

// Every move is measured from the press; the whole drag is one step.
void TfrmFunzioni::Trascinato(std::int64_t colonne, std::int64_t righe) {
  if (!esplorabile_ || !vistaAllaPressione_) return;
  FinestraGrafico vista;
  try {
    vista = colonne == 0 && righe == 0 ? *vistaAllaPressione_
                                       : Trascinata(*vistaAllaPressione_, Geometria, colonne, righe);
  } catch (const FCALCD::ErroreVirgolaMobile&) {
    return;  // a view without rows (a y range of 0), or beyond the doubles
  }
  if (StessaVista(vista, piano_->finestra)) return;
  if (!trascinamentoInCorso_) {
    trascinamentoInCorso_ = true;
    vistePrecedenti_.push_back(*vistaAllaPressione_);
    azioneVistaPrecedente_->setEnabled(true);
  }
  ApplicaVista(vista);
}

// A drag that ends where it began leaves no step behind.
void TfrmFunzioni::TrascinamentoFinito() {
  if (trascinamentoInCorso_ && vistaAllaPressione_ && StessaVista(*vistaAllaPressione_, piano_->finestra) &&
      !vistePrecedenti_.empty()) {
    vistePrecedenti_.pop_back();
    azioneVistaPrecedente_->setEnabled(esplorabile_ && !vistePrecedenti_.empty());
  }
  trascinamentoInCorso_ = false;
  vistaAllaPressione_.reset();
}

void TfrmFunzioni::VistaIniziale() {
  if (esplorabile_ && vistaInserita_) PassoVista(*vistaInserita_);
}

void TfrmFunzioni::VistaPrecedente() {
  if (!esplorabile_ || vistePrecedenti_.empty()) return;
  const FinestraGrafico vista = vistePrecedenti_.back();
  vistePrecedenti_.pop_back();
  azioneVistaPrecedente_->setEnabled(!vistePrecedenti_.empty());
  ApplicaVista(vista);
}
