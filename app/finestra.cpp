#include "finestra.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <exception>
#include <utility>

#include "FCALCD.h"
#include "avviso.h"
#include "erroreapplicazione.h"
#include "esporta.h"
#include "icona.h"
#include "testinumerici.h"
#include "piano.h"
#include "scorrimento.h"
#include "superficie.h"
#include "tastiera.h"

namespace {

// How many fields an entry of these texts takes: it converts them in order
// and stops at the first that fails, the fields before it already stored.
int CampiConvertiti(const std::array<QString, 4>& testi, QChar separatore) {
  int convertiti = 0;
  for (const QString& testo : testi) {
    try {
      StrToFloat(testo, separatore);
    } catch (const std::exception&) {
      break;
    }
    ++convertiti;
  }
  return convertiti;
}

}  // namespace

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
}

TfrmFunzioni::~TfrmFunzioni() = default;

// The buttons to their handlers, the keys and Enter to the buttons, the boxes
// to the note of what is not yet in use, the focus to the scroll area.
void TfrmFunzioni::CollegaControlli() {
  pntPianoCartesiano->ImpostaDescrizioneGrafico(QStringLiteral("Nessun grafico disegnato"));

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

// The one place where an error that stopped a handler is caught: whatever the
// handler stored or drew before it stays, the box shows the message, and the
// window goes on working. Gives the message shown, if any.
template <class Gestore>
std::optional<QString> TfrmFunzioni::Esegui(Gestore gestore) {
  try {
    gestore();
  } catch (const std::exception& errore) {
    QString messaggio = MessaggioEccezione(errore);
    collaboratori_.MostraEccezione(this, messaggio);
    return messaggio;
  }
  return std::nullopt;
}

void TfrmFunzioni::Collega(QPushButton* pulsante, void (TfrmFunzioni::*gestore)(QObject*),
                           Disegno disegno) {
  connect(pulsante, &QPushButton::clicked, this, [this, pulsante, gestore, disegno] {
    const std::optional<QString> errore =
        Esegui([this, pulsante, gestore] { (this->*gestore)(pulsante); });
    AggiornaAvviso();
    if (disegno == Disegno::Nessuno) return;
    // What the surface now shows, to be drawn again for another screen or as
    // lines and text. An entry of the fields that stopped drew nothing.
    if (disegno == Disegno::Curva || !errore) {
      pntPianoCartesiano->ImpostaRichiesta(
          {disegno == Disegno::Curva ? Contenuto::Curva : Contenuto::Piano, piano_->finestra,
           funzioneControllata_, piano_->separatore()});
    }
    DescriviGrafico(disegno, errore);
    AggiornaViste(pulsante, disegno, errore.has_value());
    if (collaboratori_.DopoDisegno) {
      collaboratori_.DopoDisegno(pntPianoCartesiano->tela().immagine());
    }
  });
}

// The surface's description for assistive technology, after every drawing
// button: what is drawn, the plot window as the frame's labels write it, and
// whether an error stopped the drawing.
void TfrmFunzioni::DescriviGrafico(Disegno disegno, const std::optional<QString>& errore) {
  const FinestraGrafico& w = piano_->finestra;
  const QChar separatore = SeparatoreDecimale();
  const auto numero = [separatore](double valore) { return FloatToStr(valore, separatore); };
  QString descrizione;
  if (disegno == Disegno::Piano) {
    descrizione = QStringLiteral("Piano cartesiano senza curva");
  } else if (TestoFunzione.empty()) {
    descrizione = QStringLiteral("Nessuna funzione inserita");
  } else {
    descrizione = QStringLiteral("Funzione ") + QString::fromStdString(TestoFunzione);
  }
  descrizione += QStringLiteral("; x da ") + numero(w.AsseXmin) + QStringLiteral(" a ") +
                 numero(w.AsseXmax) + QStringLiteral("; y da ") + numero(w.AsseYmin) +
                 QStringLiteral(" a ") + numero(w.AsseYmax) + QStringLiteral(", spostamento ") +
                 numero(w.SpostamentoY) + QStringLiteral("; ");
  descrizione += errore ? QStringLiteral("disegno interrotto: ") + *errore
                        : QStringLiteral("disegno completo");
  pntPianoCartesiano->ImpostaDescrizioneGrafico(descrizione);
}

void TfrmFunzioni::AggiornaAvviso() { avviso_->Aggiorna(QString::fromStdString(TestoFunzione)); }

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

void TfrmFunzioni::FormCreate(QObject* /*Sender*/) {
  Geometria = CalcolaGeometria(pntPianoCartesiano->width(), pntPianoCartesiano->height());
  CollegaPiano(FinestraGrafico{});
  // On a screen of another density the surface draws its picture anew on a
  // canvas of its own; the plot window stays as it is.
  pntPianoCartesiano->TelaRifatta = [this] { CollegaPiano(piano_->finestra); };
}

// The plane draws on the surface's canvas, in its pixels: on a denser screen
// the geometry is that of the canvas, and the labels grow with it.
void TfrmFunzioni::CollegaPiano(const FinestraGrafico& finestra) {
  Tela& tela = pntPianoCartesiano->tela();
  const QSize dimensione = tela.Dimensione();
  piano_ = std::make_unique<PianoCartesiano>(tela, CalcolaGeometria(dimensione.width(), dimensione.height()),
                                             SeparatoreDecimale());
  piano_->finestra = finestra;
}

void TfrmFunzioni::btnInserisciFnClick(QObject* /*Sender*/) {
  FunzioneErrata = 0;
  TestoFunzione = txtFunzione->text().toStdString();
  funzioneControllata_ = FCALCD::ControllaFunzione(TestoFunzione, FunzioneErrata);
  // Where and why a wrong text is wrong, for the pointer and for assistive
  // technology.
  QString perche;
  if (FunzioneErrata == 1) {
    const FCALCD::Diagnosi& diagnosi = funzioneControllata_.diagnosi();
    perche = QStringLiteral("Carattere ") + QString::number(diagnosi.posizione) +
             QStringLiteral(": ") + QString::fromStdString(diagnosi.motivo);
  }
  txtValidita->setToolTip(perche);
  txtValidita->setAccessibleDescription(perche);
  if (FunzioneErrata == 1) {
    txtValidita->setText(QStringLiteral("F(x) errata"));
    SpostaFuoco(txtFunzione);
  } else {
    txtValidita->setText(QStringLiteral("F(x) esatta"));
  }
}

void TfrmFunzioni::btnInserisciXYClick(QObject* /*Sender*/) {
  const std::array<QString, 4> testi = TestiCoordinate();
  // Whatever stops the entry, the fields before the one at fault are in use.
  const auto ricorda = qScopeGuard(
      [&] { avviso_->CampiInseriti(testi, CampiConvertiti(testi, piano_->separatore())); });
  piano_->InserisciXY(testi[0], testi[1], testi[2], testi[3]);
}

void TfrmFunzioni::btnDisegnaClick(QObject* /*Sender*/) { piano_->Disegna(funzioneControllata_); }

void TfrmFunzioni::btnCancellaClick(QObject* /*Sender*/) {
  piano_->Cancella();
  SpostaFuoco(txtAsseXmax);
}

// Ends the program at once with exit code 0: the event loop stops, main
// returns, and the window is not asked whether it may close.
void TfrmFunzioni::btnEsciClick(QObject* /*Sender*/) { collaboratori_.Termina(0); }

void TfrmFunzioni::btnAssiClick(QObject* /*Sender*/) { piano_->Assi(); }
