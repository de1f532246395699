#include "app/finestra.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <utility>

#include "app/annuncio.h"
#include "app/esporta.h"
#include "app/icona.h"
#include "app/scorrimento.h"
#include "app/tastiera.h"
#include "plot/testinumerici.h"

TfrmFunzioni::TfrmFunzioni(Collaboratori collaboratori, QWidget* parent)
    : QWidget(parent), collaboratori_(std::move(collaboratori)) {
  setObjectName(QStringLiteral("frmFunzioni"));
  setWindowTitle(QStringLiteral(" - #Velto# - Grafici di funzioni"));
  setWindowIcon(IconaProgramma());
  ImpostaAspetto();
  annunciatore_ = new Annunciatore(this);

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
  CollegaAzioni();
}

// The controls go first, while the window whose actions their signals reach
// still exists.
TfrmFunzioni::~TfrmFunzioni() { delete areaScorrevole_; }

std::array<QLineEdit*, NumeroCampi> TfrmFunzioni::Campi() const {
  return {txtAsseXmax, txtAsseXmin, txtAsseY, txtSpostamentoY};
}

// The buttons to their handlers, Enter to the buttons, the boxes' typing to
// its actions, the focus to the scroll area.
void TfrmFunzioni::CollegaControlli() {
  tastiAccesso_ = new TastiAccesso(this);
  const QList<QPushButton*> pulsanti =
      areaScorrevole_->widget()->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
  for (QPushButton* pulsante : pulsanti) tastiAccesso_->Aggiungi(pulsante);

  const auto collega = [this](QPushButton* pulsante, void (TfrmFunzioni::*gestore)(QObject*)) {
    connect(pulsante, &QPushButton::clicked, this, [this, pulsante, gestore] { (this->*gestore)(pulsante); });
  };
  collega(btnInserisciFn, &TfrmFunzioni::btnInserisciFnClick);
  collega(btnInserisciXY, &TfrmFunzioni::btnInserisciXYClick);
  collega(btnDisegna, &TfrmFunzioni::btnDisegnaClick);
  collega(btnCancella, &TfrmFunzioni::btnCancellaClick);
  collega(btnEsci, &TfrmFunzioni::btnEsciClick);
  collega(btnAssi, &TfrmFunzioni::btnAssiClick);

  // Enter in the function box is "&Inserisci F(x)", in a coordinate field
  // "I&nserisci   X , Y": the button's own press, without the focus moving,
  // as with the access key. No button becomes the default.
  connect(txtFunzione, &QLineEdit::returnPressed, btnInserisciFn, &QPushButton::click);
  connect(txtFunzione, &QLineEdit::textChanged, this,
          [this](const QString& testo) { Esegui(Azioni::ScriviFunzione{testo}); });
  const std::array<QLineEdit*, NumeroCampi> campi = Campi();
  for (std::size_t i = 0; i < campi.size(); ++i) {
    connect(campi[i], &QLineEdit::returnPressed, btnInserisciXY, &QPushButton::click);
    connect(campi[i], &QLineEdit::textChanged, this,
            [this, i](const QString& testo) { Esegui(Azioni::ScriviCampo{i, testo}); });
  }

  for (QWidget* controllo : areaScorrevole_->widget()->findChildren<QWidget*>()) {
    if (controllo->focusPolicy() != Qt::NoFocus) areaScorrevole_->SeguiFuoco(controllo);
  }
}

void TfrmFunzioni::Esegui(const Azione& azione) {
  const StatoFinestra prima = stato_;
  const Passaggio passaggio = Transizione(stato_, azione);
  stato_ = passaggio.stato;
  Mostra(prima, passaggio);
}

void TfrmFunzioni::Annuncia() {
  if (collaboratori_.StatoAggiornato) collaboratori_.StatoAggiornato(stato_);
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
// surface draws in the screen's own pixels on a geometry of its own. The
// boxes read at start what the layout writes in them.
void TfrmFunzioni::FormCreate(QObject* /*Sender*/) {
  TestiCampi campi;
  for (std::size_t i = 0; i < NumeroCampi; ++i) campi[i] = Campi()[i]->text();
  stato_ = StatoIniziale(SeparatoreDecimale(),
                         CalcolaGeometria(pntPianoCartesiano->width(), pntPianoCartesiano->height()), campi);
  stato_.casellaFunzione = txtFunzione->text();
  pntPianoCartesiano->ImpostaDensita([this] { return collaboratori_.Densita(pntPianoCartesiano); });
}

void TfrmFunzioni::btnInserisciFnClick(QObject* /*Sender*/) { Esegui(Azioni::InserisciFunzione{}); }
void TfrmFunzioni::btnInserisciXYClick(QObject* /*Sender*/) { Esegui(Azioni::InserisciXY{}); }
void TfrmFunzioni::btnDisegnaClick(QObject* /*Sender*/) { Esegui(Azioni::Disegna{}); }
void TfrmFunzioni::btnCancellaClick(QObject* /*Sender*/) { Esegui(Azioni::Cancella{}); }
void TfrmFunzioni::btnEsciClick(QObject* /*Sender*/) { Esegui(Azioni::Esci{}); }
void TfrmFunzioni::btnAssiClick(QObject* /*Sender*/) { Esegui(Azioni::DisegnaAssi{}); }
