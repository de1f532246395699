// Hostile input through the window: functions as long as the edit box
// allows, coordinates that are no numbers or lie at the ends of the double
// range, plot windows whose rows leave the 32- and 64-bit range. Nothing may
// crash or hang, every error reaches the box, and the window draws normally
// at the next press.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "tests/app/aiuti.h"
#include "plot/colori.h"
#include "app/finestra.h"

class OstileTest : public QObject, protected FinestraInProva {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() { Chiudi(); }
  void funzioniLunghe_data();
  void funzioniLunghe();
  void coordinate_data();
  void coordinate();
  void righeFuoriScala_data();
  void righeFuoriScala();

 private:
  QColor Pixel(int x, int y) const { return c->pntPianoCartesiano->immagine().pixelColor(x, y); }
  void Premi(QPushButton* pulsante) { QTest::mouseClick(pulsante, Qt::LeftButton); }
  void Coordinate(const QString& xmax, const QString& xmin, const QString& y, const QString& spostamento);
  void FunzionaAncora();
};

// Nothing here may end the program.
void OstileTest::init() {
  opzioni = [](Collaboratori& collaboratori) { collaboratori.Termina = [](int) {}; };
  QVERIFY(Apri());
}

void OstileTest::Coordinate(const QString& xmax, const QString& xmin, const QString& y,
                            const QString& spostamento) {
  Compila(*c, xmax, xmin, y, spostamento);
}

// The worked request still comes out right after whatever went before.
void OstileTest::FunzionaAncora() {
  errori.clear();
  c->txtFunzione->setText(QStringLiteral("X*X"));
  Premi(c->btnInserisciFn);
  QCOMPARE(c->txtValidita->text(), QStringLiteral("F(x) esatta"));
  Coordinate(QStringLiteral("2"), QStringLiteral("-2"), QStringLiteral("4"), QStringLiteral("0"));
  Premi(c->btnInserisciXY);
  Premi(c->btnDisegna);
  QCOMPARE(errori, QStringList());
  QCOMPARE(Pixel(149, 169), clBlack);
  QCOMPARE(Pixel(449, 169), clBlack);
  QCOMPARE(Pixel(598, 1), clBlack);
}

constexpr int LimiteCasella = 32767;

QString Ripeti(const QString& inizio, const QString& pezzo, const QString& fine, int lunghezza) {
  QString s = inizio;
  while (s.size() + pezzo.size() + fine.size() <= lunghezza) s += pezzo;
  s += fine;
  return s;
}

void OstileTest::funzioniLunghe_data() {
  QTest::addColumn<QString>("testo");
  QTest::addColumn<QString>("verdetto");

  const int meta = (LimiteCasella - 1) / 2;
  QTest::newRow("parentesi annidate")
      << QString(meta, u'(') + u'X' + QString(meta, u')') << "F(x) errata";
  QTest::newRow("parentesi aperte") << QString(LimiteCasella, u'(') << "F(x) errata";
  QTest::newRow("somma lunga") << Ripeti(QStringLiteral("X"), QStringLiteral("+X"), {}, LimiteCasella)
                               << "F(x) esatta";
  QTest::newRow("catena di funzioni")
      << Ripeti(QStringLiteral("SIN(X)"), QStringLiteral("*COS(X)+SQRT(ABS(X))"), {}, LimiteCasella)
      << "F(x) esatta";
  const int livelli = (LimiteCasella - 1) / 6;  // "SQRT(" and ")" per level
  QTest::newRow("funzioni annidate")
      << QStringLiteral("SQRT(").repeated(livelli) + u'X' + QString(livelli, u')') << "F(x) errata";
  QTest::newRow("potenze di basi negative")
      << Ripeti(QStringLiteral("(-1)"), QStringLiteral("^(1/3)"), {}, LimiteCasella) << "F(x) esatta";
}

