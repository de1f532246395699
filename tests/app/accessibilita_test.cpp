// What a screen reader follows of the window, read through the toolkit's
// accessibility interfaces and the events it raises, as assistive technology
// receives them: every note, verdict and refused step heard as a
// notification with its text; the surface's description telling the view
// first after every kind of view step, then the readout, and the view alone
// once the readout goes; its value the traced x; the table dialog's Tab
// leaving the table and its labels named by what they show; the list of the
// points passing its section titles by; Shift+F10 opening the surface's
// named menu, its toggles telling their state.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QTableView>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <vector>

#include "app/annuncio.h"
#include "app/tabellavalori.h"
#include "app/tastiera.h"
#include "engine/FCALCD.h"
#include "tests/app/aiuti.h"

namespace {

// One event as assistive technology is told it: its kind, the object, and
// the object's role, name and description at that moment.
struct EventoAccessibile {
  QAccessible::Event tipo;
  QObject* oggetto;
  QAccessible::Role ruolo;
  QString nome;
  QString descrizione;
};

std::vector<EventoAccessibile> eventiRegistrati;

void RegistraEvento(QAccessibleEvent* evento) {
  QAccessibleInterface* interfaccia = evento->accessibleInterface();
  eventiRegistrati.push_back({evento->type(), evento->object(),
                              interfaccia ? interfaccia->role() : QAccessible::NoRole,
                              interfaccia ? interfaccia->text(QAccessible::Name) : QString(),
                              interfaccia ? interfaccia->text(QAccessible::Description) : QString()});
}

// What a screen reader speaks of the events since `da`: the notifications
// shown, each with its name as it then was.
QStringList Notifiche(std::size_t da = 0) {
  QStringList detti;
  for (std::size_t i = da; i < eventiRegistrati.size(); ++i) {
    const EventoAccessibile& e = eventiRegistrati[i];
    if (e.tipo == QAccessible::ObjectShow && e.ruolo == QAccessible::Notification) detti << e.nome;
  }
  return detti;
}

// The readout's x as it writes it: the number after "x = ".
double XDellaLettura(const QString& lettura) {
  QLocale locale = QLocale::system();
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  QString x = lettura.section(u'\n', 0, 0).section(u';', 0, 0);
  x.remove(QStringLiteral("x = ")).remove(QStringLiteral("x ≈ "));
  bool letto = false;
  const double valore = locale.toDouble(x, &letto);
  return letto ? valore : qQNaN();
}

QString ConSeparatore(QString testo) { return testo.replace(u'.', QLocale::system().decimalPoint()); }

}  // namespace

class AccessibilitaTest : public QObject, protected FinestraInProva {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void siSenteCioCheCambia_data();
  void siSenteCioCheCambia();
  void superficieDiceLaVista_data();
  void superficieDiceLaVista();
  void uscireDallaLetturaRidaLaVista();
  void valoreELaXTracciata();
  void tabellaLasciaIlTab();
  void tabellaNominaCioCheMostra();
  void listaSaltaITitoli();
  void invioSullaListaSiSente();
  void shiftF10ApreIlMenuGrafico();

 private:
  SuperficieDisegno* Superficie() const { return c->pntPianoCartesiano; }
  QAccessibleInterface* Accessibile(QObject* oggetto) const { return QAccessible::queryAccessibleInterface(oggetto); }
  QString Lettura() const { return Accessibile(Superficie())->text(QAccessible::Value); }
  QString Descrizione() const { return Accessibile(Superficie())->text(QAccessible::Description); }
  QString Vista() const { return DescrizioneGrafico(Superficie()->richiesta(), Superficie()->guasto()); }
  QListWidget* Lista() const { return f->findChild<QListWidget*>(QStringLiteral("lstPuntiNotevoli")); }
  // Checks the function, enters the fields (written with ".") and draws.
  void Disegna(const QString& funzione, const QStringList& campi);
  // One step as a person takes it: "verifica", "disegna", a box's new text
  // ("txtAsseY=5"), a key on the surface ("+", "-", "ctrl+right",
  // "ctrl+up", "home", "backspace", "ctrl+shift+y", "ctrl+e", "right"), a wheel notch
  // ("rotella+", "rotella-") or a drag ("trascina").
  void Passo(const QString& passo);
  // The surface's description changes that the events since `da` told.
  QStringList DescrizioniDetteDellaSuperficie(std::size_t da) const;
};

