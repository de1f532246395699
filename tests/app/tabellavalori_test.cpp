// The dialog "Tabella dei valori", on its own: the rows it shows and their
// texts in the locale of the run, the note past 10,001 rows, the refused
// values, the clipboard's text, and the CSV it saves, which is funzioni-cli
// table's to the last byte, or a reason when the save fails.
#include <QAccessible>
#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/tabellavalori.h"
#include "tests/funzioni_cli.h"

class TabellaValoriTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void eUnDialogoAccantoAllaFinestra();
  void righeDallaVista();
  void righeComeLeLeggeUnaPersona_data();
  void righeComeLeLeggeUnaPersona();
  void fuoriDominioEGuasti();
  void valoriRifiutati_data();
  void valoriRifiutati();
  void invioInUnCampoCalcola();
  void oltreLeRigheMostrate();
  void laVistaNonSovrascriveIlTesto();
  void unaNuovaFunzioneRifaLaTabella();
  void copiaPerUnFoglioDiCalcolo();
  void salvaIlCsvDiFunzioniCli();
  void salvataggioFallito_data();
  void salvataggioFallito();

 private:
  template <class W>
  W* Trova(const char* nome) const {
    auto* w = d->findChild<W*>(QString::fromLatin1(nome));
    if (!w) qFatal("the dialog has no %s of that kind", nome);
    return w;
  }
  // `testo` with "." as the locale's separator, as the user types it.
  static QString Locale(QString testo) { return testo.replace(u'.', QLocale::system().decimalPoint()); }
  void Compila(const char* da, const char* a, const char* passo);
  QString Cella(int riga, int colonna) const {
    const QAbstractItemModel* m = Trova<QTableView>("tblValori")->model();
    return m->data(m->index(riga, colonna)).toString();
  }
  int Righe() const { return Trova<QTableView>("tblValori")->model()->rowCount(); }
  QString Messaggio() const {
    auto* l = Trova<QLabel>("lblMessaggio");
    return l->isVisible() ? l->text() : QString();
  }

  std::unique_ptr<QTemporaryDir> cartella;
  std::unique_ptr<DialogoTabella> d;
  QString risposta;  // where the user saves
  int domande = 0;
};

void TabellaValoriTest::init() {
  cartella = std::make_unique<QTemporaryDir>();
  risposta.clear();
  domande = 0;
  d = std::make_unique<DialogoTabella>(nullptr, [this](QWidget*) {
    ++domande;
    return risposta;
  });
  d->show();
  QVERIFY(QTest::qWaitForWindowExposed(d.get()));
}

void TabellaValoriTest::cleanup() {
  d.reset();
  cartella.reset();
}

void TabellaValoriTest::Compila(const char* da, const char* a, const char* passo) {
  Trova<QLineEdit>("txtDa")->setText(Locale(QString::fromLatin1(da)));
  Trova<QLineEdit>("txtA")->setText(Locale(QString::fromLatin1(a)));
  Trova<QLineEdit>("txtPasso")->setText(Locale(QString::fromLatin1(passo)));
  QTest::mouseClick(Trova<QPushButton>("btnCalcola"), Qt::LeftButton);
}

// Non-modal, its name and title, and a name for assistive technology on
// every control a person reaches.
void TabellaValoriTest::eUnDialogoAccantoAllaFinestra() {
  QCOMPARE(d->objectName(), QStringLiteral("dlgTabellaValori"));
  QCOMPARE(d->windowTitle(), QStringLiteral("Tabella dei valori"));
  QVERIFY(!d->isModal());
  const auto controlli = d->findChildren<QWidget*>();
  int raggiungibili = 0;
  for (QWidget* w : controlli) {
    if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(d.get())) continue;
    if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QPushButton*>(w) && !qobject_cast<QTableView*>(w)) continue;
    ++raggiungibili;
    QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(w);
    QVERIFY2(interfaccia != nullptr && !interfaccia->text(QAccessible::Name).isEmpty(), qPrintable(w->objectName()));
  }
  QCOMPARE(raggiungibili, 9);  // three fields, five buttons, the table
  const QAbstractItemModel* modello = Trova<QTableView>("tblValori")->model();
  QCOMPARE(modello->headerData(0, Qt::Horizontal).toString(), QStringLiteral("x"));
  QCOMPARE(modello->headerData(1, Qt::Horizontal).toString(), QStringLiteral("f(x)"));
}

