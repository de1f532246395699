// "Punti notevoli" in the window, driven as the user drives it: Ctrl+T and
// the surface's menu item, the markers on every drawn view (the picture, the
// saved PNG and SVG against funzioni-cli plot --points), the list beside the
// surface and its place under the note, a click or Enter on a line and Page
// Down and Page Up on the surface showing a point in the readout, the keys
// choosing its line in the list too; the readout's arrow for a value beyond
// the frame, unlike any marker. Off, the window draws and lists nothing of it. Run in the C and an Italian locale,
// and at the toolkit's scale factor 2.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QtTest>
#include <cmath>

#include "tests/app/aiuti.h"
#include "tests/funzioni_cli.h"
#include "app/finestra.h"
#include "plot/richiesta.h"
#include "app/superficie.h"
#include "plot/colori.h"
#include "plot/geometria.h"
#include "plot/marcatori.h"

namespace {

// The point the state says is traced, -1 for none.
qint64 Tracciato(const StatoFinestra& stato) {
  return stato.puntoTracciato ? qint64(*stato.puntoTracciato) : qint64(-1);
}

QImage ComeRgb(const QImage& immagine) { return immagine.convertToFormat(QImage::Format_RGB32); }

// A text of the tests, its numbers written with ".", with the locale's
// decimal separator.
QString Locale(QString testo) {
  static const QRegularExpression separatore(QStringLiteral("(\\d)\\.(\\d)"));
  return testo.replace(separatore, QStringLiteral("\\1") + QLocale::system().decimalPoint() + QStringLiteral("\\2"));
}

}  // namespace

class PuntiTest : public QObject, protected FinestraInProva {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void spentiNonCambianoNulla();
  void marcatoriComeFunzioniCli_data();
  void marcatoriComeFunzioniCli();
  void salvataComeFunzioniCli();
  void curvaPerTratti_data();
  void curvaPerTratti();
  void listaDeiPunti();
  void listaComeLaMatematica_data();
  void listaComeLaMatematica();
  void listaSottoLaNota();
  void clicEInvioMostranoIlPunto();
  void paginaAiPunti();
  void paginaAiBuchiEAiSalti_data();
  void paginaAiBuchiEAiSalti();
  void paginaSceglieLaRiga_data();
  void paginaSceglieLaRiga();
  void paginaSegueOgniPunto();
  void rigaFuoriVistaScorre();
  void sceltaConClicEPagina();
  void sceltaDimenticata_data();
  void sceltaDimenticata();
  void frecciaOltreLaCornice_data();
  void frecciaOltreLaCornice();
  void ricalcolatiAdOgniVista();
  void senzaCurva();
  void tabulazioneDopoLaSuperficie();

 private:
  SuperficieDisegno* Superficie() const { return c->pntPianoCartesiano; }
  double Scala() const { return Superficie()->devicePixelRatioF(); }
  QAccessibleInterface* Accessibile() const { return QAccessible::queryAccessibleInterface(Superficie()); }
  QString Lettura() const { return Accessibile()->text(QAccessible::Value); }
  std::optional<std::int64_t> Traccia() const { return Superficie()->colonnaTracciata(); }
  QImage Immagine() const { return ComeRgb(Superficie()->immagine()); }
  QListWidget* Lista() const { return f->findChild<QListWidget*>(QStringLiteral("lstPuntiNotevoli")); }
  QAction* Interruttore() const { return f->findChild<QAction*>(QStringLiteral("azionePuntiNotevoli")); }
  QStringList Righe() const {
    QStringList righe;
    for (int i = 0; i < Lista()->count(); ++i) righe << Lista()->item(i)->text();
    return righe;
  }
  // The line of the list that starts with `inizio`.
  QListWidgetItem* Riga(const QString& inizio) const {
    for (int i = 0; i < Lista()->count(); ++i) {
      if (Lista()->item(i)->text().startsWith(inizio)) return Lista()->item(i);
    }
    return nullptr;
  }

