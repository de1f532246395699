// The window driven as the user drives it: start-up state and layout, the
// function check, the keyboard, the drawing buttons and the error box.
#include <QAccessible>
#include <QApplication>
#include <QFileInfo>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <array>
#include <memory>

#include "engine/FCALCD.h"
#include "engine/diagnosi.h"
#include "tests/app/aiuti.h"
#include "plot/colori.h"
#include "app/finestra.h"
#include "plot/piano.h"
#include "app/superficie.h"

namespace {

QString SeparatoreLocale() { return QLocale::system().decimalPoint(); }

// What assistive technology reads of a control.
QString Accessibile(QWidget* controllo, QAccessible::Text quale) {
  QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(controllo);
  return interfaccia ? interfaccia->text(quale) : QStringLiteral("<nessuna interfaccia>");
}

// A face as the running window must resolve it: the layout's "MS Sans Serif"
// and "Arial" are Liberation Sans, "Times New Roman" Liberation Serif, at the
// pixel sizes of 8, 10 and 12 points at 96 dpi.
struct Faccia {
  const char* famiglia;
  int pixel;
  bool grassetto;
  bool corsivo;
};
constexpr Faccia Sans11{"Liberation Sans", 11, false, false};
constexpr Faccia Sans11Grassetto{"Liberation Sans", 11, true, false};
constexpr Faccia Sans11Corsivo{"Liberation Sans", 11, false, true};
constexpr Faccia Sans11GrassettoCorsivo{"Liberation Sans", 11, true, true};
constexpr Faccia Sans13{"Liberation Sans", 13, false, false};
constexpr Faccia Sans13Grassetto{"Liberation Sans", 13, true, false};
constexpr Faccia Sans16Grassetto{"Liberation Sans", 16, true, false};
constexpr Faccia Sans16GrassettoCorsivo{"Liberation Sans", 16, true, true};
constexpr Faccia Serif16Grassetto{"Liberation Serif", 16, true, false};

// One control as the layout describes it: kind by the name's prefix, place on
// the window's client area, text, face, text colour and background (invalid:
// the window's).
struct Atteso {
  const char* nome;
  QRect posto;
  const char* testo;
  Faccia faccia;
  QColor colore{};
  QColor sfondo{};
};

// The 39 controls in the order of their declaration.
const std::array<Atteso, 39> Layout{{
    {"btnEsci", {8, 520, 97, 33}, "&Esci", Sans11},
    {"btnDisegna", {8, 432, 97, 41}, "&Disegna", Sans11Grassetto},
    {"btnCancella", {8, 480, 97, 25}, "&Cancella", Sans11},
    {"pntPianoCartesiano", {112, 104, 600, 450}, "", Sans11},
    {"lblAsseX", {16, 216, 58, 13}, "Asse X max:", Sans11},
    {"txtAsseXmax", {16, 232, 81, 21}, "", Sans11, {}, clMoneyGreen},
    {"lblAsseY", {16, 296, 36, 13}, "Asse Y:", Sans11},
    {"txtAsseY", {16, 312, 81, 21}, "", Sans11, {}, clMoneyGreen},
    {"btnInserisciXY", {8, 384, 97, 41}, "I&nserisci   X , Y", Sans11Grassetto},
    {"lblAsseXmin", {16, 256, 55, 13}, "Asse X min:", Sans11},
    {"txtAsseXmin", {16, 272, 81, 21}, "", Sans11, {}, clMoneyGreen},
    {"lblFunzione", {120, 48, 245, 16}, "Scrivi la Y=F(x) nella finestra gialla:", Sans13Grassetto},
    {"txtFunzione", {112, 72, 601, 27}, "", Serif16Grassetto, {}, clYellow},
    {"btnInserisciFn", {8, 104, 97, 33}, "&Inserisci F(x)", Sans11Grassetto},
    {"txtValidita", {16, 144, 81, 21}, "", Sans11Grassetto, {}, clAqua},
    {"lblValX", {16, 200, 50, 13}, "Valori di X:", Sans11},
    {"lblSpostamento", {16, 336, 65, 13}, "Spostamento:", Sans11},
    {"txtSpostamentoY", {16, 352, 81, 21}, "0", Sans11, {}, clMoneyGreen},
    {"lblFunzioni1",
     {192, 16, 429, 18},
     "Programma di sviluppo di Funzioni ad una variabile y=f(x)",
     Sans16GrassettoCorsivo,
     clRed},
    {"lblFunzioni2",
     {720, 72, 267, 16},
     "Oltre alle comuni espressioni algebriche sono ",
     Sans13,
     clBlue},
    {"lblFunzioni3", {720, 104, 185, 16}, "funzioni e combinazioni di esse:", Sans13, clBlue},
    {"lblFunzioni4",
     {720, 128, 303, 16},
     "sin(x); cos(x); tan(x); sinh(x); cosh(x); tanh(x),",
     Sans13Grassetto,
     clBlue},
    {"lblFunzioni5",
     {720, 144, 191, 16},
     "arcsin(x); arccos((x); arctan(x);",
     Sans13Grassetto,
     clBlue},
    {"lblFunzioni6",
     {720, 160, 211, 16},
     "arcsinh(x); arccosh(x); arctanh(x);",
     Sans13Grassetto,
     clBlue},
    {"lblFunzioni7",
     {720, 176, 188, 16},
     "sqr(x); sqrt(x); exp(x); abs(x);  ",
     Sans13Grassetto,
     clBlue},
    {"lblFunzioni8", {720, 192, 144, 16}, "ln(x); log(x); logdue(x);", Sans13Grassetto, clBlue},
    {"lblFunzioni9",
     {720, 208, 246, 16},
     "nonché la forma (x)^(x) che racchiude ",
     Sans13Grassetto,
     clBlue},
    {"lblFunzioni10",
     {8, 584, 393, 13},
     "La somma algebrica delle parentesi aperte e chiuse deve essere zero",
     Sans11Grassetto},
    {"lblFunzioni11",
     {720, 240, 313, 16},
     "I segni delle quattro operazioni sono: +, -, *, / ",
     Sans13Grassetto,
     clBlue},
    {"lblFunzioni12", {720, 88, 145, 16}, "implementate le seguenti", Sans13, clBlue},
    {"lblFunzioni90", {720, 224, 133, 16}, "tutti gli esponenziali.", Sans13Grassetto, clBlue},
    {"lblFunzioni13",
     {8, 616, 322, 13},
     "i decimali nelle coordinate sono separati dalla virgola \",\"",
     Sans11Grassetto,
     clRed},
    {"lblFunzioni14",
     {8, 600, 290, 13},
     "i decimali nella funzione sono separati dal punto\".\"",
     Sans11Grassetto,
     clRed,
     clBtnFace},
    {"lblFunzioni15",
     {8, 640, 249, 13},
     "Grafici di funzioni - programma di libero uso",
     Sans11Corsivo,
     clNavy,
     clSkyBlue},
    {"lblFunzioni01",
     {8, 568, 425, 13},
     "PRESTARE MOLTA ATTENZIONE ALLA SCRITTURA DELLA FUNZIONE:",
     Sans11GrassettoCorsivo,
     clRed,
     clYellow},
    {"btnAssi", {8, 40, 97, 33}, "Disegna &Assi", Sans11},
    {"lblFunzioni16", {24, 168, 62, 13}, "Inserisci le", Sans11Grassetto},
    {"lblFunzioni17", {24, 184, 65, 13}, "coordinate:", Sans11Grassetto},
    {"lblFunzioni18", {16, 80, 73, 20}, "Y = ----->", Sans16Grassetto},
}};

// The controls of the tab order, in that order.
const QStringList OrdineTabulazione{
    QStringLiteral("txtFunzione"),    QStringLiteral("btnInserisciFn"),
    QStringLiteral("txtValidita"),    QStringLiteral("txtAsseXmax"),
    QStringLiteral("txtAsseXmin"),    QStringLiteral("txtAsseY"),
    QStringLiteral("btnInserisciXY"), QStringLiteral("btnDisegna"),
    QStringLiteral("btnCancella"),    QStringLiteral("btnEsci"),
    QStringLiteral("txtSpostamentoY"), QStringLiteral("btnAssi")};

}  // namespace

