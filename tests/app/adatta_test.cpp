// "Adatta Y" and "Tabella dei valori…" in the window, driven as the user
// drives them. Adatta Y is a view step: the fitted half-range into the Y
// field, 0 into the shift, and the picture of funzioni-cli plot --y auto for
// the same x range; Backspace and Home go back; with no fit the note says so
// and nothing changes; it waits, as every step, for the boxes to be in use.
// The table's dialog opens beside the window on the view and the function
// drawn, follows every check, and saves what funzioni-cli table --csv
// writes. Run in the C and an Italian locale, and at the toolkit's scale
// factor 2.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTableView>
#include <QtTest>

#include "tests/app/aiuti.h"
#include "tests/funzioni_cli.h"
#include "app/finestra.h"
#include "app/superficie.h"
#include "app/tabellavalori.h"

namespace {

QImage ComeRgb(const QImage& immagine) { return immagine.convertToFormat(QImage::Format_RGB32); }

// A field's text, written with ".", with the locale's separator.
QString Campo(QString testo) { return testo.replace(u'.', QLocale::system().decimalPoint()); }

}  // namespace

class AdattaTest : public QObject, protected FinestraInProva {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void comePlotYAuto_data();
  void comePlotYAuto();
  void indietroEVistaIniziale();
  void nessunAdattamento();
  void primaInserire();
  void soloSuUnaCurvaEsplorabile();
  void tabellaAccantoAllaFinestra();

 private:
  SuperficieDisegno* Superficie() const { return c->pntPianoCartesiano; }
  double Scala() const { return Superficie()->devicePixelRatioF(); }
  QImage Immagine() const { return ComeRgb(Superficie()->immagine()); }
  QStringList Campi() const {
    return {c->txtAsseXmax->text(), c->txtAsseXmin->text(), c->txtAsseY->text(), c->txtSpostamentoY->text()};
  }
  QAction* Azione(const char* nome) const { return f->findChild<QAction*>(QString::fromLatin1(nome)); }
  QString Nota() const {
    auto* nota = f->findChild<QLabel*>(QStringLiteral("lblAvviso"));
    return nota->isVisible() ? nota->text() : QString();
  }
  // Ctrl+Shift+Y where the focus is.
  void CtrlMaiuscY() {
    QWidget* fuoco = QApplication::focusWidget();
    QTest::keyClick(fuoco != nullptr ? fuoco : f.get(), Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier);
  }
  void Disegna(const QString& funzione, const QStringList& campi) {
    c->txtFunzione->setText(funzione);
    QTest::mouseClick(c->btnInserisciFn, Qt::LeftButton);
    Compila(*c, Campo(campi[0]), Campo(campi[1]), Campo(campi[2]), Campo(campi[3]));
    QTest::mouseClick(c->btnInserisciXY, Qt::LeftButton);
    QTest::mouseClick(c->btnDisegna, Qt::LeftButton);
  }
};

void AdattaTest::init() {
  QVERIFY(Apri());
  QVERIFY(QTest::qWaitForWindowActive(f.get()));
}

void AdattaTest::cleanup() { Chiudi(); }

void AdattaTest::comePlotYAuto_data() {
  QTest::addColumn<QString>("funzione");
  QTest::addColumn<QStringList>("campi");
  QTest::addColumn<QString>("adattata");
  // max |sin| = 1, 1.05 → 1.5; the shift goes to 0.
  QTest::newRow("seno spostato") << QStringLiteral("SIN(X)") << QStringList{"10", "-10", "8", "1"}
                                 << QStringLiteral("1.5");
  // e^10 = 22026.47, 1.05·e^10 = 23127.8 → 25000.
  QTest::newRow("esponenziale") << QStringLiteral("EXP(X)") << QStringList{"10", "-10", "1", "0"}
                                << QStringLiteral("25000");
  // The samples are 1/30 apart; the one at 0 has no value and the two with
  // a value on each side of the pole are left out, so the largest |f| is
  // 1/0.1 = 10, and 10.5 → 15.
  QTest::newRow("iperbole") << QStringLiteral("1/X") << QStringList{"10", "-10", "1", "0"} << QStringLiteral("15");
  // Beside each of the four poles the guard leaves no value above |25|, and
  // the two samples with a value on each side are left out.
  QTest::newRow("tangente") << QStringLiteral("TAN(X)") << QStringList{"5", "-5", "1", "0"} << QStringLiteral("15");
}

// The view step writes the fit into the fields and draws what funzioni-cli
// plot --y auto draws for the same x range.
void AdattaTest::comePlotYAuto() {
  QFETCH(QString, funzione);
  QFETCH(QStringList, campi);
  QFETCH(QString, adattata);
  Disegna(funzione, campi);
  CtrlMaiuscY();
  const QStringList dopo = Campi();
  QCOMPARE(dopo[0], campi[0]);
  QCOMPARE(dopo[1], Campo(campi[1]));
  QCOMPARE(dopo[2], Campo(adattata));
  QCOMPARE(dopo[3], QStringLiteral("0"));
  const QString file = cartella->filePath(QStringLiteral("auto.png"));
  const QImage attesa =
      ImmagineFunzioniCli({QStringLiteral("plot"), funzione, QStringLiteral("--xmax"), campi[0], QStringLiteral("--xmin"),
                           campi[1], QStringLiteral("--y"), QStringLiteral("auto"), QStringLiteral("--scale"),
                           QString::number(Scala())},
                          file);
  QVERIFY(!attesa.isNull());
  QCOMPARE(Immagine(), ComeRgb(attesa));
  QCOMPARE(errori, QStringList());
}

