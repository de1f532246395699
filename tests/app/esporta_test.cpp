// The picture out of the window: the surface's context menu, Ctrl+S, the save
// dialog, the file formats by suffix, the clipboard, and failed saves, which
// go to the error box and damage nothing; and the picture saved is the one
// funzioni-cli plot writes for the same request, in the locale of the run.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QComboBox>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QMessageBox>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

#include "tests/app/aiuti.h"
#include "tests/funzioni_cli.h"
#include "plot/colori.h"
#include "app/esporta.h"
#include "app/finestra.h"
#include "app/traduzioni.h"

namespace {

QImage ComeRgb(const QImage& immagine) { return immagine.convertToFormat(QImage::Format_RGB32); }

// Runs `azione` on the first modal or popup widget of type W that opens, once
// it is the active window, from inside the event loop that shows it.
template <class W, class Azione>
void QuandoSiApre(Azione azione) {
  auto* osservatore = new QTimer(qApp);
  osservatore->setInterval(10);
  QObject::connect(osservatore, &QTimer::timeout, [osservatore, azione] {
    QWidget* aperto = QApplication::activePopupWidget();
    if (!aperto) aperto = QApplication::activeModalWidget();
    auto* w = qobject_cast<W*>(aperto);
    if (!w || !w->isActiveWindow()) return;
    osservatore->stop();
    osservatore->deleteLater();
    azione(w);
  });
  osservatore->start();
}

}  // namespace

class EsportaTest : public QObject, protected FinestraInProva {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void salvaLaSuperficie();
  void formatoDalSuffisso_data();
  void formatoDalSuffisso();
  void salvataggioFallito_data();
  void salvataggioFallito();
  void discoPieno();
  void scritturaNegata_data();
  void scritturaNegata();
  void unDispositivoRestaUnDispositivo();
  void ugualeAFunzioniCli();
  void annullatoNonScriveNulla();
  void copiaNegliAppunti();
  void menuContestuale();
  void ctrlSDaOgniControllo_data();
  void ctrlSDaOgniControllo();
  void tastiDellaFinestraInvariati();
  void dialogoConIlNomeFileAttivo();
  void dialogoNellUltimaCartella_data();
  void dialogoNellUltimaCartella();
  void salvaSvgEPdf();
  void stampaSuUnFilePdf();
  void stampaAnnullata();
  void domandaDiSovrascritturaInItaliano();
  void esportaStudioComeFunzioniCli_data();
  void esportaStudioComeFunzioniCli();
  void esportaStudioSenzaCurva();
  void esportaStudioDialogo();

 private:
  QImage Immagine() const { return c->pntPianoCartesiano->immagine(); }
  QString Percorso(const QString& nome) const { return cartella->filePath(nome); }
  QAction* Azione(const char* nome) const {
    return f->findChild<QAction*>(QString::fromLatin1(nome));
  }
  void DisegnaParabola();
  // Saves through the menu's action with `percorso` as the user's answer.
  void Salva(const QString& percorso);
  // A 12 KiB tmpfs on `percorso` (made if missing), unmounted in cleanup();
  // false where none can be mounted.
  bool Monta(const QString& percorso);

  QTemporaryDir impostazioni;
  QStringList montati;
  // What the user answers when asked where to save; none: the real dialog.
  std::optional<QString> rispostaDialogo;
  int domande = 0;
  // The same for "Esporta studio…".
  std::optional<QString> rispostaStudio;
  int domandeStudio = 0;
  // The PDF file the print dialog sends the page to; empty: cancelled.
  QString stampaSu;
  int stampe = 0;
  // What pdftotext reads in a PDF, words separated by single blanks.
  static QString TestoPdf(const QString& file);
};

// The user's settings folder is one of the test's own, to see that the save
// dialog leaves nothing there.
void EsportaTest::initTestCase() {
  QVERIFY(impostazioni.isValid());
  qputenv("XDG_CONFIG_HOME", impostazioni.path().toLocal8Bit());
  // As the program does at start: Qt's own texts in Italian, and no settings.
  QVERIFY(CaricaTraduzioniQt(*QCoreApplication::instance()));
  SenzaImpostazioni();
}