class FinestraTest : public QObject, protected FinestraInProva {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void avvio();
  void controlli_data();
  void controlli();
  void ordineDiCreazione();
  void etichetteContengonoIlTesto();
  void limitiNormali();
  void tabulazioneSelezionaIlTesto();
  void clicNonSeleziona();
  void verdetti_data();
  void verdetti();
  void testoModificatoDopoIlControllo();
  void motivoDellErrore_data();
  void motivoDellErrore();
  void motivoDiUnaFunzioneNota();
  void verdettoEsattoSenzaMotivo();
  void tastiAccesso_data();
  void tastiAccesso();
  void invioPremeIlPulsanteAttivo();
  void invioComeTastoDiAccesso_data();
  void invioComeTastoDiAccesso();
  void erroriDiConversione_data();
  void erroriDiConversione();
  void separatoreDecimale();
  void cornice();
  void richiestaCompleta();
  void cancella();
  void scalaYNulla_data();
  void scalaYNulla();
  void boxErroreStandard();
  void esci();
  void esciTerminaIlCiclo();
  void chiusuraTerminaIlCiclo();
  void nomiAccessibili_data();
  void nomiAccessibili();
  void descrizioneDelGrafico_data();
  void descrizioneDelGrafico();
  void superficieMostraLaTela();
  void avviso_data();
  void avviso();
  void avvisoNelloSpazioLibero();
  void aGrandezzaPienaNienteSiMuove_data();
  void aGrandezzaPienaNienteSiMuove();
  void finestraPiccolaScorre();
  void tabulazioneMostraIlControllo();
  void fuocoDaUnGestoreMostraIlControllo();
  void tastiNonScorronoLaFinestra_data();
  void tastiNonScorronoLaFinestra();

 private:
  QImage Immagine() const { return c->pntPianoCartesiano->immagine(); }
  QColor Pixel(int x, int y) const { return Immagine().pixelColor(x, y); }
  void Compila(const QString& xmax, const QString& xmin, const QString& y,
               const QString& spostamento);
  void DisegnaParabola();
  // A fresh window in the place of the one before, shown and active.
  void Apri();
  QScrollArea* Area() const { return f->findChild<QScrollArea*>(); }
  // Restored to a client area of this size, the scroll area at its start.
  void Ridimensiona(QSize dimensione);
  // Whether the control shows in the scroll area's viewport as far as it
  // fits; of an edit box, the text cursor.
  bool Visibile(QWidget* controllo) const;

  // The exit codes the window asked for.
  QList<int> uscite;
};

void FinestraTest::init() { Apri(); }

// The error box must be given the window; the program does not end, its exit
// codes are recorded.
void FinestraTest::Apri() {
  uscite.clear();
  opzioni = [this](Collaboratori& collaboratori) {
    collaboratori.MostraEccezione = [this](QWidget* finestra, const QString& messaggio) {
      QCOMPARE(finestra, f.get());
      errori << messaggio;
    };
    collaboratori.Termina = [this](int codice) { uscite << codice; };
  };
  QVERIFY(FinestraInProva::Apri());
  QVERIFY(QTest::qWaitForWindowActive(f.get()));
}

void FinestraTest::cleanup() { Chiudi(); }

void FinestraTest::Compila(const QString& xmax, const QString& xmin, const QString& y,
                           const QString& spostamento) {
  ::Compila(*c, xmax, xmin, y, spostamento);
}

// The worked request: "X*X" checked, x from -2 to 2, y up to 4, then drawn.
void FinestraTest::DisegnaParabola() {
  QTest::keyClicks(c->txtFunzione, QStringLiteral("X*X"));
  QTest::mouseClick(c->btnInserisciFn, Qt::LeftButton);
  QCOMPARE(c->txtValidita->text(), QStringLiteral("F(x) esatta"));
  QTest::keyClicks(c->txtAsseXmax, QStringLiteral("2"));
  QTest::keyClicks(c->txtAsseXmin, QStringLiteral("-2"));
  QTest::keyClicks(c->txtAsseY, QStringLiteral("4"));
  QTest::mouseClick(c->btnInserisciXY, Qt::LeftButton);
  QCOMPARE(QApplication::focusWidget(), c->btnInserisciXY);
  QTest::mouseClick(c->btnDisegna, Qt::LeftButton);
  QCOMPARE(errori, QStringList());
}

void FinestraTest::avvio() {
  QCOMPARE(f->objectName(), QStringLiteral("frmFunzioni"));
  QCOMPARE(f->windowTitle(), QStringLiteral(" - #Velto# - Grafici di funzioni"));
  QVERIFY(f->isMaximized());
  QVERIFY(f->windowIcon().availableSizes().contains(QSize(32, 32)));
  QCOMPARE(f->palette().color(QPalette::Window), clBtnFace);
  QCOMPARE(QFontInfo(f->font()).family(), QStringLiteral("Liberation Sans"));
  QCOMPARE(QFontInfo(f->font()).pixelSize(), 11);

  QCOMPARE(QApplication::focusWidget(), c->txtFunzione);
  QCOMPARE(c->txtSpostamentoY->text(), QStringLiteral("0"));
  for (QLineEdit* vuota : {c->txtFunzione, c->txtValidita, c->txtAsseXmax, c->txtAsseXmin,
                           c->txtAsseY}) {
    QVERIFY2(vuota->text().isEmpty(), qPrintable(vuota->objectName()));
  }

  const GeometriaTela g = CalcolaGeometria(c->pntPianoCartesiano->width(), c->pntPianoCartesiano->height());
  QCOMPARE(QList<int>({g.Larghezza, g.Altezza, g.PassoX, g.PassoY, g.CentroX, g.CentroY}),
           QList<int>({600, 450, 60, 45, 300, 225}));
  // Until a drawing button is pressed the surface shows the window's colour.
  QCOMPARE(Pixel(0, 0), clBtnFace);
  QCOMPARE(Pixel(300, 225), clBtnFace);
}

void FinestraTest::controlli_data() {
  QTest::addColumn<int>("indice");
  for (std::size_t i = 0; i < Layout.size(); ++i) QTest::newRow(Layout[i].nome) << int(i);
}

// Every control of the layout as the running window shows it: its kind, its
// place, its resolved font, its text and its colours.
void FinestraTest::controlli() {
  QFETCH(int, indice);
  const Atteso& atteso = Layout[std::size_t(indice)];
  const QRect& posto = atteso.posto;
  const QString nome = QString::fromLatin1(atteso.nome);
  const QString testo = QString::fromUtf8(atteso.testo);

  auto* controllo = f->findChild<QWidget*>(nome);
  QVERIFY(controllo);
  // A label may be wider than the layout says, where the substitute face
  // needs it (etichetteContengonoIlTesto); nothing else moves or changes size.
  if (qobject_cast<QLabel*>(controllo)) {
    QCOMPARE(controllo->pos(), posto.topLeft());
    QCOMPARE(controllo->height(), posto.height());
    QVERIFY(controllo->width() >= posto.width());
    QVERIFY(controllo->width() <= posto.width() + 12);
  } else {
    QCOMPARE(controllo->geometry(), posto);
  }

  // The face actually found, not only the one asked for.
  const QFontInfo carattere(controllo->font());
  QCOMPARE(carattere.family(), QString::fromLatin1(atteso.faccia.famiglia));
  QCOMPARE(carattere.pixelSize(), atteso.faccia.pixel);
  QCOMPARE(carattere.bold(), atteso.faccia.grassetto);
  QCOMPARE(carattere.italic(), atteso.faccia.corsivo);

  // The kind by the name's prefix. The background is checked on the control
  // as drawn: a pixel of the edit box's inside, the bottom right corner of a
  // label, beyond its text.
  const QImage aspetto = controllo->grab().toImage();
  if (nome.startsWith(QStringLiteral("txt"))) {
    auto* casella = qobject_cast<QLineEdit*>(controllo);
    QVERIFY(casella);
    QCOMPARE(casella->text(), testo);
    QCOMPARE(aspetto.pixelColor(posto.width() - 5, posto.height() / 2), atteso.sfondo);
  } else if (nome.startsWith(QStringLiteral("btn"))) {
    auto* pulsante = qobject_cast<QPushButton*>(controllo);
    QVERIFY(pulsante);
    QCOMPARE(pulsante->text(), testo);
    QCOMPARE(pulsante->palette().color(QPalette::Button), clBtnFace);
    QVERIFY(!pulsante->isDefault());
  } else if (nome.startsWith(QStringLiteral("lbl"))) {
    auto* etichetta = qobject_cast<QLabel*>(controllo);
    QVERIFY(etichetta);
    QCOMPARE(etichetta->text(), testo);
    QCOMPARE(etichetta->palette().color(QPalette::WindowText),
             atteso.colore.isValid() ? atteso.colore : QColor(Qt::black));
    QCOMPARE(aspetto.pixelColor(aspetto.width() - 1, aspetto.height() - 1),
             atteso.sfondo.isValid() ? atteso.sfondo : clBtnFace);
  } else {
    QVERIFY(qobject_cast<SuperficieDisegno*>(controllo));
  }
}