// The toolkit raises its events only while assistive technology listens,
// which a platform's bridge says; on the offscreen platform the test says
// so itself, and records the events in the bridge's place.
void AccessibilitaTest::initTestCase() {
  QPlatformAccessibility* piattaforma = QGuiApplicationPrivate::platformIntegration()->accessibility();
  QVERIFY(piattaforma != nullptr);
  piattaforma->setActive(true);
  QVERIFY(QAccessible::isActive());
  QAccessible::installUpdateHandler(RegistraEvento);
}

void AccessibilitaTest::init() {
  QVERIFY(Apri());
  QVERIFY(QTest::qWaitForWindowActive(f.get()));
  // A window just shown says nothing: no empty notification shows.
  QCOMPARE(Notifiche(), QStringList());
  eventiRegistrati.clear();
}

void AccessibilitaTest::cleanup() {
  Chiudi();
  eventiRegistrati.clear();
}

void AccessibilitaTest::Disegna(const QString& funzione, const QStringList& campi) {
  c->txtFunzione->setText(funzione);
  QTest::mouseClick(c->btnInserisciFn, Qt::LeftButton);
  Compila(*c, ConSeparatore(campi[0]), ConSeparatore(campi[1]), ConSeparatore(campi[2]), ConSeparatore(campi[3]));
  QTest::mouseClick(c->btnInserisciXY, Qt::LeftButton);
  QTest::mouseClick(c->btnDisegna, Qt::LeftButton);
}