// The first view fills Da, A and a tenth of the range, with the locale's
// separator, and makes the table at once.
void TabellaValoriTest::righeDallaVista() {
  d->ImpostaFunzione(FCALCD::Funzione("2*X"));
  d->ImpostaVista(-1, 1.5);
  QCOMPARE(Trova<QLineEdit>("txtDa")->text(), QStringLiteral("-1"));
  QCOMPARE(Trova<QLineEdit>("txtA")->text(), Locale("1.5"));
  QCOMPARE(Trova<QLineEdit>("txtPasso")->text(), Locale("0.25"));
  QCOMPARE(Righe(), 11);
  const char* attesi[][2] = {{"-1", "-2"}, {"-0.75", "-1.5"}, {"0", "0"}, {"0.25", "0.5"}, {"1.5", "3"}};
  const int righe[] = {0, 1, 4, 5, 10};
  for (int k = 0; k < 5; ++k) {
    QCOMPARE(Cella(righe[k], 0), Locale(attesi[k][0]));
    QCOMPARE(Cella(righe[k], 1), Locale(attesi[k][1]));
  }
  QCOMPARE(Messaggio(), QString());
  QVERIFY(!Trova<QLabel>("lblNota")->isVisible());

  // A view that runs from the larger x gives a negative step.
  d->ImpostaVista(2, -2);
  QTest::mouseClick(Trova<QPushButton>("btnDallaVista"), Qt::LeftButton);
  QCOMPARE(Trova<QLineEdit>("txtPasso")->text(), Locale("-0.4"));
  QCOMPARE(Righe(), 11);
  QCOMPARE(Cella(0, 0), QStringLiteral("2"));
  QCOMPARE(Cella(5, 0), QStringLiteral("0"));  // 2 + 5 x (-0.4) is exactly 0
  QCOMPARE(Cella(10, 1), QStringLiteral("-4"));
}

void TabellaValoriTest::righeComeLeLeggeUnaPersona_data() {
  QTest::addColumn<QString>("da");
  QTest::addColumn<QString>("a");
  QTest::addColumn<QString>("passo");
  QTest::addColumn<int>("righe");
  QTest::addColumn<int>("riga");
  QTest::addColumn<QString>("x");
  QTest::newRow("-2 ... 2 per 0.4") << "-2" << "2" << "0.4" << 11 << 3 << "-0.8";
  QTest::newRow("0 ... 1 per 0.1") << "0" << "1" << "0.1" << 11 << 3 << "0.3";
  QTest::newRow("fino a 1 esatto") << "0" << "1" << "0.1" << 11 << 10 << "1";
  QTest::newRow("lo zero in mezzo") << "-2" << "2" << "0.1" << 41 << 20 << "0";
  QTest::newRow("nessuna tolleranza") << "0" << "1" << "0.3" << 4 << 3 << "0.9";
  QTest::newRow("un testo lungo") << "0" << "0.9999999999999999999999" << "0.1" << 10 << 9 << "0.9";
  QTest::newRow("esponenti") << "0" << "1e-3" << "2.5E-4" << 5 << 3 << "0.00075";
  QTest::newRow("all'indietro") << "1" << "-0.2" << "-0.3" << 5 << 4 << "-0.2";
}

// Each x is the decimal Da + i x Passo typed, with the locale's separator:
// -0,8 and not -0,7999999999999998 in Italian.
void TabellaValoriTest::righeComeLeLeggeUnaPersona() {
  QFETCH(QString, da);
  QFETCH(QString, a);
  QFETCH(QString, passo);
  QFETCH(int, righe);
  QFETCH(int, riga);
  QFETCH(QString, x);
  d->ImpostaFunzione(FCALCD::Funzione("X"));
  Compila(qPrintable(da), qPrintable(a), qPrintable(passo));
  QCOMPARE(Messaggio(), QString());
  QCOMPARE(Righe(), righe);
  QCOMPARE(Cella(riga, 0), Locale(x));
  QCOMPARE(Cella(riga, 1), Locale(x));
}

