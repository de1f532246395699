#include "app/finestra.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <utility>

#include "engine/FCALCD.h"
#include "app/avviso.h"
#include "plot/campi.h"
#include "app/erroreapplicazione.h"
#include "plot/errori.h"
#include "app/esporta.h"
#include "app/icona.h"
#include "plot/testinumerici.h"
#include "plot/piano.h"
#include "app/scorrimento.h"
#include "app/superficie.h"
#include "app/tabellavalori.h"
#include "app/tastiera.h"

TfrmFunzioni::TfrmFunzioni(Collaboratori collaboratori, QWidget* parent)
    : QWidget(parent), collaboratori_(std::move(collaboratori)) {
  setObjectName(QStringLiteral("frmFunzioni"));
  setWindowTitle(QStringLiteral(" - #Velto# - Grafici di funzioni"));
  setWindowIcon(IconaProgramma());
  ImpostaAspetto();

  // The controls go on a panel of the window, so that they take its font
  // while they are measured; the scroll area then takes the panel.
  auto* pannello = new QWidget(this);
  pannello->setObjectName(QStringLiteral("pannelloControlli"));
  CreaControlli(pannello);
  CreaAvviso(pannello);
  CreaPuntiNotevoli(pannello);
  areaScorrevole_ = new AreaScorrevole(pannello, this);

  OrdinaTabulazione();
  CollegaControlli();
  ApplicaLimitiNormali();
  setWindowState(Qt::WindowMaximized);
  FormCreate(this);
  new EsportaImmagine(
      pntPianoCartesiano, [this] { return collaboratori_.ChiediFileImmagine(this); },
      [this](QPrinter& stampante) { return collaboratori_.ChiediStampante(stampante, this); },
      [this](const QString& messaggio) { collaboratori_.MostraEccezione(this, messaggio); });
  CollegaViste();
  CollegaPuntiNotevoli();
  CollegaTabella();
}

// The controls go first, while the state that the surface reads still exists.
TfrmFunzioni::~TfrmFunzioni() { delete areaScorrevole_; }

// The buttons to their handlers, the keys and Enter to the buttons, the boxes
// to the note of what is not yet in use, the focus to the scroll area.
void TfrmFunzioni::CollegaControlli() {

  tastiAccesso_ = new TastiAccesso(this);
  const QList<QPushButton*> pulsanti =
      areaScorrevole_->widget()->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
  for (QPushButton* pulsante : pulsanti) tastiAccesso_->Aggiungi(pulsante);

  Collega(btnInserisciFn, &TfrmFunzioni::btnInserisciFnClick, Disegno::Nessuno);
  Collega(btnInserisciXY, &TfrmFunzioni::btnInserisciXYClick, Disegno::Piano);
  Collega(btnDisegna, &TfrmFunzioni::btnDisegnaClick, Disegno::Curva);
  Collega(btnCancella, &TfrmFunzioni::btnCancellaClick, Disegno::Piano);
  Collega(btnEsci, &TfrmFunzioni::btnEsciClick, Disegno::Nessuno);
  Collega(btnAssi, &TfrmFunzioni::btnAssiClick, Disegno::Piano);

  // Enter in the function box is "&Inserisci F(x)", in a coordinate field
  // "I&nserisci   X , Y": the button's own press, without the focus moving,
  // as with the access key. No button becomes the default.
  connect(txtFunzione, &QLineEdit::returnPressed, btnInserisciFn, &QPushButton::click);
  const std::array<QLineEdit*, 4> campi{txtAsseXmax, txtAsseXmin, txtAsseY, txtSpostamentoY};
  for (QLineEdit* campo : campi) {
    connect(campo, &QLineEdit::returnPressed, btnInserisciXY, &QPushButton::click);
  }

  avviso_ = std::make_unique<AvvisoModifiche>(lblAvviso, txtFunzione, campi);
  connect(txtFunzione, &QLineEdit::textChanged, this, &TfrmFunzioni::AggiornaAvviso);
  for (QLineEdit* campo : campi) {
    connect(campo, &QLineEdit::textChanged, this, &TfrmFunzioni::AggiornaAvviso);
  }

  for (QWidget* controllo : areaScorrevole_->widget()->findChildren<QWidget*>()) {
    if (controllo->focusPolicy() != Qt::NoFocus) areaScorrevole_->SeguiFuoco(controllo);
  }
}