void AccessibilitaTest::Passo(const QString& passo) {
  const QPointF centro(300.5, 225.5);
  if (passo == QStringLiteral("verifica")) {
    QTest::mouseClick(c->btnInserisciFn, Qt::LeftButton);
  } else if (passo == QStringLiteral("disegna")) {
    QTest::mouseClick(c->btnDisegna, Qt::LeftButton);
  } else if (passo.contains(u'=')) {
    f->findChild<QLineEdit*>(passo.section(u'=', 0, 0))->setText(ConSeparatore(passo.section(u'=', 1)));
  } else if (passo.startsWith(QStringLiteral("rotella"))) {
    QWheelEvent rotella(centro, Superficie()->mapToGlobal(centro), QPoint(), QPoint(0, passo.endsWith(u'+') ? 120 : -120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Superficie(), &rotella);
  } else if (passo == QStringLiteral("trascina")) {
    const QPointF arrivo = centro + QPointF(60, 0);
    QMouseEvent premi(QEvent::MouseButtonPress, centro, Superficie()->mapToGlobal(centro), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Superficie(), &premi);
    QMouseEvent muovi(QEvent::MouseMove, arrivo, Superficie()->mapToGlobal(arrivo), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(Superficie(), &muovi);
    QMouseEvent rilascia(QEvent::MouseButtonRelease, arrivo, Superficie()->mapToGlobal(arrivo), Qt::LeftButton,
                         Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Superficie(), &rilascia);
  } else {
    static const QMap<QString, QKeyCombination> tasti{
        {QStringLiteral("+"), Qt::Key_Plus},
        {QStringLiteral("-"), Qt::Key_Minus},
        {QStringLiteral("right"), Qt::Key_Right},
        {QStringLiteral("ctrl+right"), Qt::CTRL | Qt::Key_Right},
        {QStringLiteral("ctrl+up"), Qt::CTRL | Qt::Key_Up},
        {QStringLiteral("home"), Qt::Key_Home},
        {QStringLiteral("backspace"), Qt::Key_Backspace},
        {QStringLiteral("ctrl+shift+y"), Qt::CTRL | Qt::SHIFT | Qt::Key_Y},
        {QStringLiteral("ctrl+e"), Qt::CTRL | Qt::Key_E},
    };
    QVERIFY2(tasti.contains(passo), qPrintable(passo));
    const QKeyCombination tasto = tasti.value(passo);
    QTest::keyClick(Superficie(), tasto.key(), tasto.keyboardModifiers());
  }
}

QStringList AccessibilitaTest::DescrizioniDetteDellaSuperficie(std::size_t da) const {
  QStringList dette;
  for (std::size_t i = da; i < eventiRegistrati.size(); ++i) {
    const EventoAccessibile& e = eventiRegistrati[i];
    if (e.tipo == QAccessible::DescriptionChanged && e.oggetto == Superficie()) dette << e.descrizione;
  }
  return dette;
}

// Each row: a function and fields drawn first (none: nothing drawn), steps
// taken before, and the step whose notifications are checked: what it says,
// in full, with nothing else.
void AccessibilitaTest::siSenteCioCheCambia_data() {
  QTest::addColumn<QString>("funzione");
  QTest::addColumn<QStringList>("campi");
  QTest::addColumn<QStringList>("prima");
  QTest::addColumn<QString>("passo");
  QTest::addColumn<QStringList>("detti");

  const QStringList parabola{"2", "-2", "4", "0"};
  const QString primaInserire =
      QStringLiteral("Prima inserire Asse Y: ingrandire, spostare e tornare alle viste usano i valori inseriti. "
                     "Premere Invio nella casella.");
  const QString massimo =
      QStringLiteral("Ingrandimento massimo: più vicino le etichette non distinguerebbero più i valori.");
  const QString errata = QStringLiteral("F(x) errata. Carattere 3: ") +
                         QString::fromStdString(FCALCD::Funzione("X*(").diagnosi().motivo);
  QTest::newRow("verdetto errato") << "" << QStringList() << QStringList{"txtFunzione=X*("} << "verifica"
                                   << QStringList{errata};
  QTest::newRow("verdetto esatto") << "" << QStringList() << QStringList{"txtFunzione=X*X"} << "verifica"
                                   << QStringList{QStringLiteral("F(x) esatta")};
  QTest::newRow("stesso verdetto di nuovo") << "" << QStringList() << QStringList{"txtFunzione=X*(", "verifica"}
                                            << "verifica" << QStringList{errata};
  QTest::newRow("nota di un campo")
      << "X*X" << parabola << QStringList() << "txtAsseY=5"
      << QStringList{QStringLiteral("Asse Y non ancora inserito: «Disegna» usa i valori precedenti. Premere Invio in "
                                    "un campo o «Inserisci X , Y».")};
  QTest::newRow("passo rifiutato") << "X*X" << parabola << QStringList{"txtAsseY=5"} << "+"
                                   << QStringList{primaInserire};
  QTest::newRow("passo rifiutato di nuovo") << "X*X" << parabola << QStringList{"txtAsseY=5", "+"} << "ctrl+right"
                                            << QStringList{primaInserire};
  QTest::newRow("ingrandimento massimo") << "X" << QStringList{"1.000000000001", "1", "1", "0"} << QStringList()
                                         << "+" << QStringList{massimo};
  QTest::newRow("ingrandimento massimo di nuovo")
      << "X" << QStringList{"1.000000000001", "1", "1", "0"} << QStringList{"+"} << "+" << QStringList{massimo};
  QTest::newRow("scatto di rotella rifiutato") << "X" << QStringList{"1.000000000001", "1", "1", "0"}
                                               << QStringList() << "rotella+" << QStringList{massimo};
  QTest::newRow("riduzione massima")
      << "X" << QStringList{"1e300", "-1e300", "1", "0"} << QStringList() << "-"
      << QStringList{QStringLiteral("Riduzione massima: una vista più ampia uscirebbe dai limiti di calcolo.")};
  QTest::newRow("vista senza ampiezza")
      << "X" << QStringList{"1", "1", "1", "0"} << QStringList() << "+"
      << QStringList{QStringLiteral("Vista senza ampiezza in x: inserire Asse X max e Asse X min diversi.")};
  QTest::newRow("adatta Y senza valori")
      << "LN(X)" << QStringList{"-1", "-2", "1", "0"} << QStringList() << "ctrl+shift+y"
      << QStringList{QStringLiteral("Adatta Y: nessun valore da adattare, la curva non ha valori nella vista o supera "
                                    "i limiti di calcolo.")};
  QTest::newRow("studio senza curva, di nuovo")
      << "" << QStringList() << QStringList{"ctrl+e"} << "ctrl+e"
      << QStringList{QStringLiteral("Esporta studio: nessuna curva disegnata. Premere «Disegna» e poi di nuovo Ctrl+E.")};
  QTest::newRow("centro Y di una vista spostata") << "X*X" << parabola << QStringList() << "ctrl+up"
                                                  << QStringList{ConSeparatore(QStringLiteral("Centro Y: 0.8"))};
  // A step taken says nothing: the surface tells the new view.
  QTest::newRow("passo fatto") << "X*X" << parabola << QStringList() << "ctrl+right" << QStringList();
}

void AccessibilitaTest::siSenteCioCheCambia() {
  QFETCH(QString, funzione);
  QFETCH(QStringList, campi);
  QFETCH(QStringList, prima);
  QFETCH(QString, passo);
  QFETCH(QStringList, detti);

  if (!campi.isEmpty()) Disegna(funzione, campi);
  Superficie()->setFocus(Qt::TabFocusReason);
  for (const QString& p : prima) Passo(p);
  const std::size_t da = eventiRegistrati.size();
  Passo(passo);
  QCOMPARE(Notifiche(da), detti);
  // Said as the window shows it: the verdict box and the note read it.
  auto* annunciatore = f->findChild<Annunciatore*>();
  QVERIFY(annunciatore != nullptr);
  QCOMPARE(annunciatore->focusPolicy(), Qt::NoFocus);
  QCOMPARE(annunciatore->size(), QSize(0, 0));
  auto* nota = f->findChild<QLabel*>(QStringLiteral("lblAvviso"));
  for (const QString& detto : detti) {
    const bool verdetto = detto.startsWith(c->txtValidita->text());
    QVERIFY2(verdetto || nota->text().split(u'\n').contains(detto), qPrintable(detto));
  }
  // The name changes before the notification shows, so it is read as new.
  for (std::size_t i = da; i < eventiRegistrati.size(); ++i) {
    if (eventiRegistrati[i].tipo != QAccessible::ObjectShow || eventiRegistrati[i].oggetto != annunciatore) continue;
    QVERIFY(i > da);
    QCOMPARE(eventiRegistrati[i - 1].tipo, QAccessible::NameChanged);
    QCOMPARE(eventiRegistrati[i - 1].oggetto, annunciatore);
  }
}

// Every kind of view step, taken while the keyboard traces the curve: the
// surface's description is told anew, the new view first (the fields show
// its x range), then the readout of the same trace on it.
void AccessibilitaTest::superficieDiceLaVista_data() {
  QTest::addColumn<QStringList>("prima");
  QTest::addColumn<QString>("passo");
  QTest::newRow("+") << QStringList() << "+";
  QTest::newRow("-") << QStringList() << "-";
  QTest::newRow("ctrl+destra") << QStringList() << "ctrl+right";
  QTest::newRow("ctrl+su") << QStringList() << "ctrl+up";
  QTest::newRow("rotella") << QStringList() << "rotella+";
  QTest::newRow("trascinamento") << QStringList() << "trascina";
  QTest::newRow("adatta Y") << QStringList() << "ctrl+shift+y";
  QTest::newRow("vista precedente") << QStringList{"+"} << "backspace";
  QTest::newRow("vista iniziale") << QStringList{"ctrl+right", "ctrl+right"} << "home";
}

void AccessibilitaTest::superficieDiceLaVista() {
  QFETCH(QStringList, prima);
  QFETCH(QString, passo);

  Disegna(QStringLiteral("X*X"), {"2", "-2", "3", "0"});
  Superficie()->setFocus(Qt::TabFocusReason);
  for (const QString& p : prima) Passo(p);
  Passo(QStringLiteral("right"));
  QVERIFY(!Lettura().isEmpty());
  const QString vistaPrima = Vista();
  const std::size_t da = eventiRegistrati.size();
  Passo(passo);

  QVERIFY(Vista() != vistaPrima);
  const QString xDa = QStringLiteral("; x da ") + c->txtAsseXmin->text() + QStringLiteral(" a ") +
                      c->txtAsseXmax->text() + QStringLiteral("; ");
  QVERIFY2(Vista().startsWith(QStringLiteral("Funzione X*X") + xDa), qPrintable(Vista()));
  QVERIFY(!Lettura().isEmpty());
  QCOMPARE(Descrizione(), Vista() + u'\n' + Lettura());
  const QStringList dette = DescrizioniDetteDellaSuperficie(da);
  QVERIFY(!dette.isEmpty());
  QCOMPARE(dette.back(), Descrizione());
}

// Escape on the surface, or the pointer gone while the surface has no
// focus, leave the readout: the description is the view's alone, told.
void AccessibilitaTest::uscireDallaLetturaRidaLaVista() {
  Disegna(QStringLiteral("X*X"), {"2", "-2", "4", "0"});
  Superficie()->setFocus(Qt::TabFocusReason);
  Passo(QStringLiteral("right"));
  QVERIFY(Descrizione().startsWith(Vista() + u'\n'));
  std::size_t da = eventiRegistrati.size();
  QTest::keyClick(Superficie(), Qt::Key_Escape);
  QCOMPARE(Lettura(), QString());
  QCOMPARE(Descrizione(), Vista());
  QCOMPARE(DescrizioniDetteDellaSuperficie(da), QStringList{Vista()});

  c->txtFunzione->setFocus(Qt::MouseFocusReason);
  const QPointF punto(150.5, 100.5);
  QMouseEvent muovi(QEvent::MouseMove, punto, Superficie()->mapToGlobal(punto), Qt::NoButton, Qt::NoButton,
                    Qt::NoModifier);
  QApplication::sendEvent(Superficie(), &muovi);
  QVERIFY(!Lettura().isEmpty());
  QCOMPARE(Descrizione(), Vista() + u'\n' + Lettura());
  da = eventiRegistrati.size();
  QEvent uscita(QEvent::Leave);
  QApplication::sendEvent(Superficie(), &uscita);
  QCOMPARE(Descrizione(), Vista());
  QCOMPARE(DescrizioniDetteDellaSuperficie(da), QStringList{Vista()});
}

// The surface's value is the x the readout writes, of a sample and of a
// point; setting it traces the column of that x.
void AccessibilitaTest::valoreELaXTracciata() {
  Disegna(QStringLiteral("X*X-1"), {"2", "-2", "4", "0"});
  QAccessibleValueInterface* valore = Accessibile(Superficie())->valueInterface();
  QVERIFY(valore != nullptr);
  QVERIFY(!valore->currentValue().isValid());
  QCOMPARE(valore->minimumValue().toDouble(), -2.0);
  QCOMPARE(valore->maximumValue().toDouble(), 2.0);
  Superficie()->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < 37; ++i) Passo(QStringLiteral("right"));
  const double x = XDellaLettura(Lettura());
  QVERIFY2(!qIsNaN(x), qPrintable(Lettura()));
  QCOMPARE(valore->currentValue().toDouble(), x);

  valore->setCurrentValue(1.0);
  QCOMPARE(XDellaLettura(Lettura()), 1.0);
  QCOMPARE(valore->currentValue().toDouble(), 1.0);

  // A point of the study: its own x.
  QTest::keyClick(Superficie(), Qt::Key_T, Qt::ControlModifier);
  for (int i = 0; i < 4 && !Lettura().contains(QStringLiteral(": x = ")); ++i) {
    QTest::keyClick(Superficie(), Qt::Key_PageUp);
  }
  QVERIFY2(Lettura().contains(QStringLiteral(": x = ")), qPrintable(Lettura()));
  QCOMPARE(valore->currentValue().toDouble(), XDellaLettura(Lettura().section(QStringLiteral(": "), 1)));
}

// The table of values: the arrows move among the cells, Tab and Shift+Tab
// leave the table for the dialog's next and previous controls, Ctrl+Tab
// walks no cell.
void AccessibilitaTest::tabellaLasciaIlTab() {
  DialogoTabella dialogo;
  dialogo.ImpostaFunzione(FCALCD::Funzione("X*X"));
  dialogo.ImpostaVista(-2, 2);
  dialogo.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialogo));
  auto* tabella = dialogo.findChild<QTableView*>(QStringLiteral("tblValori"));
  tabella->setFocus(Qt::TabFocusReason);
  tabella->setCurrentIndex(tabella->model()->index(0, 0));
  QTest::keyClick(tabella, Qt::Key_Right);
  QTest::keyClick(tabella, Qt::Key_Down);
  QCOMPARE(tabella->currentIndex(), tabella->model()->index(1, 1));
  const QModelIndex corrente = tabella->currentIndex();

  QTest::keyClick(tabella, Qt::Key_Tab, Qt::ControlModifier);
  QCOMPARE(tabella->currentIndex(), corrente);
  tabella->setFocus(Qt::TabFocusReason);
  QTest::keyClick(tabella, Qt::Key_Tab);
  QVERIFY(QApplication::focusWidget() != tabella);
  QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("btnCopia"));
  QCOMPARE(tabella->currentIndex(), corrente);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  QCOMPARE(QApplication::focusWidget(), tabella);
  QTest::keyClick(tabella, Qt::Key_Backtab);
  QVERIFY(QApplication::focusWidget() != tabella);
  QCOMPARE(tabella->currentIndex(), corrente);
}