// The controls are created in the order of their declaration, all on one
// panel, then the note of what is not yet in use and the list of the points
// of the study, both hidden at start.
void FinestraTest::ordineDiCreazione() {
  QWidget* pannello = c->btnEsci->parentWidget();
  QStringList nomi;
  for (QObject* figlio : pannello->children()) {
    if (figlio->isWidgetType()) nomi << figlio->objectName();
  }
  QStringList attesi;
  for (const Atteso& atteso : Layout) attesi << QString::fromLatin1(atteso.nome);
  attesi << QStringLiteral("lblAvviso") << QStringLiteral("lstPuntiNotevoli");
  QCOMPARE(nomi, attesi);
}

// With the substitute faces every label's text still fits in its box.
void FinestraTest::etichetteContengonoIlTesto() {
  for (const Atteso& atteso : Layout) {
    auto* etichetta = f->findChild<QLabel*>(QString::fromLatin1(atteso.nome));
    if (!etichetta) continue;
    const QSize necessaria = etichetta->fontMetrics().size(Qt::TextSingleLine, etichetta->text());
    QVERIFY2(necessaria.width() <= etichetta->width() && necessaria.height() <= etichetta->height(),
             qPrintable(QStringLiteral("%1: %2 x %3")
                            .arg(etichetta->objectName())
                            .arg(necessaria.width())
                            .arg(necessaria.height())));
  }
}

void FinestraTest::limitiNormali() {
  const QRect postoPulsante = c->btnEsci->geometry();
  f->showNormal();
  QTRY_COMPARE(f->frameGeometry(), QRect(190, 112, 1055, 705));
  QCOMPARE(c->btnEsci->geometry(), postoPulsante);
  QCOMPARE(c->pntPianoCartesiano->geometry(), QRect(112, 104, 600, 450));
}

// Tab runs through the tab order and selects the whole text of every edit box
// it enters.
void FinestraTest::tabulazioneSelezionaIlTesto() {
  for (QLineEdit* casella : f->findChildren<QLineEdit*>()) {
    casella->setText(casella->objectName().mid(3));
  }
  QCOMPARE(QApplication::focusWidget(), c->txtFunzione);
  const QStringList attesi = OrdineTabulazione.mid(1) << OrdineTabulazione.front();
  QStringList percorso;
  for (int i = 0; i < attesi.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* fuoco = QApplication::focusWidget();
    percorso << fuoco->objectName();
    if (auto* casella = qobject_cast<QLineEdit*>(fuoco)) {
      QCOMPARE(casella->selectedText(), casella->text());
    }
  }
  QCOMPARE(percorso, attesi);
}

void FinestraTest::clicNonSeleziona() {
  c->txtAsseY->setText(QStringLiteral("12345"));
  QTest::mouseClick(c->txtAsseY, Qt::LeftButton, {}, QPoint(40, 10));
  QCOMPARE(QApplication::focusWidget(), c->txtAsseY);
  QCOMPARE(c->txtAsseY->selectedText(), QString());
}

void FinestraTest::verdetti_data() {
  QTest::addColumn<QString>("testo");
  QTest::addColumn<QString>("verdetto");
  QTest::addColumn<QString>("preparata");

  QTest::newRow("vuoto") << "" << "F(x) errata" << QString();
  QTest::newRow("parentesi aperta") << "(X*X" << "F(x) errata" << QString();
  QTest::newRow("operatore finale") << "X*" << "F(x) errata" << QString();
  QTest::newRow("parabola") << "X*X" << "F(x) esatta" << "$X*X$";
  QTest::newRow("minuscole") << "x*x" << "F(x) esatta" << "$X*X$";
  QTest::newRow("meno davanti a parentesi") << "-(X)" << "F(x) esatta" << "$0-(X)$";
}

// "F(x) errata" sends the focus back into the function box with its text
// selected; "F(x) esatta" leaves it on the button. Either way the engine
// keeps the prepared text of this check.
void FinestraTest::verdetti() {
  QFETCH(QString, testo);
  QFETCH(QString, verdetto);
  QFETCH(QString, preparata);

  c->txtFunzione->setText(testo);
  QTest::mouseClick(c->btnInserisciFn, Qt::LeftButton);

  QCOMPARE(c->txtValidita->text(), verdetto);
  QCOMPARE(QString::fromStdString(stato.funzione.testo()), testo);
  if (verdetto == QStringLiteral("F(x) errata")) {
    QCOMPARE(stato.funzione.errata(), true);
    QCOMPARE(QApplication::focusWidget(), c->txtFunzione);
    QCOMPARE(c->txtFunzione->selectedText(), testo);
  } else {
    QCOMPARE(stato.funzione.errata(), false);
    QCOMPARE(QApplication::focusWidget(), c->btnInserisciFn);
    QCOMPARE(QString::fromStdString(stato.funzione.preparata()), preparata);
  }
}

void FinestraTest::testoModificatoDopoIlControllo() {
  c->txtFunzione->setText(QStringLiteral("X*X"));
  QTest::mouseClick(c->btnInserisciFn, Qt::LeftButton);
  QTest::keyClicks(c->txtFunzione, QStringLiteral("*("));
  QCOMPARE(c->txtValidita->text(), QStringLiteral("F(x) esatta"));
  QCOMPARE(stato.funzione.preparata(), std::string("$X*X$"));
}

void FinestraTest::motivoDellErrore_data() {
  QTest::addColumn<QString>("testo");
  QTest::newRow("vuoto") << "";
  QTest::newRow("potenza senza parentesi") << "X^2";
  QTest::newRow("parentesi aperta") << "(X*X";
  QTest::newRow("virgola") << "2,5*X";
  QTest::newRow("lettere accentate") << QStringLiteral("X*è");
}

// After "F(x) errata" the verdict box tells where and why, to the pointer and
// to assistive technology alike; the function box keeps its whole text
// selected with the cursor at its end, and the check's prepared text stays.
void FinestraTest::motivoDellErrore() {
  QFETCH(QString, testo);

  c->txtFunzione->setText(testo);
  QTest::mouseClick(c->btnInserisciFn, Qt::LeftButton);
  const std::string dopoIlControllo = stato.funzione.preparata();

  QCOMPARE(c->txtValidita->text(), QStringLiteral("F(x) errata"));
  const QString motivo = c->txtValidita->toolTip();
  QVERIFY2(motivo.startsWith(QStringLiteral("Carattere ")), qPrintable(motivo));
  const FCALCD::Diagnosi diagnosi = FCALCD::DiagnosticaFunzione(testo.toStdString());
  QCOMPARE(motivo, QStringLiteral("Carattere %1: ").arg(diagnosi.posizione) +
                       QString::fromStdString(diagnosi.motivo));
  QVERIFY(!diagnosi.motivo.empty());
  QCOMPARE(Accessibile(c->txtValidita, QAccessible::Description), motivo);

  QCOMPARE(QApplication::focusWidget(), c->txtFunzione);
  QCOMPARE(c->txtFunzione->selectedText(), testo);
  QCOMPARE(c->txtFunzione->cursorPosition(), int(testo.size()));
  // The prepared text is the checker's own for this text.
  QCOMPARE(dopoIlControllo, FCALCD::Funzione(testo.toStdString()).preparata());
}

// One reason word for word: the power's exponent must be in parentheses.
void FinestraTest::motivoDiUnaFunzioneNota() {
  c->txtFunzione->setText(QStringLiteral("X^2"));
  QTest::mouseClick(c->btnInserisciFn, Qt::LeftButton);
  QCOMPARE(c->txtValidita->toolTip(), QStringLiteral("Carattere 2: dopo «^» ci vuole «(»"));
}

