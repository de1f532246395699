#include "mainwindow.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <cstdlib>
#include <exception>
#include <iterator>

#include "FCALCD.h"
#include "colori.h"
#include "erroreapplicazione.h"
#include "esporta.h"
#include "icona.h"
#include "piano.h"
#include "superficie.h"
#include "tastiera.h"

TfrmFunzioni* frmFunzioni = nullptr;

namespace {

// The layout was drawn with "MS Sans Serif", "Arial" and "Times New Roman".
// They are mapped to the installed faces of the same metrics: Arial and the
// bitmap "MS Sans Serif" to Liberation Sans, Times New Roman to Liberation
// Serif. Sizes are in pixels, as the layout's points come out at 96 dpi
// (8 pt = 11 px, 10 pt = 13 px, 12 pt = 16 px), so no screen resolution moves
// a text out of its place. The layout asks the Hebrew character set for
// lblFunzioni2; its text is plain Latin, so no character set is chosen here.
constexpr const char* MsSansSerif = "Liberation Sans";
constexpr const char* Arial = "Liberation Sans";
constexpr const char* TimesNewRoman = "Liberation Serif";
constexpr int Pt8 = 11;
constexpr int Pt10 = 13;
constexpr int Pt12 = 16;

enum Stile { Normale = 0, Grassetto = 1, Corsivo = 2 };

QFont Carattere(const char* faccia, int pixel, int stile = Normale) {
  QFont carattere{QString::fromLatin1(faccia)};
  carattere.setPixelSize(pixel);
  carattere.setBold((stile & Grassetto) != 0);
  carattere.setItalic((stile & Corsivo) != 0);
  return carattere;
}

void Colora(QWidget* controllo, QPalette::ColorRole ruolo, const QColor& colore) {
  QPalette tavolozza = controllo->palette();
  tavolozza.setColor(ruolo, colore);
  controllo->setPalette(tavolozza);
}

template <class Controllo>
Controllo* Piazza(Controllo* controllo, const char* nome, QRect posto) {
  controllo->setObjectName(QString::fromLatin1(nome));
  controllo->setGeometry(posto);
  return controllo;
}

QPushButton* Pulsante(QWidget* finestra, const char* nome, QRect posto, const QString& testo,
                      const QFont* carattere = nullptr) {
  auto* pulsante = Piazza(new QPushButton(testo, finestra), nome, posto);
  if (carattere) pulsante->setFont(*carattere);
  // The focused button takes Enter as a press, as push buttons do on the
  // desktop this window comes from. It never becomes the window's default.
  pulsante->setAutoDefault(true);
  return pulsante;
}

QLineEdit* Casella(QWidget* finestra, const char* nome, QRect posto, const QColor& sfondo,
                   const QFont* carattere = nullptr, const QString& testo = {}) {
  auto* casella = Piazza(new CasellaTesto(testo, finestra), nome, posto);
  Colora(casella, QPalette::Base, sfondo);
  if (carattere) casella->setFont(*carattere);
  return casella;
}

QLabel* Etichetta(QWidget* finestra, const char* nome, QRect posto, const QString& testo,
                  const QFont* carattere = nullptr, const QColor& colore = {},
                  const QColor& sfondo = {}) {
  auto* etichetta = Piazza(new QLabel(testo, finestra), nome, posto);
  etichetta->setTextFormat(Qt::PlainText);
  etichetta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (carattere) etichetta->setFont(*carattere);
  // Labels are as wide as their text. The layout's widths were measured with
  // the original faces; where a substitute runs a few pixels wider the label
  // grows to the right, so that no text is cut. It never shrinks.
  const int larghezzaTesto =
      etichetta->fontMetrics().size(Qt::TextSingleLine, testo).width();
  if (larghezzaTesto > posto.width()) etichetta->resize(larghezzaTesto, posto.height());
  if (colore.isValid()) Colora(etichetta, QPalette::WindowText, colore);
  if (sfondo.isValid()) {
    Colora(etichetta, QPalette::Window, sfondo);
    etichetta->setAutoFillBackground(true);
  }
  return etichetta;
}

// The coordinate fields are read, and the frame's labels written, with the
// user's decimal separator ("," with an Italian locale).
QChar SeparatoreDecimale() {
  const QString separatore = QLocale::system().decimalPoint();
  return separatore.isEmpty() ? QChar(u'.') : separatore.front();
}

}  // namespace

