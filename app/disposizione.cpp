// The window's layout: every control's kind, place, text, font and colours,
// as one table, and the creation of the controls from it.
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <algorithm>
#include <cstring>
#include <map>
#include <type_traits>
#include <variant>

#include "plot/colori.h"
#include "app/disposizione.h"
#include "app/finestra.h"
#include "app/superficie.h"
#include "app/tastiera.h"

namespace {

// A face of the layout at a size in pixels.
struct CarattereControllo {
  const char* faccia;
  int pixel;
  bool grassetto;
  bool corsivo;
};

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

// The window's own font, which every control without a font of its own uses.
constexpr CarattereControllo CarattereFinestra{MsSansSerif, Pt8, false, false};

// Two controls beside the surface, in the free column right of it, as wide
// as the column of function names: the note of what is not yet in use, as
// tall as its lines, under the function names; and the list "Punti
// notevoli", from under the function names to the foot of the surface's
// neighbours. While the note shows, the list starts under it, and however
// long the note, a few lines of the list stay in view.
constexpr QRect PostoAvviso{720, 272, 313, 0};
constexpr QRect PostoLista{720, 265, 313, 289};
constexpr int DistanzaDallaNota = 4;
constexpr int AltezzaMinimaLista = 60;

}  // namespace

// One control of the window: the member that holds it (its type is the kind of
// control), where it stands and how it looks.
struct TfrmFunzioni::VoceDisposizione {
  std::variant<QPushButton* TfrmFunzioni::*, QLineEdit* TfrmFunzioni::*, QLabel* TfrmFunzioni::*,
               SuperficieDisegno* TfrmFunzioni::*>
      membro;
  const char* nome;
  QRect posto;
  const char* testo;                    // caption, label text or initial text, UTF-8
  const CarattereControllo* carattere;  // nullptr: the window's font
  QColor colore{};                      // a label's text; invalid: the window's text colour
  QColor sfondo{};                      // behind the text; invalid: the window's colour
  int tabulazione = -1;                 // place in the tab order; -1: none
  // For assistive technology; nullptr: Qt's own (a button's caption without
  // "&", a label's text).
  const char* nomeAccessibile = nullptr;
};