// A right check clears the reason of the wrong one before it.
void FinestraTest::verdettoEsattoSenzaMotivo() {
  c->txtFunzione->setText(QStringLiteral("X^2"));
  QTest::mouseClick(c->btnInserisciFn, Qt::LeftButton);
  QVERIFY(!c->txtValidita->toolTip().isEmpty());

  c->txtFunzione->setText(QStringLiteral("X^(2)"));
  QTest::mouseClick(c->btnInserisciFn, Qt::LeftButton);
  QCOMPARE(c->txtValidita->text(), QStringLiteral("F(x) esatta"));
  QCOMPARE(c->txtValidita->toolTip(), QString());
  QCOMPARE(c->txtValidita->accessibleDescription(), QString());
  QCOMPARE(Accessibile(c->txtValidita, QAccessible::Description), QString());
  QCOMPARE(QApplication::focusWidget(), c->btnInserisciFn);
}

void FinestraTest::tastiAccesso_data() {
  QTest::addColumn<QString>("fuoco");
  QTest::addColumn<int>("tasto");
  QTest::addColumn<bool>("alt");
  QTest::addColumn<QString>("premuto");  // empty: no button

  const QString casella = QStringLiteral("txtAsseXmin");
  QTest::newRow("Alt+I") << casella << int(Qt::Key_I) << true << "btnInserisciFn";
  QTest::newRow("Alt+N") << casella << int(Qt::Key_N) << true << "btnInserisciXY";
  QTest::newRow("Alt+D") << casella << int(Qt::Key_D) << true << "btnDisegna";
  QTest::newRow("Alt+C") << casella << int(Qt::Key_C) << true << "btnCancella";
  QTest::newRow("Alt+E") << casella << int(Qt::Key_E) << true << "btnEsci";
  QTest::newRow("Alt+A") << casella << int(Qt::Key_A) << true << "btnAssi";
  QTest::newRow("Alt+D su un pulsante") << "btnCancella" << int(Qt::Key_D) << true << "btnDisegna";
  QTest::newRow("D su un pulsante") << "btnEsci" << int(Qt::Key_D) << false << "btnDisegna";
  QTest::newRow("A su un pulsante") << "btnInserisciFn" << int(Qt::Key_A) << false << "btnAssi";
  QTest::newRow("N sul proprio pulsante") << "btnInserisciXY" << int(Qt::Key_N) << false
                                          << "btnInserisciXY";
  QTest::newRow("lettera di nessun pulsante") << "btnEsci" << int(Qt::Key_X) << false << "";
  QTest::newRow("lettera in una casella") << casella << int(Qt::Key_N) << false << "";
}

// An access key presses its button without moving the focus; in an edit box
// the letter alone is typed instead.
void FinestraTest::tastiAccesso() {
  QFETCH(QString, fuoco);
  QFETCH(int, tasto);
  QFETCH(bool, alt);
  QFETCH(QString, premuto);

  auto* partenza = f->findChild<QWidget*>(fuoco);
  partenza->setFocus(Qt::OtherFocusReason);
  QCOMPARE(QApplication::focusWidget(), partenza);
  auto* pulsanteAtteso = f->findChild<QPushButton*>(premuto);
  QList<QSignalSpy*> spie;
  for (QPushButton* pulsante : f->findChildren<QPushButton*>()) {
    spie << new QSignalSpy(pulsante, &QPushButton::clicked);
  }
  const auto conta = [&spie] {
    int n = 0;
    for (QSignalSpy* spia : spie) n += int(spia->count());
    return n;
  };

  QTest::keyClick(partenza, Qt::Key(tasto), alt ? Qt::AltModifier : Qt::NoModifier);

  // The press shows at once; the click follows when the press animation ends.
  QCOMPARE(QApplication::focusWidget(), partenza);
  if (pulsanteAtteso) {
    QVERIFY(pulsanteAtteso->isDown());
    QTRY_COMPARE(conta(), 1);
    QCOMPARE(spie.at(int(f->findChildren<QPushButton*>().indexOf(pulsanteAtteso)))->count(), 1);
  } else {
    for (QPushButton* pulsante : f->findChildren<QPushButton*>()) QVERIFY(!pulsante->isDown());
    QCOMPARE(conta(), 0);
  }
  if (auto* edit = qobject_cast<QLineEdit*>(partenza)) {
    QCOMPARE(edit->text(), alt ? QString() : QStringLiteral("n"));
  }
  qDeleteAll(spie);
}

// Enter presses the button that has the focus. In the verdict box, which is
// neither the function box nor a coordinate field, it does nothing: no button
// is the default.
void FinestraTest::invioPremeIlPulsanteAttivo() {
  c->btnAssi->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(c->btnAssi, Qt::Key_Return);
  QCOMPARE(Pixel(0, 0), clBlack);

  // In a fresh window, whose surface shows nothing yet.
  Apri();
  c->txtValidita->setText(QStringLiteral("X"));
  c->txtValidita->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(c->txtValidita, Qt::Key_Return);
  QTest::keyClick(c->txtValidita, Qt::Key_Enter, Qt::KeypadModifier);
  QCOMPARE(errori, QStringList());
  QCOMPARE(c->txtValidita->text(), QStringLiteral("X"));
  QCOMPARE(Pixel(0, 0), clBtnFace);
  QCOMPARE(QApplication::focusWidget(), c->txtValidita);
}

void FinestraTest::invioComeTastoDiAccesso_data() {
  QTest::addColumn<QString>("casella");
  QTest::addColumn<int>("tasto");
  QTest::addColumn<QString>("funzione");
  QTest::addColumn<QStringList>("campi");
  QTest::addColumn<QString>("esito");  // the verdict, or the start of the surface's description

  const int invio = Qt::Key_Return;
  const int tastierino = Qt::Key_Enter;
  const QStringList parabola{"2", "-2", "4", "0"};
  QTest::newRow("funzione esatta") << "txtFunzione" << invio << "X*X" << parabola << "F(x) esatta";
  QTest::newRow("funzione errata, tastierino")
      << "txtFunzione" << tastierino << "X*" << parabola << "F(x) errata";
  QTest::newRow("x massima") << "txtAsseXmax" << invio << "X*X" << parabola
                             << "Piano cartesiano senza curva; x da -2 a 2";
  QTest::newRow("x minima non numerica, tastierino")
      << "txtAsseXmin" << tastierino << "X*X" << QStringList{"2", "x", "4", "0"}
      << "Nessun grafico disegnato";  // the entry stopped: the surface shows what it showed
  QTest::newRow("y") << "txtAsseY" << invio << "X*X" << QStringList{"1", "-1", "0,5", "0"}
                     << "Piano cartesiano senza curva; x da -1 a 1";
  QTest::newRow("spostamento") << "txtSpostamentoY" << tastierino << "X*X"
                               << QStringList{"2", "-2", "4", "1"}
                               << "Piano cartesiano senza curva; x da -2 a 2";
}

