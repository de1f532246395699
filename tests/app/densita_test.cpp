// The surface on screens of any density: run as it is and with the toolkit's
// scale factor at 2 and 1.5. The canvas has the screen's pixels, the frame
// and the curve are drawn for them by their own rules, the saved picture is
// what funzioni-cli plot --scale writes for the same request, and nothing of
// the layout moves. A surface whose screen changes density draws its picture
// again for the new one.
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <memory>

#include "tests/app/aiuti.h"
#include "tests/funzioni_cli.h"
#include "plot/colori.h"
#include "app/esporta.h"
#include "app/finestra.h"
#include "plot/richiesta.h"
#include "app/superficie.h"

namespace {

QImage ComeRgb(const QImage& immagine) { return immagine.convertToFormat(QImage::Format_RGB32); }

}  // namespace

class DensitaTest : public QObject, protected FinestraInProva {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void laTelaHaIPixelDelloSchermo();
  void salvataUgualeAScala();
  void nienteSiMuove();
  void unAltroSchermoRidisegna();
};

void DensitaTest::init() {
  QVERIFY(Apri());
  QTest::keyClicks(c->txtFunzione, QStringLiteral("X*X"));
  QTest::mouseClick(c->btnInserisciFn, Qt::LeftButton);
  Compila(*c, QStringLiteral("2"), QStringLiteral("-2"), QStringLiteral("4"), QStringLiteral("0"));
  QTest::mouseClick(c->btnInserisciXY, Qt::LeftButton);
  QTest::mouseClick(c->btnDisegna, Qt::LeftButton);
  QCOMPARE(errori, QStringList());
}

void DensitaTest::cleanup() { Chiudi(); }

// round(600 s) x round(450 s) pixels; at a density above 1 the picture is no
// enlargement of the picture at 1, and its lines are one pixel wide.
void DensitaTest::laTelaHaIPixelDelloSchermo() {
  const double s = c->pntPianoCartesiano->devicePixelRatioF();
  const QImage immagine = c->pntPianoCartesiano->immagine();
  QCOMPARE(immagine.size(), DimensioneScalata(s));
  const Richiesta parabola{Contenuto::Curva, {2, 4, -2, -4, 0}, FCALCD::Funzione("X*X"), u'.'};
  QCOMPARE(ComeRgb(immagine), ImmagineRichiesta(parabola, s));
  if (s == 1.0) return;
  const QImage semplice = ImmagineRichiesta(parabola, 1.0);
  QVERIFY(ComeRgb(immagine) != semplice.scaled(immagine.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
  QVERIFY(ComeRgb(immagine) != semplice.scaled(immagine.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  // The horizontal axis on its one row, the grid's first column on its one.
  const int asse = immagine.height() / 2;
  QCOMPARE(immagine.pixelColor(immagine.width() - 10, asse), clBlack);
  QCOMPARE(immagine.pixelColor(immagine.width() - 10, asse - 1), clWhite);
  QCOMPARE(immagine.pixelColor(immagine.width() - 10, asse + 1), clWhite);
}

// Ctrl+S saves the surface as shown; funzioni-cli plot --scale draws the very
// same pixels headless.
void DensitaTest::salvataUgualeAScala() {
  const double s = c->pntPianoCartesiano->devicePixelRatioF();
  risposta = cartella->filePath(QStringLiteral("finestra.png"));
  QTest::keyClick(c->txtAsseY, Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(errori, QStringList());
  const QImage salvata(risposta);
  QCOMPARE(salvata.size(), DimensioneScalata(s));

  const QString file = cartella->filePath(QStringLiteral("funzioni-cli.png"));
  const QImage attesa =
      ImmagineFunzioniCli({"plot", "X*X", "--xmax", "2", "--xmin", "-2", "--y", "4", "--scale", QString::number(s)}, file);
  QVERIFY(!attesa.isNull());
  QCOMPARE(ComeRgb(attesa), ComeRgb(salvata));
}

// The layout is in the layout's pixels at any density: the surface stands at
// 112, 104 and is 600 x 450 of them.
void DensitaTest::nienteSiMuove() {
  SuperficieDisegno* superficie = c->pntPianoCartesiano;
  QCOMPARE(QRect(superficie->mapTo(f.get(), QPoint(0, 0)), superficie->size()), QRect(112, 104, 600, 450));
  QCOMPARE(superficie->width(), 600);
  QCOMPARE(superficie->height(), 450);
}

// Moved to a screen of another density, the surface makes a canvas of that
// screen's pixels and draws on it what the window's state shows; the window
// is not called on.
void DensitaTest::unAltroSchermoRidisegna() {
  Chiudi();
  double schermo = 1.0;
  densita = [&schermo] { return schermo; };
  QVERIFY(Apri());
  const QString separatore = QLocale::system().decimalPoint();
  c->txtFunzione->setText(QStringLiteral("SIN(X)"));
  QTest::mouseClick(c->btnInserisciFn, Qt::LeftButton);
  Compila(*c, QStringLiteral("3"), QStringLiteral("-1"), QStringLiteral("2"), QStringLiteral("0") + separatore +
                                                                                   QStringLiteral("5"));
  QTest::mouseClick(c->btnInserisciXY, Qt::LeftButton);
  QTest::mouseClick(c->btnDisegna, Qt::LeftButton);
  const Richiesta richiesta{Contenuto::Curva, {3, 2, -1, -2, 0.5}, FCALCD::Funzione("SIN(X)"), separatore.front()};
  QCOMPARE(ComeRgb(c->pntPianoCartesiano->immagine()), ImmagineRichiesta(richiesta, 1.0));
  const int statiPrima = statiAggiornati;
  for (const double nuova : {2.0, 1.5, 1.0}) {
    schermo = nuova;
    c->pntPianoCartesiano->grab();  // a paint, as after the move
    QCOMPARE(c->pntPianoCartesiano->immagine().size(), DimensioneScalata(nuova));
    QCOMPARE(ComeRgb(c->pntPianoCartesiano->immagine()), ImmagineRichiesta(richiesta, nuova));
  }
  QCOMPARE(statiAggiornati, statiPrima);
  densita = nullptr;
}

QTEST_MAIN(DensitaTest)
#include "densita_test.moc"