// Each label of the dialog is named by the text it shows (its access key's
// "&" aside), and its message is heard as a notification.
void AccessibilitaTest::tabellaNominaCioCheMostra() {
  DialogoTabella dialogo;
  dialogo.ImpostaFunzione(FCALCD::Funzione("X*X"));
  dialogo.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialogo));
  auto* passo = dialogo.findChild<QLineEdit*>(QStringLiteral("txtPasso"));
  dialogo.findChild<QLineEdit*>(QStringLiteral("txtDa"))->setText(QStringLiteral("1"));
  dialogo.findChild<QLineEdit*>(QStringLiteral("txtA"))->setText(QStringLiteral("2"));
  passo->setText(QStringLiteral("0"));
  const std::size_t da = eventiRegistrati.size();
  QTest::keyClick(passo, Qt::Key_Return);
  QCOMPARE(Notifiche(da), QStringList{QStringLiteral("Passo: non può essere 0.")});
  // Shown, the dialog said nothing before.
  QCOMPARE(Notifiche(), QStringList{QStringLiteral("Passo: non può essere 0.")});

  int etichette = 0;
  for (QLabel* etichetta : dialogo.findChildren<QLabel*>()) {
    if (!etichetta->isVisible() || etichetta->text().isEmpty()) continue;
    ++etichette;
    QString testo = etichetta->text();
    testo.remove(u'&');
    QCOMPARE(Accessibile(etichetta)->text(QAccessible::Name), testo);
  }
  QVERIFY(etichette >= 5);  // the function, Da, A, Passo, the message
}