// Enter in the function box runs "&Inserisci F(x)", in a coordinate field
// "I&nserisci   X , Y", along the button's own path: the same verdict, errors,
// picture, description and plot window, and the focus and the selection
// exactly as after the button's access key.
void FinestraTest::invioComeTastoDiAccesso() {
  QFETCH(QString, casella);
  QFETCH(int, tasto);
  QFETCH(QString, funzione);
  QFETCH(QStringList, campi);
  QFETCH(QString, esito);
  const bool diFunzione = casella == QStringLiteral("txtFunzione");

  struct Stato {
    QString verdetto, motivo, fuoco, descrizione;
    int inizio, selezionati, cursore;
    QStringList errori;
    QImage immagine;
    QList<double> finestra;
  };
  const auto premi = [&](bool conInvio) {
    Apri();
    c->txtFunzione->setText(funzione);
    Compila(campi[0], campi[1], campi[2].replace(u',', SeparatoreLocale()), campi[3]);
    auto* partenza = f->findChild<QLineEdit*>(casella);
    partenza->setFocus(Qt::MouseFocusReason);
    partenza->setSelection(1, 1);
    QPushButton* pulsante = diFunzione ? c->btnInserisciFn : c->btnInserisciXY;
    QSignalSpy premuto(pulsante, &QPushButton::clicked);
    if (conInvio) {
      QTest::keyClick(partenza, Qt::Key(tasto),
                      tasto == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    } else {
      QTest::keyClick(partenza, diFunzione ? Qt::Key_I : Qt::Key_N, Qt::AltModifier);
    }
    [&] { QTRY_COMPARE(premuto.count(), 1); }();
    const FinestraGrafico& w = stato.finestra;
    return Stato{c->txtValidita->text(),
                 c->txtValidita->toolTip(),
                 QApplication::focusWidget()->objectName(),
                 Accessibile(c->pntPianoCartesiano, QAccessible::Description),
                 partenza->selectionStart(),
                 int(partenza->selectedText().size()),
                 partenza->cursorPosition(),
                 errori,
                 Immagine(),
                 {w.AsseXmax, w.AsseXmin, w.AsseYmax, w.AsseYmin, w.SpostamentoY}};
  };
  const Stato tastoDiAccesso = premi(false);
  const Stato conInvio = premi(true);

  QCOMPARE(conInvio.verdetto, tastoDiAccesso.verdetto);
  QCOMPARE(conInvio.motivo, tastoDiAccesso.motivo);
  QCOMPARE(conInvio.fuoco, tastoDiAccesso.fuoco);
  QCOMPARE(conInvio.descrizione, tastoDiAccesso.descrizione);
  QCOMPARE(conInvio.inizio, tastoDiAccesso.inizio);
  QCOMPARE(conInvio.selezionati, tastoDiAccesso.selezionati);
  QCOMPARE(conInvio.cursore, tastoDiAccesso.cursore);
  QCOMPARE(conInvio.errori, tastoDiAccesso.errori);
  QCOMPARE(conInvio.immagine, tastoDiAccesso.immagine);
  QCOMPARE(conInvio.finestra, tastoDiAccesso.finestra);
  // And both did the button's work.
  QCOMPARE(conInvio.fuoco, casella);
  if (diFunzione) {
    QCOMPARE(conInvio.verdetto, esito);
  } else {
    QVERIFY2(conInvio.descrizione.startsWith(esito), qPrintable(conInvio.descrizione));
  }
}

void FinestraTest::erroriDiConversione_data() {
  QTest::addColumn<QStringList>("campi");
  QTest::addColumn<QString>("messaggio");
  QTest::addColumn<QList<double>>(
      "finestra");  // AsseXmax, AsseXmin, AsseYmax, AsseYmin, Spostamento

  QTest::newRow("campi vuoti all'avvio")
      << QStringList{"", "", "", "0"} << "'' is not a valid floating point value."
      << QList<double>{1.0, 0.0, 1.0, 0.0, 0.0};
  QTest::newRow("x minima") << QStringList{"3", "x", "4", "0"}
                            << "'x' is not a valid floating point value."
                            << QList<double>{3.0, 0.0, 1.0, 0.0, 0.0};
  QTest::newRow("y") << QStringList{"2", "-2", "abc", "0"}
                     << "'abc' is not a valid floating point value."
                     << QList<double>{2.0, -2.0, 1.0, 0.0, 0.0};
  QTest::newRow("spostamento") << QStringList{"2", "-2", "4", ""}
                               << "'' is not a valid floating point value."
                               << QList<double>{2.0, -2.0, 4.0, -4.0, 0.0};
  QTest::newRow("oltre i double") << QStringList{"2", "1E400", "4", "0"}
                                  << "Floating point overflow."
                                  << QList<double>{2.0, 0.0, 1.0, 0.0, 0.0};
}

// A field that is no number stops "I&nserisci   X , Y" where it is: the
// fields before it are taken, the frame is not drawn, the box tells why.
void FinestraTest::erroriDiConversione() {
  QFETCH(QStringList, campi);
  QFETCH(QString, messaggio);
  QFETCH(QList<double>, finestra);

  Compila(campi[0], campi[1], campi[2], campi[3]);
  QTest::mouseClick(c->btnInserisciXY, Qt::LeftButton);

  QCOMPARE(errori, QStringList{messaggio});
  const FinestraGrafico& w = stato.finestra;
  QCOMPARE(QList<double>({w.AsseXmax, w.AsseXmin, w.AsseYmax, w.AsseYmin, w.SpostamentoY}),
           finestra);
  QCOMPARE(Pixel(0, 0), clBtnFace);
  QCOMPARE(QApplication::focusWidget(), c->btnInserisciXY);
}

// The coordinate fields take the locale's decimal separator and no other.
void FinestraTest::separatoreDecimale() {
  const QString proprio = SeparatoreLocale();
  const QString altro = proprio == QStringLiteral(".") ? QStringLiteral(",") : QStringLiteral(".");

  Compila(QStringLiteral("1") + proprio + QStringLiteral("5"), QStringLiteral("-1"),
          QStringLiteral("4"), QStringLiteral("0"));
  QTest::mouseClick(c->btnInserisciXY, Qt::LeftButton);
  QCOMPARE(errori, QStringList());
  QCOMPARE(stato.finestra.AsseXmax, 1.5);

  c->txtAsseXmax->setText(QStringLiteral("2") + altro + QStringLiteral("5"));
  QTest::mouseClick(c->btnInserisciXY, Qt::LeftButton);
  QCOMPARE(errori, QStringList{QStringLiteral("'2") + altro +
                               QStringLiteral("5' is not a valid floating point value.")});
  QCOMPARE(stato.finestra.AsseXmax, 1.5);
}

// "Disegna &Assi" on the start values: white frame, light blue grid, black axes,
// and the surface widget shows that very picture.
void FinestraTest::cornice() {
  QTest::mouseClick(c->btnAssi, Qt::LeftButton);
  QCOMPARE(errori, QStringList());

  for (int colonna = 60; colonna <= 540; colonna += 60) {
    const QColor atteso = colonna == 300 ? clBlack : clSkyBlue;
    QCOMPARE(Pixel(colonna, 10), atteso);
    QCOMPARE(Pixel(colonna, 400), atteso);
  }
  for (int riga : {45, 90, 135, 180, 270, 315, 360, 405}) {
    QCOMPARE(Pixel(30, riga), clSkyBlue);
    QCOMPARE(Pixel(570, riga), clSkyBlue);
  }
  for (int colonna : {30, 150, 450, 570}) QCOMPARE(Pixel(colonna, 225), clBlack);
  for (QPoint angolo : {QPoint(0, 0), QPoint(599, 0), QPoint(0, 449), QPoint(599, 449)}) {
    QCOMPARE(Pixel(angolo.x(), angolo.y()), clBlack);
  }
  QCOMPARE(Pixel(30, 30), clWhite);

  const QImage mostrata = c->pntPianoCartesiano->grab().toImage();
  QCOMPARE(mostrata.pixelColor(60, 10), clSkyBlue);
  QCOMPARE(mostrata.pixelColor(30, 225), clBlack);
}

void FinestraTest::richiestaCompleta() {
  DisegnaParabola();

  const FinestraGrafico& w = stato.finestra;
  QCOMPARE(QList<double>({w.AsseXmax, w.AsseXmin, w.AsseYmax, w.AsseYmin, w.SpostamentoY}),
           QList<double>({2.0, -2.0, 4.0, -4.0, 0.0}));
  for (QPoint punto : {QPoint(0, 1), QPoint(1, 3), QPoint(149, 169), QPoint(292, 225),
                       QPoint(449, 169), QPoint(598, 1), QPoint(599, 0)}) {
    QVERIFY2(Pixel(punto.x(), punto.y()) == clBlack,
             qPrintable(QStringLiteral("(%1, %2)").arg(punto.x()).arg(punto.y())));
  }
  QCOMPARE(Pixel(149, 100), clWhite);
  // The picture stays after the platform repaints the surface.
  c->pntPianoCartesiano->repaint();
  QCOMPARE(c->pntPianoCartesiano->grab().toImage().pixelColor(149, 169), clBlack);
}

// "&Cancella" draws a fresh frame without the curve, keeps fields and plot
// window, and puts the focus into the first coordinate field, text selected.
void FinestraTest::cancella() {
  DisegnaParabola();
  QTest::mouseClick(c->btnCancella, Qt::LeftButton);

  QCOMPARE(QApplication::focusWidget(), c->txtAsseXmax);
  QCOMPARE(c->txtAsseXmax->selectedText(), QStringLiteral("2"));
  QCOMPARE(Pixel(149, 169), clWhite);
  QCOMPARE(Pixel(0, 0), clBlack);
  QCOMPARE(Pixel(30, 225), clBlack);
  QCOMPARE(stato.finestra.AsseXmin, -2.0);
  QCOMPARE(c->txtAsseY->text(), QStringLiteral("4"));
  QCOMPARE(errori, QStringList());
}

void FinestraTest::scalaYNulla_data() {
  QTest::addColumn<QString>("spostamento");
  QTest::addColumn<QString>("messaggio");
  QTest::newRow("senza spostamento") << "0" << "Invalid floating point operation.";
  QTest::newRow("con spostamento") << "1" << "Floating point division by zero.";
}

// A y range of 0 stops "&Disegna" after the frame, before the first sample;
// the window goes on working.
void FinestraTest::scalaYNulla() {
  QFETCH(QString, spostamento);
  QFETCH(QString, messaggio);

  c->txtFunzione->setText(QStringLiteral("X*X"));
  QTest::mouseClick(c->btnInserisciFn, Qt::LeftButton);
  Compila(QStringLiteral("2"), QStringLiteral("-2"), QStringLiteral("0"), spostamento);
  QTest::mouseClick(c->btnInserisciXY, Qt::LeftButton);
  QTest::mouseClick(c->btnDisegna, Qt::LeftButton);
  QCOMPARE(errori, QStringList{messaggio});
  QCOMPARE(Pixel(0, 0), clBlack);
  QCOMPARE(Pixel(1, 3), clWhite);

  errori.clear();
  Compila(QStringLiteral("2"), QStringLiteral("-2"), QStringLiteral("4"), QStringLiteral("0"));
  QTest::mouseClick(c->btnInserisciXY, Qt::LeftButton);
  QTest::mouseClick(c->btnDisegna, Qt::LeftButton);
  QCOMPARE(errori, QStringList());
  QCOMPARE(Pixel(149, 169), clBlack);
}

// The real box, modal: error icon, the message with its full stop, one OK
// button, the program file's name as title. After OK the window works on.
void FinestraTest::boxErroreStandard() {
  c.reset();
  f.reset();
  TfrmFunzioni finestra;
  const Controlli controlli(finestra);
  finestra.show();
  QVERIFY(QTest::qWaitForWindowActive(&finestra));

  QString titolo, testo;
  QWidget* genitore = nullptr;
  QMessageBox::Icon icona = QMessageBox::NoIcon;
  QMessageBox::StandardButtons pulsanti;
  QTimer osservatore;
  osservatore.setInterval(10);
  connect(&osservatore, &QTimer::timeout, this, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    osservatore.stop();
    titolo = box->windowTitle();
    testo = box->text();
    genitore = box->parentWidget();
    icona = box->icon();
    pulsanti = box->standardButtons();
    box->button(QMessageBox::Ok)->click();
  });
  osservatore.start();
  controlli.txtAsseXmax->setText(QStringLiteral("abc"));
  QTest::mouseClick(controlli.btnInserisciXY, Qt::LeftButton);

  QCOMPARE(testo, QStringLiteral("'abc' is not a valid floating point value."));
  QCOMPARE(icona, QMessageBox::Critical);
  QCOMPARE(pulsanti, QMessageBox::StandardButtons(QMessageBox::Ok));
  QCOMPARE(titolo, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
  QCOMPARE(genitore, &finestra);

  controlli.txtFunzione->setText(QStringLiteral("X"));
  QTest::mouseClick(controlli.btnInserisciFn, Qt::LeftButton);
  QCOMPARE(controlli.txtValidita->text(), QStringLiteral("F(x) esatta"));
}

void FinestraTest::esci() {
  QTest::mouseClick(c->btnEsci, Qt::LeftButton);
  QCOMPARE(uscite, QList<int>{0});
  QCOMPARE(errori, QStringList());
}

// The program's own "&Esci" ends the message loop with code 0 (main returns
// it) at once: the window is neither closed nor asked whether it may close.
void FinestraTest::esciTerminaIlCiclo() {
  c.reset();
  f.reset();
  TfrmFunzioni finestra;
  const Controlli controlli(finestra);
  finestra.show();
  QVERIFY(QTest::qWaitForWindowActive(&finestra));
  QTimer::singleShot(0, controlli.btnEsci, &QPushButton::click);
  QCOMPARE(QApplication::exec(), 0);
  QVERIFY(finestra.isVisible());
}

// Closing the window ends the message loop with code 0 (main then returns 0).
void FinestraTest::chiusuraTerminaIlCiclo() {
  QTimer::singleShot(0, f.get(), &QWidget::close);
  QCOMPARE(QApplication::exec(), 0);
  QVERIFY(!f->isVisible());
  QCOMPARE(uscite, QList<int>());
}

void FinestraTest::nomiAccessibili_data() {
  QTest::addColumn<QString>("nome");
  // Edit boxes: the label beside them without its colon.
  QTest::newRow("txtFunzione") << "Funzione F(x)";
  QTest::newRow("txtValidita") << "Verifica";
  QTest::newRow("txtAsseXmax") << "Asse X max";
  QTest::newRow("txtAsseXmin") << "Asse X min";
  QTest::newRow("txtAsseY") << "Asse Y";
  QTest::newRow("txtSpostamentoY") << "Spostamento";
  QTest::newRow("pntPianoCartesiano") << "Grafico";
  // Buttons: the caption without the access key's mark.
  QTest::newRow("btnAssi") << "Disegna Assi";
  QTest::newRow("btnInserisciFn") << "Inserisci F(x)";
  QTest::newRow("btnInserisciXY") << "Inserisci   X , Y";
  QTest::newRow("btnDisegna") << "Disegna";
  QTest::newRow("btnCancella") << "Cancella";
  QTest::newRow("btnEsci") << "Esci";
  QTest::newRow("lblAsseX") << "Asse X max:";
}

void FinestraTest::nomiAccessibili() {
  QFETCH(QString, nome);
  auto* controllo = f->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
  QVERIFY(controllo);
  QCOMPARE(Accessibile(controllo, QAccessible::Name), nome);
}

void FinestraTest::descrizioneDelGrafico_data() {
  QTest::addColumn<QString>("funzione");      // checked first unless empty
  QTest::addColumn<QStringList>("campi");     // entered with "I&nserisci   X , Y" unless empty
  QTest::addColumn<QStringList>("pulsanti");  // then pressed in this order
  QTest::addColumn<QString>("descrizione");

  const QString s = SeparatoreLocale();
  const QStringList parabola{"2", "-2", "4", "0"};
  QTest::newRow("all'avvio") << "" << QStringList() << QStringList() << "Nessun grafico disegnato";
  QTest::newRow("curva") << "X*X" << parabola << QStringList{"btnDisegna"}
                         << "Funzione X*X; x da -2 a 2; y da -4 a 4, spostamento 0; "
                            "disegno completo";
  QTest::newRow("decimali e spostamento")
      << "SIN(X)" << QStringList{"1" + s + "5", "-1" + s + "5", "2", "0" + s + "25"}
      << QStringList{"btnDisegna"}
      << "Funzione SIN(X); x da -1" + s + "5 a 1" + s + "5; y da -2 a 2, spostamento 0" + s +
             "25; disegno completo";
  // A wrong text is drawn all the same, never as a whole drawing of it.
  QTest::newRow("funzione errata") << "X^2" << parabola << QStringList{"btnDisegna"}
                                   << "Funzione X^2, F(x) errata (Carattere 2: dopo «^» ci vuole «(»); "
                                      "x da -2 a 2; y da -4 a 4, spostamento 0; disegno di una F(x) errata";
  QTest::newRow("nessuna funzione") << "" << parabola << QStringList{"btnDisegna"}
                                    << "Nessuna funzione inserita; x da -2 a 2; y da -4 a 4, "
                                       "spostamento 0; disegno completo";
  QTest::newRow("curva oltre i double")
      << "X*X" << QStringList{"1E200", "-1E200", "4", "0"} << QStringList{"btnDisegna"}
      << "Funzione X*X; x da -1E200 a 1E200; y da -4 a 4, spostamento 0; "
         "disegno interrotto: trabocco in virgola mobile";
  QTest::newRow("piano") << "" << parabola << QStringList()
                         << "Piano cartesiano senza curva; x da -2 a 2; y da -4 a 4, "
                            "spostamento 0; disegno completo";
  QTest::newRow("assi all'avvio") << "" << QStringList() << QStringList{"btnAssi"}
                                  << "Piano cartesiano senza curva; x da 0 a 1; y da 0 a 1, "
                                     "spostamento 0; disegno completo";
  // An entry that stops draws nothing: the description stays that of what is shown.
  QTest::newRow("campo non numerico")
      << "" << QStringList{"abc", "-2", "4", "0"} << QStringList() << "Nessun grafico disegnato";
  QTest::newRow("campo non numerico sulla curva")
      << "X*X" << QStringList{"2", "-2", "4", "0"} << QStringList{"btnDisegna", "txtAsseY=abc", "btnInserisciXY"}
      << "Funzione X*X; x da -2 a 2; y da -4 a 4, spostamento 0; disegno completo";
  QTest::newRow("cancella dopo la curva")
      << "X*X" << parabola << QStringList{"btnDisegna", "btnCancella"}
      << "Piano cartesiano senza curva; x da -2 a 2; y da -4 a 4, spostamento 0; "
         "disegno completo";
}

// The surface tells assistive technology what the latest drawing button left
// on it.
void FinestraTest::descrizioneDelGrafico() {
  QFETCH(QString, funzione);
  QFETCH(QStringList, campi);
  QFETCH(QStringList, pulsanti);
  QFETCH(QString, descrizione);

  if (!funzione.isEmpty()) {
    c->txtFunzione->setText(funzione);
    QTest::mouseClick(c->btnInserisciFn, Qt::LeftButton);
  }
  if (!campi.isEmpty()) {
    Compila(campi[0], campi[1], campi[2], campi[3]);
    QTest::mouseClick(c->btnInserisciXY, Qt::LeftButton);
  }
  for (const QString& pulsante : pulsanti) {
    if (pulsante.contains(u'=')) {  // a field's new text
      f->findChild<QLineEdit*>(pulsante.section(u'=', 0, 0))->setText(pulsante.section(u'=', 1));
      continue;
    }
    QTest::mouseClick(f->findChild<QPushButton*>(pulsante), Qt::LeftButton);
  }
  QCOMPARE(Accessibile(c->pntPianoCartesiano, QAccessible::Description), descrizione);
}

// The surface widget shows its canvas as it is, empty (the window's colour)
// and after a frame, at its fixed size.
void FinestraTest::superficieMostraLaTela() {
  SuperficieDisegno* superficie = c->pntPianoCartesiano;
  QCOMPARE(superficie->minimumSize(), QSize(600, 450));
  QCOMPARE(superficie->maximumSize(), QSize(600, 450));
  const auto mostrata = [superficie] {
    return superficie->grab().toImage().convertToFormat(QImage::Format_RGB32);
  };
  QCOMPARE(mostrata(), Immagine());
  QCOMPARE(Pixel(10, 10), clBtnFace);

  QTest::mouseClick(c->btnAssi, Qt::LeftButton);
  QCOMPARE(mostrata(), Immagine());
  QCOMPARE(Pixel(10, 10), clWhite);
}

void FinestraTest::Ridimensiona(QSize dimensione) {
  f->showNormal();
  QTRY_COMPARE(f->frameGeometry(), QRect(190, 112, 1055, 705));
  f->resize(dimensione);
  QTRY_COMPARE(f->size(), dimensione);
  Area()->horizontalScrollBar()->setValue(0);
  Area()->verticalScrollBar()->setValue(0);
}

bool FinestraTest::Visibile(QWidget* controllo) const {
  QWidget* vista = Area()->viewport();
  if (qobject_cast<QLineEdit*>(controllo)) {
    const QRect cursore = controllo->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return vista->rect().contains(
        QRect(controllo->mapTo(vista, cursore.topLeft()), cursore.size()));
  }
  const QRect posto(controllo->mapTo(vista, QPoint(0, 0)), controllo->size());
  const QRect mostrato = posto & vista->rect();
  return mostrato.width() == std::min(posto.width(), vista->width()) &&
         mostrato.height() == std::min(posto.height(), vista->height());
}

void FinestraTest::aGrandezzaPienaNienteSiMuove_data() {
  QTest::addColumn<QSize>("dimensione");
  QTest::newRow("ripristinata") << QSize(1055, 705);
  QTest::newRow("schermo grande") << QSize(1280, 1024);
}

// At full size nothing scrolls: every control stands where the layout puts it
// on the window's client area, and the window shows exactly what the panel of
// controls paints, with no frame or scroll bar of the scroll area.
void FinestraTest::aGrandezzaPienaNienteSiMuove() {
  QFETCH(QSize, dimensione);
  Ridimensiona(dimensione);
  QVERIFY(!Area()->horizontalScrollBar()->isVisible());
  QVERIFY(!Area()->verticalScrollBar()->isVisible());
  for (const Atteso& atteso : Layout) {
    auto* controllo = f->findChild<QWidget*>(QString::fromLatin1(atteso.nome));
    QCOMPARE(controllo->mapTo(f.get(), QPoint(0, 0)), atteso.posto.topLeft());
  }
  QWidget* pannello = c->btnEsci->parentWidget();
  QCOMPARE(pannello->size(), dimensione);
  QCOMPARE(f->grab().toImage(), pannello->grab().toImage());
  QCOMPARE(f->grab().toImage().pixelColor(dimensione.width() - 1, dimensione.height() - 1),
           clBtnFace);
}

// On a 1024 x 600 screen the layout scrolls inside the window, both ways,
// as far as its last control and a margin as wide as its left one.
void FinestraTest::finestraPiccolaScorre() {
  Ridimensiona(QSize(1024, 600));
  QScrollBar* orizzontale = Area()->horizontalScrollBar();
  QScrollBar* verticale = Area()->verticalScrollBar();
  QTRY_VERIFY(orizzontale->isVisible());
  QTRY_VERIFY(verticale->isVisible());
  QCOMPARE(Area()->viewport()->width() + orizzontale->maximum(), 1033 + 8);
  QCOMPARE(Area()->viewport()->height() + verticale->maximum(), 653 + 8);
  auto* ultima = f->findChild<QLabel*>(QStringLiteral("lblFunzioni15"));
  QVERIFY(!Visibile(ultima));
  verticale->setValue(verticale->maximum());
  QVERIFY(Visibile(ultima));
}

// Tab brings every control of the tab order into view, starting from the far
// corner of a small window; the scroll area is no stop of its own, and no
// other widget of the window is.
void FinestraTest::tabulazioneMostraIlControllo() {
  Ridimensiona(QSize(500, 300));
  QStringList fermate;
  for (QWidget* w : f->findChildren<QWidget*>()) {
    if (w->focusPolicy() & Qt::TabFocus) fermate << w->objectName();
  }
  QStringList attese = OrdineTabulazione;
  std::sort(fermate.begin(), fermate.end());
  std::sort(attese.begin(), attese.end());
  QCOMPARE(fermate, attese);

  Area()->horizontalScrollBar()->setValue(Area()->horizontalScrollBar()->maximum());
  Area()->verticalScrollBar()->setValue(Area()->verticalScrollBar()->maximum());
  c->btnAssi->setFocus(Qt::MouseFocusReason);
  for (const QString& nome : OrdineTabulazione) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), nome);
    QVERIFY2(Visibile(QApplication::focusWidget()), qPrintable(nome));
  }
}