// The save dialog is the real one until a test gives the user's answer; the
// print dialog sends the page to `stampaSu`.
void EsportaTest::init() {
  rispostaDialogo.reset();
  domande = 0;
  rispostaStudio.reset();
  domandeStudio = 0;
  stampaSu.clear();
  stampe = 0;
  opzioni = [this](Collaboratori& collaboratori) {
    // The program's own dialog, with a folder memory of this window's.
    collaboratori.ChiediFileImmagine = [this, dialogo = Collaboratori{}.ChiediFileImmagine](QWidget* finestra) mutable {
      if (!rispostaDialogo) return dialogo(finestra);
      ++domande;
      return *rispostaDialogo;
    };
    collaboratori.ChiediFileStudio = [this, dialogo = Collaboratori{}.ChiediFileStudio](QWidget* finestra) mutable {
      if (!rispostaStudio) return dialogo(finestra);
      ++domandeStudio;
      return *rispostaStudio;
    };
    collaboratori.ChiediStampante = [this](QPrinter& stampante, QWidget*) {
      ++stampe;
      if (stampaSu.isEmpty()) return false;
      stampante.setOutputFormat(QPrinter::PdfFormat);
      stampante.setOutputFileName(stampaSu);
      return true;
    };
  };
  QVERIFY(Apri());
  QVERIFY(QTest::qWaitForWindowActive(f.get()));
}

QString EsportaTest::TestoPdf(const QString& file) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
  if (!pdftotext.waitForFinished() || pdftotext.exitCode() != 0) return {};
  return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
}

void EsportaTest::cleanup() {
  ChiudiFinestra();
  for (const QString& m : montati) QProcess::execute(QStringLiteral("umount"), {m});
  montati.clear();
  // A folder made unwritable by its mode is given back, to be removed.
  QFile::setPermissions(Percorso(QStringLiteral("sola lettura")),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  Chiudi();
}

bool EsportaTest::Monta(const QString& percorso) {
  QDir().mkpath(percorso);
  QProcess mount;  // what it says on failure is read here and dropped
  mount.start(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=12k", "tmpfs", percorso});
  if (!mount.waitForFinished() || mount.exitStatus() != QProcess::NormalExit) return false;
  if (mount.exitCode() != 0) return false;
  montati.prepend(percorso);
  return true;
}

// The worked request, typed and pressed as the user does it.
void EsportaTest::DisegnaParabola() {
  QTest::keyClicks(c->txtFunzione, QStringLiteral("X*X"));
  QTest::mouseClick(c->btnInserisciFn, Qt::LeftButton);
  QTest::keyClicks(c->txtAsseXmax, QStringLiteral("2"));
  QTest::keyClicks(c->txtAsseXmin, QStringLiteral("-2"));
  QTest::keyClicks(c->txtAsseY, QStringLiteral("4"));
  QTest::mouseClick(c->btnInserisciXY, Qt::LeftButton);
  QTest::mouseClick(c->btnDisegna, Qt::LeftButton);
  QCOMPARE(errori, QStringList());
  QCOMPARE(Immagine().pixelColor(149, 169), clBlack);
}

void EsportaTest::Salva(const QString& percorso) {
  rispostaDialogo = percorso;
  Azione("azioneSalva")->trigger();
  QCOMPARE(domande, 1);
}

void EsportaTest::salvaLaSuperficie() {
  DisegnaParabola();
  const QImage prima = Immagine();
  Salva(Percorso(QStringLiteral("parabola.png")));

  QCOMPARE(errori, QStringList());
  QImageReader lettore(Percorso(QStringLiteral("parabola.png")));
  QCOMPARE(lettore.format(), QByteArray("png"));
  const QImage salvata = lettore.read();
  QCOMPARE(salvata.size(), QSize(600, 450));
  QCOMPARE(ComeRgb(salvata), ComeRgb(Immagine()));
  QCOMPARE(Immagine(), prima);
}

void EsportaTest::formatoDalSuffisso_data() {
  QTest::addColumn<QString>("nome");
  QTest::addColumn<QByteArray>("formato");
  QTest::addColumn<bool>("esatta");  // false: a lossy format, only size and format count

  QTest::newRow("bmp") << "grafico.bmp" << QByteArray("bmp") << true;
  QTest::newRow("jpg") << "grafico.jpg" << QByteArray("jpeg") << false;
  QTest::newRow("suffisso maiuscolo") << "GRAFICO.PNG" << QByteArray("png") << true;
  QTest::newRow("senza suffisso") << "grafico" << QByteArray("png") << true;
}

void EsportaTest::formatoDalSuffisso() {
  QFETCH(QString, nome);
  QFETCH(QByteArray, formato);
  QFETCH(bool, esatta);

  DisegnaParabola();
  Salva(Percorso(nome));

  QCOMPARE(errori, QStringList());
  QImageReader lettore(Percorso(nome));
  QCOMPARE(lettore.format(), formato);
  const QImage salvata = lettore.read();
  QCOMPARE(salvata.size(), QSize(600, 450));
  if (esatta) QCOMPARE(ComeRgb(salvata), ComeRgb(Immagine()));
}

void EsportaTest::salvataggioFallito_data() {
  QTest::addColumn<QString>("nome");
  QTest::addColumn<bool>("esisteGia");  // a file of that name is there before the save
  QTest::addColumn<QString>("motivo");  // a pattern for what follows "»: "

  QTest::newRow("formato sconosciuto") << "grafico.xyz" << true
                                       << QStringLiteral("formato «xyz» non supportato\\.");
  QTest::newRow("cartella inesistente") << "manca/grafico.png" << false << QStringLiteral(".+\\.");
  QTest::newRow("una cartella") << "cartella.png" << false << QStringLiteral(".+\\.");
}

// A save that cannot be done shows the box with the file and the reason, and
// leaves the file, the surface and the window as they were.
void EsportaTest::salvataggioFallito() {
  QFETCH(QString, nome);
  QFETCH(bool, esisteGia);
  QFETCH(QString, motivo);

  const QString percorso = Percorso(nome);
  const QByteArray vecchio = "il file di prima";
  if (esisteGia) {
    QFile file(percorso);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(vecchio);
  }
  // The target of "una cartella": a folder with an image's name.
  QVERIFY(QDir(cartella->path()).mkdir(QStringLiteral("cartella.png")));
  DisegnaParabola();
  const QImage prima = Immagine();

  Salva(percorso);

  QCOMPARE(errori.size(), 1);
  const QRegularExpression atteso(
      QStringLiteral("^Impossibile salvare l'immagine in «%1»: %2$")
          .arg(QRegularExpression::escape(QDir::toNativeSeparators(percorso)), motivo));
  QVERIFY2(atteso.match(errori.front()).hasMatch(), qPrintable(errori.front()));
  if (esisteGia) {
    QFile file(percorso);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), vecchio);
  }
  QCOMPARE(Immagine(), prima);
  // Nothing is left behind beside the target, and the window goes on.
  QDir dentro(cartella->path());
  QCOMPARE(dentro.entryList(QDir::Files).size(), esisteGia ? 1 : 0);
  errori.clear();
  domande = 0;
  Salva(Percorso(QStringLiteral("dopo.png")));
  QCOMPARE(errori, QStringList());
  QVERIFY(QFile::exists(Percorso(QStringLiteral("dopo.png"))));
}