// With "Punti notevoli" on, Tab from the surface lands on the list's first
// point, and no key that moves in the list makes a section's title the
// current line, nor tells it as focused.
void AccessibilitaTest::listaSaltaITitoli() {
  Disegna(QStringLiteral("X*X*X-3*X"), {"3", "-3", "5", "0"});
  QTest::keyClick(Superficie(), Qt::Key_T, Qt::ControlModifier);
  QListWidget* lista = Lista();
  QVERIFY(lista->isVisible());
  const auto titolo = [lista](int riga) { return lista->item(riga)->data(ListaSezioni::RuoloTitolo).toBool(); };
  int titoli = 0;
  for (int r = 0; r < lista->count(); ++r) {
    if (!titolo(r)) continue;
    ++titoli;
    QVERIFY(lista->item(r)->font().bold());
    QVERIFY(!(lista->item(r)->flags() & Qt::ItemIsSelectable));
  }
  QVERIFY(titoli >= 2);
  QVERIFY(titolo(0));

  Superficie()->setFocus(Qt::TabFocusReason);
  const std::size_t da = eventiRegistrati.size();
  QTest::keyClick(Superficie(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), lista);
  // The first point, the first line that can be chosen.
  int primo = 0;
  while (!lista->item(primo)->data(Qt::UserRole).isValid()) ++primo;
  QVERIFY(lista->item(primo)->flags() & Qt::ItemIsSelectable);
  QCOMPARE(lista->currentRow(), primo);

  QList<int> visitate{lista->currentRow()};
  for (int i = 0; i < lista->count(); ++i) {
    QTest::keyClick(lista, Qt::Key_Down);
    visitate << lista->currentRow();
  }
  for (int i = 0; i < lista->count(); ++i) {
    QTest::keyClick(lista, Qt::Key_Up);
    visitate << lista->currentRow();
  }
  for (const auto tasto : {Qt::Key_End, Qt::Key_Home, Qt::Key_PageDown, Qt::Key_PageUp}) {
    QTest::keyClick(lista, tasto);
    visitate << lista->currentRow();
  }
  QCOMPARE(visitate.front(), primo);
  // Home: the first line to read, past the first title.
  int primaRiga = 0;
  while (titolo(primaRiga)) ++primaRiga;
  QCOMPARE(visitate.back(), primaRiga);
  QVERIFY(visitate.contains(lista->count() - 1));
  for (int riga : visitate) QVERIFY2(!titolo(riga), qPrintable(lista->item(riga)->text()));
  // A click on a title leaves the current line on a line to read.
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(0)).center());
  QVERIFY(!titolo(lista->currentRow()));
  // What assistive technology was told had the focus: never a title.
  for (std::size_t i = da; i < eventiRegistrati.size(); ++i) {
    const EventoAccessibile& e = eventiRegistrati[i];
    if (e.tipo != QAccessible::Focus || e.oggetto != lista) continue;
    for (int r = 0; r < lista->count(); ++r) {
      if (titolo(r)) QVERIFY2(e.nome != lista->item(r)->text(), qPrintable(e.nome));
    }
  }
}