// The one place where the error box shows why a handler stopped: whatever
// it stored or drew before stays, and the window goes on working.
void TfrmFunzioni::Collega(QPushButton* pulsante, std::optional<QString> (TfrmFunzioni::*gestore)(QObject*),
                           Disegno disegno) {
  connect(pulsante, &QPushButton::clicked, this, [this, pulsante, gestore, disegno] {
    avviso_->Suggerisci({});
    std::optional<QString> errore = (this->*gestore)(pulsante);
    if (disegno != Disegno::Nessuno) {
      // Only the curve can fault; a frame over it, or an entry that stopped
      // and drew nothing, leaves no fault of its own.
      const std::optional<QString> guasto = Mostra();
      if (disegno == Disegno::Curva && guasto) errore = guasto;
      // A drag under way ends with no step of its own.
      vistaAllaPressione_.reset();
      trascinamentoInCorso_ = false;
      pntPianoCartesiano->Ricomincia();
      AggiornaAzioniViste();
    }
    if (errore) collaboratori_.MostraEccezione(this, *errore);
    AggiornaAvviso();
    Annuncia();
  });
}

std::optional<QString> TfrmFunzioni::Mostra() {
  std::optional<QString> errore;
  // The points of a curve are studied once for its view, for the markers,
  // the list and the keys.
  stato_.mostrata.puntiNotevoli = stato_.puntiNotevoli && stato_.mostrata.contenuto == Contenuto::Curva;
  stato_.studio = StudioDellaRichiesta(stato_.mostrata);
  stato_.punti = stato_.studio ? FSTUDIO::PuntiNotevoli(*stato_.studio)
                               : std::vector<FSTUDIO::PuntoNotevole>{};
  stato_.guasto = pntPianoCartesiano->Ridisegna();
  if (!stato_.guasto.empty()) errore = QString::fromStdString(ConPuntoFinale(stato_.guasto));
  pntPianoCartesiano->Descrivi();
  AggiornaPuntiNotevoli();
  AggiornaTabella();
  if (collaboratori_.DopoDisegno) collaboratori_.DopoDisegno(pntPianoCartesiano->immagine());
  return errore;
}

void TfrmFunzioni::Annuncia() {
  if (collaboratori_.StatoAggiornato) collaboratori_.StatoAggiornato(stato_);
}

// Before the first check the engine's function has no prepared text at all.
void TfrmFunzioni::AggiornaAvviso() {
  avviso_->Aggiorna(QString::fromStdString(stato_.funzione.testo()), !stato_.funzione.preparata().empty());
}

// The four coordinate fields' texts in the order of the entry.
std::array<QString, 4> TfrmFunzioni::TestiCoordinate() const {
  return {txtAsseXmax->text(), txtAsseXmin->text(), txtAsseY->text(), txtSpostamentoY->text()};
}

// Before the window is shown its frame is unknown, and the bounds are taken as
// the client area. The first time the window comes back from maximised, the
// frame is known and the bounds are applied again, frame included; after that
// the window system keeps whatever the user makes of them.
void TfrmFunzioni::ApplicaLimitiNormali() {
  QMargins cornice;
  if (const QWindow* finestra = windowHandle()) cornice = finestra->frameMargins();
  setGeometry(LimitiNormali.marginsRemoved(cornice));
}

// The scroll area fills the window, which sets no smallest size of its own.
void TfrmFunzioni::resizeEvent(QResizeEvent* evento) {
  QWidget::resizeEvent(evento);
  areaScorrevole_->setGeometry(rect());
}

void TfrmFunzioni::changeEvent(QEvent* evento) {
  QWidget::changeEvent(evento);
  if (evento->type() != QEvent::WindowStateChange || limitiNormaliApplicati_) return;
  const auto prima = static_cast<QWindowStateChangeEvent*>(evento)->oldState();
  if ((prima & Qt::WindowMaximized) && windowState() == Qt::WindowNoState) {
    limitiNormaliApplicati_ = true;
    ApplicaLimitiNormali();
  }
}