// A disk that fills up half-way, made by a limit on the size of the files the
// process may write: the existing picture is kept whole.
void EsportaTest::discoPieno() {
  const QString percorso = Percorso(QStringLiteral("grafico.png"));
  QFile vecchio(percorso);
  QVERIFY(vecchio.open(QIODevice::WriteOnly));
  vecchio.write("il file di prima");
  vecchio.close();
  DisegnaParabola();

  rlimit limite{};
  QCOMPARE(getrlimit(RLIMIT_FSIZE, &limite), 0);
  const rlimit stretto{1000, limite.rlim_max};
  const auto segnale = std::signal(SIGXFSZ, SIG_IGN);
  QCOMPARE(setrlimit(RLIMIT_FSIZE, &stretto), 0);
  Salva(percorso);
  setrlimit(RLIMIT_FSIZE, &limite);
  std::signal(SIGXFSZ, segnale);

  QCOMPARE(errori.size(), 1);
  QVERIFY2(errori.front().startsWith(
               QStringLiteral("Impossibile salvare l'immagine in «%1»: ").arg(percorso)),
           qPrintable(errori.front()));
  QVERIFY(vecchio.open(QIODevice::ReadOnly));
  QCOMPARE(vecchio.readAll(), QByteArray("il file di prima"));
  QCOMPARE(QDir(cartella->path()).entryList(QDir::Files), QStringList{"grafico.png"});
}

void EsportaTest::scritturaNegata_data() {
  QTest::addColumn<QString>("luogo");  // "pieno", "sola lettura" or a device's path
  QTest::addColumn<bool>("esisteGia");
  QTest::addColumn<int>("errore");  // the errno whose text the box gives as the reason

  QTest::newRow("disco pieno, file nuovo") << "pieno" << false << ENOSPC;
  QTest::newRow("disco pieno, file esistente") << "pieno" << true << ENOSPC;
  // As root only a read-only mount refuses; for anybody else, the folder's mode.
  const int negato = geteuid() == 0 ? EROFS : EACCES;
  QTest::newRow("cartella non scrivibile, file nuovo") << "sola lettura" << false << negato;
  QTest::newRow("cartella non scrivibile, file esistente") << "sola lettura" << true << negato;
  QTest::newRow("/dev/full") << "/dev/full" << false << ENOSPC;
}