// Enter on a point of the list is heard where the keyboard is, each time:
// the point as the readout names it.
void AccessibilitaTest::invioSullaListaSiSente() {
  Disegna(QStringLiteral("X*X*X-3*X"), {"3", "-3", "5", "0"});
  QTest::keyClick(Superficie(), Qt::Key_T, Qt::ControlModifier);
  QListWidget* lista = Lista();
  lista->setFocus(Qt::TabFocusReason);
  while (!lista->currentItem()->data(Qt::UserRole).isValid() && lista->currentRow() + 1 < lista->count()) {
    QTest::keyClick(lista, Qt::Key_Down);
  }
  QListWidgetItem* voce = lista->currentItem();
  QVERIFY(voce->data(Qt::UserRole).isValid());
  const std::size_t da = eventiRegistrati.size();
  QTest::keyClick(lista, Qt::Key_Return);
  QCOMPARE(QApplication::focusWidget(), lista);
  QCOMPARE(Notifiche(da), QStringList{voce->toolTip()});
  // And again, on the same point.
  QTest::keyClick(lista, Qt::Key_Return);
  QCOMPARE(Notifiche(da), QStringList({voce->toolTip(), voce->toolTip()}));
  QVERIFY(Lettura().startsWith(voce->toolTip().left(8), Qt::CaseInsensitive));
}