// The layout's surface is 600 x 450 whatever the screen's density; the
// surface draws in the screen's own pixels on a geometry of its own.
void TfrmFunzioni::FormCreate(QObject* /*Sender*/) {
  geometria_ = CalcolaGeometria(pntPianoCartesiano->width(), pntPianoCartesiano->height());
  stato_.separatore = SeparatoreDecimale();
  stato_.mostrata.separatore = stato_.separatore;
  pntPianoCartesiano->Segui(stato_, [this] { return collaboratori_.Densita(pntPianoCartesiano); });
  pntPianoCartesiano->Descrivi();
}

std::optional<QString> TfrmFunzioni::btnInserisciFnClick(QObject* /*Sender*/) {
  stato_.funzione = FCALCD::Funzione(txtFunzione->text().toStdString());
  // Where and why a wrong text is wrong, for the pointer and for assistive
  // technology.
  QString perche;
  if (stato_.funzione.errata()) {
    const FCALCD::Diagnosi& diagnosi = stato_.funzione.diagnosi();
    perche = QStringLiteral("Carattere ") + QString::number(diagnosi.posizione) + QStringLiteral(": ") +
             QString::fromStdString(diagnosi.motivo);
  }
  // The table follows the function "&Disegna" now draws.
  if (dlgTabellaValori != nullptr) dlgTabellaValori->ImpostaFunzione(stato_.funzione);
  txtValidita->setToolTip(perche);
  txtValidita->setAccessibleDescription(perche);
  if (stato_.funzione.errata()) {
    txtValidita->setText(QStringLiteral("F(x) errata"));
    SpostaFuoco(txtFunzione);
  } else {
    txtValidita->setText(QStringLiteral("F(x) esatta"));
  }
  return std::nullopt;
}

Inserimento TfrmFunzioni::Inserisci(const std::array<QString, 4>& testi) {
  const Inserimento esito =
      InserisciCampi({testi[0], testi[1], testi[2], testi[3]}, stato_.separatore, stato_.finestra);
  // Whatever stops the entry, the fields before the one at fault are in use.
  avviso_->CampiInseriti(testi, esito.inseriti());
  stato_.finestra = esito.finestra;
  return esito;
}

// An entry that stops draws nothing and leaves no view to go back to.
std::optional<QString> TfrmFunzioni::btnInserisciXYClick(QObject* /*Sender*/) {
  const Inserimento esito = Inserisci(TestiCoordinate());
  stato_.vistePrecedenti.clear();
  stato_.vistaInserita.reset();
  if (!esito.riuscito()) return QString::fromStdString(ConPuntoFinale(esito.messaggio));
  stato_.vistaInserita = stato_.finestra;
  stato_.mostrata = {Contenuto::Piano, stato_.finestra, stato_.funzione, stato_.separatore};
  return std::nullopt;
}

// The verdict is not looked at: a wrong text is plotted all the same.
std::optional<QString> TfrmFunzioni::btnDisegnaClick(QObject* /*Sender*/) {
  stato_.mostrata = {Contenuto::Curva, stato_.finestra, stato_.funzione, stato_.separatore};
  return std::nullopt;
}

std::optional<QString> TfrmFunzioni::btnCancellaClick(QObject* Sender) {
  btnAssiClick(Sender);
  SpostaFuoco(txtAsseXmax);
  return std::nullopt;
}

// Ends the program at once with exit code 0: the event loop stops, main
// returns, and the window is not asked whether it may close.
std::optional<QString> TfrmFunzioni::btnEsciClick(QObject* /*Sender*/) {
  collaboratori_.Termina(0);
  return std::nullopt;
}

// A fresh frame over whatever was drawn; the view steps are forgotten.
std::optional<QString> TfrmFunzioni::btnAssiClick(QObject* /*Sender*/) {
  stato_.vistePrecedenti.clear();
  stato_.mostrata = {Contenuto::Piano, stato_.finestra, stato_.funzione, stato_.separatore};
  return std::nullopt;
}
