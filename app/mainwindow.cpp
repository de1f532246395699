#include "mainwindow.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <cstdlib>
#include <exception>
#include <map>

#include "FCALCD.h"
#include "colori.h"
#include "erroreapplicazione.h"
#include "esporta.h"
#include "icona.h"
#include "numbertext.h"
#include "piano.h"
#include "superficie.h"
#include "tastiera.h"

TfrmFunzioni* frmFunzioni = nullptr;

namespace {

// The window names the faces "MS Sans Serif", "Arial" and "Times New Roman".
// This program maps them to installed faces of the same metrics: Arial and
// the bitmap "MS Sans Serif" to Liberation Sans, Times New Roman to
// Liberation Serif. Sizes are in pixels, as the named points come out at
// 96 dpi (8 pt = 11 px, 10 pt = 13 px, 12 pt = 16 px), so no screen
// resolution moves a text out of its place. lblFunzioni2 asks for the Hebrew
// character set; its text is plain Latin, so no character set is chosen here.
constexpr const char* MsSansSerif = "Liberation Sans";
constexpr const char* Arial = "Liberation Sans";
constexpr const char* TimesNewRoman = "Liberation Serif";
constexpr int Pt8 = 11;
constexpr int Pt10 = 13;
constexpr int Pt12 = 16;

constexpr CarattereControllo Sans8Grassetto{MsSansSerif, Pt8, true, false};
constexpr CarattereControllo Sans8GrassettoCorsivo{MsSansSerif, Pt8, true, true};
constexpr CarattereControllo Sans8Corsivo{MsSansSerif, Pt8, false, true};
constexpr CarattereControllo Sans10Grassetto{MsSansSerif, Pt10, true, false};
constexpr CarattereControllo Sans12Grassetto{MsSansSerif, Pt12, true, false};
constexpr CarattereControllo Arial10{Arial, Pt10, false, false};
constexpr CarattereControllo Arial10Grassetto{Arial, Pt10, true, false};
constexpr CarattereControllo Arial12GrassettoCorsivo{Arial, Pt12, true, true};
constexpr CarattereControllo Times12Grassetto{TimesNewRoman, Pt12, true, false};

}  // namespace

const CarattereControllo CarattereFinestra{MsSansSerif, Pt8, false, false};