  void Disegna(const QString& funzione, const QStringList& campi);
  // The pointer moved to `punto` of the surface, in the layout's pixels.
  void Punta(QPointF punto) {
    QMouseEvent mossa(QEvent::MouseMove, punto, Superficie()->mapToGlobal(punto), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(Superficie(), &mossa);
  }
  // The list's current line, and whether it is selected and within the
  // list's view.
  QString RigaScelta() const {
    const QListWidgetItem* voce = Lista()->currentItem();
    if (voce == nullptr) return QString();
    if (!voce->isSelected()) return QStringLiteral("(not selected) ") + voce->text();
    if (!Lista()->viewport()->rect().contains(Lista()->visualItemRect(voce))) {
      return QStringLiteral("(out of view) ") + voce->text();
    }
    return voce->text();
  }
  // Page Down (1) or Page Up (-1) on the surface, which keeps the keyboard;
  // the window's state changes once at most (not at all past the last point).
  void Pagina(int verso) {
    const int prima = statiAggiornati;
    QTest::keyClick(Superficie(), verso > 0 ? Qt::Key_PageDown : Qt::Key_PageUp);
    QCOMPARE(QApplication::focusWidget(), Superficie());
    QVERIFY(statiAggiornati <= prima + 1);
  }
  // What the screen shows of the surface, the picture and the readout over it,
  // in the screen's pixels.
  QImage Schermo() const {
    QImage schermo = ComeRgb(Superficie()->grab().toImage());
    schermo.setDevicePixelRatio(1);
    return schermo;
  }
  // Ctrl+T where the focus is.
  void CtrlT() {
    QWidget* fuoco = QApplication::focusWidget();
    QTest::keyClick(fuoco != nullptr ? fuoco : f.get(), Qt::Key_T, Qt::ControlModifier);
  }
  // funzioni-cli plot for the same fields at this density (or as SVG), with
  // or without --points; the file's bytes.
  // With `tratti`, --pieces too.
  QByteArray FunzioniCli(const QString& funzione, const QStringList& campi, bool punti, const QString& nome,
                         bool tratti = false);
};

void PuntiTest::init() {
  QVERIFY(Apri());
  QVERIFY(QTest::qWaitForWindowActive(f.get()));
}

void PuntiTest::cleanup() { Chiudi(); }

void PuntiTest::Disegna(const QString& funzione, const QStringList& campi) {
  c->txtFunzione->setText(funzione);
  QTest::mouseClick(c->btnInserisciFn, Qt::LeftButton);
  Compila(*c, Locale(campi[0]), Locale(campi[1]), Locale(campi[2]), Locale(campi[3]));
  QTest::mouseClick(c->btnInserisciXY, Qt::LeftButton);
  QTest::mouseClick(c->btnDisegna, Qt::LeftButton);
}

QByteArray PuntiTest::FunzioniCli(const QString& funzione, const QStringList& campi, bool punti,
                                  const QString& nome, bool tratti) {
  const QString file = cartella->filePath(nome);
  QStringList argomenti{QStringLiteral("plot"), funzione,         QStringLiteral("--xmax"), campi[0],
                        QStringLiteral("--xmin"), campi[1],       QStringLiteral("--y"),    campi[2],
                        QStringLiteral("--shift"), campi[3]};
  if (!nome.endsWith(QStringLiteral(".svg"))) argomenti << QStringLiteral("--scale") << QString::number(Scala());
  if (punti) argomenti << QStringLiteral("--points");
  if (tratti) argomenti << QStringLiteral("--pieces");
  return FileFunzioniCli(argomenti, file);
}

// Off at start: no list, and the picture is the one without points. On and
// off again, the picture comes back bit for bit.
void PuntiTest::spentiNonCambianoNulla() {
  QVERIFY(!Interruttore()->isChecked());
  QCOMPARE(Interruttore()->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
  Disegna(QStringLiteral("SIN(X)"), {"10", "-10", "2", "0"});
  QVERIFY(!Lista()->isVisible());
  const QImage senza = Immagine();
  QCOMPARE(senza, ComeRgb(QImage::fromData(FunzioniCli(QStringLiteral("SIN(X)"), {"10", "-10", "2", "0"}, false,
                                                       QStringLiteral("senza.png")))));
  CtrlT();
  QVERIFY(Interruttore()->isChecked());
  QVERIFY(Lista()->isVisible());
  QVERIFY(Immagine() != senza);
  CtrlT();
  QVERIFY(!Interruttore()->isChecked());
  QVERIFY(!Lista()->isVisible());
  QCOMPARE(Immagine(), senza);
  QCOMPARE(errori, QStringList());
}

void PuntiTest::marcatoriComeFunzioniCli_data() {
  QTest::addColumn<QString>("funzione");
  QTest::addColumn<QStringList>("campi");
  QTest::newRow("sin·exp") << QStringLiteral("SIN(X)*EXP(X/(5))") << QStringList{"10", "-10", "8", "0"};
  QTest::newRow("tangente") << QStringLiteral("TAN(X)") << QStringList{"5", "-5", "10", "0"};
  QTest::newRow("sinc spostata") << QStringLiteral("SIN(X)/X") << QStringList{"10", "-10", "1.5", "0.5"};
  QTest::newRow("x rovesciata") << QStringLiteral("X*X*X-3*X") << QStringList{"-3", "3", "5", "0"};
  // The asymptotes at infinity, oblique and horizontal, the jumps' dots.
  QTest::newRow("obliquo") << QStringLiteral("(X*X-1)/(X-2)") << QStringList{"10", "-10", "20", "0"};
  QTest::newRow("orizzontali") << QStringLiteral("ARCTAN(X)") << QStringList{"10", "-10", "2", "0"};
  QTest::newRow("salti") << QStringLiteral("TRONCA(X)") << QStringList{"3", "-3", "4", "0"};
}

// The markers drawn on the surface are those of funzioni-cli plot --points.
void PuntiTest::marcatoriComeFunzioniCli() {
  QFETCH(QString, funzione);
  QFETCH(QStringList, campi);
  Interruttore()->trigger();
  Disegna(funzione, campi);
  const QImage attesa = ComeRgb(QImage::fromData(FunzioniCli(funzione, campi, true, QStringLiteral("punti.png"))));
  QVERIFY(!attesa.isNull());
  QCOMPARE(Immagine(), attesa);
  QVERIFY(Immagine() != ComeRgb(QImage::fromData(FunzioniCli(funzione, campi, false, QStringLiteral("no.png")))));
  QCOMPARE(errori, QStringList());
}

// "Salva immagine…" writes the markers, in pixels and as lines.
void PuntiTest::salvataComeFunzioniCli() {
  const QStringList campi{"5", "-5", "10", "0"};
  Disegna(QStringLiteral("TAN(X)"), campi);
  CtrlT();
  auto* salva = f->findChild<QAction*>(QStringLiteral("azioneSalva"));
  for (const QString& nome : {QStringLiteral("salvata.png"), QStringLiteral("salvata.svg")}) {
    risposta = cartella->filePath(nome);
    salva->trigger();
    QFile salvata(risposta);
    QVERIFY(salvata.open(QIODevice::ReadOnly));
    const QByteArray attesa = FunzioniCli(QStringLiteral("TAN(X)"), campi, true, QStringLiteral("cli-") + nome);
    QVERIFY(!attesa.isEmpty());
    if (nome.endsWith(QStringLiteral(".svg"))) {
      QCOMPARE(salvata.readAll(), attesa);
    } else {
      QCOMPARE(ComeRgb(QImage::fromData(salvata.readAll())), ComeRgb(QImage::fromData(attesa)));
    }
  }
  QCOMPARE(errori, QStringList());
}

// "Curva per tratti" (Ctrl+J): the picture, and the picture saved as PNG and
// SVG, are funzioni-cli plot --pieces (with --points too while Ctrl+T is
// on); Ctrl+J again gives back the joined picture.
void PuntiTest::curvaPerTratti_data() {
  QTest::addColumn<QString>("funzione");
  QTest::addColumn<QStringList>("campi");
  QTest::newRow("polo") << QStringLiteral("1/X") << QStringList{"5", "-5", "5", "0"};
  QTest::newRow("tangente") << QStringLiteral("TAN(X)") << QStringList{"5", "-5", "5", "0"};
  QTest::newRow("salti") << QStringLiteral("TRONCA(X)") << QStringList{"3", "-3", "4", "0"};
  QTest::newRow("buco spostato") << QStringLiteral("(X*X-1)/(X-1)") << QStringList{"3", "-3", "5", "0.5"};
}

void PuntiTest::curvaPerTratti() {
  QFETCH(QString, funzione);
  QFETCH(QStringList, campi);
  auto* tratti = f->findChild<QAction*>(QStringLiteral("azioneCurvaPerTratti"));
  QVERIFY(tratti != nullptr);
  QVERIFY(!tratti->isChecked());
  Disegna(funzione, campi);
  const QImage unita = Immagine();
  QCOMPARE(unita, ComeRgb(QImage::fromData(FunzioniCli(funzione, campi, false, QStringLiteral("unita.png")))));
  QWidget* fuoco = QApplication::focusWidget();
  QTest::keyClick(fuoco != nullptr ? fuoco : f.get(), Qt::Key_J, Qt::ControlModifier);
  QVERIFY(tratti->isChecked());
  QVERIFY(Immagine() != unita);
  auto* salva = f->findChild<QAction*>(QStringLiteral("azioneSalva"));
  for (const bool punti : {false, true}) {
    if (punti) CtrlT();
    QCOMPARE(Immagine(),
             ComeRgb(QImage::fromData(FunzioniCli(funzione, campi, punti, QStringLiteral("tratti.png"), true))));
    for (const QString& nome : {QStringLiteral("salvata.png"), QStringLiteral("salvata.svg")}) {
      risposta = cartella->filePath(nome);
      salva->trigger();
      QFile salvata(risposta);
      QVERIFY(salvata.open(QIODevice::ReadOnly));
      const QByteArray attesa = FunzioniCli(funzione, campi, punti, QStringLiteral("cli-") + nome, true);
      if (nome.endsWith(QStringLiteral(".svg"))) {
        QCOMPARE(salvata.readAll(), attesa);
      } else {
        QCOMPARE(ComeRgb(QImage::fromData(salvata.readAll())), ComeRgb(QImage::fromData(attesa)));
      }
    }
  }
  CtrlT();
  fuoco = QApplication::focusWidget();
  QTest::keyClick(fuoco != nullptr ? fuoco : f.get(), Qt::Key_J, Qt::ControlModifier);
  QVERIFY(!tratti->isChecked());
  QCOMPARE(Immagine(), unita);
  QCOMPARE(errori, QStringList());
}

// The study in the student's order, each section's title on a line of its
// own: six significant digits and the locale's separator; every digit in
// the tooltip. x³ − 3x is odd, 0 at 0 and ±√3, rises to 2 at -1, falls to
// -2 at 1, and bends at 0 (f'' = 6x); it grows without bound both ways.
void PuntiTest::listaDeiPunti() {
  Disegna(QStringLiteral("X*X*X-3*X"), {"3", "-3", "5", "0"});
  CtrlT();
  QCOMPARE(Lista()->geometry(), QRect(720, 265, 313, 289));
  QStringList attese;
  for (const char* riga : {"Dominio", "[-3; 3]", "Simmetrie", "Funzione dispari nella vista",
                           "Intersezioni con gli assi", "Zero: x = -1.73205", "Zero: x = 0",
                           "Intersezione con l'asse y: y = 0", "Zero: x = 1.73205", "Segno",
                           "Negativa in [-3; -1.73205)", "Positiva in (-1.73205; 0)", "Negativa in (0; 1.73205)",
                           "Positiva in (1.73205; 3]", "Limiti e asintoti", "Per x → −∞: −∞", "Per x → +∞: +∞",
                           "Crescenza e decrescenza", "Crescente in [-3; -1]", "Decrescente in [-1; 1]",
                           "Crescente in [1; 3]", "Massimo relativo: x = -1; y = 2", "Minimo relativo: x = 1; y = -2",
                           "Concavità e flessi", "Concavità verso il basso in [-3; 0]",
                           "Concavità verso l'alto in [0; 3]", "Flesso: x = 0; y = 0"}) {
    attese << Locale(QString::fromUtf8(riga));
  }
  QCOMPARE(Righe(), attese);
  // The titles stand in bold and are never chosen; so are the lines that
  // name no point.
  for (int i = 0; i < Lista()->count(); ++i) {
    const QListWidgetItem* voce = Lista()->item(i);
    const bool titolo = voce->font().bold();
    QCOMPARE(titolo, attese.indexOf(voce->text()) == i &&
                         QStringList({"Dominio", "Simmetrie", "Intersezioni con gli assi", "Segno", "Limiti e asintoti",
                                      "Crescenza e decrescenza", "Concavità e flessi"})
                             .contains(voce->text()));
    if (titolo) QVERIFY(!(voce->flags() & Qt::ItemIsSelectable));
    QCOMPARE(bool(voce->flags() & Qt::ItemIsSelectable), voce->data(Qt::UserRole).isValid());
  }
  // The root of 3 to the last digit: the study brackets the sign change to
  // adjacent doubles.
  const QString radice = Riga(QStringLiteral("Zero: x = 1"))->toolTip();
  QVERIFY2(radice.startsWith(Locale(QStringLiteral("Zero: x = 1.732050807568877"))), qPrintable(radice));
  // The maximum's x is the shortest decimal within its accuracy, where f
  // takes the extreme value: -1, and y = 2 exactly.
  QCOMPARE(Riga(QStringLiteral("Massimo"))->toolTip(), Locale(QStringLiteral("Massimo relativo: x = -1; y = 2")));
  QCOMPARE(Lista()->accessibleName(), QStringLiteral("Punti notevoli"));
}

// The views a teacher tries first: a pole far below a column, a zoomed
// extremum, a hole, the logarithm's edge; each line as the mathematics has it.
void PuntiTest::listaComeLaMatematica_data() {
  QTest::addColumn<QString>("funzione");
  QTest::addColumn<QStringList>("campi");
  QTest::addColumn<QStringList>("righe");
  // x + 1/x: odd, a pole at 0, the oblique asymptote y = x, extrema at ∓1.
  QTest::newRow("X+1/X") << QStringLiteral("X+1/X") << QStringList{"250", "-250", "10", "0"}
                         << QStringList{"Dominio", "[-250; 0) ∪ (0; 250]", "Simmetrie", "Funzione dispari nella vista",
                                        "Intersezioni con gli assi", "Nessuna nella vista", "Segno",
                                        "Negativa in [-250; 0)", "Positiva in (0; 250]", "Limiti e asintoti",
                                        "Asintoto verticale: x = 0", "Per x → 0⁻: −∞", "Per x → 0⁺: +∞",
                                        "Asintoto obliquo: y = x per x → ±∞", "Crescenza e decrescenza",
                                        "Crescente in [-250; -1]", "Decrescente in [-1; 0)", "Decrescente in (0; 1]",
                                        "Crescente in [1; 250]", "Massimo relativo: x = -1; y = -2",
                                        "Minimo relativo: x = 1; y = 2", "Concavità e flessi",
                                        "Concavità verso il basso in [-250; 0)", "Concavità verso l'alto in (0; 250]"};
  // cos near 0: even, its maximum 1 at 0 found at the view's scale; no
  // limit at either end.
  QTest::newRow("COS(X)") << QStringLiteral("COS(X)") << QStringList{"0.01", "-0.01", "2", "0"}
                          << QStringList{"Dominio", "[-0.01; 0.01]", "Simmetrie", "Funzione pari nella vista",
                                         "Intersezioni con gli assi", "Intersezione con l'asse y: y = 1", "Segno",
                                         "Positiva in [-0.01; 0.01]", "Limiti e asintoti",
                                         "Per x → −∞: limite non determinabile", "Per x → +∞: limite non determinabile",
                                         "Crescenza e decrescenza", "Crescente in [-0.01; 0]", "Decrescente in [0; 0.01]",
                                         "Massimo relativo: x ≈ 0; y = 1", "Concavità e flessi",
                                         "Concavità verso il basso in [-0.01; 0.01]"};
  // sin x / x: even, a hole at 0 where it tends to 1, y = 0 at both ends;
  // it bends where tan x = 2x/(2 − x²), at ±2.08158.
  QTest::newRow("SIN(X)/X") << QStringLiteral("SIN(X)/X") << QStringList{"3", "-3", "1.5", "0"}
                            << QStringList{"Dominio", "[-3; 0) ∪ (0; 3]", "Simmetrie", "Funzione pari nella vista",
                                           "Intersezioni con gli assi", "Nessuna nella vista", "Segno",
                                           "Positiva in [-3; 0)", "Positiva in (0; 3]", "Limiti e asintoti",
                                           "Discontinuità eliminabile: x = 0; y = 1", "Per x → 0: 1",
                                           "Asintoto orizzontale: y = 0 per x → ±∞", "Crescenza e decrescenza",
                                           "Crescente in [-3; 0)", "Decrescente in (0; 3]", "Concavità e flessi",
                                           "Concavità verso l'alto in [-3; -2.08158]",
                                           "Concavità verso il basso in [-2.08158; 0)",
                                           "Concavità verso il basso in (0; 2.08158]",
                                           "Concavità verso l'alto in [2.08158; 3]", "Flesso: x = -2.08158; y = 0.419088",
                                           "Flesso: x = 2.08158; y = 0.419088"};
  // ln x: from the right of 0 only, down to −∞ there; no value toward −∞.
  QTest::newRow("LN(X)") << QStringLiteral("LN(X)") << QStringList{"5", "-1", "5", "0"}
                         << QStringList{"Dominio", "(0; 5]", "Simmetrie", "Né pari né dispari nella vista",
                                        "Intersezioni con gli assi", "Zero: x = 1", "Segno", "Negativa in (0; 1)",
                                        "Positiva in (1; 5]", "Limiti e asintoti", "Asintoto verticale: x = 0",
                                        "Per x → 0⁺: −∞", "Per x → −∞: f non definita", "Per x → +∞: +∞",
                                        "Crescenza e decrescenza", "Crescente in (0; 5]", "Concavità e flessi",
                                        "Concavità verso il basso in (0; 5]"};
}

void PuntiTest::listaComeLaMatematica() {
  QFETCH(QString, funzione);
  QFETCH(QStringList, campi);
  QFETCH(QStringList, righe);
  Disegna(funzione, campi);
  CtrlT();
  QStringList attese;
  for (const QString& r : righe) attese << Locale(r);
  QCOMPARE(Righe(), attese);
}

// While the note shows, the list starts under it and keeps its foot.
void PuntiTest::listaSottoLaNota() {
  Disegna(QStringLiteral("X*X"), {"2", "-2", "4", "0"});
  CtrlT();
  auto* nota = f->findChild<QLabel*>(QStringLiteral("lblAvviso"));
  QVERIFY(!nota->isVisible());
  c->txtAsseY->setText(QStringLiteral("5"));
  QVERIFY(nota->isVisible());
  QVERIFY(Lista()->geometry().top() > nota->geometry().bottom());
  QCOMPARE(Lista()->geometry().bottom(), 553);
  QCOMPARE(Lista()->geometry().left(), 720);
  c->txtAsseY->setText(QStringLiteral("4"));
  QVERIFY(!nota->isVisible());
  QCOMPARE(Lista()->geometry(), QRect(720, 265, 313, 289));
}

// A click or Enter on a line shows that point's own x and y in the readout,
// until the pointer next moves over the surface; lines of no point do nothing.
void PuntiTest::clicEInvioMostranoIlPunto() {
  Disegna(QStringLiteral("X*X*X-3*X"), {"3", "-3", "5", "0"});
  CtrlT();
  QCOMPARE(Lettura(), QString());
  QListWidgetItem* massimo = Riga(QStringLiteral("Massimo"));
  QTest::mouseClick(Lista()->viewport(), Qt::LeftButton, {}, Lista()->visualItemRect(massimo).center());
  QCOMPARE(Lettura(), Locale(QStringLiteral("massimo relativo: x = -1; y = 2")));
  // The trace stands on the point's column: x = -1 on -3…3 is column 199.
  QVERIFY(Traccia().has_value());
  QVERIFY(std::abs(*Traccia() - std::llround(199 * Scala())) <= 1);

  QListWidgetItem* zero = Riga(QStringLiteral("Zero: x = 1"));
  Lista()->setFocus(Qt::TabFocusReason);
  Lista()->setCurrentItem(zero);
  QTest::keyClick(Lista(), Qt::Key_Return);
  QVERIFY2(Lettura().startsWith(Locale(QStringLiteral("zero: x = 1.732050807568877"))), qPrintable(Lettura()));

  QTest::mouseClick(Lista()->viewport(), Qt::LeftButton, {},
                    Lista()->visualItemRect(Riga(QStringLiteral("Dominio"))).center());
  QVERIFY(Lettura().startsWith(QStringLiteral("zero: ")));

  // The pointer over the surface reads the curve again.
  QMouseEvent mossa(QEvent::MouseMove, QPointF(300, 200), Superficie()->mapToGlobal(QPointF(300, 200)),
                    Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(Superficie(), &mossa);
  QVERIFY2(Lettura().startsWith(QStringLiteral("x = ")), qPrintable(Lettura()));
  QCOMPARE(errori, QStringList());
}

// On the surface Page Down and Page Up go from point to point in ascending
// x, the readout naming each; from the trace, to the first point past it.
void PuntiTest::paginaAiPunti() {
  Disegna(QStringLiteral("TAN(X)"), {"5", "-5", "10", "0"});
  CtrlT();
  Superficie()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Superficie(), Qt::Key_PageDown);
  QVERIFY2(Lettura().startsWith(Locale(QStringLiteral("asintoto verticale: x = -4.71238898038"))),
           qPrintable(Lettura()));
  QTest::keyClick(Superficie(), Qt::Key_PageDown);
  QTest::keyClick(Superficie(), Qt::Key_PageDown);
  QTest::keyClick(Superficie(), Qt::Key_PageUp);
  const QString dopoTre = Lettura();
  // Back to the first of the two points at -π, a zero and an inflection.
  QVERIFY2(dopoTre.startsWith(Locale(QStringLiteral("flesso: x = -3.14159"))) ||
               dopoTre.startsWith(Locale(QStringLiteral("zero: x = -3.14159"))),
           qPrintable(dopoTre));
  // An arrow traces the curve again from the point's column.
  const std::int64_t colonna = *Traccia();
  QTest::keyClick(Superficie(), Qt::Key_Right);
  QCOMPARE(*Traccia(), colonna + 1);
  QVERIFY2(Lettura().startsWith(QStringLiteral("x = ")), qPrintable(Lettura()));
  // From there, Page Down goes past -π's points to the asymptote at -π/2.
  QTest::keyClick(Superficie(), Qt::Key_PageDown);
  QVERIFY2(Lettura().startsWith(Locale(QStringLiteral("asintoto verticale: x = -1.5707963267"))),
           qPrintable(Lettura()));
  // Past the last point, Page Down stays.
  for (int i = 0; i < 20; ++i) QTest::keyClick(Superficie(), Qt::Key_PageDown);
  QVERIFY2(Lettura().startsWith(Locale(QStringLiteral("asintoto verticale: x = 4.71238898038"))),
           qPrintable(Lettura()));
  QCOMPARE(errori, QStringList());
}

// Holes and jumps are points too: Page Down reaches them in x, the readout
// naming each, and their line in "Limiti e asintoti" is chosen.
void PuntiTest::paginaAiBuchiEAiSalti_data() {
  QTest::addColumn<QString>("funzione");
  QTest::addColumn<QStringList>("campi");
  QTest::addColumn<int>("pagine");
  QTest::addColumn<QString>("lettura");
  // sin x / x over ±3: its inflection at -2.08158, the hole at 0 (→ 1; the
  // readout writes every digit of the limit found, within 1e-6 of 1).
  QTest::newRow("buco") << QStringLiteral("SIN(X)/X") << QStringList{"3", "-3", "1.5", "0"} << 2
                        << QStringLiteral("discontinuità eliminabile: x = 0; y = 1");
  // x/|x| over ±2: no value at 0, -1 before and 1 after it.
  QTest::newRow("salto") << QStringLiteral("X/ABS(X)") << QStringList{"2", "-2", "2", "0"} << 1
                         << QStringLiteral("salto: x = 0");
  // The floor over -2…2: a jump at -1, 0, 1 and at the view's end 2 (f(2)
  // = 2, 1 before it); the second is at 0, where f is 0.
  QTest::newRow("salti") << QStringLiteral("TRONCA(X)") << QStringList{"2", "-2", "3", "0"} << 2
                         << QStringLiteral("salto: x = 0; y = 0");
}

void PuntiTest::paginaAiBuchiEAiSalti() {
  QFETCH(QString, funzione);
  QFETCH(QStringList, campi);
  QFETCH(int, pagine);
  QFETCH(QString, lettura);
  Disegna(funzione, campi);
  CtrlT();
  Superficie()->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < pagine; ++i) Pagina(1);
  // The readout and the chosen line: the same kind and x, and y to six
  // digits (the line's) or to the limits' accuracy (every digit found).
  const auto parti = [](const QString& t) {
    const qsizetype y = t.indexOf(QStringLiteral("y = "));
    return std::pair{t.left(y), y < 0 ? std::optional<double>() : QLocale().toDouble(t.mid(y + 4))};
  };
  const auto [testo, valore] = parti(Locale(lettura));
  const auto [testoLetto, valoreLetto] = parti(Lettura());
  QCOMPARE(testoLetto, testo);
  QCOMPARE(valoreLetto.has_value(), valore.has_value());
  if (valore) QVERIFY2(std::fabs(*valoreLetto - *valore) <= 1e-6, qPrintable(Lettura()));
  QListWidgetItem* scelta = Lista()->currentItem();
  QVERIFY(scelta != nullptr);
  QCOMPARE(scelta->text(), Locale(lettura.left(1).toUpper() + lettura.mid(1)));
  // Its line stands under "Limiti e asintoti".
  int titolo = Lista()->row(scelta);
  while (titolo > 0 && !Lista()->item(titolo)->font().bold()) --titolo;
  QCOMPARE(Lista()->item(titolo)->text(), QStringLiteral("Limiti e asintoti"));
  QCOMPARE(errori, QStringList());
}

void PuntiTest::paginaSceglieLaRiga_data() {
  QTest::addColumn<QList<int>>("tasti");
  QTest::addColumn<int>("indice");
  QTest::addColumn<QString>("riga");
  // X*X*X-3*X over -3…3: its points are a zero, the maximum, a zero, the
  // inflection and the y-intercept at 0, the minimum and a zero.
  QTest::newRow("giù") << QList<int>{1} << 0 << "Zero: x = -1.73205";
  QTest::newRow("giù tre volte") << QList<int>{1, 1, 1} << 2 << "Zero: x = 0";
  QTest::newRow("giù tre volte, su una") << QList<int>{1, 1, 1, -1} << 1 << "Massimo relativo: x = -1; y = 2";
  QTest::newRow("su, dall'ultimo") << QList<int>{-1} << 6 << "Zero: x = 1.73205";
  QTest::newRow("oltre l'ultimo") << QList<int>{-1, 1, 1} << 6 << "Zero: x = 1.73205";
  QTest::newRow("fino all'intersezione") << QList<int>{1, 1, 1, 1, 1} << 4 << "Intersezione con l'asse y: y = 0";
}

// Page Down and Page Up choose in the list the line of the point the
// readout names, and the state records it; the keyboard stays on the surface
// and the line's own "show this point" does not run again.
void PuntiTest::paginaSceglieLaRiga() {
  QFETCH(QList<int>, tasti);
  QFETCH(int, indice);
  QFETCH(QString, riga);
  Disegna(QStringLiteral("X*X*X-3*X"), {"3", "-3", "4", "0"});
  CtrlT();
  QCOMPARE(RigaScelta(), QString());
  Superficie()->setFocus(Qt::TabFocusReason);
  for (const int verso : tasti) Pagina(verso);
  QCOMPARE(RigaScelta(), Locale(riga));
  QCOMPARE(Tracciato(stato), qint64(indice));
  QVERIFY2(Lettura().startsWith(Locale(riga).toLower().left(10)), qPrintable(Lettura()));
  QCOMPARE(Lista()->selectedItems().size(), 1);
  QCOMPARE(errori, QStringList());
}

// Through every point of a curve and back, the list's line is the point the
// readout names, every digit of it; never a line of the domain or the sign.
void PuntiTest::paginaSegueOgniPunto() {
  Disegna(QStringLiteral("TAN(X)"), {"5", "-5", "10", "0"});
  CtrlT();
  Superficie()->setFocus(Qt::TabFocusReason);
  int punti = 0;
  for (int i = 0; i < Lista()->count(); ++i) punti += Lista()->item(i)->data(Qt::UserRole).isValid() ? 1 : 0;
  QVERIFY(punti >= 10);
  for (const int verso : {1, -1}) {
    // Up from the last point, to the one before it.
    for (int i = verso > 0 ? 0 : 1; i < punti; ++i) {
      Pagina(verso);
      const QListWidgetItem* voce = Lista()->currentItem();
      QVERIFY(voce != nullptr);
      QVERIFY(voce->isSelected());
      QVERIFY(voce->flags() & Qt::ItemIsSelectable);
      const int indice = verso > 0 ? i : punti - 1 - i;
      QCOMPARE(voce->data(Qt::UserRole).toInt(), indice);
      QCOMPARE(Tracciato(stato), qint64(indice));
      QString lettura = Lettura();
      lettura[0] = lettura[0].toUpper();
      QCOMPARE(voce->toolTip(), lettura);
    }
  }
  QCOMPARE(errori, QStringList());
}

// A line beyond the list's view is scrolled into it.
void PuntiTest::rigaFuoriVistaScorre() {
  Disegna(QStringLiteral("SIN(X)"), {"20", "-20", "2", "0"});
  CtrlT();
  QListWidgetItem* ultima = Lista()->item(Lista()->count() - 1);
  QVERIFY(!Lista()->viewport()->rect().intersects(Lista()->visualItemRect(ultima)));
  Superficie()->setFocus(Qt::TabFocusReason);
  Pagina(-1);
  QCOMPARE(Lista()->currentItem(), ultima);
  QCOMPARE(RigaScelta(), ultima->text());
  for (int i = 0; i < 200; ++i) QTest::keyClick(Superficie(), Qt::Key_PageUp);
  // The line of the first point in x (the list goes by sections, not by x).
  int prima = 0;
  while (Lista()->item(prima)->data(Qt::UserRole) != QVariant(0)) ++prima;
  QCOMPARE(Lista()->currentRow(), prima);
  QCOMPARE(RigaScelta(), Lista()->item(prima)->text());
}

// A click or Enter on a line shows its point as before and records it, so
// that Page Down and Page Up go on from it; the pointer over the surface
// makes the readout read the curve, the list keeping its line, and Page Down
// then goes to the first point past the pointer's column.
void PuntiTest::sceltaConClicEPagina() {
  Disegna(QStringLiteral("X*X*X-3*X"), {"3", "-3", "4", "0"});
  CtrlT();
  QListWidgetItem* minimo = Riga(QStringLiteral("Minimo"));
  QTest::mouseClick(Lista()->viewport(), Qt::LeftButton, {}, Lista()->visualItemRect(minimo).center());
  QCOMPARE(Lettura(), Locale(QStringLiteral("minimo relativo: x = 1; y = -2")));
  QCOMPARE(Tracciato(stato), qint64(5));
  Superficie()->setFocus(Qt::TabFocusReason);
  Pagina(-1);
  QCOMPARE(RigaScelta(), QStringLiteral("Intersezione con l'asse y: y = 0"));

  Lista()->setFocus(Qt::TabFocusReason);
  Lista()->setCurrentItem(Riga(QStringLiteral("Massimo")));
  QTest::keyClick(Lista(), Qt::Key_Return);
  QCOMPARE(Lettura(), Locale(QStringLiteral("massimo relativo: x = -1; y = 2")));
  QCOMPARE(Tracciato(stato), qint64(1));
  QCOMPARE(QApplication::focusWidget(), Lista());
  Superficie()->setFocus(Qt::TabFocusReason);
  Pagina(1);
  QCOMPARE(RigaScelta(), QStringLiteral("Zero: x = 0"));

  // x = -1.5 at column 150: the readout reads the curve, the state forgets
  // the point, the list keeps its line.
  Punta(QPointF(150.5, 200));
  QVERIFY2(Lettura().startsWith(QStringLiteral("x = ")), qPrintable(Lettura()));
  QCOMPARE(Tracciato(stato), qint64(-1));
  QCOMPARE(RigaScelta(), QStringLiteral("Zero: x = 0"));
  Pagina(1);
  QCOMPARE(RigaScelta(), QStringLiteral("Massimo relativo: x = -1; y = 2"));
  // An arrow key traces the curve again, as the pointer does.
  QTest::keyClick(Superficie(), Qt::Key_Right);
  QCOMPARE(Tracciato(stato), qint64(-1));
  QCOMPARE(errori, QStringList());
}

void PuntiTest::sceltaDimenticata_data() {
  QTest::addColumn<int>("passo");
  QTest::newRow("Disegna") << 0;
  QTest::newRow("ingrandimento") << 1;
  QTest::newRow("Vista iniziale") << 2;
  QTest::newRow("Punti notevoli spenti e riaccesi") << 3;
}

// A picture drawn anew, or the list hidden and shown again, has no line
// chosen, until Page Down chooses one again.
void PuntiTest::sceltaDimenticata() {
  QFETCH(int, passo);
  Disegna(QStringLiteral("X*X*X-3*X"), {"3", "-3", "4", "0"});
  CtrlT();
  Superficie()->setFocus(Qt::TabFocusReason);
  Pagina(1);
  Pagina(1);
  QCOMPARE(RigaScelta(), QStringLiteral("Massimo relativo: x = -1; y = 2"));
  switch (passo) {
    case 0:
      QTest::mouseClick(c->btnDisegna, Qt::LeftButton);
      break;
    case 1:
      QTest::keyClick(Superficie(), Qt::Key_Minus);
      break;
    case 2:
      QTest::keyClick(Superficie(), Qt::Key_Minus);
      Superficie()->setFocus(Qt::TabFocusReason);
      Pagina(1);
      QVERIFY(!RigaScelta().isEmpty());
      QTest::keyClick(Superficie(), Qt::Key_Home);
      break;
    default:
      CtrlT();
      CtrlT();
      break;
  }
  QCOMPARE(Tracciato(stato), qint64(-1));
  QCOMPARE(Lista()->currentItem(), nullptr);
  QCOMPARE(Lista()->selectedItems().size(), 0);
  Superficie()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Superficie(), Qt::Key_PageDown);
  QVERIFY(!RigaScelta().isEmpty());
  QCOMPARE(RigaScelta().toLower().left(6), Lettura().left(6));
  QCOMPARE(errori, QStringList());
}