// No value: "fuori dominio"; a fault: its message in Italian.
void TabellaValoriTest::fuoriDominioEGuasti() {
  d->ImpostaFunzione(FCALCD::Funzione("1/X"));
  Compila("-1", "1", "0.5");
  QCOMPARE(Righe(), 5);
  QCOMPARE(Cella(2, 0), QStringLiteral("0"));
  QCOMPARE(Cella(2, 1), QStringLiteral("fuori dominio"));
  QCOMPARE(Cella(3, 1), QStringLiteral("2"));
  d->ImpostaFunzione(FCALCD::Funzione("X*X"));
  Compila("1E200", "2E200", "1E200");
  QCOMPARE(Cella(0, 0), QStringLiteral("1e+200"));
  QCOMPARE(Cella(0, 1), QStringLiteral("trabocco in virgola mobile"));
  d->ImpostaFunzione(FCALCD::Funzione("TRONCA(X)"));
  Compila("1E19", "1E19", "1");
  QCOMPARE(Cella(0, 1), QStringLiteral("operazione in virgola mobile non valida"));
}

void TabellaValoriTest::valoriRifiutati_data() {
  QTest::addColumn<QString>("da");
  QTest::addColumn<QString>("a");
  QTest::addColumn<QString>("passo");
  QTest::addColumn<QString>("campo");
  QTest::addColumn<QString>("messaggio");
  QTest::newRow("non un numero") << "abc" << "1" << "1" << "txtDa" << "Da: «abc» non è un numero.";
  QTest::newRow("vuoto") << "0" << "" << "1" << "txtA" << "A: «» non è un numero.";
  QTest::newRow("oltre i double") << "0" << "1" << "1E400" << "txtPasso"
                                  << "Passo: «1E400» va oltre i numeri che il programma rappresenta.";
  QTest::newRow("passo nullo") << "0" << "1" << "0" << "txtPasso" << "Passo: non può essere 0.";
  QTest::newRow("passo all'indietro") << "0" << "1" << "-1" << "txtPasso"
                                      << "Passo: per andare da Da ad A dev'essere positivo.";
  QTest::newRow("passo in avanti") << "1" << "0" << "1" << "txtPasso"
                                   << "Passo: per andare da Da ad A dev'essere negativo.";
  // One double, two decimals: A lies above Da, so the step must be positive.
  QTest::newRow("all'indietro per un soffio") << Locale("0.1") << Locale("0.10000000000000000001") << "-1"
                                              << "txtPasso" << "Passo: per andare da Da ad A dev'essere positivo.";
  QTest::newRow("troppe righe") << "0" << Locale("1.000001") << Locale("0.000001") << "txtPasso"
                                << QStringLiteral("Passo: la tabella avrebbe più di %1 righe; serve un passo più lungo.")
                                       .arg(QLocale::system().toString(1'000'001));
  // The fields read the locale's separator only, as the window's do.
  const QString altro = QLocale::system().decimalPoint() == "," ? "0.5" : "0,5";
  QTest::newRow("l'altro separatore") << "0" << altro << "1" << "txtA"
                                      << QStringLiteral("A: «%1» non è un numero.").arg(altro);
}

// A refused value: the reason in the dialog, the field at fault focused and
// described by it, no table, nothing to copy or save.
void TabellaValoriTest::valoriRifiutati() {
  QFETCH(QString, da);
  QFETCH(QString, a);
  QFETCH(QString, passo);
  QFETCH(QString, campo);
  QFETCH(QString, messaggio);
  d->ImpostaFunzione(FCALCD::Funzione("X"));
  Compila("0", "1", "0.5");
  QCOMPARE(Righe(), 3);
  Trova<QLineEdit>("txtDa")->setText(da);
  Trova<QLineEdit>("txtA")->setText(a);
  Trova<QLineEdit>("txtPasso")->setText(passo);
  QTest::mouseClick(Trova<QPushButton>("btnCalcola"), Qt::LeftButton);
  QCOMPARE(Messaggio(), messaggio);
  auto* colpevole = Trova<QLineEdit>(qPrintable(campo));
  QCOMPARE(QApplication::focusWidget(), colpevole);
  QCOMPARE(colpevole->accessibleDescription(), messaggio);
  QCOMPARE(Righe(), 0);
  QVERIFY(!Trova<QPushButton>("btnCopia")->isEnabled());
  QVERIFY(!Trova<QPushButton>("btnSalvaCsv")->isEnabled());
}