void OstileTest::funzioniLunghe() {
  QFETCH(QString, testo);
  QFETCH(QString, verdetto);
  QVERIFY(testo.size() <= LimiteCasella);
  QVERIFY(testo.size() > LimiteCasella - 30);

  c->txtFunzione->setText(testo);
  QCOMPARE(c->txtFunzione->text().size(), testo.size());
  Premi(c->btnInserisciFn);
  QCOMPARE(c->txtValidita->text(), verdetto);
  Coordinate(QStringLiteral("2"), QStringLiteral("-2"), QStringLiteral("4"), QStringLiteral("0"));
  Premi(c->btnInserisciXY);
  Premi(c->btnDisegna);
  QCOMPARE(errori, QStringList());
  // The closing line is drawn: the plot ran to its end.
  QCOMPARE(Pixel(599, 225), clBlack);
  FunzionaAncora();
}

void OstileTest::coordinate_data() {
  QTest::addColumn<QString>("xmax");
  QTest::addColumn<QString>("xmin");
  QTest::addColumn<QString>("y");
  QTest::addColumn<QStringList>("attesi");  // the box's messages: entry, then plot

  auto nonNumero = [](const QString& t) { return QStringLiteral("'%1' is not a valid floating point value.").arg(t); };
  QTest::newRow("1E308") << "1E308" << "-1E308" << "4" << QStringList{"Floating point overflow."};
  QTest::newRow("1E-308") << "2" << "-2" << "1E-308" << QStringList{"Invalid floating point operation."};
  QTest::newRow("1E400") << "1E400" << "-2" << "4"
                         << QStringList{"Floating point overflow.", "Floating point overflow."};
  for (const char* t : {"1E5000", "", " ", "+", "1,5,5", "NaN", "Inf", "1E", "--1"}) {
    QTest::newRow(t) << QString::fromLatin1(t) << "-2" << "4"
                     << QStringList{nonNumero(QString::fromLatin1(t)), "Floating point overflow."};
  }
}

// "X*X" plotted after each entry: the entry either takes the values or stops
// with its message. A failed entry leaves the plot window of the entry
// before, x from 0 to 1E300, where the square overflows.
void OstileTest::coordinate() {
  QFETCH(QString, xmax);
  QFETCH(QString, xmin);
  QFETCH(QString, y);
  QFETCH(QStringList, attesi);

  c->txtFunzione->setText(QStringLiteral("X*X"));
  Premi(c->btnInserisciFn);
  Coordinate(QStringLiteral("1E300"), QStringLiteral("0"), QStringLiteral("4"), QStringLiteral("0"));
  Premi(c->btnInserisciXY);
  Coordinate(xmax, xmin, y, QStringLiteral("0"));
  Premi(c->btnInserisciXY);
  Premi(c->btnDisegna);
  QCOMPARE(errori, attesi);
  FunzionaAncora();
}

void OstileTest::righeFuoriScala_data() {
  QTest::addColumn<QString>("y");
  QTest::addColumn<QString>("spostamento");
  QTest::addColumn<QStringList>("attesi");
  // Rows around 9e14: beyond 32 bits, drawn and clipped to the surface.
  QTest::newRow("oltre 32 bit") << "1E-12" << "0" << QStringList{};
  QTest::newRow("spostamento oltre 32 bit") << "1" << "1E7" << QStringList{};
  // Rows beyond the 64-bit range cannot be rounded.
  QTest::newRow("oltre 64 bit") << "1E-20" << "0" << QStringList{"Invalid floating point operation."};
  QTest::newRow("spostamento oltre 64 bit") << "1" << "1E17" << QStringList{"Invalid floating point operation."};
}

void OstileTest::righeFuoriScala() {
  QFETCH(QString, y);
  QFETCH(QString, spostamento);
  QFETCH(QStringList, attesi);

  c->txtFunzione->setText(QStringLiteral("X*X"));
  Premi(c->btnInserisciFn);
  Coordinate(QStringLiteral("2"), QStringLiteral("-2"), y, spostamento);
  Premi(c->btnInserisciXY);
  Premi(c->btnDisegna);
  QCOMPARE(errori, attesi);
  FunzionaAncora();
}

QTEST_MAIN(OstileTest)
#include "ostile_test.moc"