TfrmFunzioni::TfrmFunzioni(QWidget* parent)
    : QWidget(parent),
      MostraEccezione([this](const QString& messaggio) { MostraEccezioneStandard(this, messaggio); }),
      Termina([](int codice) { std::exit(codice); }) {
  setObjectName(QStringLiteral("frmFunzioni"));
  setWindowTitle(QStringLiteral(" - #Velto# - Grafici di funzioni"));
  setWindowIcon(IconaProgramma());
  QPalette tavolozza = palette();
  tavolozza.setColor(QPalette::Window, clBtnFace);
  tavolozza.setColor(QPalette::Button, clBtnFace);
  setPalette(tavolozza);
  setFont(Carattere(MsSansSerif, Pt8));

  CreaControlli();
  ApplicaLimitiNormali();
  setWindowState(Qt::WindowMaximized);
  FormCreate(this);
  Esporta = new EsportaImmagine(this);
}

TfrmFunzioni::~TfrmFunzioni() = default;

void TfrmFunzioni::CreaControlli() {
  const QFont sans8Grassetto = Carattere(MsSansSerif, Pt8, Grassetto);
  const QFont sans8GrassettoCorsivo = Carattere(MsSansSerif, Pt8, Grassetto | Corsivo);
  const QFont sans8Corsivo = Carattere(MsSansSerif, Pt8, Corsivo);
  const QFont sans10Grassetto = Carattere(MsSansSerif, Pt10, Grassetto);
  const QFont sans12Grassetto = Carattere(MsSansSerif, Pt12, Grassetto);
  const QFont arial10 = Carattere(Arial, Pt10);
  const QFont arial10Grassetto = Carattere(Arial, Pt10, Grassetto);
  const QFont arial12GrassettoCorsivo = Carattere(Arial, Pt12, Grassetto | Corsivo);
  const QFont times12Grassetto = Carattere(TimesNewRoman, Pt12, Grassetto);

  btnEsci = Pulsante(this, "btnEsci", {8, 520, 97, 33}, QStringLiteral("&Esci"));
  btnDisegna = Pulsante(this, "btnDisegna", {8, 432, 97, 41}, QStringLiteral("&Disegna"),
                        &sans8Grassetto);
  btnCancella = Pulsante(this, "btnCancella", {8, 480, 97, 25}, QStringLiteral("&Cancella"));
  pntPianoCartesiano = new SuperficieDisegno(QSize(LarghezzaSuperficie, AltezzaSuperficie), this);
  Piazza(pntPianoCartesiano, "pntPianoCartesiano", {112, 104, LarghezzaSuperficie, AltezzaSuperficie});
  lblAsseX = Etichetta(this, "lblAsseX", {16, 216, 58, 13}, QStringLiteral("Asse X max:"));
  txtAsseXmax = Casella(this, "txtAsseXmax", {16, 232, 81, 21}, clMoneyGreen);
  lblAsseY = Etichetta(this, "lblAsseY", {16, 296, 36, 13}, QStringLiteral("Asse Y:"));
  txtAsseY = Casella(this, "txtAsseY", {16, 312, 81, 21}, clMoneyGreen);
  btnInserisciXY = Pulsante(this, "btnInserisciXY", {8, 384, 97, 41},
                            QStringLiteral("I&nserisci   X , Y"), &sans8Grassetto);
  lblAsseXmin = Etichetta(this, "lblAsseXmin", {16, 256, 55, 13}, QStringLiteral("Asse X min:"));
  txtAsseXmin = Casella(this, "txtAsseXmin", {16, 272, 81, 21}, clMoneyGreen);
  lblFunzione = Etichetta(this, "lblFunzione", {120, 48, 245, 16},
                          QStringLiteral("Scrivi la Y=F(x) nella finestra gialla:"),
                          &sans10Grassetto);
  txtFunzione = Casella(this, "txtFunzione", {112, 72, 601, 27}, clYellow, &times12Grassetto);
  btnInserisciFn = Pulsante(this, "btnInserisciFn", {8, 104, 97, 33},
                            QStringLiteral("&Inserisci F(x)"), &sans8Grassetto);
  txtValidita = Casella(this, "txtValidita", {16, 144, 81, 21}, clAqua, &sans8Grassetto);
  lblValX = Etichetta(this, "lblValX", {16, 200, 50, 13}, QStringLiteral("Valori di X:"));
  lblSpostamento = Etichetta(this, "lblSpostamento", {16, 336, 65, 13},
                             QStringLiteral("Spostamento:"));
  txtSpostamentoY = Casella(this, "txtSpostamentoY", {16, 352, 81, 21}, clMoneyGreen, nullptr,
                            QStringLiteral("0"));
  lblFunzioni1 = Etichetta(this, "lblFunzioni1", {192, 16, 429, 18},
                           QStringLiteral("Programma di sviluppo di Funzioni ad una variabile y=f(x)"),
                           &arial12GrassettoCorsivo, clRed);
  lblFunzioni2 = Etichetta(this, "lblFunzioni2", {720, 72, 267, 16},
                           QStringLiteral("Oltre alle comuni espressioni algebriche sono "), &arial10,
                           clBlue);
  lblFunzioni3 = Etichetta(this, "lblFunzioni3", {720, 104, 185, 16},
                           QStringLiteral("funzioni e combinazioni di esse:"), &arial10, clBlue);
  lblFunzioni4 = Etichetta(this, "lblFunzioni4", {720, 128, 303, 16},
                           QStringLiteral("sin(x); cos(x); tan(x); sinh(x); cosh(x); tanh(x),"),
                           &sans10Grassetto, clBlue);
  lblFunzioni5 = Etichetta(this, "lblFunzioni5", {720, 144, 191, 16},
                           QStringLiteral("arcsin(x); arccos((x); arctan(x);"), &arial10Grassetto,
                           clBlue);
  lblFunzioni6 = Etichetta(this, "lblFunzioni6", {720, 160, 211, 16},
                           QStringLiteral("arcsinh(x); arccosh(x); arctanh(x);"), &arial10Grassetto,
                           clBlue);
  lblFunzioni7 = Etichetta(this, "lblFunzioni7", {720, 176, 188, 16},
                           QStringLiteral("sqr(x); sqrt(x); exp(x); abs(x);  "), &arial10Grassetto,
                           clBlue);
  lblFunzioni8 = Etichetta(this, "lblFunzioni8", {720, 192, 144, 16},
                           QStringLiteral("ln(x); log(x); logdue(x);"), &arial10Grassetto, clBlue);
  lblFunzioni9 = Etichetta(this, "lblFunzioni9", {720, 208, 246, 16},
                           QStringLiteral("nonché la forma (x)^(x) che racchiude "),
                           &arial10Grassetto, clBlue);
  lblFunzioni10 = Etichetta(
      this, "lblFunzioni10", {8, 584, 393, 13},
      QStringLiteral("La somma algebrica delle parentesi aperte e chiuse deve essere zero"),
      &sans8Grassetto);
  lblFunzioni11 = Etichetta(this, "lblFunzioni11", {720, 240, 313, 16},
                            QStringLiteral("I segni delle quattro operazioni sono: +, -, *, / "),
                            &sans10Grassetto, clBlue);
  lblFunzioni12 = Etichetta(this, "lblFunzioni12", {720, 88, 145, 16},
                            QStringLiteral("implementate le seguenti"), &arial10, clBlue);
  lblFunzioni90 = Etichetta(this, "lblFunzioni90", {720, 224, 133, 16},
                            QStringLiteral("tutti gli esponenziali."), &arial10Grassetto, clBlue);
  lblFunzioni13 = Etichetta(
      this, "lblFunzioni13", {8, 616, 322, 13},
      QStringLiteral("i decimali nelle coordinate sono separati dalla virgola \",\""),
      &sans8Grassetto, clRed);
  lblFunzioni14 = Etichetta(this, "lblFunzioni14", {8, 600, 290, 13},
                            QStringLiteral("i decimali nella funzione sono separati dal punto\".\""),
                            &sans8Grassetto, clRed, clBtnFace);
  lblFunzioni15 = Etichetta(this, "lblFunzioni15", {8, 640, 249, 13},
                            QStringLiteral("Grafici di funzioni - programma di libero uso"),
                            &sans8Corsivo, clNavy, clSkyBlue);
  lblFunzioni01 = Etichetta(
      this, "lblFunzioni01", {8, 568, 425, 13},
      QStringLiteral("PRESTARE MOLTA ATTENZIONE ALLA SCRITTURA DELLA FUNZIONE:"),
      &sans8GrassettoCorsivo, clRed, clYellow);
  btnAssi = Pulsante(this, "btnAssi", {8, 40, 97, 33}, QStringLiteral("Disegna &Assi"));
  lblFunzioni16 = Etichetta(this, "lblFunzioni16", {24, 168, 62, 13},
                            QStringLiteral("Inserisci le"), &sans8Grassetto);
  lblFunzioni17 = Etichetta(this, "lblFunzioni17", {24, 184, 65, 13},
                            QStringLiteral("coordinate:"), &sans8Grassetto);
  lblFunzioni18 = Etichetta(this, "lblFunzioni18", {16, 80, 73, 20}, QStringLiteral("Y = ----->"),
                            &sans12Grassetto);

  // Tab order: the function box first; the shift field and "Disegna &Assi"
  // come last although they stand higher up.
  QWidget* const ordine[] = {txtFunzione, btnInserisciFn, txtValidita,    txtAsseXmax,
                             txtAsseXmin, txtAsseY,       btnInserisciXY, btnDisegna,
                             btnCancella, btnEsci,        txtSpostamentoY, btnAssi};
  for (std::size_t i = 1; i < std::size(ordine); ++i) setTabOrder(ordine[i - 1], ordine[i]);

  tastiAccesso_ = new TastiAccesso(this);
  for (QPushButton* pulsante : {btnEsci, btnDisegna, btnCancella, btnInserisciXY, btnInserisciFn,
                                btnAssi}) {
    tastiAccesso_->Aggiungi(pulsante);
  }

  Collega(btnInserisciFn, &TfrmFunzioni::btnInserisciFnClick, false);
  Collega(btnInserisciXY, &TfrmFunzioni::btnInserisciXYClick, true);
  Collega(btnDisegna, &TfrmFunzioni::btnDisegnaClick, true);
  Collega(btnCancella, &TfrmFunzioni::btnCancellaClick, true);
  Collega(btnEsci, &TfrmFunzioni::btnEsciClick, false);
  Collega(btnAssi, &TfrmFunzioni::btnAssiClick, true);
}