void PuntiTest::frecciaOltreLaCornice_data() {
  QTest::addColumn<double>("x");
  QTest::addColumn<bool>("sopra");
  // X*X*X-3*X over -3…3 with y 4: ±18 at the ends.
  QTest::newRow("sopra") << 590.0 << true;
  QTest::newRow("sotto") << 10.0 << false;
}

// A value beyond the frame: the readout draws at that edge, on the traced
// column, an arrow with a shaft and an open head pointing out of the frame,
// in a colour that no marker has and no pixel of the picture either. The
// markers are drawn as before: the maximum's red triangle is funzioni-cli's.
void PuntiTest::frecciaOltreLaCornice() {
  QFETCH(double, x);
  QFETCH(bool, sopra);
  const QString funzione = QStringLiteral("X*X*X-3*X");
  const QStringList campi{"3", "-3", "4", "0"};
  Disegna(funzione, campi);
  CtrlT();
  for (const QColor& marcatore : {clGreen, clRed, clBlue, clFuchsia, clPurple}) {
    QVERIFY2(clDarkOrange.rgb() != marcatore.rgb(), qPrintable(marcatore.name()));
  }
  const QImage immagine = Immagine();
  const auto pixel = [](const QImage& im, const QRect& zona, const QColor& colore) {
    QRect trovati;
    for (int r = zona.top(); r <= zona.bottom(); ++r) {
      for (int k = zona.left(); k <= zona.right(); ++k) {
        if (im.pixel(k, r) == colore.rgb()) trovati |= QRect(k, r, 1, 1);
      }
    }
    return trovati;
  };
  QVERIFY(pixel(immagine, immagine.rect(), clDarkOrange).isEmpty());

  Punta(QPointF(x, 225));
  QVERIFY2(Lettura().startsWith(QStringLiteral("x = ")), qPrintable(Lettura()));
  const QImage schermo = Schermo();
  QCOMPARE(schermo.size(), immagine.size());
  const QRect freccia = pixel(schermo, schermo.rect(), clDarkOrange);
  QVERIFY(!freccia.isEmpty());
  const double s = Scala();
  const auto colonna = static_cast<int>(std::floor(x * s));
  QVERIFY2(freccia.left() < colonna && colonna < freccia.right(), qPrintable(QString::number(freccia.left())));
  // At the edge, its shaft reaching into the frame.
  if (sopra) {
    QVERIFY(freccia.top() <= std::lround(s));
  } else {
    QVERIFY(freccia.bottom() >= schermo.height() - 1 - std::lround(s));
  }
  QVERIFY2(freccia.height() >= 11 * s, qPrintable(QString::number(freccia.height())));
  // Rows from the tip inward: narrow at the tip, the head's widest near it,
  // then only the shaft, no wider than the pen.
  std::vector<int> larghezze;
  for (int i = 0; i < freccia.height(); ++i) {
    const int r = sopra ? freccia.top() + i : freccia.bottom() - i;
    larghezze.push_back(pixel(schermo, QRect(freccia.left(), r, freccia.width(), 1), clDarkOrange).width());
  }
  const auto piuLarga = std::max_element(larghezze.begin(), larghezze.end());
  QVERIFY(*piuLarga >= 8 * s);
  QVERIFY(larghezze.front() < *piuLarga);
  QVERIFY(piuLarga - larghezze.begin() < freccia.height() / 2);
  QVERIFY(larghezze.back() <= 3 * s);
  // The red ring is the readout's mark on the frame only.
  QVERIFY(pixel(schermo, freccia.adjusted(-2, -2, 2, 2) & schermo.rect(), clRed).isEmpty());

  // The maximum at (-1; 2), as funzioni-cli draws it, red, with no pixel of
  // the arrow's colour.
  const std::optional<QPointF> massimo =
      PostoDelPunto(Superficie()->richiesta().finestra, CalcolaGeometria(schermo.width(), schermo.height()), -1, 2);
  QVERIFY(massimo.has_value());
  const int r = static_cast<int>(std::lround(6 * s));
  const QRect zona(int(std::lround(massimo->x())) - r, int(std::lround(massimo->y())) - r, 2 * r + 1, 2 * r + 1);
  const QImage attesa = ComeRgb(QImage::fromData(FunzioniCli(funzione, campi, true, QStringLiteral("punti.png"))));
  QCOMPARE(schermo.copy(zona), attesa.copy(zona));
  QVERIFY(!pixel(schermo, zona, clRed).isEmpty());
  QVERIFY(pixel(schermo, zona, clDarkOrange).isEmpty());
  QCOMPARE(errori, QStringList());
}