// Shift+F10 on the surface opens its menu, as the Menu key does; the menu
// is named "Grafico" and its toggles are check boxes that tell whether they
// are on; the other items stay menu items.
void AccessibilitaTest::shiftF10ApreIlMenuGrafico() {
  Disegna(QStringLiteral("X*X"), {"2", "-2", "4", "0"});
  QTest::keyClick(Superficie(), Qt::Key_T, Qt::ControlModifier);
  Superficie()->setFocus(Qt::TabFocusReason);
  QString nome;
  QMap<QString, std::pair<bool, bool>> interruttori;  // a check box, checked
  QTimer::singleShot(0, this, [&] {
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QAccessibleInterface* interfaccia = Accessibile(menu);
    nome = interfaccia->text(QAccessible::Name);
    for (int i = 0; i < interfaccia->childCount(); ++i) {
      QAccessibleInterface* voce = interfaccia->child(i);
      const QString testo = voce->text(QAccessible::Name);
      if (testo == QStringLiteral("Vista iniziale")) QCOMPARE(voce->role(), QAccessible::MenuItem);
      if (testo == QStringLiteral("Punti notevoli") || testo == QStringLiteral("Curva per tratti")) {
        // A check box in the menu: screen readers tell a check box on or off.
        interruttori[testo] = {voce->role() == QAccessible::CheckBox && voce->state().checkable,
                               voce->state().checked};
      }
    }
    menu->close();
  });
  QTest::keyClick(Superficie(), Qt::Key_F10, Qt::ShiftModifier);
  QTRY_COMPARE(nome, QStringLiteral("Grafico"));
  QCOMPARE(interruttori.value(QStringLiteral("Punti notevoli")), std::make_pair(true, true));
  QCOMPARE(interruttori.value(QStringLiteral("Curva per tratti")), std::make_pair(true, false));
}

QTEST_MAIN(AccessibilitaTest)
#include "accessibilita_test.moc"
