// Exploring the drawn curve, driven as the user drives it: the readout and
// the trace over the pointer's column, the arrow keys, zoom with the wheel,
// pan by a drag, the views in the fields, Home and Backspace and their menu
// items; nothing of it before a curve on an entered view, after "&Cancella"
// or a frame button; and nothing painted over the surface in the picture that
// leaves the window. Run in the C and an Italian locale, and at the toolkit's
// scale factors 2 and 1.5, where the readout reads the canvas's columns and
// the steps still count the layout's.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>
#include <cmath>
#include <memory>

#include "tests/app/aiuti.h"
#include "tests/funzioni_cli.h"
#include "plot/campionatore.h"
#include "plot/colori.h"
#include "plot/geometria.h"
#include "app/lettura.h"
#include "app/finestra.h"
#include "plot/richiesta.h"
#include "app/superficie.h"
#include "plot/testinumerici.h"
#include "plot/vista.h"

namespace {

QImage ComeRgb(const QImage& immagine) { return immagine.convertToFormat(QImage::Format_RGB32); }

// A text of the tests, its numbers written with "." and "e", in the
// locale's decimal separator and exponent sign.
QString Locale(QString testo) {
  static const QRegularExpression separatore(QStringLiteral("(\\d)\\.(\\d)"));
  static const QRegularExpression esponente(QStringLiteral("(\\d)e([-+])"));
  const QLocale locale = QLocale::system();
  testo.replace(separatore, QStringLiteral("\\1") + locale.decimalPoint() + QStringLiteral("\\2"));
  return testo.replace(esponente, QStringLiteral("\\1") + locale.exponential() + QStringLiteral("\\2"));
}

// A field's text, written with ".", with the locale's separator; the
// exponent stays as the shortest text writes it.
QString Campo(QString testo) { return testo.replace(u'.', QLocale::system().decimalPoint()); }

QLocale LocaleLettura() {
  QLocale locale = QLocale::system();
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale;
}

}  // namespace

class EsploraTest : public QObject, protected FinestraInProva {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void letturaAColonneNote_data();
  void letturaAColonneNote();
  void letturaDiceIlMotivo_data();
  void letturaDiceIlMotivo();
  void guastiInItaliano_data();
  void guastiInItaliano();
  void letturaComeLaTela_data();
  void letturaComeLaTela();
  void numeriConLeCifreCheServono_data();
  void numeriConLeCifreCheServono();
  void soloILimitiSonoOltreICalcoli_data();
  void soloILimitiSonoOltreICalcoli();
  void frecceSpostanoLaTraccia();
  void tabulazioneSullaSuperficie();
  void tastiIngrandisconoESpostano();
  void andataERitorno_data();
  void andataERitorno();
  void nienteDiScrittoSiPerde_data();
  void nienteDiScrittoSiPerde();
  void sovrapposizioneMaiNellImmagine();
  void rotellaIngrandisce();
  void rotellaAScattiFrazionari();
  void giriDiRotellaTornanoAllaVista();
  void centroYSegueLaCurva();
  void trascinamentoSpostaLaVista();
  void vistaInizialeEPrecedente();
  void passiSenzaBoxDiErrore();
  void inattiva_data();
  void inattiva();

 private:
  SuperficieDisegno* Superficie() const { return c->pntPianoCartesiano; }
  double Scala() const { return Superficie()->devicePixelRatioF(); }
  // The readout as assistive technology reads it, empty when none shows.
  QString Lettura() const { return Accessibile()->text(QAccessible::Value); }
  // The description of the view on show, which the surface's description
  // tells first.
  QString Vista() const { return DescrizioneGrafico(Superficie()->richiesta(), Superficie()->guasto()); }
  // The traced column of the canvas, none when nothing is traced.
  std::optional<std::int64_t> Traccia() const { return Superficie()->colonnaTracciata(); }
  QAccessibleInterface* Accessibile() const { return QAccessible::queryAccessibleInterface(Superficie()); }
  QImage Immagine() const { return ComeRgb(Superficie()->immagine()); }
  QStringList Campi() const {
    return {c->txtAsseXmax->text(), c->txtAsseXmin->text(), c->txtAsseY->text(), c->txtSpostamentoY->text()};
  }
  QAction* Azione(const char* nome) const { return f->findChild<QAction*>(QString::fromLatin1(nome)); }

  // Checks the function, enters the fields and draws, by the buttons.
  void Disegna(const QString& funzione, const QStringList& campi);
  // The pointer at a point of the layout; with the left button held when
  // `premuto`.
  void Punta(QPointF punto, bool premuto = false);
  void Premi(QPointF punto);
  void Rilascia(QPointF punto);
  // A wheel turn over a point; true when the surface took it.
  bool Rotella(QPointF punto, int delta);
  // The layout's point in the middle of a canvas column and row.
  QPointF Centro(std::int64_t colonna, std::int64_t riga) const {
    return {(static_cast<double>(colonna) + 0.5) / Scala(), (static_cast<double>(riga) + 0.5) / Scala()};
  }
  // The picture that the fields as they are draw with "I&nserisci   X , Y"
  // and "&Disegna".
  QImage InserisciEDisegna();
  // funzioni-cli plot for the same fields at this density.
  // With `centro`, the view explored about that y centre (--ycenter).
  QImage FunzioniCli(const QString& funzione, const QStringList& campi, const QString& centro = {});
};

void EsploraTest::init() {
  QVERIFY(Apri());
  QVERIFY(QTest::qWaitForWindowActive(f.get()));
}

void EsploraTest::cleanup() { Chiudi(); }

void EsploraTest::Disegna(const QString& funzione, const QStringList& campi) {
  c->txtFunzione->setText(funzione);
  QTest::mouseClick(c->btnInserisciFn, Qt::LeftButton);
  Compila(*c, Locale(campi[0]), Locale(campi[1]), Locale(campi[2]), Locale(campi[3]));
  QTest::mouseClick(c->btnInserisciXY, Qt::LeftButton);
  QTest::mouseClick(c->btnDisegna, Qt::LeftButton);
}