void TabellaValoriTest::invioInUnCampoCalcola() {
  d->ImpostaFunzione(FCALCD::Funzione("X"));
  Trova<QLineEdit>("txtDa")->setText("0");
  Trova<QLineEdit>("txtA")->setText("3");
  Trova<QLineEdit>("txtPasso")->setText("1");
  Trova<QLineEdit>("txtPasso")->setFocus();
  QTest::keyClick(Trova<QLineEdit>("txtPasso"), Qt::Key_Return);
  QCOMPARE(Righe(), 4);
}

// Up to 10,001 rows all are shown; beyond, the first 10,001 and a note.
void TabellaValoriTest::oltreLeRigheMostrate() {
  d->ImpostaFunzione(FCALCD::Funzione("X"));
  Compila("0", "1", "0.0001");
  QCOMPARE(Righe(), 10'001);
  QVERIFY(!Trova<QLabel>("lblNota")->isVisible());
  Compila("0", "2", "0.0001");
  QCOMPARE(Righe(), 10'001);
  QCOMPARE(Cella(10'000, 0), QStringLiteral("1"));
  auto* nota = Trova<QLabel>("lblNota");
  QVERIFY(nota->isVisible());
  QCOMPARE(nota->text(), QStringLiteral("La tabella ha %1 righe: qui si vedono le prime %2, e «Copia» copia quelle; "
                                        "«Salva CSV…» le scrive tutte.")
                             .arg(QLocale::system().toString(20'001), QLocale::system().toString(10'001)));
  QVERIFY(Trova<QPushButton>("btnSalvaCsv")->isEnabled());
}

// Later views wait for "Dalla vista": what the user typed stays.
void TabellaValoriTest::laVistaNonSovrascriveIlTesto() {
  auto* dallaVista = Trova<QPushButton>("btnDallaVista");
  QVERIFY(!dallaVista->isEnabled());
  d->ImpostaVista(-10, 10);
  QCOMPARE(Trova<QLineEdit>("txtPasso")->text(), QStringLiteral("2"));
  Compila("0", "1", "0.5");
  d->ImpostaVista(-4, 4);
  QCOMPARE(Trova<QLineEdit>("txtA")->text(), QStringLiteral("1"));
  QCOMPARE(Righe(), 3);
  QVERIFY(dallaVista->isEnabled());
  QTest::mouseClick(dallaVista, Qt::LeftButton);
  QCOMPARE(Trova<QLineEdit>("txtDa")->text(), QStringLiteral("-4"));
  QCOMPARE(Trova<QLineEdit>("txtA")->text(), QStringLiteral("4"));
  QCOMPARE(Trova<QLineEdit>("txtPasso")->text(), Locale("0.8"));
  QCOMPARE(Righe(), 11);
}

void TabellaValoriTest::unaNuovaFunzioneRifaLaTabella() {
  d->ImpostaFunzione(FCALCD::Funzione("X"));
  Compila("1", "3", "1");
  QCOMPARE(Cella(2, 1), QStringLiteral("3"));
  d->ImpostaFunzione(FCALCD::Funzione("X*X"));
  QCOMPARE(Cella(2, 1), QStringLiteral("9"));
  QCOMPARE(Trova<QLabel>("lblFunzioneTabella")->text(), QStringLiteral("f(x) = X*X"));
  // A wrong text is tabulated all the same, as "Disegna" draws it.
  d->ImpostaFunzione(FCALCD::Funzione("2X"));
  QCOMPARE(Cella(0, 1), QStringLiteral("fuori dominio"));
  QCOMPARE(Trova<QLabel>("lblFunzioneTabella")->text(), QStringLiteral("f(x) = 2X  (F(x) errata)"));
}

// The rows shown, tab-separated under a header, with the locale's separator.
void TabellaValoriTest::copiaPerUnFoglioDiCalcolo() {
  d->ImpostaFunzione(FCALCD::Funzione("1/X"));
  Compila("-1", "1", "0.5");
  QApplication::clipboard()->clear();
  QTest::mouseClick(Trova<QPushButton>("btnCopia"), Qt::LeftButton);
  QTRY_COMPARE(QApplication::clipboard()->text(),
               Locale("x\tf(x)\n-1\t-1\n-0.5\t-2\n0\tfuori dominio\n0.5\t2\n1\t1\n"));
}

// The saved CSV is what funzioni-cli table --csv writes for the same request,
// every row of it, also those not shown.
void TabellaValoriTest::salvaIlCsvDiFunzioniCli() {
  d->ImpostaFunzione(FCALCD::Funzione("SQRT(X)/(X-0.5)"));
  Compila("-1", "1", "0.0001");
  QVERIFY(Trova<QLabel>("lblNota")->isVisible());
  risposta = cartella->filePath(QStringLiteral("valori.csv"));
  QTest::mouseClick(Trova<QPushButton>("btnSalvaCsv"), Qt::LeftButton);
  QCOMPARE(domande, 1);
  QCOMPARE(Messaggio(), QStringLiteral("Tabella salvata in «%1».").arg(QDir::toNativeSeparators(risposta)));
  QFile salvato(risposta);
  QVERIFY(salvato.open(QIODevice::ReadOnly));
  const QByteArray dati = salvato.readAll();

  const EsitoCli cli =
      EseguiFunzioniCli({"table", "SQRT(X)/(X-0.5)", "--from", "-1", "--to", "1", "--step", "0.0001", "--csv"});
  QCOMPARE(cli.codice, 0);
  const QByteArray atteso = cli.uscita;
  QCOMPARE(atteso.count("\r\n"), 20'002);
  QCOMPARE(dati.size(), atteso.size());
  QVERIFY(dati == atteso);

  // Cancelled: nothing asked twice, nothing written.
  risposta.clear();
  QTest::mouseClick(Trova<QPushButton>("btnSalvaCsv"), Qt::LeftButton);
  QCOMPARE(domande, 2);
  QCOMPARE(QDir(cartella->path()).entryList(QDir::Files), QStringList{"valori.csv"});
}

void TabellaValoriTest::salvataggioFallito_data() {
  QTest::addColumn<QString>("percorso");  // @ is the test's folder
  QTest::addColumn<QString>("motivo");
  QTest::newRow("/dev/full") << "/dev/full" << "No space left on device";
  QTest::newRow("una cartella che non c'è") << "@/manca/valori.csv" << "";
  QTest::newRow("una cartella") << "@" << "";
}

// A save that fails says where and why in the dialog; the table stays, and
// nothing is left behind.
void TabellaValoriTest::salvataggioFallito() {
  QFETCH(QString, percorso);
  QFETCH(QString, motivo);
  percorso.replace(u'@', cartella->path());
  d->ImpostaFunzione(FCALCD::Funzione("X"));
  Compila("0", "1", "0.5");
  risposta = percorso;
  QTest::mouseClick(Trova<QPushButton>("btnSalvaCsv"), Qt::LeftButton);
  const QString inizio = QStringLiteral("Impossibile salvare la tabella in «%1»: ").arg(QDir::toNativeSeparators(percorso));
  QVERIFY2(Messaggio().startsWith(inizio) && Messaggio().size() > inizio.size(), qPrintable(Messaggio()));
  if (!motivo.isEmpty() && QLocale::system().language() != QLocale::Italian) {
    QCOMPARE(Messaggio(), inizio + motivo);
  }
  QCOMPARE(Righe(), 3);
  QVERIFY(Trova<QPushButton>("btnSalvaCsv")->isEnabled());
  QCOMPARE(QDir(cartella->path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
           QStringList());
}

QTEST_MAIN(TabellaValoriTest)
#include "tabellavalori_test.moc"