// A handler that moves the focus ("&Cancella" into the first field) brings
// that field into view too.
void FinestraTest::fuocoDaUnGestoreMostraIlControllo() {
  Ridimensiona(QSize(500, 300));
  Area()->horizontalScrollBar()->setValue(Area()->horizontalScrollBar()->maximum());
  QVERIFY(!Visibile(c->txtAsseXmax));
  QTest::keyClick(f.get(), Qt::Key_C, Qt::AltModifier);
  QTRY_COMPARE(QApplication::focusWidget(), c->txtAsseXmax);
  QVERIFY(Visibile(c->txtAsseXmax));
}

void FinestraTest::tastiNonScorronoLaFinestra_data() {
  QTest::addColumn<QString>("fuoco");
  QTest::addColumn<int>("tasto");
  QTest::newRow("giù in un campo") << "txtAsseY" << int(Qt::Key_Down);
  QTest::newRow("pagina giù in un campo") << "txtAsseY" << int(Qt::Key_PageDown);
  QTest::newRow("su in un campo") << "txtAsseY" << int(Qt::Key_Up);
  QTest::newRow("pagina giù su un pulsante") << "btnDisegna" << int(Qt::Key_PageDown);
}

// The keys stay the controls' own: a key a control does not use does not
// scroll the window either. (On a button the arrows move the focus, as they
// always did, and the view follows the focus.)
void FinestraTest::tastiNonScorronoLaFinestra() {
  QFETCH(QString, fuoco);
  QFETCH(int, tasto);
  Ridimensiona(QSize(640, 400));
  Area()->verticalScrollBar()->setValue(40);
  auto* partenza = f->findChild<QWidget*>(fuoco);
  partenza->setFocus(Qt::MouseFocusReason);
  const int prima = Area()->verticalScrollBar()->value();
  QTest::keyClick(partenza, Qt::Key(tasto));
  QCOMPARE(Area()->verticalScrollBar()->value(), prima);
  QCOMPARE(QApplication::focusWidget(), partenza);
}