void AdattaTest::indietroEVistaIniziale() {
  Disegna(QStringLiteral("EXP(X)"), {"10", "-10", "1", "0.5"});
  const QImage prima = Immagine();
  CtrlMaiuscY();
  QCOMPARE(Campi(), QStringList({"10", "-10", "25000", "0"}));
  Superficie()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Superficie(), Qt::Key_Backspace);
  QCOMPARE(Campi(), QStringList({"10", "-10", "1", Campo("0.5")}));
  QCOMPARE(Immagine(), prima);
  CtrlMaiuscY();
  QTest::keyClick(Superficie(), Qt::Key_Plus);
  QTest::keyClick(Superficie(), Qt::Key_Home);
  QCOMPARE(Campi(), QStringList({"10", "-10", "1", Campo("0.5")}));
}

// No sample has a value: the note says so, and nothing else changes.
void AdattaTest::nessunAdattamento() {
  Disegna(QStringLiteral("SQRT(X)"), {"-1", "-2", "3", "1"});
  const QImage prima = Immagine();
  CtrlMaiuscY();
  QCOMPARE(Campi(), QStringList({"-1", "-2", "3", "1"}));
  QCOMPARE(Immagine(), prima);
  QVERIFY2(Nota().startsWith(QStringLiteral("Adatta Y: nessun valore da adattare")), qPrintable(Nota()));
  QCOMPARE(errori, QStringList());
}

// Nothing typed is lost: with a field not yet inserted no step acts.
void AdattaTest::primaInserire() {
  Disegna(QStringLiteral("SIN(X)"), {"10", "-10", "8", "0"});
  c->txtAsseY->setText(QStringLiteral("7"));
  CtrlMaiuscY();
  QCOMPARE(Campi(), QStringList({"10", "-10", "7", "0"}));
  QVERIFY2(Nota().contains(QStringLiteral("Prima inserire Asse Y")), qPrintable(Nota()));
}

void AdattaTest::soloSuUnaCurvaEsplorabile() {
  QCOMPARE(Azione("azioneAdattaY")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Y")));
  QVERIFY(!Azione("azioneAdattaY")->isEnabled());
  Disegna(QStringLiteral("SIN(X)"), {"10", "-10", "8", "0"});
  QVERIFY(Azione("azioneAdattaY")->isEnabled());
  QTest::mouseClick(c->btnAssi, Qt::LeftButton);
  QVERIFY(!Azione("azioneAdattaY")->isEnabled());
  CtrlMaiuscY();
  QCOMPARE(Campi(), QStringList({"10", "-10", "8", "0"}));
}

// Ctrl+L opens the dialog, not modal, on the view and the function drawn;
// a new check makes the table again; its CSV is funzioni-cli table's.
void AdattaTest::tabellaAccantoAllaFinestra() {
  Disegna(QStringLiteral("X*X"), {"2", "-2", "4", "0"});
  QTest::keyClick(c->txtFunzione, Qt::Key_L, Qt::ControlModifier);
  auto* dialogo = f->findChild<DialogoTabella*>(QStringLiteral("dlgTabellaValori"));
  QVERIFY(dialogo != nullptr);
  QVERIFY(dialogo->isVisible());
  QVERIFY(!dialogo->isModal());
  const auto campo = [dialogo](const char* nome) {
    return dialogo->findChild<QLineEdit*>(QString::fromLatin1(nome))->text();
  };
  QCOMPARE(campo("txtDa"), QStringLiteral("-2"));
  QCOMPARE(campo("txtA"), QStringLiteral("2"));
  QCOMPARE(campo("txtPasso"), Campo(QStringLiteral("0.4")));
  auto* tabella = dialogo->findChild<QTableView*>(QStringLiteral("tblValori"));
  QCOMPARE(tabella->model()->rowCount(), 11);
  QCOMPARE(tabella->model()->index(0, 1).data().toString(), QStringLiteral("4"));

  // The window goes on working beside it: a new check, and the table follows.
  c->txtFunzione->setText(QStringLiteral("X*X*X"));
  QTest::mouseClick(c->btnInserisciFn, Qt::LeftButton);
  QCOMPARE(tabella->model()->index(0, 1).data().toString(), QStringLiteral("-8"));

  risposta = cartella->filePath(QStringLiteral("tabella.csv"));
  dialogo->findChild<QPushButton*>(QStringLiteral("btnSalvaCsv"))->click();
  QFile salvata(risposta);
  QVERIFY(salvata.open(QIODevice::ReadOnly));
  const EsitoCli cli = EseguiFunzioniCli({QStringLiteral("table"), QStringLiteral("X*X*X"), QStringLiteral("--from"),
                                          QStringLiteral("-2"), QStringLiteral("--to"), QStringLiteral("2"),
                                          QStringLiteral("--step"), QStringLiteral("0.4"), QStringLiteral("--csv")});
  QCOMPARE(cli.codice, 0);
  const QByteArray attesa = cli.uscita;
  QVERIFY(!attesa.isEmpty());
  QCOMPARE(salvata.readAll(), attesa);
  QCOMPARE(errori, QStringList());
}

QTEST_MAIN(AdattaTest)
#include "adatta_test.moc"