// The one place where an error that stopped a handler is caught: whatever the
// handler stored or drew before it stays, the box shows the message, and the
// window goes on working.
template <class Gestore>
void TfrmFunzioni::Esegui(Gestore gestore) {
  try {
    gestore();
  } catch (const std::exception& errore) {
    MostraEccezione(MessaggioEccezione(errore));
  }
}

void TfrmFunzioni::Collega(QPushButton* pulsante, void (TfrmFunzioni::*gestore)(QObject*),
                           bool disegna) {
  connect(pulsante, &QPushButton::clicked, this, [this, pulsante, gestore, disegna] {
    Esegui([this, pulsante, gestore] { (this->*gestore)(pulsante); });
    if (disegna && DopoDisegno) DopoDisegno();
  });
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
  piano_ = std::make_unique<PianoCartesiano>(pntPianoCartesiano->tela(), Geometria,
                                             SeparatoreDecimale());
}

void TfrmFunzioni::btnInserisciFnClick(QObject* /*Sender*/) {
  FunzioneErrata = 0;
  TestoFunzione = txtFunzione->text().toStdString();
  FCALCD::ControllaFunzione(TestoFunzione, FunzioneErrata);
  if (FunzioneErrata == 1) {
    txtValidita->setText(QStringLiteral("F(x) errata"));
    SpostaFuoco(txtFunzione);
  } else {
    txtValidita->setText(QStringLiteral("F(x) esatta"));
  }
}

void TfrmFunzioni::btnInserisciXYClick(QObject* /*Sender*/) {
  piano_->InserisciXY(txtAsseXmax->text(), txtAsseXmin->text(), txtAsseY->text(),
                      txtSpostamentoY->text());
}

void TfrmFunzioni::btnDisegnaClick(QObject* /*Sender*/) { piano_->Disegna(); }

void TfrmFunzioni::btnCancellaClick(QObject* /*Sender*/) {
  piano_->Cancella();
  SpostaFuoco(txtAsseXmax);
}

// Ends the process at once with exit code 0: the window is not asked whether
// it may close, and static objects are destroyed on the way out.
void TfrmFunzioni::btnEsciClick(QObject* /*Sender*/) { Termina(0); }

void TfrmFunzioni::btnAssiClick(QObject* /*Sender*/) { piano_->Assi(); }