// clang-format off
const std::array<TfrmFunzioni::VoceDisposizione, 39> TfrmFunzioni::Disposizione{{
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

std::optional<QRect> PostoNellaDisposizione(const char* nome) {
  for (const TfrmFunzioni::VoceDisposizione& voce : TfrmFunzioni::Disposizione) {
    if (std::strcmp(voce.nome, nome) == 0) return voce.posto;
  }
  // The two controls beside the surface, at their places while the other
  // is hidden.
  if (std::strcmp(nome, "lblAvviso") == 0) return PostoAvviso;
  if (std::strcmp(nome, "lstPuntiNotevoli") == 0) return PostoLista;
  return std::nullopt;
}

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

// The control of one kind, with the text of its entry, on the panel.
template <class Controllo>
Controllo* Nuovo(const QString& testo, QSize dimensione, QWidget* pannello);

template <>
QPushButton* Nuovo(const QString& testo, QSize /*dimensione*/, QWidget* pannello) {
  auto* pulsante = new QPushButton(testo, pannello);
  // The focused button takes Enter as a press, a desktop habit. It never
  // becomes the window's default.
  pulsante->setAutoDefault(true);
  return pulsante;
}

template <>
QLineEdit* Nuovo(const QString& testo, QSize /*dimensione*/, QWidget* pannello) {
  return new CasellaTesto(testo, pannello);
}

template <>
QLabel* Nuovo(const QString& testo, QSize /*dimensione*/, QWidget* pannello) {
  auto* etichetta = new QLabel(testo, pannello);
  etichetta->setTextFormat(Qt::PlainText);
  etichetta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return etichetta;
}

template <>
SuperficieDisegno* Nuovo(const QString& /*testo*/, QSize dimensione, QWidget* pannello) {
  return new SuperficieDisegno(dimensione, pannello);
}

// Labels are as wide as their text. The widths in the table are those of the
// named faces; where a substitute runs a few pixels wider the label grows to
// the right, so that no text is cut. It never shrinks.
void AllargaAlTesto(QLabel* etichetta) {
  const int larghezzaTesto =
      etichetta->fontMetrics().size(Qt::TextSingleLine, etichetta->text()).width();
  if (larghezzaTesto > etichetta->width()) etichetta->resize(larghezzaTesto, etichetta->height());
}

}  // namespace

void TfrmFunzioni::CreaControlli(QWidget* pannello) {
  for (const VoceDisposizione& voce : Disposizione) {
    QWidget* controllo = std::visit(
        [this, &voce, pannello](auto membro) -> QWidget* {
          using Controllo = std::remove_pointer_t<std::remove_reference_t<decltype(this->*membro)>>;
          auto* nuovo =
              Nuovo<Controllo>(QString::fromUtf8(voce.testo), voce.posto.size(), pannello);
          this->*membro = nuovo;
          return nuovo;
        },
        voce.membro);
    controllo->setObjectName(QString::fromLatin1(voce.nome));
    controllo->setGeometry(voce.posto);
    if (voce.carattere) controllo->setFont(Carattere(*voce.carattere));
    if (voce.nomeAccessibile) {
      controllo->setAccessibleName(QString::fromUtf8(voce.nomeAccessibile));
    }
    if (auto* etichetta = qobject_cast<QLabel*>(controllo)) {
      AllargaAlTesto(etichetta);
      if (voce.colore.isValid()) Colora(etichetta, QPalette::WindowText, voce.colore);
      if (voce.sfondo.isValid()) {
        Colora(etichetta, QPalette::Window, voce.sfondo);
        etichetta->setAutoFillBackground(true);
      }
    } else if (qobject_cast<QLineEdit*>(controllo)) {
      Colora(controllo, QPalette::Base, voce.sfondo);
    }
  }
}

// Tab order: the function box first; the shift field and "Disegna &Assi"
// come last although they stand higher up.
void TfrmFunzioni::OrdinaTabulazione() {
  std::map<int, QWidget*> ordine;
  for (const VoceDisposizione& voce : Disposizione) {
    if (voce.tabulazione >= 0) {
      ordine[voce.tabulazione] =
          std::visit([this](auto membro) -> QWidget* { return this->*membro; }, voce.membro);
    }
  }
  QWidget* precedente = nullptr;
  for (const auto& [posto, controllo] : ordine) {
    if (precedente) setTabOrder(precedente, controllo);
    precedente = controllo;
  }
  // The surface takes the focus only while its curve can be explored; then
  // it stands between the last control and the first.
  setTabOrder(precedente, pntPianoCartesiano);
}

// The window's colour and font, which the controls take unless their entry
// gives their own.
void TfrmFunzioni::ImpostaAspetto() {
  QPalette tavolozza = palette();
  tavolozza.setColor(QPalette::Window, clBtnFace);
  tavolozza.setColor(QPalette::Button, clBtnFace);
  setPalette(tavolozza);
  setFont(Carattere(CarattereFinestra));
}

// The note: red on yellow like the window's other call for attention.
// Hidden while nothing is to be said.
void TfrmFunzioni::CreaAvviso(QWidget* pannello) {
  lblAvviso = new QLabel(pannello);
  lblAvviso->setObjectName(QStringLiteral("lblAvviso"));
  lblAvviso->setTextFormat(Qt::PlainText);
  lblAvviso->setWordWrap(true);
  lblAvviso->setMargin(3);
  lblAvviso->setGeometry(PostoAvviso);
  lblAvviso->hide();
  lblAvviso->setFont(Carattere(Sans8Grassetto));
  Colora(lblAvviso, QPalette::WindowText, clRed);
  Colora(lblAvviso, QPalette::Window, clYellow);
  lblAvviso->setAutoFillBackground(true);
}

// The list of the points of the study, hidden while "Punti notevoli" is off.
void TfrmFunzioni::CreaPuntiNotevoli(QWidget* pannello) {
  lstPuntiNotevoli = new ListaSezioni(pannello);
  lstPuntiNotevoli->setObjectName(QStringLiteral("lstPuntiNotevoli"));
  lstPuntiNotevoli->setAccessibleName(QStringLiteral("Punti notevoli"));
  lstPuntiNotevoli->setGeometry(PostoLista);
  lstPuntiNotevoli->setWordWrap(true);
  lstPuntiNotevoli->setTextElideMode(Qt::ElideNone);
  lstPuntiNotevoli->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lstPuntiNotevoli->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  // No stop of the tab order while hidden.
  lstPuntiNotevoli->setFocusPolicy(Qt::NoFocus);
  lstPuntiNotevoli->hide();
}

void TfrmFunzioni::PosizionaPuntiNotevoli() {
  QRect posto = PostoLista;
  if (lblAvviso->isVisibleTo(lblAvviso->parentWidget())) {
    posto.setTop(std::min(lblAvviso->geometry().bottom() + 1 + DistanzaDallaNota,
                          PostoLista.bottom() + 1 - AltezzaMinimaLista));
  }
  if (lstPuntiNotevoli->geometry() != posto) lstPuntiNotevoli->setGeometry(posto);
}