// A real disk that fills up half-way, a folder that may not be written, a
// device that takes no byte: the box gives the file and the system's reason,
// an existing file keeps every byte, nothing is left beside it, and the
// device is still a device.
void EsportaTest::scritturaNegata() {
  QFETCH(QString, luogo);
  QFETCH(bool, esisteGia);
  QFETCH(int, errore);

  const QByteArray vecchio = "il file di prima";
  QString percorso = luogo;
  QString dentro;  // the folder to watch; none for a device
  if (!luogo.startsWith(u'/')) {
    dentro = Percorso(luogo);
    percorso = dentro + QStringLiteral("/grafico.png");
    const bool root = geteuid() == 0;
    if ((luogo == QStringLiteral("pieno") || root) && !Monta(dentro)) {
      QSKIP("no tmpfs can be mounted here (mounting needs root)");
    }
    QDir().mkpath(dentro);
    if (esisteGia) {
      QFile file(percorso);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(vecchio);
    }
    if (luogo == QStringLiteral("pieno")) {
      // 8 of the 12 KiB taken: the picture, about 4.7 KiB, stops half-way.
      QFile riempimento(dentro + QStringLiteral("/riempimento"));
      QVERIFY(riempimento.open(QIODevice::WriteOnly));
      QCOMPARE(riempimento.write(QByteArray(8192, '\0')), 8192);
    } else if (root) {
      QCOMPARE(QProcess::execute(QStringLiteral("mount"), {"-o", "remount,ro", dentro}), 0);
    } else {
      QVERIFY(QFile::setPermissions(dentro, QFile::ReadOwner | QFile::ExeOwner));
    }
  }
  const QStringList prima =
      dentro.isEmpty() ? QStringList() : QDir(dentro).entryList(QDir::Files | QDir::Hidden);
  DisegnaParabola();
  const QImage immagine = Immagine();

  Salva(percorso);

  // The system's reason, in Italian where Qt's translations word it.
  const QString motivo = QCoreApplication::translate("QIODevice", std::strerror(errore));
  QCOMPARE(errori, QStringList{QStringLiteral("Impossibile salvare l'immagine in «%1»: %2.").arg(percorso, motivo)});
  if (dentro.isEmpty()) {
    QVERIFY(QFileInfo(percorso).exists() && !QFileInfo(percorso).isFile());
  } else {
    QCOMPARE(QDir(dentro).entryList(QDir::Files | QDir::Hidden), prima);
    if (esisteGia) {
      QFile file(percorso);
      QVERIFY(file.open(QIODevice::ReadOnly));
      QCOMPARE(file.readAll(), vecchio);
    }
  }
  QCOMPARE(Immagine(), immagine);
}

// A save to /dev/null writes into the device, which is still a device after.
void EsportaTest::unDispositivoRestaUnDispositivo() {
  DisegnaParabola();
  Salva(QStringLiteral("/dev/null"));
  QCOMPARE(errori, QStringList());
  const QFileInfo nulla(QStringLiteral("/dev/null"));
  QVERIFY(nulla.exists() && !nulla.isFile() && !nulla.isSymLink());
}

// The same request, typed into the window and given to funzioni-cli plot with
// the locale's separator, gives the same picture: under an Italian locale the
// labels of both carry a comma.
void EsportaTest::ugualeAFunzioniCli() {
  const QString s = QLocale::system().decimalPoint();
  const QString xmax = QStringLiteral("1") + s + QStringLiteral("5");
  const QString xmin = QStringLiteral("-0") + s + QStringLiteral("3");
  QTest::keyClicks(c->txtFunzione, QStringLiteral("SIN(X)"));
  QTest::mouseClick(c->btnInserisciFn, Qt::LeftButton);
  QTest::keyClicks(c->txtAsseXmax, xmax);
  QTest::keyClicks(c->txtAsseXmin, xmin);
  QTest::keyClicks(c->txtAsseY, QStringLiteral("2"));
  QTest::mouseClick(c->btnInserisciXY, Qt::LeftButton);
  QTest::mouseClick(c->btnDisegna, Qt::LeftButton);
  QCOMPARE(errori, QStringList());
  Salva(Percorso(QStringLiteral("finestra.png")));

  // The child inherits this run's locale from the environment.
  const QString file = Percorso(QStringLiteral("funzioni-cli.png"));
  const QImage attesa = ImmagineFunzioniCli({"plot", "SIN(X)", "--xmax", xmax, "--xmin", xmin, "--y", "2"}, file);
  QVERIFY(!attesa.isNull());
  QCOMPARE(ComeRgb(attesa), ComeRgb(QImage(Percorso(QStringLiteral("finestra.png")))));
  QCOMPARE(ComeRgb(attesa), ComeRgb(Immagine()));
}