// Every drawn view is studied anew: a zoom lists the points of its range,
// and its picture is funzioni-cli's for the new fields.
void PuntiTest::ricalcolatiAdOgniVista() {
  Disegna(QStringLiteral("SIN(X)"), {"10", "-10", "2", "0"});
  CtrlT();
  QCOMPARE(Righe().filter(QStringLiteral("Zero:")).size(), 7);
  Superficie()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Superficie(), Qt::Key_Plus);
  const QStringList campi{c->txtAsseXmax->text(), c->txtAsseXmin->text(), c->txtAsseY->text(),
                          c->txtSpostamentoY->text()};
  QCOMPARE(campi, QStringList({"5", "-5", Locale("0.8"), "0"}));
  QCOMPARE(Righe().filter(QStringLiteral("Zero:")).size(), 3);
  QCOMPARE(Immagine(), ComeRgb(QImage::fromData(FunzioniCli(QStringLiteral("SIN(X)"), campi, true,
                                                             QStringLiteral("zoom.png")))));
  QTest::keyClick(Superficie(), Qt::Key_Home);
  QCOMPARE(Righe().filter(QStringLiteral("Zero:")).size(), 7);
  // A frame button leaves no curve to study.
  QTest::mouseClick(c->btnAssi, Qt::LeftButton);
  QCOMPARE(Righe().size(), 1);
  QVERIFY(Righe().front().startsWith(QStringLiteral("Nessuna curva disegnata")));
  QCOMPARE(errori, QStringList());
}