// clang-format off
const std::array<VoceDisposizione, 39> Disposizione{{
  // member, object name, rectangle, text, font, text colour, background, tab order, accessible name
  {&TfrmFunzioni::btnEsci, "btnEsci", {8, 520, 97, 33}, "&Esci", nullptr, {}, {}, 9},
  {&TfrmFunzioni::btnDisegna, "btnDisegna", {8, 432, 97, 41},
   "&Disegna", &Sans8Grassetto, {}, {}, 7},
  {&TfrmFunzioni::btnCancella, "btnCancella", {8, 480, 97, 25}, "&Cancella", nullptr, {}, {}, 8},
  {&TfrmFunzioni::pntPianoCartesiano, "pntPianoCartesiano",
   {112, 104, LarghezzaSuperficie, AltezzaSuperficie}, "", nullptr, {}, {}, -1, "Grafico"},
  {&TfrmFunzioni::lblAsseX, "lblAsseX", {16, 216, 58, 13}, "Asse X max:", nullptr},
  {&TfrmFunzioni::txtAsseXmax, "txtAsseXmax", {16, 232, 81, 21},
   "", nullptr, {}, clMoneyGreen, 3, "Asse X max"},
  {&TfrmFunzioni::lblAsseY, "lblAsseY", {16, 296, 36, 13}, "Asse Y:", nullptr},
  {&TfrmFunzioni::txtAsseY, "txtAsseY", {16, 312, 81, 21},
   "", nullptr, {}, clMoneyGreen, 5, "Asse Y"},
  {&TfrmFunzioni::btnInserisciXY, "btnInserisciXY", {8, 384, 97, 41},
   "I&nserisci   X , Y", &Sans8Grassetto, {}, {}, 6},
  {&TfrmFunzioni::lblAsseXmin, "lblAsseXmin", {16, 256, 55, 13}, "Asse X min:", nullptr},
  {&TfrmFunzioni::txtAsseXmin, "txtAsseXmin", {16, 272, 81, 21},
   "", nullptr, {}, clMoneyGreen, 4, "Asse X min"},
  {&TfrmFunzioni::lblFunzione, "lblFunzione", {120, 48, 245, 16},
   "Scrivi la Y=F(x) nella finestra gialla:", &Sans10Grassetto},
  {&TfrmFunzioni::txtFunzione, "txtFunzione", {112, 72, 601, 27},
   "", &Times12Grassetto, {}, clYellow, 0, "Funzione F(x)"},
  {&TfrmFunzioni::btnInserisciFn, "btnInserisciFn", {8, 104, 97, 33},
   "&Inserisci F(x)", &Sans8Grassetto, {}, {}, 1},
  {&TfrmFunzioni::txtValidita, "txtValidita", {16, 144, 81, 21},
   "", &Sans8Grassetto, {}, clAqua, 2, "Verifica"},
  {&TfrmFunzioni::lblValX, "lblValX", {16, 200, 50, 13}, "Valori di X:", nullptr},
  {&TfrmFunzioni::lblSpostamento, "lblSpostamento", {16, 336, 65, 13}, "Spostamento:", nullptr},
  {&TfrmFunzioni::txtSpostamentoY, "txtSpostamentoY", {16, 352, 81, 21},
   "0", nullptr, {}, clMoneyGreen, 10, "Spostamento"},
  {&TfrmFunzioni::lblFunzioni1, "lblFunzioni1", {192, 16, 429, 18},
   "Programma di sviluppo di Funzioni ad una variabile y=f(x)", &Arial12GrassettoCorsivo, clRed},
  {&TfrmFunzioni::lblFunzioni2, "lblFunzioni2", {720, 72, 267, 16},
   "Oltre alle comuni espressioni algebriche sono ", &Arial10, clBlue},
  {&TfrmFunzioni::lblFunzioni3, "lblFunzioni3", {720, 104, 185, 16},
   "funzioni e combinazioni di esse:", &Arial10, clBlue},
  {&TfrmFunzioni::lblFunzioni4, "lblFunzioni4", {720, 128, 303, 16},
   "sin(x); cos(x); tan(x); sinh(x); cosh(x); tanh(x),", &Sans10Grassetto, clBlue},
  {&TfrmFunzioni::lblFunzioni5, "lblFunzioni5", {720, 144, 191, 16},
   "arcsin(x); arccos((x); arctan(x);", &Arial10Grassetto, clBlue},
  {&TfrmFunzioni::lblFunzioni6, "lblFunzioni6", {720, 160, 211, 16},
   "arcsinh(x); arccosh(x); arctanh(x);", &Arial10Grassetto, clBlue},
  {&TfrmFunzioni::lblFunzioni7, "lblFunzioni7", {720, 176, 188, 16},
   "sqr(x); sqrt(x); exp(x); abs(x);  ", &Arial10Grassetto, clBlue},
  {&TfrmFunzioni::lblFunzioni8, "lblFunzioni8", {720, 192, 144, 16},
   "ln(x); log(x); logdue(x);", &Arial10Grassetto, clBlue},
  {&TfrmFunzioni::lblFunzioni9, "lblFunzioni9", {720, 208, 246, 16},
   "nonché la forma (x)^(x) che racchiude ", &Arial10Grassetto, clBlue},
  {&TfrmFunzioni::lblFunzioni10, "lblFunzioni10", {8, 584, 393, 13},
   "La somma algebrica delle parentesi aperte e chiuse deve essere zero", &Sans8Grassetto},
  {&TfrmFunzioni::lblFunzioni11, "lblFunzioni11", {720, 240, 313, 16},
   "I segni delle quattro operazioni sono: +, -, *, / ", &Sans10Grassetto, clBlue},
  {&TfrmFunzioni::lblFunzioni12, "lblFunzioni12", {720, 88, 145, 16},
   "implementate le seguenti", &Arial10, clBlue},
  {&TfrmFunzioni::lblFunzioni90, "lblFunzioni90", {720, 224, 133, 16},
   "tutti gli esponenziali.", &Arial10Grassetto, clBlue},
  {&TfrmFunzioni::lblFunzioni13, "lblFunzioni13", {8, 616, 322, 13},
   "i decimali nelle coordinate sono separati dalla virgola \",\"", &Sans8Grassetto, clRed},
  {&TfrmFunzioni::lblFunzioni14, "lblFunzioni14", {8, 600, 290, 13},
   "i decimali nella funzione sono separati dal punto\".\"", &Sans8Grassetto, clRed, clBtnFace},
  {&TfrmFunzioni::lblFunzioni15, "lblFunzioni15", {8, 640, 249, 13},
   "Grafici di funzioni - programma di libero uso", &Sans8Corsivo, clNavy, clSkyBlue},
  {&TfrmFunzioni::lblFunzioni01, "lblFunzioni01", {8, 568, 425, 13},
   "PRESTARE MOLTA ATTENZIONE ALLA SCRITTURA DELLA FUNZIONE:", &Sans8GrassettoCorsivo, clRed,
   clYellow},
  {&TfrmFunzioni::btnAssi, "btnAssi", {8, 40, 97, 33}, "Disegna &Assi", nullptr, {}, {}, 11},
  {&TfrmFunzioni::lblFunzioni16, "lblFunzioni16", {24, 168, 62, 13},
   "Inserisci le", &Sans8Grassetto},
  {&TfrmFunzioni::lblFunzioni17, "lblFunzioni17", {24, 184, 65, 13},
   "coordinate:", &Sans8Grassetto},
  {&TfrmFunzioni::lblFunzioni18, "lblFunzioni18", {16, 80, 73, 20}, "Y = ----->", &Sans12Grassetto},
}};
// clang-format on