void EsportaTest::annullatoNonScriveNulla() {
  DisegnaParabola();
  Salva(QString());
  QCOMPARE(errori, QStringList());
  QCOMPARE(QDir(cartella->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
           QStringList());
}

void EsportaTest::copiaNegliAppunti() {
  DisegnaParabola();
  Azione("azioneCopia")->trigger();
  QCOMPARE(ComeRgb(QApplication::clipboard()->image()), ComeRgb(Immagine()));
}

// The surface's context menu: "Copia immagine", "Salva immagine…", then
// "Stampa…", after a separator the two views and "Adatta Y", and after
// another "Curva per tratti", "Esporta studio…", "Punti notevoli" and
// "Tabella dei valori…"; Down and Enter choose the first. (The real right click is driven under Xvfb.)
void EsportaTest::menuContestuale() {
  DisegnaParabola();
  QApplication::clipboard()->clear();
  QStringList voci;
  QuandoSiApre<QMenu>([&voci](QMenu* menu) {
    for (QAction* voce : menu->actions()) voci << voce->text();
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
  });
  const QPoint punto(300, 200);
  QContextMenuEvent clicDestro(QContextMenuEvent::Mouse, punto,
                               c->pntPianoCartesiano->mapToGlobal(punto));
  QApplication::sendEvent(c->pntPianoCartesiano, &clicDestro);
  QTRY_COMPARE(voci, QStringList({QStringLiteral("Copia immagine"), QStringLiteral("Salva immagine…"),
                                  QStringLiteral("Stampa…"), QString(), QStringLiteral("Vista iniziale"),
                                  QStringLiteral("Vista precedente"), QStringLiteral("Adatta Y"), QString(),
                                  QStringLiteral("Curva per tratti"), QStringLiteral("Esporta studio…"),
                                  QStringLiteral("Punti notevoli"), QStringLiteral("Tabella dei valori…")}));
  QTRY_VERIFY(!QApplication::clipboard()->image().isNull());
  QCOMPARE(ComeRgb(QApplication::clipboard()->image()), ComeRgb(Immagine()));
  QCOMPARE(Azione("azioneSalva")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
  QCOMPARE(Azione("azioneStampa")->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
}

void EsportaTest::ctrlSDaOgniControllo_data() {
  QTest::addColumn<QString>("fuoco");
  QTest::newRow("casella della funzione") << "txtFunzione";
  QTest::newRow("casella di una coordinata") << "txtAsseY";
  QTest::newRow("pulsante") << "btnDisegna";
}

// Ctrl+S asks for the file wherever the focus is; an edit box keeps its text
// and the focus stays where it was.
void EsportaTest::ctrlSDaOgniControllo() {
  QFETCH(QString, fuoco);
  DisegnaParabola();
  auto* partenza = f->findChild<QWidget*>(fuoco);
  partenza->setFocus(Qt::OtherFocusReason);
  auto* casella = qobject_cast<QLineEdit*>(partenza);
  const QString testo = casella ? casella->text() : QString();
  const QString percorso = Percorso(QStringLiteral("tasti.png"));
  rispostaDialogo = percorso;

  QTest::keyClick(partenza, Qt::Key_S, Qt::ControlModifier);

  QCOMPARE(domande, 1);
  QCOMPARE(ComeRgb(QImage(percorso)), ComeRgb(Immagine()));
  QCOMPARE(QApplication::focusWidget(), partenza);
  if (casella) QCOMPARE(casella->text(), testo);
}

// Ctrl+C in an edit box still copies its text, and an access key still
// presses its button.
void EsportaTest::tastiDellaFinestraInvariati() {
  c->txtFunzione->setText(QStringLiteral("SIN(X)"));
  c->txtFunzione->setFocus(Qt::OtherFocusReason);
  c->txtFunzione->selectAll();
  QTest::keyClick(c->txtFunzione, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("SIN(X)"));
  QVERIFY(QApplication::clipboard()->image().isNull());

  QTest::keyClick(c->txtFunzione, Qt::Key_A, Qt::AltModifier);
  QTRY_COMPARE(Immagine().pixelColor(0, 0), clBlack);
  QCOMPARE(QApplication::focusWidget(), c->txtFunzione);
  QCOMPARE(errori, QStringList());
}

// The real dialog: it opens on Ctrl+S with the cursor in the empty file-name
// field, a typed path and Enter save the picture there (".png" added), and
// no settings file is written on the way.
void EsportaTest::dialogoConIlNomeFileAttivo() {
  DisegnaParabola();
  const QString percorso = Percorso(QStringLiteral("dal dialogo"));
  QString titolo;
  bool nelCampoDelNome = false;
  QuandoSiApre<QFileDialog>([&](QFileDialog* dialogo) {
    titolo = dialogo->windowTitle();
    auto* nome = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    nelCampoDelNome = nome && dialogo->isAncestorOf(nome) && nome->text().isEmpty();
    if (!nelCampoDelNome) {
      dialogo->reject();
      return;
    }
    QTest::keyClicks(nome, percorso);
    QTest::keyClick(nome, Qt::Key_Return);
  });
  QTest::keyClick(c->txtFunzione, Qt::Key_S, Qt::ControlModifier);

  QCOMPARE(titolo, QStringLiteral("Salva immagine"));
  QVERIFY(nelCampoDelNome);
  QCOMPARE(errori, QStringList());
  QImageReader lettore(percorso + QStringLiteral(".png"));
  QCOMPARE(lettore.format(), QByteArray("png"));
  QCOMPARE(ComeRgb(lettore.read()), ComeRgb(Immagine()));
  QCOMPARE(QDir(impostazioni.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
           QStringList());
}

void EsportaTest::dialogoNellUltimaCartella_data() {
  QTest::addColumn<QString>("sottocartella");
  QTest::addColumn<QString>("nome");
  QTest::newRow("una cartella") << QStringLiteral("scelta") << QStringLiteral("parabola.png");
  QTest::newRow("un'altra, più in fondo") << QStringLiteral("prima/poi") << QStringLiteral("grafico.svg");
  QTest::newRow("con spazi") << QStringLiteral("la mia cartella") << QStringLiteral("senza suffisso");
}

// Within a run the save dialog opens in the folder of the file last chosen
// in it; a cancelled dialog leaves that folder as it was.
void EsportaTest::dialogoNellUltimaCartella() {
  QFETCH(QString, sottocartella);
  QFETCH(QString, nome);
  DisegnaParabola();
  const QString cartellaScelta = Percorso(sottocartella);
  QVERIFY(QDir().mkpath(cartellaScelta));
  QuandoSiApre<QFileDialog>([&](QFileDialog* dialogo) {
    auto* campo = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!campo) {
      dialogo->reject();
      return;
    }
    QTest::keyClicks(campo, QDir(cartellaScelta).filePath(nome));
    QTest::keyClick(campo, Qt::Key_Return);
  });
  QTest::keyClick(c->txtFunzione, Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(errori, QStringList());
  QVERIFY(!QDir(cartellaScelta).entryList(QDir::Files).isEmpty());

  // Opened again, twice, cancelled each time: it stands in that folder.
  for (int volta = 0; volta < 2; ++volta) {
    QString cartellaAperta;
    QuandoSiApre<QFileDialog>([&](QFileDialog* dialogo) {
      cartellaAperta = dialogo->directory().absolutePath();
      dialogo->reject();
    });
    Azione("azioneSalva")->trigger();
    QCOMPARE(cartellaAperta, QDir(cartellaScelta).absolutePath());
  }
  QCOMPARE(QDir(impostazioni.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

// .svg and .pdf save the request the surface shows as lines and text: the
// SVG is the very one funzioni-cli plot writes for it, the PDF one page
// whose labels are text.
void EsportaTest::salvaSvgEPdf() {
  DisegnaParabola();
  Salva(Percorso(QStringLiteral("parabola.svg")));
  rispostaDialogo = Percorso(QStringLiteral("parabola.pdf"));
  Azione("azioneSalva")->trigger();
  QCOMPARE(errori, QStringList());

  const QString file = Percorso(QStringLiteral("funzioni-cli.svg"));
  const QByteArray attesa = FileFunzioniCli({"plot", "X*X", "--xmax", "2", "--xmin", "-2", "--y", "4"}, file);
  QVERIFY(!attesa.isEmpty());
  QFile finestra(Percorso(QStringLiteral("parabola.svg")));
  QVERIFY(finestra.open(QIODevice::ReadOnly));
  QCOMPARE(finestra.readAll(), attesa);

  QFile pdf(Percorso(QStringLiteral("parabola.pdf")));
  QVERIFY(pdf.open(QIODevice::ReadOnly));
  QVERIFY(pdf.readAll().contains("/Count 1"));
  const QString testo = TestoPdf(pdf.fileName());
  const QString separatore = QLocale::system().decimalPoint();
  for (const QString& etichetta : {QStringLiteral("-1") + separatore + QStringLiteral("6"),
                                   QStringLiteral("3") + separatore + QStringLiteral("2")}) {
    QVERIFY2(testo.split(u' ').contains(etichetta), qPrintable(testo));
  }
}

// "Stampa…" asks for a printer; printed to a PDF file, the picture is one
// page, its labels text, as large as the printable area allows and centred.
void EsportaTest::stampaSuUnFilePdf() {
  DisegnaParabola();
  stampaSu = Percorso(QStringLiteral("stampa.pdf"));
  QTest::keyClick(c->txtAsseY, Qt::Key_P, Qt::ControlModifier);
  QCOMPARE(stampe, 1);
  QCOMPARE(errori, QStringList());
  QVERIFY(QFile::exists(stampaSu));
  QVERIFY(TestoPdf(stampaSu).split(u' ').contains(QStringLiteral("-4")));

  // The page at 20 dots per inch: the picture's white and the margins'
  // white are alike, so its black outline shows where it stands.
  QProcess pdftoppm;
  pdftoppm.start(QStringLiteral("pdftoppm"), {"-r", "20", "-png", "-singlefile", stampaSu, Percorso(QStringLiteral("pagina"))});
  QVERIFY(pdftoppm.waitForFinished());
  const QImage pagina(Percorso(QStringLiteral("pagina.png")));
  QVERIFY(!pagina.isNull());
  QRect scuro;
  for (int y = 0; y < pagina.height(); ++y) {
    for (int x = 0; x < pagina.width(); ++x) {
      if (QColor(pagina.pixel(x, y)).lightness() < 128) scuro |= QRect(x, y, 1, 1);
    }
  }
  QVERIFY(!scuro.isEmpty());
  // Centred across the page, proportions 4 : 3 kept, as wide as the page allows.
  QVERIFY2(std::abs(scuro.left() - (pagina.width() - 1 - scuro.right())) <= 2, qPrintable(QString::number(scuro.left())));
  QVERIFY(std::abs(scuro.width() * 3 - scuro.height() * 4) <= 12);
  QVERIFY(scuro.width() > pagina.width() * 3 / 4);
}

void EsportaTest::stampaAnnullata() {
  DisegnaParabola();
  Azione("azioneStampa")->trigger();
  QCOMPARE(stampe, 1);
  QCOMPARE(errori, QStringList());
  QCOMPARE(QDir(cartella->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

// The toolkit's own question before a file is replaced is Italian, as the
// rest of the window, whatever the locale.
void EsportaTest::domandaDiSovrascritturaInItaliano() {
  DisegnaParabola();
  const QString percorso = Percorso(QStringLiteral("esistente.png"));
  QFile esistente(percorso);
  QVERIFY(esistente.open(QIODevice::WriteOnly));
  esistente.write("prima");
  esistente.close();
  QString domanda;
  QuandoSiApre<QFileDialog>([&](QFileDialog* dialogo) {
    QuandoSiApre<QMessageBox>([&domanda](QMessageBox* scatola) {
      domanda = scatola->text();
      scatola->reject();
    });
    auto* nome = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!nome) {
      dialogo->reject();
      return;
    }
    QTest::keyClicks(nome, percorso);
    QTest::keyClick(nome, Qt::Key_Return);
    QTimer::singleShot(0, dialogo, &QFileDialog::reject);
  });
  QTest::keyClick(c->txtFunzione, Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(domanda, QStringLiteral("esistente.png esiste già.\nVuoi sostituirlo?"));
  QVERIFY(esistente.open(QIODevice::ReadOnly));
  QCOMPARE(esistente.readAll(), QByteArray("prima"));
}

QTEST_MAIN(EsportaTest)
#include "esporta_test.moc"

// "Esporta studio…" (Ctrl+E) writes the sheet of the curve drawn at its view,
// the very sheet funzioni-cli study writes for that text and view: the PDF's
// text is the same; the LaTeX document is the same bytes, its picture the
// same text.
void EsportaTest::esportaStudioComeFunzioniCli_data() {
  QTest::addColumn<QString>("funzione");
  QTest::addColumn<QString>("suffisso");
  QTest::newRow("razionale, PDF") << QStringLiteral("(X*X-1)/(X-2)") << QStringLiteral("pdf");
  QTest::newRow("razionale, LaTeX") << QStringLiteral("(X*X-1)/(X-2)") << QStringLiteral("tex");
  QTest::newRow("buco, PDF") << QStringLiteral("SIN(X)/X") << QStringLiteral("pdf");
}

void EsportaTest::esportaStudioComeFunzioniCli() {
  QFETCH(QString, funzione);
  QFETCH(QString, suffisso);
  const QString s = QLocale::system().decimalPoint();
  const QString y = QStringLiteral("2") + s + QStringLiteral("5");
  QTest::keyClicks(c->txtFunzione, funzione);
  QTest::mouseClick(c->btnInserisciFn, Qt::LeftButton);
  QTest::keyClicks(c->txtAsseXmax, QStringLiteral("10"));
  QTest::keyClicks(c->txtAsseXmin, QStringLiteral("-10"));
  QTest::keyClicks(c->txtAsseY, y);
  QTest::mouseClick(c->btnInserisciXY, Qt::LeftButton);
  QTest::mouseClick(c->btnDisegna, Qt::LeftButton);
  c->btnDisegna->setFocus(Qt::OtherFocusReason);
  rispostaStudio = Percorso(QStringLiteral("studio.") + suffisso);
  QTest::keyClick(f.get(), Qt::Key_E, Qt::ControlModifier);
  QCOMPARE(domandeStudio, 1);
  QCOMPARE(errori, QStringList());

  QVERIFY(QDir().mkpath(Percorso(QStringLiteral("cli"))));
  const QString cli = Percorso(QStringLiteral("cli/studio.") + suffisso);
  QVERIFY(!FileFunzioniCli({"study", funzione, "--xmin", "-10", "--xmax", "10", "--y", y}, cli).isEmpty());
  if (suffisso == QLatin1String("pdf")) {
    const QString testo = TestoPdf(*rispostaStudio);
    QVERIFY(testo.startsWith(QStringLiteral("Studio di f(x) = ") + funzione));
    QVERIFY(testo.contains(QStringLiteral("Tabella di variazione")));
    QCOMPARE(testo, TestoPdf(cli));
    return;
  }
  QFile finestra(*rispostaStudio), comando(cli);
  QVERIFY(finestra.open(QIODevice::ReadOnly) && comando.open(QIODevice::ReadOnly));
  QCOMPARE(finestra.readAll(), comando.readAll());
  const QString grafico = TestoPdf(Percorso(QStringLiteral("studio-grafico.pdf")));
  QVERIFY(!grafico.isEmpty());
  QCOMPARE(grafico, TestoPdf(Percorso(QStringLiteral("cli/studio-grafico.pdf"))));
}

// With no curve drawn nothing is asked and nothing written: the note says why.
void EsportaTest::esportaStudioSenzaCurva() {
  QTest::mouseClick(c->btnAssi, Qt::LeftButton);
  rispostaStudio = Percorso(QStringLiteral("studio.pdf"));
  Azione("azioneEsportaStudio")->trigger();
  QCOMPARE(domandeStudio, 0);
  auto* nota = f->findChild<QLabel*>(QStringLiteral("lblAvviso"));
  QVERIFY(nota->isVisible());
  QVERIFY(nota->text().contains(QStringLiteral("Esporta studio: nessuna curva disegnata.")));
  QCOMPARE(QDir(cartella->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
  QCOMPARE(Azione("azioneEsportaStudio")->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
  // A drawing button forgets it.
  QTest::mouseClick(c->btnDisegna, Qt::LeftButton);
  QVERIFY(!nota->text().contains(QStringLiteral("Esporta studio")));
}

// The real dialog: PDF first, LaTeX on choice of its type; a bare name gets
// the suffix of the type chosen.
void EsportaTest::esportaStudioDialogo() {
  DisegnaParabola();
  QString titolo;
  QStringList filtri;
  QuandoSiApre<QFileDialog>([&](QFileDialog* dialogo) {
    titolo = dialogo->windowTitle();
    filtri = dialogo->nameFilters();
    auto* tipo = dialogo->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    auto* nome = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (tipo == nullptr || nome == nullptr) {
      dialogo->reject();
      return;
    }
    // The person picks the second type with the keyboard, then types a bare name.
    QTest::keyClick(tipo, Qt::Key_Down);
    QTest::keyClicks(nome, Percorso(QStringLiteral("foglio")));
    QTest::keyClick(nome, Qt::Key_Return);
  });
  Azione("azioneEsportaStudio")->trigger();
  QCOMPARE(errori, QStringList());
  QVERIFY(QFileInfo::exists(Percorso(QStringLiteral("foglio.tex"))));
  QVERIFY(QFileInfo::exists(Percorso(QStringLiteral("foglio-grafico.pdf"))));
  QCOMPARE(titolo, QStringLiteral("Esporta studio"));
  QCOMPARE(filtri, QStringList({QStringLiteral("Documento PDF (*.pdf)"), QStringLiteral("Documento LaTeX (*.tex)")}));
}