void EsploraTest::Punta(QPointF punto, bool premuto) {
  QMouseEvent evento(QEvent::MouseMove, punto, Superficie()->mapToGlobal(punto), Qt::NoButton,
                     premuto ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(Superficie(), &evento);
}

void EsploraTest::Premi(QPointF punto) {
  QMouseEvent evento(QEvent::MouseButtonPress, punto, Superficie()->mapToGlobal(punto), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Superficie(), &evento);
}

void EsploraTest::Rilascia(QPointF punto) {
  QMouseEvent evento(QEvent::MouseButtonRelease, punto, Superficie()->mapToGlobal(punto), Qt::LeftButton,
                     Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(Superficie(), &evento);
}

bool EsploraTest::Rotella(QPointF punto, int delta) {
  QWheelEvent evento(punto, Superficie()->mapToGlobal(punto), QPoint(), QPoint(0, delta), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
  evento.ignore();
  QApplication::sendEvent(Superficie(), &evento);
  return evento.isAccepted();
}

QImage EsploraTest::InserisciEDisegna() {
  QTest::keyClick(f.get(), Qt::Key_N, Qt::AltModifier);
  [&] { QTRY_VERIFY(!c->btnInserisciXY->isDown()); }();
  QTest::keyClick(f.get(), Qt::Key_D, Qt::AltModifier);
  [&] { QTRY_VERIFY(!c->btnDisegna->isDown()); }();
  QTest::qWait(50);
  return Immagine();
}

QImage EsploraTest::FunzioniCli(const QString& funzione, const QStringList& campi, const QString& centro) {
  const QString file = cartella->filePath(QStringLiteral("funzioni-cli.png"));
  QStringList argomenti{QStringLiteral("plot"), funzione, QStringLiteral("--xmax"), campi[0], QStringLiteral("--xmin"),
                        campi[1], QStringLiteral("--y"), campi[2], QStringLiteral("--shift"), campi[3],
                        QStringLiteral("--scale"), QString::number(Scala())};
  if (!centro.isEmpty()) argomenti << QStringLiteral("--ycenter") << centro;
  const QImage immagine = ImmagineFunzioniCli(argomenti, file);
  return immagine.isNull() ? QImage() : ComeRgb(immagine);
}

void EsploraTest::letturaAColonneNote_data() {
  QTest::addColumn<QString>("funzione");
  QTest::addColumn<QStringList>("campi");
  QTest::addColumn<int>("colonna");
  QTest::addColumn<int>("riga");
  QTest::addColumn<QString>("testo");  // with "." for the locale's separator

  const QStringList parabola{"2", "-2", "4", "0"};
  QTest::newRow("parabola a sinistra") << "X*X" << parabola << 0 << 100
                                       << "x = -1.9933; y = 3.973\npuntatore: y = 2.222";
  QTest::newRow("parabola a x -1") << "X*X" << parabola << 149 << 225 << "x = -1.0000; y = 1.000\npuntatore: y = 0";
  QTest::newRow("vertice, x accumulata") << "X*X" << parabola << 299 << 300
                                         << "x = -7.7E-15; y = 5.9E-29\npuntatore: y = -1.333";
  QTest::newRow("polo di 1/X") << "1/X" << parabola << 299 << 225 << "x = -7.7E-15; vicino a un polo\npuntatore: y = 0";
  QTest::newRow("accanto al polo") << "1/X" << parabola << 298 << 10
                                   << "x = -0.0067; y = -150.000\npuntatore: y = 3.822";
  QTest::newRow("dopo il polo") << "1/X" << parabola << 300 << 440
                                << "x = 0.0067; y = 150.000\npuntatore: y = -3.822";
  QTest::newRow("logaritmo di x negativa") << "LN(X)" << parabola << 10 << 225
                                           << "x = -1.9267; fuori dominio\npuntatore: y = 0";
  QTest::newRow("con spostamento") << "1" << QStringList{"2", "-2", "4", "1"} << 100 << 113
                                   << "x = -1.3267; y = 1.000\npuntatore: y = 0.996";
  QTest::newRow("guasto nel primo campione")
      << "X*X" << QStringList{"1E200", "-1E200", "4", "0"} << 0 << 225
      << "x = -9.967E199; trabocco in virgola mobile\npuntatore: y = 0";
  QTest::newRow("oltre il guasto") << "X*X" << QStringList{"1E200", "-1E200", "4", "0"} << 1 << 225
                                   << "Disegno interrotto: trabocco in virgola mobile\npuntatore: y = 0";
  QTest::newRow("y nulla") << "X" << QStringList{"2", "-2", "0", "0"} << 300 << 225
                           << "Disegno interrotto: operazione in virgola mobile non valida";
  QTest::newRow("y nulla con spostamento") << "X" << QStringList{"2", "-2", "0", "1"} << 300 << 225
                                           << "Disegno interrotto: divisione per zero in virgola mobile";
}

// Why a sample has no value, from the first guard its evaluation met (the
// pole of 1/X and LN of a negative x are in the table above): the column's x
// is -2 + (colonna + 1)/150 on the parabola's window.
void EsploraTest::letturaDiceIlMotivo_data() {
  QTest::addColumn<QString>("funzione");
  QTest::addColumn<QStringList>("campi");
  QTest::addColumn<int>("colonna");
  QTest::addColumn<QString>("testo");  // with "." for the locale's separator

  const QStringList parabola{"2", "-2", "4", "0"};
  const QString asse = QStringLiteral("\npuntatore: y = 0");
  QTest::newRow("0 alla x-1") << "(0)^(X-1)" << parabola << 10 << "x = -1.9267; vicino a un polo" + asse;
  QTest::newRow("0 alla 0") << "(0)^(X-1)" << parabola << 449 << "x = 1.0000; vicino a un polo" + asse;
  QTest::newRow("radice di x negativa") << "SQRT(X)" << parabola << 10 << "x = -1.9267; fuori dominio" + asse;
  QTest::newRow("arcoseno oltre 1") << "ARCSIN(X)" << parabola << 10 << "x = -1.9267; fuori dominio" + asse;
  QTest::newRow("arcocoseno oltre -1") << "ARCCOS(X)" << parabola << 10 << "x = -1.9267; fuori dominio" + asse;
  QTest::newRow("base negativa") << "(-8)^(X)" << parabola << 10 << "x = -1.9267; fuori dominio" + asse;
  // ARCCOSH below 1 is 0 without the flag: a value, not a refusal.
  QTest::newRow("ARCCOSH sotto 1") << "ARCCOSH(X)" << parabola << 10 << "x = -1.9267; y = 0" + asse;
  QTest::newRow("logaritmo sotto 1e-11")
      << "LN(X)" << QStringList{"6E-10", "0", "1", "0"} << 0
      << "x = 1.0E-12; oltre i limiti di calcolo (logaritmo di un numero minore di 1e-11)" + asse;
  QTest::newRow("tangente") << "TAN(X)" << parabola << 532
                            << "x = 1.5533; oltre i limiti di calcolo (tangente oltre ±25)" + asse;
  QTest::newRow("esponenziale") << "EXP(30)" << parabola << 10
                                << "x = -1.9267; oltre i limiti di calcolo (esponenziale di un numero oltre ±25)" + asse;
  QTest::newRow("potenza") << "(2)^(100*X)" << parabola << 10
                           << "x = -1.9267; oltre i limiti di calcolo (potenza oltre e^±50)" + asse;
  QTest::newRow("il primo motivo") << "LN(X)+1/(X-X)" << parabola << 10 << "x = -1.9267; fuori dominio" + asse;
  QTest::newRow("funzione errata") << "X^2" << parabola << 10 << "x = -1.9267; F(x) errata: MOTIVO" + asse;
  QTest::newRow("funzione errata con valore") << "X^2" << parabola << 449 << "x = 1.0000; y = 1.000" + asse;
}

void EsploraTest::letturaDiceIlMotivo() {
  QFETCH(QString, funzione);
  QFETCH(QStringList, campi);
  QFETCH(int, colonna);
  QFETCH(QString, testo);
  if (Scala() != 1.0) QSKIP("the columns of the stock surface");

  Disegna(funzione, campi);
  testo.replace(QStringLiteral("MOTIVO"), QString::fromStdString(FCALCD::Funzione(funzione.toStdString()).diagnosi().motivo));
  Punta(Centro(colonna, 225));
  QCOMPARE(Traccia(), std::optional<std::int64_t>(colonna));
  QCOMPARE(Lettura(), Locale(testo));
  QCOMPARE(Superficie()->accessibleDescription(), Vista() + u'\n' + Locale(testo));
}

// Every reason the engine gives for a missing value, read at one x: the
// limits of the computation, and only they, are "oltre i limiti di calcolo",
// each with the engine's own limit; the reasons of wrong texts never show,
// since the check's reason comes first.
void EsploraTest::soloILimitiSonoOltreICalcoli_data() {
  QTest::addColumn<QString>("funzione");
  QTest::addColumn<double>("x");
  QTest::addColumn<QString>("testo");  // with "." for the locale's separator
  const QString oltre = QStringLiteral("oltre i limiti di calcolo ");
  QTest::newRow("polo") << "1/X" << 0.0 << "vicino a un polo";
  QTest::newRow("fuori dominio") << "SQRT(X)" << -1.0 << "fuori dominio";
  QTest::newRow("nessun testo") << "" << 1.0 << "nessuna funzione inserita";
  QTest::newRow("logaritmo") << "LN(X)" << 1e-12 << oltre + "(logaritmo di un numero minore di 1e-11)";
  QTest::newRow("tangente") << "TAN(X)" << 1.5533 << oltre + "(tangente oltre ±25)";
  QTest::newRow("angolo enorme") << "TAN(X)" << 1e19 << oltre + "(tangente di un angolo oltre 2^63)";
  QTest::newRow("esponenziale") << "EXP(X)" << 30.0 << oltre + "(esponenziale di un numero oltre ±25)";
  QTest::newRow("potenza") << "(2)^(100*X)" << 1.0 << oltre + "(potenza oltre e^±50)";
  QTest::newRow("annidamento") << QString(1001, u'(') + u'X' + QString(1001, u')') << 1.0 << "F(x) errata: MOTIVO";
  QTest::newRow("numero illeggibile") << "1.5.2" << 1.0 << "F(x) errata: MOTIVO";
}

void EsploraTest::soloILimitiSonoOltreICalcoli() {
  QFETCH(QString, funzione);
  QFETCH(double, x);
  QFETCH(QString, testo);
  // The empty text: no check at all, as before the first.
  const FCALCD::Funzione controllata =
      funzione.isEmpty() ? FCALCD::Funzione() : FCALCD::Funzione(funzione.toStdString());
  testo.replace(QStringLiteral("MOTIVO"), QString::fromStdString(controllata.diagnosi().motivo));
  QCOMPARE(MotivoCampione(controllata, x, QLocale::system()), Locale(testo));
}

// The faults' messages as the user reads them in the readout; the error
// boxes keep them as raised.
void EsploraTest::guastiInItaliano_data() {
  QTest::addColumn<QString>("messaggio");
  QTest::addColumn<QString>("italiano");
  QTest::newRow("trabocco") << "Floating point overflow" << "trabocco in virgola mobile";
  QTest::newRow("divisione per zero") << "Floating point division by zero" << "divisione per zero in virgola mobile";
  QTest::newRow("operazione non valida") << "Invalid floating point operation"
                                         << "operazione in virgola mobile non valida";
  QTest::newRow("altro messaggio") << "std::bad_alloc" << "std::bad_alloc";
}

void EsploraTest::guastiInItaliano() {
  QFETCH(QString, messaggio);
  QFETCH(QString, italiano);
  QCOMPARE(GuastoItaliano(messaggio.toStdString()), italiano);
}

// The readout at a column of a known curve, on the stock surface: the sample
// the plot took there, the pointer's y on the curve's own scale.
void EsploraTest::letturaAColonneNote() {
  QFETCH(QString, funzione);
  QFETCH(QStringList, campi);
  QFETCH(int, colonna);
  QFETCH(int, riga);
  QFETCH(QString, testo);
  if (Scala() != 1.0) QSKIP("the columns of the stock surface; letturaComeLaTela reads the denser ones");

  Disegna(funzione, campi);
  Punta(QPointF(colonna + 0.5, riga + 0.5));
  QCOMPARE(Traccia(), std::optional<std::int64_t>(colonna));
  QCOMPARE(Lettura(), Locale(testo));
  QCOMPARE(Superficie()->accessibleDescription(), Vista() + u'\n' + Locale(testo));
}

void EsploraTest::letturaComeLaTela_data() {
  QTest::addColumn<QString>("funzione");
  QTest::addColumn<QStringList>("campi");
  const QStringList parabola{"2", "-2", "4", "0"};
  QTest::newRow("parabola") << "X*X" << parabola;
  QTest::newRow("1/X") << "1/X" << parabola;
  QTest::newRow("seno spostato") << "SIN(X)*EXP(X/(5))" << QStringList{"10", "-10", "3", "1.3"};
}

// At any density the readout reads the canvas's column under the pointer:
// the sample CampionaCurva takes there for the canvas's geometry, and its
// marker stands on a black pixel of the curve. The pole of 1/X falls on the
// column before the middle one, whatever the canvas's width.
void EsploraTest::letturaComeLaTela() {
  QFETCH(QString, funzione);
  QFETCH(QStringList, campi);
  Disegna(funzione, campi);
  const QImage immagine = Immagine();
  const Campionamento campioni =
      CampionaCurva(Superficie()->richiesta().finestra, CalcolaGeometria(immagine.width(), immagine.height()),
                    Superficie()->richiesta().funzione);
  for (const double x : {0.0, 17.3, 149.5, 299.9, 300.0, 451.25, 599.9}) {
    const double y = 123.7;
    Punta(QPointF(x, y));
    const auto colonna = static_cast<std::int64_t>(std::floor(x * Scala()));
    QCOMPARE(Traccia(), std::optional<std::int64_t>(colonna));
    const QString atteso = TestoCampione(campioni, colonna, LocaleLettura()) + u'\n' +
                           TestoPuntatore(campioni, static_cast<std::int64_t>(std::floor(y * Scala())), LocaleLettura());
    QCOMPARE(Lettura(), atteso);
    const Campione& campione = campioni.campioni[std::size_t(colonna)];
    if (campione.riga >= 0 && campione.riga < immagine.height()) {
      // The curve's pixel, or the red closing line's drawn over it.
      const QColor colore = immagine.pixelColor(int(colonna), int(campione.riga));
      QVERIFY2(colore == clBlack || colore == clRed, qPrintable(colore.name()));
    }
  }
  if (funzione == QStringLiteral("1/X")) {
    const std::int64_t polo = immagine.width() / 2 - 1;
    Punta(Centro(polo, 10));
    QVERIFY2(Lettura().contains(QStringLiteral("vicino a un polo")),
             qPrintable(Lettura()));
  }
}

void EsploraTest::numeriConLeCifreCheServono_data() {
  QTest::addColumn<double>("valore");
  QTest::addColumn<double>("passo");
  QTest::addColumn<QString>("testo");
  QTest::newRow("un decimale oltre il passo") << -1.99333 << 4.0 / 600 << "-1.9933";
  QTest::newRow("passo di cento") << 1234.4 << 100.0 << "1234";
  QTest::newRow("passo di un decimo") << 1234.44 << 0.1 << "1234.44";
  QTest::newRow("vista molto ingrandita") << 1.000000000001 << 1e-12 << "1.0000000000010";
  QTest::newRow("al massimo 15 cifre") << 1.0 / 3 << 1e-20 << "0.333333333333333";
  QTest::newRow("piccola") << -7.66e-15 << 4.0 / 600 << "-7.7E-15";
  QTest::newRow("grande") << 123456789012345678.0 << 1e12 << "1.234568E17";
  QTest::newRow("senza passo") << 0.1 << 0.0 << "0.100000000000000";
  QTest::newRow("zero") << 0.0 << 0.01 << "0";
}

// Enough digits to tell the next column or row apart, at most 15.
void EsploraTest::numeriConLeCifreCheServono() {
  QFETCH(double, valore);
  QFETCH(double, passo);
  QFETCH(QString, testo);
  QCOMPARE(NumeroLettura(valore, passo, LocaleLettura()), Locale(testo));
}

// With the surface focused by a click, the arrows move the trace one canvas
// column, ten with Shift, to the surface's ends and no farther; the
// description follows; the pointer's y stays with the pointer.
void EsploraTest::frecceSpostanoLaTraccia() {
  Disegna(QStringLiteral("1/X"), {"2", "-2", "4", "0"});
  const std::int64_t ultima = Immagine().width() - 1;
  const std::int64_t polo = Immagine().width() / 2 - 1;
  QTest::mouseClick(Superficie(), Qt::LeftButton, {}, QPoint(100, 100));
  QCOMPARE(QApplication::focusWidget(), Superficie());
  Punta(Centro(polo - 2, 100));
  QCOMPARE(Traccia(), std::optional<std::int64_t>(polo - 2));

  QTest::keyClick(Superficie(), Qt::Key_Right);
  QTest::keyClick(Superficie(), Qt::Key_Right);
  QCOMPARE(Traccia(), std::optional<std::int64_t>(polo));
  QVERIFY(Lettura().startsWith(QStringLiteral("x = ")));
  QVERIFY(Lettura().contains(QStringLiteral("; vicino a un polo\npuntatore: y = ")));
  QCOMPARE(Superficie()->accessibleDescription(), Vista() + u'\n' + Lettura());

  QTest::keyClick(Superficie(), Qt::Key_Right, Qt::ShiftModifier);
  QCOMPARE(Traccia(), std::optional<std::int64_t>(polo + 10));
  QTest::keyClick(Superficie(), Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(Superficie(), Qt::Key_Left);
  QCOMPARE(Traccia(), std::optional<std::int64_t>(polo - 1));

  // Away from the pointer, the keyboard's trace stays while the focus does.
  QEvent uscita(QEvent::Leave);
  QApplication::sendEvent(Superficie(), &uscita);
  QCOMPARE(Traccia(), std::optional<std::int64_t>(polo - 1));
  QVERIFY(!Lettura().contains(QStringLiteral("puntatore")));
  for (int i = 0; i < 200; ++i) QTest::keyClick(Superficie(), Qt::Key_Right, Qt::ShiftModifier);
  QCOMPARE(Traccia(), std::optional<std::int64_t>(ultima));
  for (int i = 0; i < 200; ++i) QTest::keyClick(Superficie(), Qt::Key_Left, Qt::ShiftModifier);
  QCOMPARE(Traccia(), std::optional<std::int64_t>(0));

  // The focus gone elsewhere, the trace and its readout go; the description
  // is the drawing's again.
  c->txtAsseY->setFocus(Qt::MouseFocusReason);
  QCOMPARE(Traccia(), std::nullopt);
  QCOMPARE(Lettura(), QString());
  QVERIFY(Superficie()->accessibleDescription().startsWith(QStringLiteral("Funzione 1/X; ")));
}

// Once a curve can be explored the surface is a stop of the tab order
// between "Disegna Assi" and the function box, with a focus frame painted
// over the picture, never into it; before that Tab passes it by. Assistive
// technology reads it as a chart.
void EsploraTest::tabulazioneSullaSuperficie() {
  QCOMPARE(Superficie()->focusPolicy(), Qt::NoFocus);
  QCOMPARE(Accessibile()->role(), QAccessible::Chart);
  c->btnAssi->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(c->btnAssi, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), c->txtFunzione);

  Disegna(QStringLiteral("X*X"), {"2", "-2", "4", "0"});
  QCOMPARE(Superficie()->focusPolicy(), Qt::StrongFocus);
  const QImage senzaFuoco = ComeRgb(Superficie()->grab().toImage());
  c->btnAssi->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(c->btnAssi, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), Superficie());
  const QImage conFuoco = ComeRgb(Superficie()->grab().toImage());
  QVERIFY(conFuoco != senzaFuoco);
  int blu = 0;
  const int riga = int(std::lround(2 * Scala()));
  for (int x = 0; x < conFuoco.width(); ++x) blu += conFuoco.pixelColor(x, riga) == clBlue;
  QVERIFY2(blu > conFuoco.width() / 4, qPrintable(QString::number(blu)));
  QCOMPARE(Immagine(), ComeRgb(ImmagineRichiesta(Superficie()->richiesta(), Scala())));
  QTest::keyClick(Superficie(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), c->txtFunzione);
  QTest::keyClick(c->txtFunzione, Qt::Key_Backtab);
  QCOMPARE(QApplication::focusWidget(), Superficie());
}

// + and - zoom about the traced column, or the middle one; Ctrl+arrows pan
// a step of the grid drawn, a tenth of the range; the arrows trace as ever.
void EsploraTest::tastiIngrandisconoESpostano() {
  Disegna(QStringLiteral("SIN(X)*EXP(X/(5))"), {"10", "-10", "10", "0"});
  Superficie()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Superficie(), Qt::Key_Plus);
  QCOMPARE(Campi(), QStringList({"5", "-5", "5", "0"}));
  QTest::keyClick(Superficie(), Qt::Key_Minus, Qt::KeypadModifier);
  QCOMPARE(Campi(), QStringList({"10", "-10", "10", "0"}));
  // Traced at the layout's column 450 by its x (the curve's columns start
  // a column's width right of x = -10), as a screen reader sets the
  // surface's value: zoomed about it.
  const std::int64_t colonna = std::llround(450 * Scala());
  Accessibile()->valueInterface()->setCurrentValue(-10 + static_cast<double>(colonna + 1) * 20 / Immagine().width());
  QCOMPARE(Traccia(), std::optional<std::int64_t>(colonna));
  QTest::keyClick(Superficie(), Qt::Key_Plus, Qt::ShiftModifier);
  QCOMPARE(Campi(), QStringList({Locale("7.5"), Locale("-2.5"), "5", "0"}));
  QTest::keyClick(Superficie(), Qt::Key_Right, Qt::ControlModifier);
  QCOMPARE(Campi(), QStringList({Locale("8.5"), Locale("-1.5"), "5", "0"}));
  QTest::keyClick(Superficie(), Qt::Key_Left, Qt::ControlModifier);
  QCOMPARE(Campi(), QStringList({Locale("7.5"), Locale("-2.5"), "5", "0"}));
  QCOMPARE(Immagine(),
           FunzioniCli(QStringLiteral("SIN(X)*EXP(X/(5))"), {"7.5", "-2.5", "5", "0"}, QStringLiteral("0")));
  QCOMPARE(errori, QStringList());
}

// From a view on the ladder, N notches in and N out at one column give back
// that view: its fields' texts and its picture; every field stays short.
void EsploraTest::andataERitorno_data() {
  QTest::addColumn<QString>("funzione");
  QTest::addColumn<QStringList>("campi");
  QTest::addColumn<int>("colonna");
  QTest::addColumn<int>("scatti");
  for (const int colonna : {0, 300, 377, 599}) {
    for (const int scatti : {1, 5, 10, 60}) {
      QTest::addRow("seno, colonna %d, %d scatti", colonna, scatti)
          << "SIN(X)*EXP(X/(5))" << QStringList{"10", "-10", "10", "0"} << colonna << scatti;
    }
  }
  QTest::newRow("parabola, colonna 377, 10 scatti") << "X*X" << QStringList{"5", "-5", "25", "0"} << 377 << 10;
  QTest::newRow("parabola spostata, colonna 0, 5 scatti") << "X*X" << QStringList{"5", "-5", "25", "3"} << 0 << 5;
}

void EsploraTest::andataERitorno() {
  QFETCH(QString, funzione);
  QFETCH(QStringList, campi);
  QFETCH(int, colonna);
  QFETCH(int, scatti);
  Disegna(funzione, campi);
  const QImage prima = Immagine();
  const QStringList campiPrima = Campi();
  int fatti = 0;
  for (int i = 0; i < scatti; ++i) {
    const QStringList vista = Campi();
    Rotella(QPointF(colonna + 0.5, 225.5), 120);
    if (Campi() == vista) break;  // the limit: only notches that zoomed count
    ++fatti;
    for (const QString& testo : Campi()) {
      QString cifre = testo.section(u'e', 0, 0);
      cifre.remove(u'-').remove(QLocale::system().decimalPoint());
      while (cifre.startsWith(u'0')) cifre.remove(0, 1);
      QVERIFY2(cifre.size() <= 6, qPrintable(testo));
      QVERIFY2(QFontMetrics(c->txtAsseXmax->font()).horizontalAdvance(testo) < c->txtAsseXmax->width() - 4,
               qPrintable(testo));
    }
  }
  QVERIFY(fatti > 0);
  for (int i = 0; i < fatti; ++i) Rotella(QPointF(colonna + 0.5, 225.5), -120);
  QCOMPARE(Campi(), campiPrima);
  QCOMPARE(Immagine(), prima);
  QCOMPARE(errori, QStringList());
}

// While the function box or a field holds text not yet in use, the wheel, a
// drag, Home and Backspace do not act: what was typed stays, and the note
// asks to insert it first.
void EsploraTest::nienteDiScrittoSiPerde_data() {
  QTest::addColumn<QString>("casella");
  QTest::addColumn<QString>("testo");
  QTest::addColumn<QString>("passo");
  const QStringList caselle{"txtFunzione", "txtAsseXmax", "txtAsseXmin", "txtAsseY", "txtSpostamentoY"};
  for (const QString& casella : caselle) {
    for (const char* passo : {"rotella", "trascinamento", "Home", "Backspace"}) {
      QTest::addRow("%s, %s", qPrintable(casella), passo)
          << casella << (casella == QStringLiteral("txtFunzione") ? "X*X*X" : "7") << QString::fromLatin1(passo);
    }
  }
}

void EsploraTest::nienteDiScrittoSiPerde() {
  QFETCH(QString, casella);
  QFETCH(QString, testo);
  QFETCH(QString, passo);
  Disegna(QStringLiteral("X*X"), {"2", "-2", "4", "0"});
  Rotella(QPointF(300.5, 225.5), 120);  // a step to go back from
  const QImage prima = Immagine();
  const QStringList campiPrima = Campi();
  auto* scatola = f->findChild<QLineEdit*>(casella);
  scatola->setText(testo);
  const QStringList scritti = Campi();

  if (passo == QStringLiteral("rotella")) {
    QVERIFY(Rotella(QPointF(100.5, 225.5), 120));
  } else if (passo == QStringLiteral("trascinamento")) {
    Premi(QPointF(300.5, 225.5));
    Punta(QPointF(400.5, 200.5), true);
    Rilascia(QPointF(400.5, 200.5));
  } else {
    Superficie()->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(Superficie(), passo == QStringLiteral("Home") ? Qt::Key_Home : Qt::Key_Backspace);
  }
  QCOMPARE(scatola->text(), testo);
  QCOMPARE(Campi(), scritti);
  QCOMPARE(Immagine(), prima);
  auto* nota = f->findChild<QLabel*>(QStringLiteral("lblAvviso"));
  QVERIFY(nota->isVisible());
  QVERIFY2(nota->text().startsWith(QStringLiteral("Prima inserire ")), qPrintable(nota->text()));
  QVERIFY2(nota->text().contains(casella == QStringLiteral("txtFunzione") ? QStringLiteral("F(x)")
                                                                           : scatola->accessibleName()),
           qPrintable(nota->text()));

  // Inserted, the steps act again and the request goes.
  scatola->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(scatola, Qt::Key_Return);
  if (casella == QStringLiteral("txtFunzione")) QTest::mouseClick(c->btnDisegna, Qt::LeftButton);
  if (casella != QStringLiteral("txtFunzione")) QTest::mouseClick(c->btnDisegna, Qt::LeftButton);
  QVERIFY(!nota->isVisible());
  const QStringList inseriti = Campi();
  QVERIFY(Rotella(QPointF(300.5, 225.5), 120));
  QVERIFY(Campi() != inseriti);
  Q_UNUSED(campiPrima);
}

// The readout and the marker show on the screen, over the canvas; the
// canvas, the saved file and the clipboard hold the picture without them.
void EsploraTest::sovrapposizioneMaiNellImmagine() {
  Disegna(QStringLiteral("X*X"), {"2", "-2", "4", "0"});
  const QImage senza = Immagine();
  const QImage mostrataSenza = ComeRgb(Superficie()->grab().toImage());

  Punta(QPointF(149.5, 200.5));
  QVERIFY(!Lettura().isEmpty());
  const QImage mostrataCon = ComeRgb(Superficie()->grab().toImage());
  QVERIFY(mostrataCon != mostrataSenza);
  QCOMPARE(Immagine(), senza);

  risposta = cartella->filePath(QStringLiteral("salvata.png"));
  QTest::keyClick(c->txtAsseY, Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(errori, QStringList());
  QCOMPARE(ComeRgb(QImage(risposta)), senza);
  Azione("azioneCopia")->trigger();
  QCOMPARE(ComeRgb(QApplication::clipboard()->image()), senza);
  QCOMPARE(senza, ComeRgb(ImmagineRichiesta(Superficie()->richiesta(), Scala())));
}

// One notch up over the middle of X*X over -2 ... 2 with y 4: the range 4 is
// off the ladder, so the notch lands on 2, the y half-range three places down
// the round ones, 4 3 2.5 2; the fields read 1, -1, 2 and 0, no note says
// they are not in use, and the picture is what funzioni-cli plot draws for
// those fields and what the two buttons draw with them. One notch down at the
// same point gives back the view entered; another goes on up the ladder, to
// 2.5 and y 8.
void EsploraTest::rotellaIngrandisce() {
  Disegna(QStringLiteral("X*X"), {"2", "-2", "4", "0"});
  QVERIFY(Rotella(QPointF(300.5, 225.5), 120));
  const QStringList ingrandita{"1", "-1", "2", "0"};
  QCOMPARE(Campi(), ingrandita);
  QVERIFY(!f->findChild<QLabel*>(QStringLiteral("lblAvviso"))->isVisible());
  const QImage dopo = Immagine();
  QCOMPARE(dopo, FunzioniCli(QStringLiteral("X*X"), ingrandita, QStringLiteral("0")));
  // The same fields entered: the view about 0 as the fields say it.
  QCOMPARE(InserisciEDisegna(), FunzioniCli(QStringLiteral("X*X"), ingrandita));
  QCOMPARE(errori, QStringList());

  // The buttons entered that view anew: a notch out goes up the ladder, to
  // 2.5 and y 4, and a notch in at the same point gives it back.
  QVERIFY(Rotella(QPointF(300.5, 225.5), -120));
  QCOMPARE(Campi(), QStringList({Locale("2.5"), Locale("-2.5"), "4", "0"}));
  QCOMPARE(Immagine(), FunzioniCli(QStringLiteral("X*X"), {"2.5", "-2.5", "4", "0"}, QStringLiteral("0")));
  QVERIFY(Rotella(QPointF(300.5, 225.5), 120));
  QCOMPARE(Campi(), ingrandita);
  QCOMPARE(Immagine(), FunzioniCli(QStringLiteral("X*X"), ingrandita));
}

// COS(X) over -1 ... 1 with y 2: three notches in at its top, (0, 1) on row
// 112, keep the maximum in the frame about the centre 0.908, which the note
// tells; Ctrl+Shift+Y fits centre and half-range to the curve's band over
// -0.1 ... 0.1, [cos 0.1, 1]: y 0.003 about 0.9975; a drag down by a tenth
// of the height and Ctrl+Up pan the centre; Home gives back the view entered.
// Each picture is funzioni-cli's at that view with --ycenter.
void EsploraTest::centroYSegueLaCurva() {
  Disegna(QStringLiteral("COS(X)"), {"1", "-1", "2", "0"});
  const QImage entrata = Immagine();
  QLabel* nota = f->findChild<QLabel*>(QStringLiteral("lblAvviso"));
  const QPointF cima(300.5, 112.5);
  for (int i = 0; i < 3; ++i) QVERIFY(Rotella(cima, 120));
  QCOMPARE(Campi(), QStringList({Locale("0.1"), Locale("-0.1"), Locale("0.2"), "0"}));
  QVERIFY(nota->isVisible());
  QCOMPARE(nota->text(), QStringLiteral("Centro Y: ") + Locale("0.908"));
  QCOMPARE(Immagine(), FunzioniCli(QStringLiteral("COS(X)"), {"0.1", "-0.1", "0.2", "0"}, QStringLiteral("0.908")));
  // y = 1 lies (1 - 0.908) / (0.4 / 450) = 103.5 rows above the middle one.
  const QImage zoom = Immagine();
  bool cimaNelQuadro = false;
  for (int riga = int(118 * Scala()); riga <= int(125 * Scala()); ++riga) {
    cimaNelQuadro = cimaNelQuadro || zoom.pixelColor(int(296 * Scala()), riga) == QColor(Qt::black);
  }
  QVERIFY(cimaNelQuadro);

  QTest::keyClick(f.get(), Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(Campi(), QStringList({Locale("0.1"), Locale("-0.1"), Locale("0.003"), "0"}));
  QCOMPARE(nota->text(), QStringLiteral("Centro Y: ") + Locale("0.9975"));
  QCOMPARE(Immagine(), FunzioniCli(QStringLiteral("COS(X)"), {"0.1", "-0.1", "0.003", "0"}, QStringLiteral("0.9975")));

  Premi(QPointF(300.5, 225.5));
  Punta(QPointF(300.5, 270.5), true);
  Rilascia(QPointF(300.5, 270.5));
  QCOMPARE(Campi(), QStringList({Locale("0.1"), Locale("-0.1"), Locale("0.003"), "0"}));
  QCOMPARE(nota->text(), QStringLiteral("Centro Y: ") + Locale("0.9981"));
  Superficie()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Superficie(), Qt::Key_Up, Qt::ControlModifier);
  QCOMPARE(nota->text(), QStringLiteral("Centro Y: ") + Locale("0.9987"));
  QCOMPARE(Immagine(), FunzioniCli(QStringLiteral("COS(X)"), {"0.1", "-0.1", "0.003", "0"}, QStringLiteral("0.9987")));

  QTest::keyClick(Superficie(), Qt::Key_Home);
  QCOMPARE(Campi(), QStringList({"1", "-1", "2", "0"}));
  QVERIFY(!nota->isVisible());
  QCOMPARE(Immagine(), entrata);
  QCOMPARE(errori, QStringList());
}

// N notches in and N out at one point (or the reverse, or + and -) give
// back the view entered, off the ladders or on them: its fields and its
// picture. The first notch in puts y on the round half-ranges.
void EsploraTest::giriDiRotellaTornanoAllaVista() {
  const struct {
    const char* funzione;
    QStringList campi;
    QPointF punto;
    int scatti;
    const char* primoY;
  } casi[] = {
      {"X*X*X-3*X", {"3", "-3", "4", "0"}, QPointF(300.5, 225.5), 3, "2"},
      {"X*X*X-3*X", {"3", "-3", "4", "0"}, QPointF(130.5, 40.5), -3, "8"},
      {"COS(X)", {"1", "-1", "2", "0"}, QPointF(300.5, 113.5), 4, "0.8"},
      {"SIN(X)", {"7", "-3", "1.7", "0.3"}, QPointF(599.5, 449.5), 5, "0.8"},
      {"SIN(X)", {"7", "-3", "1.7", "0.3"}, QPointF(0.5, 0.5), -2, "3"},
  };
  for (const auto& caso : casi) {
    Disegna(QString::fromLatin1(caso.funzione), caso.campi);
    const QImage entrata = Immagine();
    const QStringList campi = Campi();
    QVERIFY(Rotella(caso.punto, caso.scatti > 0 ? 120 : -120));
    QCOMPARE(Campi().at(2), Locale(QString::fromLatin1(caso.primoY)));
    for (int i = 1; i < std::abs(caso.scatti); ++i) QVERIFY(Rotella(caso.punto, caso.scatti > 0 ? 120 : -120));
    QVERIFY(Campi() != campi);
    for (int i = 0; i < std::abs(caso.scatti); ++i) QVERIFY(Rotella(caso.punto, caso.scatti > 0 ? -120 : 120));
    QCOMPARE(Campi(), campi);
    QCOMPARE(Immagine(), entrata);
  }
  // + three times and - three times, about the middle.
  Disegna(QStringLiteral("X*X*X-3*X"), {"3", "-3", "4", "0"});
  const QImage entrata = Immagine();
  Superficie()->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < 3; ++i) QTest::keyClick(Superficie(), Qt::Key_Plus);
  QVERIFY(Campi().at(0) != QStringLiteral("3"));
  for (int i = 0; i < 3; ++i) QTest::keyClick(Superficie(), Qt::Key_Minus);
  QCOMPARE(Campi(), QStringList({"3", "-3", "4", "0"}));
  QCOMPARE(Immagine(), entrata);
  QCOMPARE(errori, QStringList());
}

// A touchpad's fractions of a notch add up to whole notches; a delta of two
// notches makes two steps.
void EsploraTest::rotellaAScattiFrazionari() {
  Disegna(QStringLiteral("X*X"), {"2", "-2", "4", "0"});
  for (int i = 0; i < 3; ++i) {
    QVERIFY(Rotella(QPointF(300, 225), 40));
    if (i < 2) QCOMPARE(Campi().front(), QStringLiteral("2"));
  }
  QCOMPARE(Campi().front(), QStringLiteral("1"));
  // Two notches out at the same point: back to the view entered, then one
  // up the ladder.
  QVERIFY(Rotella(QPointF(300, 225), -240));
  QCOMPARE(Campi(), QStringList({Locale("2.5"), Locale("-2.5"), "8", "0"}));
}

// A drag is one view step from the press, drawn while it moves, in whole grid
// steps: x by a hundredth of the ladder's 2 (0.02), 150 columns right moving
// -2 ... 2 to -3 ... 1; y's centre by a fiftieth of the half-range (0.08),
// 45 rows up (a tenth of the height) moving it to -0.8, which the note tells;
// the shift stays as entered.
void EsploraTest::trascinamentoSpostaLaVista() {
  Disegna(QStringLiteral("X*X"), {"2", "-2", "4", "0"});
  const QImage parabola = Immagine();
  Premi(QPointF(300.5, 225.5));
  Punta(QPointF(350.5, 225.5), true);
  const Passo cinquanta = Trascinata({2, 4, -2, -4, 0}, CalcolaGeometria(600, 450), 50);
  QVERIFY(cinquanta.vista.has_value());
  const QChar separatore = SeparatoreDecimale();
  QCOMPARE(Campi(), QStringList({TestoPiuBreve(cinquanta.vista->AsseXmax, separatore),
                                 TestoPiuBreve(cinquanta.vista->AsseXmin, separatore), QStringLiteral("4"),
                                 QStringLiteral("0")}));
  QVERIFY(Immagine() != parabola);
  Punta(QPointF(450.5, 180.5), true);
  Rilascia(QPointF(450.5, 180.5));
  const QStringList trascinata{"1", "-3", "4", "0"};
  QCOMPARE(Campi(), trascinata);
  QLabel* nota = f->findChild<QLabel*>(QStringLiteral("lblAvviso"));
  QVERIFY(nota->isVisible());
  QCOMPARE(nota->text(), QStringLiteral("Centro Y: ") + Locale("-0.8"));
  const QImage dopo = Immagine();
  QCOMPARE(dopo, ComeRgb(ImmagineRichiesta({Contenuto::Curva, {1, 4, -3, -4, 0, -0.8}, FCALCD::Funzione("X*X"),
                                            SeparatoreDecimale()},
                                           Scala())));

  // The whole drag was one step.
  Superficie()->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(Superficie(), Qt::Key_Backspace);
  QCOMPARE(Campi(), QStringList({"2", "-2", "4", "0"}));
  QCOMPARE(Immagine(), parabola);

  // A click, or a drag back to where it began, is no step; up alone pans y.
  Premi(QPointF(300.5, 225.5));
  Rilascia(QPointF(300.5, 225.5));
  Premi(QPointF(300.5, 225.5));
  Punta(QPointF(320.5, 225.5), true);
  Punta(QPointF(300.5, 225.5), true);
  Rilascia(QPointF(300.5, 225.5));
  QCOMPARE(Campi(), QStringList({"2", "-2", "4", "0"}));
  QVERIFY(!Azione("azioneVistaPrecedente")->isEnabled());
  Premi(QPointF(300.5, 225.5));
  Punta(QPointF(300.5, 125.5), true);
  Rilascia(QPointF(300.5, 125.5));
  QCOMPARE(Campi(), QStringList({"2", "-2", "4", "0"}));
  QCOMPARE(nota->text(), QStringLiteral("Centro Y: ") + Locale("-1.76"));
  QVERIFY(Azione("azioneVistaPrecedente")->isEnabled());

  // A shift the user entered stays through the drag.
  Disegna(QStringLiteral("X*X"), {"2", "-2", "4", "1.3"});
  Premi(QPointF(300.5, 225.5));
  Punta(QPointF(450.5, 225.5), true);
  Rilascia(QPointF(450.5, 225.5));
  QCOMPARE(Campi(), QStringList({"1", "-3", "4", Locale("1.3")}));
  QCOMPARE(Immagine(), FunzioniCli(QStringLiteral("X*X"), {"1", "-3", "4", "1.3"}, QStringLiteral("0")));
  QCOMPARE(InserisciEDisegna(), FunzioniCli(QStringLiteral("X*X"), {"1", "-3", "4", "1.3"}));
  QCOMPARE(errori, QStringList());
}

// Home and "Vista iniziale" go back to the view last entered, as a step of
// its own; Backspace and "Vista precedente" undo one step at a time.
void EsploraTest::vistaInizialeEPrecedente() {
  Disegna(QStringLiteral("X*X"), {"2", "-2", "4", "0"});
  const QImage parabola = Immagine();
  QVERIFY(!Azione("azioneVistaPrecedente")->isEnabled());
  QVERIFY(Azione("azioneVistaIniziale")->isEnabled());
  QCOMPARE(Azione("azioneVistaIniziale")->shortcut(), QKeySequence(Qt::Key_Home));
  QCOMPARE(Azione("azioneVistaPrecedente")->shortcut(), QKeySequence(Qt::Key_Backspace));
  Rotella(QPointF(300, 225), 120);
  Rotella(QPointF(100, 225), 120);
  const QStringList dueScatti = Campi();
  QVERIFY(dueScatti != QStringList({"1", "-1", "2", "0"}));

  Superficie()->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(Superficie(), Qt::Key_Home);
  QCOMPARE(Campi(), QStringList({"2", "-2", "4", "0"}));
  QCOMPARE(Immagine(), parabola);
  Azione("azioneVistaPrecedente")->trigger();
  QCOMPARE(Campi(), dueScatti);
  QTest::keyClick(Superficie(), Qt::Key_Backspace);
  QCOMPARE(Campi(), QStringList({"1", "-1", "2", "0"}));
  Azione("azioneVistaIniziale")->trigger();
  QCOMPARE(Campi(), QStringList({"2", "-2", "4", "0"}));
  Azione("azioneVistaPrecedente")->trigger();
  QTest::keyClick(Superficie(), Qt::Key_Backspace);
  QCOMPARE(Campi(), QStringList({"2", "-2", "4", "0"}));
  QVERIFY(!Azione("azioneVistaPrecedente")->isEnabled());
  QTest::keyClick(Superficie(), Qt::Key_Backspace);
  QCOMPARE(Campi(), QStringList({"2", "-2", "4", "0"}));
  QCOMPARE(Immagine(), parabola);
}

// A step whose curve faults draws what the buttons draw and reads the fault,
// without the error box that would stop a wheel turn or a drag; a step whose
// window would leave the double range is none.
void EsploraTest::passiSenzaBoxDiErrore() {
  // The error box's English message; the readout's Italian words.
  const QString guasto = QStringLiteral("Invalid floating point operation.");
  const QString letto = QStringLiteral("operazione in virgola mobile non valida");
  Disegna(QStringLiteral("X*X"), {"1E153", "-1E153", "4", "0"});
  QCOMPARE(errori, QStringList{guasto});  // the first row lies beyond 64 bits
  errori.clear();
  for (int i = 0; i < 5; ++i) Rotella(QPointF(300, 225), -120);
  QCOMPARE(errori, QStringList());
  // Out along the ladder to 1E155 wide, y 200: the first x squared overflows.
  QCOMPARE(Campi().front(), Campo("5e+154"));
  QCOMPARE(Campi()[2], QStringLiteral("200"));
  const QImage dopo = Immagine();
  Punta(QPointF(0.2, 225.5));
  const QString trabocco = QStringLiteral("trabocco in virgola mobile");
  QVERIFY2(Lettura().contains(trabocco), qPrintable(Lettura()));
  QVERIFY(Superficie()->accessibleDescription().contains(trabocco));
  // The view explored about 0 is the command line's with --ycenter 0; the
  // buttons draw the fields' view, whose fault goes to the error box.
  QCOMPARE(dopo, ComeRgb(ImmagineRichiesta({Contenuto::Curva, {5e154, 200, -5e154, -200, 0, 0.0},
                                             FCALCD::Funzione("X*X"), SeparatoreDecimale()},
                                            Scala())));
  InserisciEDisegna();
  QCOMPARE(errori, QStringList{QStringLiteral("Floating point overflow.")});
  Q_UNUSED(letto);

  errori.clear();
  Disegna(QStringLiteral("X"), {"1.5E308", "-1.5E308", "4", "0"});
  QCOMPARE(errori, QStringList{guasto});
  errori.clear();
  const QStringList campi = Campi();
  Rotella(QPointF(300, 225), -120);
  QCOMPARE(Campi(), campi);
  QVERIFY(!Azione("azioneVistaPrecedente")->isEnabled());
  QCOMPARE(errori, QStringList());
}

void EsploraTest::inattiva_data() {
  // Steps: a button's name presses it; "campi" types the worked request's
  // fields; "x" types a field that is no number.
  QTest::addColumn<QStringList>("passi");
  QTest::newRow("all'avvio") << QStringList();
  QTest::newRow("curva senza coordinate inserite") << QStringList{"btnInserisciFn", "btnDisegna"};
  QTest::newRow("solo la cornice") << QStringList{"btnInserisciFn", "campi", "btnInserisciXY"};
  QTest::newRow("dopo Cancella")
      << QStringList{"btnInserisciFn", "campi", "btnInserisciXY", "btnDisegna", "btnCancella"};
  QTest::newRow("dopo Disegna Assi")
      << QStringList{"btnInserisciFn", "campi", "btnInserisciXY", "btnDisegna", "btnAssi"};
  QTest::newRow("dopo un inserimento interrotto")
      << QStringList{"btnInserisciFn", "campi", "btnInserisciXY", "btnDisegna", "x", "btnInserisciXY", "btnDisegna"};
}

// Before a curve is drawn on an entered view, and after "&Cancella" or a
// frame button, nothing reads, zooms, pans, traces or goes back: the wheel
// is left to the scroll area, and the fields and the picture stay.
void EsploraTest::inattiva() {
  QFETCH(QStringList, passi);
  c->txtFunzione->setText(QStringLiteral("X*X"));
  for (const QString& passo : passi) {
    if (passo == QStringLiteral("campi")) {
      Compila(*c, QStringLiteral("2"), QStringLiteral("-2"), QStringLiteral("4"), QStringLiteral("0"));
    } else if (passo == QStringLiteral("x")) {
      c->txtAsseXmin->setText(QStringLiteral("x"));
    } else {
      QTest::mouseClick(f->findChild<QPushButton*>(passo), Qt::LeftButton);
    }
  }
  const QStringList campi = Campi();
  const QImage immagine = Immagine();
  const QString descrizione = Superficie()->accessibleDescription();

  // A click leaves the focus where it was, as it always did.
  c->txtAsseY->setFocus(Qt::MouseFocusReason);
  QTest::mouseClick(Superficie(), Qt::LeftButton, {}, QPoint(100, 100));
  QCOMPARE(QApplication::focusWidget(), c->txtAsseY);
  Punta(QPointF(149.5, 100.5));
  QCOMPARE(Lettura(), QString());
  QCOMPARE(Superficie()->accessibleDescription(), descrizione);
  QVERIFY(!Rotella(QPointF(300, 225), 120));
  Premi(QPointF(300, 225));
  Punta(QPointF(400, 200), true);
  Rilascia(QPointF(400, 200));
  Superficie()->setFocus(Qt::MouseFocusReason);
  for (const Qt::Key tasto : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Home, Qt::Key_Backspace}) {
    QTest::keyClick(Superficie(), tasto);
  }
  QVERIFY(!Azione("azioneVistaIniziale")->isEnabled());
  QVERIFY(!Azione("azioneVistaPrecedente")->isEnabled());
  Azione("azioneVistaIniziale")->trigger();
  QCOMPARE(Traccia(), std::nullopt);
  QCOMPARE(Campi(), campi);
  QCOMPARE(Immagine(), immagine);
}

QTEST_MAIN(EsploraTest)
#include "esplora_test.moc"