namespace {

QFont Carattere(const CarattereControllo& carattere) {
  QFont font{QString::fromLatin1(carattere.faccia)};
  font.setPixelSize(carattere.pixel);
  font.setBold(carattere.grassetto);
  font.setItalic(carattere.corsivo);
  return font;
}

void Colora(QWidget* controllo, QPalette::ColorRole ruolo, const QColor& colore) {
  QPalette tavolozza = controllo->palette();
  tavolozza.setColor(ruolo, colore);
  controllo->setPalette(tavolozza);
}

// Creates the control of one entry where the entry says, and stores it in
// the entry's member.
class CreaControllo {
 public:
  CreaControllo(TfrmFunzioni& finestra, const VoceDisposizione& voce)
      : finestra_(finestra), voce_(voce) {}

  void operator()(QPushButton* TfrmFunzioni::*membro) const {
    auto* pulsante = Piazza(new QPushButton(Testo(), &finestra_));
    // The focused button takes Enter as a press, a desktop habit. It never
    // becomes the window's default.
    pulsante->setAutoDefault(true);
    finestra_.*membro = pulsante;
  }

  void operator()(QLineEdit* TfrmFunzioni::*membro) const {
    auto* casella = Piazza(new CasellaTesto(Testo(), &finestra_));
    Colora(casella, QPalette::Base, voce_.sfondo);
    finestra_.*membro = casella;
  }

  void operator()(QLabel* TfrmFunzioni::*membro) const {
    auto* etichetta = Piazza(new QLabel(Testo(), &finestra_));
    etichetta->setTextFormat(Qt::PlainText);
    etichetta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Labels are as wide as their text. The widths in the table are those of
    // the named faces; where a substitute runs a few pixels wider the label
    // grows to the right, so that no text is cut. It never shrinks.
    const int larghezzaTesto =
        etichetta->fontMetrics().size(Qt::TextSingleLine, etichetta->text()).width();
    if (larghezzaTesto > voce_.posto.width()) {
      etichetta->resize(larghezzaTesto, voce_.posto.height());
    }
    if (voce_.colore.isValid()) Colora(etichetta, QPalette::WindowText, voce_.colore);
    if (voce_.sfondo.isValid()) {
      Colora(etichetta, QPalette::Window, voce_.sfondo);
      etichetta->setAutoFillBackground(true);
    }
    finestra_.*membro = etichetta;
  }

  void operator()(SuperficieDisegno* TfrmFunzioni::*membro) const {
    finestra_.*membro = Piazza(new SuperficieDisegno(voce_.posto.size(), &finestra_));
  }