// On before any curve: the list says what to do; "Disegna" fills it. A view
// of no width has nothing to study.
void PuntiTest::senzaCurva() {
  CtrlT();
  QVERIFY(Lista()->isVisible());
  QCOMPARE(Righe().size(), 1);
  QVERIFY(Righe().front().startsWith(QStringLiteral("Nessuna curva disegnata")));
  Disegna(QStringLiteral("X"), {"2", "2", "1", "0"});
  QCOMPARE(Righe().size(), 1);
  QVERIFY2(Righe().front().startsWith(QStringLiteral("Vista senza ampiezza")), qPrintable(Righe().front()));
  Disegna(QStringLiteral("X*X+1"), {"2", "-2", "4", "0"});
  QVERIFY(Righe().contains(QStringLiteral("Minimo relativo: x = 0; y = 1")) ||
          Righe().contains(QStringLiteral("Minimo relativo: x ≈ 0; y = 1")));
}

void PuntiTest::tabulazioneDopoLaSuperficie() {
  Disegna(QStringLiteral("X*X"), {"2", "-2", "4", "0"});
  CtrlT();
  Superficie()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Superficie(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), Lista());
  QTest::keyClick(Lista(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), c->txtFunzione);
}

QTEST_MAIN(PuntiTest)
#include "punti_test.moc"