namespace {

const QString AvvisoFunzione = QStringLiteral(
    "F(x) non ancora inserita: «Disegna» usa la precedente. Premere Invio nella casella gialla "
    "o «Inserisci F(x)».");
// Before the first check there is no function before.
const QString AvvisoPrimaFunzione =
    QStringLiteral("F(x) non ancora inserita: premere Invio nella casella gialla o «Inserisci F(x)».");
QString AvvisoCampi(const QString& nomi, bool uno) {
  return nomi +
         (uno ? QStringLiteral(" non ancora inserito") : QStringLiteral(" non ancora inseriti")) +
         QStringLiteral(
             ": «Disegna» usa i valori precedenti. Premere Invio in un campo o "
             "«Inserisci X , Y».");
}

}  // namespace

void FinestraTest::avviso_data() {
  // Steps, in order: "NAME=TEXT" types TEXT over the text of the box txtNAME,
  // a button's name presses it.
  QTest::addColumn<QStringList>("passi");
  QTest::addColumn<QString>("nota");           // empty: no note
  QTest::addColumn<QStringList>("descritte");  // the boxes that say they are not in use

  const QStringList parabola{"AsseXmax=2", "AsseXmin=-2", "AsseY=4"};
  QTest::newRow("all'avvio") << QStringList() << "" << QStringList();
  QTest::newRow("funzione scritta")
      << QStringList{"Funzione=X*X"} << AvvisoPrimaFunzione << QStringList{"txtFunzione"};
  QTest::newRow("funzione inserita")
      << QStringList{"Funzione=X*X", "btnInserisciFn"} << "" << QStringList();
  QTest::newRow("funzione errata inserita")
      << QStringList{"Funzione=X*", "btnInserisciFn"} << "" << QStringList();
  QTest::newRow("funzione cambiata dopo il controllo")
      << QStringList{"Funzione=X*X", "btnInserisciFn", "Funzione=X*X+1"} << AvvisoFunzione
      << QStringList{"txtFunzione"};
  QTest::newRow("funzione riportata al testo controllato")
      << QStringList{"Funzione=X*X", "btnInserisciFn", "Funzione=X", "Funzione=X*X"} << ""
      << QStringList();
  QTest::newRow("un campo") << QStringList{"AsseXmax=2"} << AvvisoCampi("Asse X max", true)
                            << QStringList{"txtAsseXmax"};
  QTest::newRow("tre campi") << parabola << AvvisoCampi("Asse X max, Asse X min e Asse Y", false)
                             << QStringList{"txtAsseXmax", "txtAsseXmin", "txtAsseY"};
  QTest::newRow("campi inseriti") << (parabola + QStringList{"btnInserisciXY"}) << ""
                                  << QStringList();
  QTest::newRow("spostamento cambiato")
      << (parabola + QStringList{"btnInserisciXY", "SpostamentoY=1"})
      << AvvisoCampi("Spostamento", true) << QStringList{"txtSpostamentoY"};
  QTest::newRow("campo svuotato dopo l'inserimento")
      << (parabola + QStringList{"btnInserisciXY", "AsseY="}) << AvvisoCampi("Asse Y", true)
      << QStringList{"txtAsseY"};
  // The entry stops at the field at fault: the fields before it are taken.
  QTest::newRow("inserimento interrotto")
      << QStringList{"AsseXmax=3", "AsseXmin=x", "AsseY=4", "btnInserisciXY"}
      << AvvisoCampi("Asse X min e Asse Y", false) << QStringList{"txtAsseXmin", "txtAsseY"};
  QTest::newRow("oltre i double") << QStringList{"AsseXmax=2", "AsseXmin=1E400", "AsseY=4",
                                                 "btnInserisciXY"}
                                  << AvvisoCampi("Asse X min e Asse Y", false)
                                  << QStringList{"txtAsseXmin", "txtAsseY"};
  QTest::newRow("funzione e campi") << QStringList{"Funzione=SIN(X)", "AsseY=4"}
                                    << AvvisoPrimaFunzione + u'\n' + AvvisoCampi("Asse Y", true)
                                    << QStringList{"txtFunzione", "txtAsseY"};
  QTest::newRow("Cancella non inserisce")
      << QStringList{"AsseXmax=2", "btnCancella"} << AvvisoCampi("Asse X max", true)
      << QStringList{"txtAsseXmax"};
}