 private:
  QString Testo() const { return QString::fromUtf8(voce_.testo); }

  template <class Controllo>
  Controllo* Piazza(Controllo* controllo) const {
    controllo->setObjectName(QString::fromLatin1(voce_.nome));
    controllo->setGeometry(voce_.posto);
    if (voce_.carattere) controllo->setFont(Carattere(*voce_.carattere));
    if (voce_.nomeAccessibile) {
      controllo->setAccessibleName(QString::fromUtf8(voce_.nomeAccessibile));
    }
    return controllo;
  }

  TfrmFunzioni& finestra_;
  const VoceDisposizione& voce_;
};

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
  setFont(Carattere(CarattereFinestra));

  CreaControlli();
  ApplicaLimitiNormali();
  setWindowState(Qt::WindowMaximized);
  FormCreate(this);
  Esporta = new EsportaImmagine(this);
}

TfrmFunzioni::~TfrmFunzioni() = default;

void TfrmFunzioni::CreaControlli() {
  for (const VoceDisposizione& voce : Disposizione) {
    std::visit(CreaControllo(*this, voce), voce.membro);
  }
  pntPianoCartesiano->setAccessibleDescription(QStringLiteral("Nessun grafico disegnato"));

  // Tab order: the function box first; the shift field and "Disegna &Assi"
  // come last although they stand higher up.
  std::map<int, QWidget*> ordine;
  for (const VoceDisposizione& voce : Disposizione) {
    if (voce.tabulazione >= 0) {
      ordine[voce.tabulazione] = findChild<QWidget*>(QString::fromLatin1(voce.nome));
    }
  }
  QWidget* precedente = nullptr;
  for (const auto& [posto, controllo] : ordine) {
    if (precedente) setTabOrder(precedente, controllo);
    precedente = controllo;
  }

  tastiAccesso_ = new TastiAccesso(this);
  for (QPushButton* pulsante : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
    tastiAccesso_->Aggiungi(pulsante);
  }

  Collega(btnInserisciFn, &TfrmFunzioni::btnInserisciFnClick, Disegno::Nessuno);
  Collega(btnInserisciXY, &TfrmFunzioni::btnInserisciXYClick, Disegno::Piano);
  Collega(btnDisegna, &TfrmFunzioni::btnDisegnaClick, Disegno::Curva);
  Collega(btnCancella, &TfrmFunzioni::btnCancellaClick, Disegno::Piano);
  Collega(btnEsci, &TfrmFunzioni::btnEsciClick, Disegno::Nessuno);
  Collega(btnAssi, &TfrmFunzioni::btnAssiClick, Disegno::Piano);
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
    MostraEccezione(messaggio);
    return messaggio;
  }
  return std::nullopt;
}

void TfrmFunzioni::Collega(QPushButton* pulsante, void (TfrmFunzioni::*gestore)(QObject*),
                           Disegno disegno) {
  connect(pulsante, &QPushButton::clicked, this, [this, pulsante, gestore, disegno] {
    const std::optional<QString> errore =
        Esegui([this, pulsante, gestore] { (this->*gestore)(pulsante); });
    if (disegno == Disegno::Nessuno) return;
    DescriviGrafico(disegno, errore);
    if (DopoDisegno) DopoDisegno();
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
  pntPianoCartesiano->setAccessibleDescription(descrizione);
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
  piano_->InserisciXY(txtAsseXmax->text(), txtAsseXmin->text(), txtAsseY->text(),
                      txtSpostamentoY->text());
}

void TfrmFunzioni::btnDisegnaClick(QObject* /*Sender*/) { piano_->Disegna(funzioneControllata_); }

void TfrmFunzioni::btnCancellaClick(QObject* /*Sender*/) {
  piano_->Cancella();
  SpostaFuoco(txtAsseXmax);
}

// Ends the process at once with exit code 0: the window is not asked whether
// it may close, and static objects are destroyed on the way out.
void TfrmFunzioni::btnEsciClick(QObject* /*Sender*/) { Termina(0); }

void TfrmFunzioni::btnAssiClick(QObject* /*Sender*/) { piano_->Assi(); }