// The note says which boxes show what "&Disegna" would not use, to the eye
// and to assistive technology, and is gone while nothing differs. The verdict
// box changes only on a check.
void FinestraTest::avviso() {
  QFETCH(QStringList, passi);
  QFETCH(QString, nota);
  QFETCH(QStringList, descritte);

  QString verdetto;
  for (const QString& passo : passi) {
    if (passo.contains(u'=')) {
      const qsizetype uguale = passo.indexOf(u'=');
      auto* casella = f->findChild<QLineEdit*>(QStringLiteral("txt") + passo.left(uguale));
      casella->setFocus(Qt::MouseFocusReason);
      casella->selectAll();
      if (uguale + 1 == passo.size()) {
        QTest::keyClick(casella, Qt::Key_Delete);
      } else {
        QTest::keyClicks(casella, passo.mid(uguale + 1));
      }
      QCOMPARE(c->txtValidita->text(), verdetto);
    } else {
      QTest::mouseClick(f->findChild<QPushButton*>(passo), Qt::LeftButton);
      verdetto = c->txtValidita->text();
    }
  }

  auto* etichetta = f->findChild<QLabel*>(QStringLiteral("lblAvviso"));
  QCOMPARE(etichetta->isVisible(), !nota.isEmpty());
  if (!nota.isEmpty()) {
    QCOMPARE(etichetta->text(), nota);
    QCOMPARE(Accessibile(etichetta, QAccessible::Name), nota);
  }
  for (QLineEdit* casella :
       {c->txtFunzione, c->txtAsseXmax, c->txtAsseXmin, c->txtAsseY, c->txtSpostamentoY}) {
    const QString descrizione = Accessibile(casella, QAccessible::Description);
    if (descritte.contains(casella->objectName())) {
      QVERIFY2(descrizione.startsWith(QStringLiteral("Non ancora inserit")),
               qPrintable(casella->objectName() + QStringLiteral(": ") + descrizione));
    } else {
      QVERIFY2(descrizione.isEmpty(),
               qPrintable(casella->objectName() + QStringLiteral(": ") + descrizione));
    }
  }
  QCOMPARE(c->txtValidita->toolTip().isEmpty(), verdetto != QStringLiteral("F(x) errata"));
}

// At its tallest the note stays in the free space right of the surface,
// under the list of functions, and covers no control.
void FinestraTest::avvisoNelloSpazioLibero() {
  QTest::keyClicks(c->txtFunzione, QStringLiteral("X"));
  for (QLineEdit* campo : {c->txtAsseXmax, c->txtAsseXmin, c->txtAsseY, c->txtSpostamentoY}) {
    QTest::keyClicks(campo, QStringLiteral("1"));
  }
  auto* etichetta = f->findChild<QLabel*>(QStringLiteral("lblAvviso"));
  QVERIFY(etichetta->isVisible());
  const QRect posto = etichetta->geometry();
  QCOMPARE(posto.topLeft(), QPoint(720, 272));
  QCOMPARE(posto.width(), 313);
  QVERIFY(posto.bottom() < 554);
  QVERIFY(etichetta->heightForWidth(posto.width()) <= posto.height());
  for (const Atteso& atteso : Layout) {
    auto* controllo = f->findChild<QWidget*>(QString::fromLatin1(atteso.nome));
    QVERIFY2(!controllo->geometry().intersects(posto), atteso.nome);
  }
}

QTEST_MAIN(FinestraTest)
#include "finestra_test.moc"
