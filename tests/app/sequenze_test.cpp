// The real window driven through long random sequences of what a person
// does: texts right, wrong and hostile typed into the function box; Enter,
// the buttons and their access keys; field values good, bad and huge, with
// either separator; the wheel, drags, the arrows, Home and Backspace on the
// surface; pointer moves, another screen's density, resizes. Beside the
// window the test keeps a model of its own, written from what the README
// says each action does, and after every step it checks the window against
// it: the saved picture is the renderer's picture of the request the model
// says is shown, the boxes read what the model says, the error box said what
// the model expects, and the window's state as it told it is the model's.
//
// A seed replays a sequence exactly. FINESTRA_SEQUENZE_SEME chooses the seed
// and FINESTRA_SEQUENZE_PASSI the number of steps for long runs; every
// failure, a crash and a sanitizer's report included, prints the seed, the
// step and the actions of the last steps.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QtTest>
#include <algorithm>
#include <climits>
#include <array>
#include <bit>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include "engine/FCALCD.h"
#include "plot/adatta.h"
#include "tests/app/aiuti.h"
#include "plot/campi.h"
#include "plot/colori.h"
#include "plot/geometria.h"
#include "engine/guasti.h"
#include "plot/richiesta.h"
#include "plot/testinumerici.h"
#include "plot/vista.h"
#include "app/stato.h"

namespace {

// The default run: a few seeds, short enough for the sanitizer build.
constexpr std::array<std::uint64_t, 3> SemiPredefiniti{20240601, 7, 1234567};
constexpr int PassiPredefiniti = 300;
// The actions of this many last steps go with a failure's report.
constexpr std::size_t RigheDiRapporto = 12;
// One notch of an ordinary wheel, in eighths of a degree.
constexpr int Scatto = 120;

QImage ComeRgb(const QImage& immagine) { return immagine.convertToFormat(QImage::Format_RGB32); }


// A view for the report, every bit of each value told.
QString Testo(const FinestraGrafico& f) {
  const auto numero = [](double v) { return QString::number(v, 'g', 17); };
  return QStringLiteral("{xmax %1, ymax %2, xmin %3, ymin %4, spost %5, centro %6}")
      .arg(numero(f.AsseXmax), numero(f.AsseYmax), numero(f.AsseXmin), numero(f.AsseYmin), numero(f.SpostamentoY),
           f.CentroVistaY ? numero(*f.CentroVistaY) : QStringLiteral("nessuno"));
}

const char* NomeContenuto(Contenuto c) {
  switch (c) {
    case Contenuto::Nessuno:
      return "niente";
    case Contenuto::Piano:
      return "cornice";
    case Contenuto::Curva:
      return "curva";
  }
  return "?";
}

// What a crash or a sanitizer's report prints: kept up to date at every
// step, in a buffer that a signal handler may write as it is.
char rapportoArresto[16384] = "";

void ScriviRapportoArresto() {
  const ssize_t scritti = write(STDERR_FILENO, rapportoArresto, std::strlen(rapportoArresto));
  (void)scritti;
}

extern "C" void SegnaleFatale(int segnale) {
  ScriviRapportoArresto();
  std::signal(segnale, SIG_DFL);
  std::raise(segnale);
}

// What the window must leave after each action, as the README describes it,
// kept apart from the window. The renderer's public functions compute the
// values (an entry of the fields, a zoom, a pan, a field's text, a picture);
// which of them the window takes, when, and what it then shows is decided
// here.
struct Modello {
  QChar separatore = u'.';
  double densita = 1.0;

  QString casellaFunzione;       // the function box's text
  FCALCD::Funzione funzione;     // the latest check
  QString verdetto;              // the verdict box
  std::array<QString, 4> campi;  // the fields as they read, in the order of the entry
  std::array<QString, 4> inUso;  // the fields' texts last taken by an entry

  FinestraGrafico finestra;
  std::optional<FinestraGrafico> vistaInserita;
  std::vector<FinestraGrafico> vistePrecedenti;
  Richiesta mostrata;
  // "Punti notevoli": the markers of the study on every curve shown.
  bool puntiNotevoli = false;
  bool perTratti = false;
  // The wheel's turn not yet a whole notch; a drawing button forgets it.
  int rotella = 0;
  // Notches at one point with no other step between: the view before the
  // first and the count in less out; at 0 the view is that one again.
  struct {
    std::optional<FinestraGrafico> prima, dopo;
    std::int64_t colonna = 0, riga = 0;
    int scatti = 0;
  } serie;

  // The error box's messages that the current step must give.
  QStringList errori;
  // How much of the window a run reached: the views shown by steps, the
  // steps that left a curve to explore, the error box's messages.
  struct {
    int viste = 0, esplorabili = 0, messaggi = 0;
  } conteggi;

  bool Esplorabile() const { return mostrata.contenuto == Contenuto::Curva && vistaInserita.has_value(); }

  // Whether a box holds text that Disegna would not use yet.
  bool NonInseriti() const {
    if (!QAnyStringView::equal(casellaFunzione, QUtf8StringView(funzione.testo()))) return true;
    for (std::size_t i = 0; i < campi.size(); ++i) {
      if (campi[i] != inUso[i]) return true;
    }
    return false;
  }

  // Why the last view step was not taken, until the next button or step.
  bool suggerimento = false;

  // The note shows for the boxes not yet in use, for a step not taken, or
  // for a view centred away from y = 0.
  bool Avviso() const { return NonInseriti() || suggerimento || CentroY(finestra) != 0; }

  // A view step acts only on a curve that can be explored, and not while a
  // box holds text not yet in use: nothing typed is lost.
  bool PassoConsentito() const { return Esplorabile() && !NonInseriti(); }

  Richiesta Mostra(Contenuto contenuto) const {
    return {contenuto, finestra, funzione, separatore, puntiNotevoli && contenuto == Contenuto::Curva,
            perTratti && contenuto == Contenuto::Curva};
  }

  // Ctrl+T: what is shown drawn again with or without the markers; no view,
  // box or note changes.
  void CambiaPunti() {
    puntiNotevoli = !puntiNotevoli;
    mostrata.puntiNotevoli = puntiNotevoli && mostrata.contenuto == Contenuto::Curva;
  }

  // Ctrl+E: the sheet of the curve shown is asked for (the answer here is
  // always to cancel); with no curve, or on a view of no width, the note
  // says why, until the next button or step.
  void EsportaStudio() {
    if (mostrata.contenuto != Contenuto::Curva || !VistaStudiabile(mostrata.finestra)) suggerimento = true;
  }

  // Ctrl+J: what is shown drawn again by stretches or joined; no view, box
  // or note changes.
  void CambiaTratti() {
    perTratti = !perTratti;
    mostrata.perTratti = perTratti && mostrata.contenuto == Contenuto::Curva;
  }

  // Whether a drawing button's fault is looked for: the run of the
  // transition alone draws nothing, and leaves the faults to the window's run.
  bool cercaGuasti = true;

  // The fault that stops the curve of a request on the surface as it is now.
  std::string Guasto(const Richiesta& richiesta) const {
    if (!cercaGuasti) return {};
    std::string guasto;
    ImmagineRichiesta(richiesta, densita, &guasto);
    return guasto;
  }

  // "&Inserisci F(x)", Enter in the function box, Alt+I.
  void ControllaFunzione() {
    suggerimento = false;
    serie = {};
    funzione = FCALCD::Funzione(casellaFunzione.toStdString());
    verdetto = funzione.errata() ? QStringLiteral("F(x) errata") : QStringLiteral("F(x) esatta");
  }

  // The fields' texts into the plot window: the fields before the one at
  // fault are taken and in use.
  Inserimento Entra(const std::array<QString, 4>& testi) {
    finestra.CentroVistaY.reset();
    const Inserimento esito = InserisciCampi({testi[0], testi[1], testi[2], testi[3]}, separatore, finestra);
    for (int i = 0; i < esito.inseriti(); ++i) inUso[std::size_t(i)] = testi[std::size_t(i)];
    finestra = esito.finestra;
    return esito;
  }

  // "I&nserisci   X , Y", Enter in a field, Alt+N: a frame on the entered
  // view; an entry that stops draws nothing, says why, and leaves no view
  // to go back to.
  void InserisciXY() {
    suggerimento = false;
    serie = {};
    const Inserimento esito = Entra(campi);
    vistePrecedenti.clear();
    vistaInserita.reset();
    rotella = 0;
    if (!esito.riuscito()) {
      errori << QString::fromStdString(esito.messaggio) + u'.';
      return;
    }
    vistaInserita = finestra;
    mostrata = Mostra(Contenuto::Piano);
  }

  // "&Disegna": the curve of the latest check, whatever its verdict; a fault
  // that stops it goes to the error box.
  void Disegna() {
    suggerimento = false;
    serie = {};
    mostrata = Mostra(Contenuto::Curva);
    rotella = 0;
    const std::string guasto = Guasto(mostrata);
    if (!guasto.empty()) errori << QString::fromStdString(guasto) + u'.';
  }

  // "Disegna &Assi" and "&Cancella": a fresh frame; the steps are forgotten,
  // the view last entered is kept.
  void Cornice() {
    suggerimento = false;
    serie = {};
    vistePrecedenti.clear();
    mostrata = Mostra(Contenuto::Piano);
    rotella = 0;
  }

  // A view into the fields as their shortest texts, entered, and the curve
  // drawn on it, about the view's y centre; a fault shows in the readout,
  // never in the error box.
  void Applica(const FinestraGrafico& vista) {
    for (std::size_t i = 0; i < campi.size(); ++i) {
      const double valore = std::array{vista.AsseXmax, vista.AsseXmin, vista.AsseYmax, vista.SpostamentoY}[i];
      campi[i] = TestoPiuBreve(valore, separatore);
    }
    Entra(campi);
    finestra.CentroVistaY = vista.CentroVistaY;
    mostrata = Mostra(Contenuto::Curva);
    ++conteggi.viste;
  }

  // A step to a new view; one that changes nothing is none.
  void Passo(const FinestraGrafico& vista) {
    if (StessaVista(vista, finestra)) return;
    vistePrecedenti.push_back(finestra);
    Applica(vista);
  }

  // The wheel over a point of the layout: whole notches zoom in (up) or
  // out, one step each, until one the frame could not draw truthfully,
  // which the note then explains. Notches at one point with no other step
  // between that come back to none give back the view before the first.
  void Rotella(std::int64_t colonna, std::int64_t riga, int delta) {
    if (!Esplorabile() || delta == 0) return;
    rotella += delta;
    const int scatti = rotella / Scatto;
    rotella -= scatti * Scatto;
    if (scatti == 0 || !PassoConsentito()) return;
    suggerimento = false;
    if (!serie.dopo || serie.colonna != colonna || serie.riga != riga || !StessaVista(*serie.dopo, finestra)) {
      serie.prima = serie.dopo = finestra;
      serie.colonna = colonna;
      serie.riga = riga;
      serie.scatti = 0;
    }
    for (int i = 0; i < std::abs(scatti); ++i) {
      const ::Passo passo = Ingrandita(finestra, colonna, riga, Geometria(), scatti > 0);
      if (!passo.vista) {
        suggerimento = true;
        return;
      }
      serie.scatti += scatti > 0 ? 1 : -1;
      Passo(serie.scatti == 0 ? *serie.prima : *passo.vista);
      serie.dopo = finestra;
    }
  }

  // Ctrl+Shift+Y: a step to the fitted half-range, the shift at 0; on a view
  // explored, the half-range and the centre fitted to the curve's band; the
  // note says when nothing fits.
  void AdattaY() {
    if (!PassoConsentito()) return;
    suggerimento = false;
    if (finestra.CentroVistaY) {
      const std::optional<BandaY> banda = BandaDellaCurva(funzione, finestra.AsseXmin, finestra.AsseXmax);
      const ::Passo passo =
          banda ? AdattataAllaBanda(finestra, Geometria(), banda->minimo, banda->massimo) : ::Passo{};
      if (!passo.vista) {
        suggerimento = true;
        return;
      }
      Passo(*passo.vista);
      return;
    }
    const std::optional<double> semiampiezza = ::AdattaY(funzione, finestra.AsseXmin, finestra.AsseXmax);
    if (!semiampiezza) {
      suggerimento = true;
      return;
    }
    FinestraGrafico vista = finestra;
    vista.AsseYmax = *semiampiezza;
    vista.AsseYmin = -*semiampiezza;
    vista.SpostamentoY = 0;
    Passo(vista);
  }

  // Ctrl+← and Ctrl+→: the view panned by a tenth of its x range; Ctrl+↑
  // and Ctrl+↓ its y centre by a tenth of the y range.
  void Sposta(int verso) { PassoPreso(SpostataDiUnDecimo(finestra, Geometria(), verso)); }
  void SpostaY(int verso) { PassoPreso(SpostataY(finestra, Geometria(), 10 * verso)); }

  void PassoPreso(const ::Passo& passo) {
    if (!PassoConsentito()) return;
    suggerimento = false;
    if (!passo.vista) {
      suggerimento = true;
      return;
    }
    Passo(*passo.vista);
  }

  static GeometriaTela Geometria() { return CalcolaGeometria(LarghezzaSuperficie, AltezzaSuperficie); }

  void VistaIniziale() {
    if (!PassoConsentito()) return;
    suggerimento = false;
    Passo(*vistaInserita);
  }

  void VistaPrecedente() {
    if (!Esplorabile() || vistePrecedenti.empty() || !PassoConsentito()) return;
    suggerimento = false;
    const FinestraGrafico vista = vistePrecedenti.back();
    vistePrecedenti.pop_back();
    Applica(vista);
  }

  // A drag with the left button: the layout's whole columns and rows from
  // the press, right and up, at each move. It starts once the pointer has
  // moved by a column or a row; every move that changes the columns or rows
  // shows the view dragged from the one at the press; the whole drag is one
  // step, none when it ends where it began.
  struct Trascinamento {
    bool premuto = false;
    QPoint pressione;
    std::optional<QPoint> ultimo;
    std::optional<FinestraGrafico> allaPressione;
    bool passoFatto = false;
  } trascinamento;

  void Premi(QPointF punto) {
    trascinamento = {};
    if (!Esplorabile()) return;
    trascinamento.premuto = true;
    trascinamento.pressione = QPoint(int(std::floor(punto.x())), int(std::floor(punto.y())));
  }

  void Trascina(QPointF punto) {
    Trascinamento& t = trascinamento;
    if (!Esplorabile() || !t.premuto) return;
    const QPoint passo(int(std::floor(punto.x())) - t.pressione.x(), t.pressione.y() - int(std::floor(punto.y())));
    if (!t.ultimo && passo != QPoint()) {
      t.ultimo = QPoint();
      t.passoFatto = false;
      // A drag begun while a box holds text not yet in use pans nothing.
      if (PassoConsentito()) {
        suggerimento = false;
        t.allaPressione = finestra;
      }
    }
    if (!t.ultimo || *t.ultimo == passo) return;
    t.ultimo = passo;
    if (!t.allaPressione) return;
    // The columns pan x, the rows the y centre.
    FinestraGrafico vista = *t.allaPressione;
    if (passo != QPoint()) {
      const ::Passo p = Trascinata(*t.allaPressione, Geometria(), passo.x(), passo.y());
      if (!p.vista) {
        suggerimento = true;
        return;
      }
      vista = *p.vista;
    }
    if (StessaVista(vista, finestra)) return;
    if (!t.passoFatto) {
      t.passoFatto = true;
      vistePrecedenti.push_back(*t.allaPressione);
    }
    Applica(vista);
  }

  void Rilascia() {
    const Trascinamento t = trascinamento;
    trascinamento = {};
    if (!t.premuto || !t.ultimo) return;
    if (t.passoFatto && t.allaPressione && StessaVista(*t.allaPressione, finestra) && !vistePrecedenti.empty()) {
      vistePrecedenti.pop_back();
    }
  }

  // The surface's picture: the window's background until something is drawn.
  // Drawn again only when the request or the density has changed.
  const QImage& Immagine() {
    const bool stessa =
        disegnata.has_value() && StessaRichiesta(*disegnata, mostrata) && densitaDisegnata == densita;
    if (stessa) return immagine;
    if (mostrata.contenuto == Contenuto::Nessuno) {
      immagine = QImage(DimensioneScalata(densita), QImage::Format_RGB32);
      immagine.fill(clBtnFace);
    } else {
      immagine = ComeRgb(ImmagineRichiesta(mostrata, densita));
    }
    disegnata = mostrata;
    densitaDisegnata = densita;
    return immagine;
  }

 private:
  std::optional<Richiesta> disegnata;
  double densitaDisegnata = 0;
  QImage immagine;
};

// Function texts: right, wrong and hostile.
QStringList TestiFunzione() {
  QStringList testi{
      "X*X", "SIN(X)*EXP(X/(5))", "1/X", "TAN(X)", "(-8)^(1/3)", "X^2", "", "((((", "è", "x*x",
      "SIN(X)^(2)", "SQRT(ABS(X))", "-X^(2)", "2^(X)^(2)", "LN(X)", "LOG(X)", "LOGDUE(X)", "FACT(X)",
      "TRONCA(X)", "EXP(X)", "EXP(EXP(X))", "EXP(X*X*X)", "X^(1/3)", "(X)^(1/3)", "ARCSIN(X)", "ARCCOSH(X)",
      "ARCTANH(X)", "SINH(X)", "1/(X-1)", "X/(X-1)", "2X", "X X", "X,5", "1E400*X", "1E300*X*X", "X/0",
      "SIN(", ")", "X+", "*X", "^(2)", "SQR(X)", "COS(1/X)", "X*1E308", "1/(X*X)", "TAN(X)^(-1)",
      "X€", "1.5*X", "1,5*X", "X^(0.5)", "(-X)^(1/2)", "ABS(X)-1", "COSH(X)", "TANH(1/X)", "9^(9)^(9)"};
  // A few hundred characters of nested parentheses, right and unbalanced.
  testi << QString(150, u'(') + u'X' + QString(150, u')');
  testi << QString(160, u'(') + u'X' + QString(159, u')');
  testi << QStringLiteral("SIN(").repeated(60) + u'X' + QString(60, u')');
  testi << QStringLiteral("X+").repeated(200) + u'1';
  testi << QStringLiteral("(-2)^(").repeated(20) + u'3' + QStringLiteral(")").repeated(20);
  return testi;
}

// The pieces of which random texts are made.
const QStringList PezziFunzione{"X", "1", "2.5", "0", "+", "-", "*", "/", "^(", "(", ")", "SIN(", "LN(",
                                "SQRT(", "EXP(", "1/", "E", ".", "FACT(", "X*X", "1E300", "ARCCOS("};

}  // namespace

class SequenzeTest : public QObject, protected FinestraInProva {
  Q_OBJECT

 public:
  // A long run outlasts the five minutes that Qt Test gives a test function
  // before it takes it for hung: a second a step, unless the environment
  // says otherwise.
  SequenzeTest() {
    bool numero = false;
    const int passi = qEnvironmentVariableIntValue("FINESTRA_SEQUENZE_PASSI", &numero);
    if (numero && passi > 0 && !qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) {
      const qint64 millisecondi = std::max<qint64>(300'000, qint64(passi) * 1000);
      qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(std::min<qint64>(millisecondi, INT_MAX)));
    }
  }

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void sequenzeCasuali_data();
  void sequenzeCasuali();
  void transizioni_data();
  void transizioni();

 private:
  // Random choices from the seed alone.
  int Intero(int da, int a) { return std::uniform_int_distribution<int>(da, a)(generatore_); }
  double Reale(double da, double a) { return std::uniform_real_distribution<double>(da, a)(generatore_); }
  bool Moneta(double probabilita) { return std::bernoulli_distribution(probabilita)(generatore_); }
  template <class T>
  const T& Uno(const std::vector<T>& elementi) {
    return elementi[std::size_t(Intero(0, int(elementi.size()) - 1))];
  }
  const QString& Uno(const QStringList& elementi) { return elementi[Intero(0, int(elementi.size()) - 1)]; }

  std::array<QLineEdit*, 4> Campi() const {
    return {c->txtAsseXmax, c->txtAsseXmin, c->txtAsseY, c->txtSpostamentoY};
  }
  QAction* Azione(const char* nome) const { return f->findChild<QAction*>(QString::fromLatin1(nome)); }
  SuperficieDisegno* Superficie() const { return c->pntPianoCartesiano; }

  void NuovaSequenza(quint64 seme);
  void Annota(const QString& azione);
  QString Rapporto(const QString& cosa) const;
  void AggiornaRapportoArresto();

  // One random action, done on the window and on the model.
  void AzioneCasuale();
  QString ValoreCampo();
  QString ValoreDelModulo(std::size_t i);
  void ScriviFunzione();
  void ScriviCampo(std::size_t quale, const QString& testo);
  void Premi(QPushButton* pulsante, Qt::Key accesso);
  void TastoAccesso(QPushButton* pulsante, Qt::Key accesso);
  void Rotella();
  void Trascina();
  void TastiSuperficie();
  void Puntatore();
  void Densita();
  void Ridimensiona();

  // Everything the model says against the window; the first difference, if any.
  std::optional<QString> Verifica();

  // The run of the transition alone: one random action given to Transizione
  // and to the model, and the state against the model.
  void AzioneDiretta(StatoFinestra& corrente, const TestiCampi& nomi);
  // The state is compared once the model has done the same: a drag's start
  // and first move are one move of the model's.
  void Esegui(StatoFinestra& corrente, const ::Azione& azione, const TestiCampi& nomi, bool confronta = true);
  std::optional<QString> Confronta(const StatoFinestra& corrente, const TestiCampi& nomi) const;
  QString TestoFunzioneCasuale();
  // The surface's part of a drag: the press, the whole columns and rows
  // since it, the drag passed on once it has moved.
  struct SuperficieSimulata {
    std::optional<QPoint> pressione;
    std::optional<QPoint> trascinamento;
  };
  SuperficieSimulata superficieSimulata_;
  std::optional<QString> differenza_;
  // Whether the state and the model were compared after the last change of
  // either: a step compares them at its end only when its actions did not.
  bool confrontati_ = false;

  std::mt19937_64 generatore_;
  std::uint64_t seme_ = 0;
  int passo_ = 0;
  Modello m_;
  double densitaSchermo_ = 1.0;
  std::deque<std::pair<int, QString>> ultimeAzioni_;  // step and action
  QStringList testiFunzione_;
};

void SequenzeTest::initTestCase() {
  testiFunzione_ = TestiFunzione();
  // A crash prints where the sequence stood before the toolkit's report.
  for (const int segnale : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(segnale, SegnaleFatale);
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback(ScriviRapportoArresto);
#endif
}

void SequenzeTest::init() {
  densitaSchermo_ = 1.0;
  densita = [this] { return densitaSchermo_; };
  // The sheet's save dialog is always cancelled: what Ctrl+E does to the
  // state is what the sequences check.
  opzioni = [](Collaboratori& collaboratori) { collaboratori.ChiediFileStudio = [](QWidget*) { return QString(); }; };
  QVERIFY(Apri());
  // The access keys and Ctrl+S need the window active, as for a person.
  QVERIFY(QTest::qWaitForWindowActive(f.get()));
}

void SequenzeTest::cleanup() {
  Chiudi();
  rapportoArresto[0] = '\0';
}

void SequenzeTest::sequenzeCasuali_data() {
  QTest::addColumn<quint64>("seme");
  QTest::addColumn<int>("passi");
  int passi = PassiPredefiniti;
  if (qEnvironmentVariableIsSet("FINESTRA_SEQUENZE_PASSI")) {
    bool numero = false;
    passi = qEnvironmentVariable("FINESTRA_SEQUENZE_PASSI").toInt(&numero);
    if (!numero || passi < 1) qFatal("FINESTRA_SEQUENZE_PASSI must be a whole number of steps above 0");
  }
  if (qEnvironmentVariableIsSet("FINESTRA_SEQUENZE_SEME")) {
    bool numero = false;
    const quint64 seme = qEnvironmentVariable("FINESTRA_SEQUENZE_SEME").toULongLong(&numero);
    if (!numero) qFatal("FINESTRA_SEQUENZE_SEME must be a whole number");
    QTest::addRow("seme %llu", static_cast<unsigned long long>(seme)) << seme << passi;
    return;
  }
  for (const std::uint64_t seme : SemiPredefiniti) {
    QTest::addRow("seme %llu", static_cast<unsigned long long>(seme)) << quint64(seme) << passi;
  }
}

// The seed's sequence from its start, the model as the fresh window is.
void SequenzeTest::NuovaSequenza(quint64 seme) {
  seme_ = seme;
  generatore_.seed(seme);
  ultimeAzioni_.clear();
  m_ = Modello{};
  m_.separatore = SeparatoreDecimale();
  m_.mostrata.separatore = m_.separatore;
  for (std::size_t i = 0; i < m_.campi.size(); ++i) m_.campi[i] = m_.inUso[i] = Campi()[i]->text();
  m_.casellaFunzione = c->txtFunzione->text();
  m_.verdetto = c->txtValidita->text();
}

// From a fresh window, the seed's sequence of actions; after each, the
// window is what the model says.
void SequenzeTest::sequenzeCasuali() {
  QFETCH(quint64, seme);
  QFETCH(int, passi);
  NuovaSequenza(seme);

  passo_ = 0;
  AggiornaRapportoArresto();
  if (const auto differenza = Verifica()) QFAIL(qPrintable(Rapporto(*differenza)));
  for (passo_ = 1; passo_ <= passi; ++passo_) {
    errori.clear();
    m_.errori.clear();
    AzioneCasuale();
    AggiornaRapportoArresto();
    if (const auto differenza = Verifica()) QFAIL(qPrintable(Rapporto(*differenza)));
    if (m_.Esplorabile()) ++m_.conteggi.esplorabili;
    m_.conteggi.messaggi += int(m_.errori.size());
  }
  qInfo("seme %llu: %d steps, %d of them leaving a curve to explore, %d views shown by steps, %d messages of the "
        "error box",
        static_cast<unsigned long long>(seme), passi, m_.conteggi.esplorabili, m_.conteggi.viste,
        m_.conteggi.messaggi);
}

void SequenzeTest::Annota(const QString& azione) {
  ultimeAzioni_.emplace_back(passo_, azione);
  while (ultimeAzioni_.size() > RigheDiRapporto) ultimeAzioni_.pop_front();
}

QString SequenzeTest::Rapporto(const QString& cosa) const {
  QString testo = QStringLiteral("seme %1, passo %2: %3\n  to replay: FINESTRA_SEQUENZE_SEME=%1 "
                                 "FINESTRA_SEQUENZE_PASSI=%2\n  the last actions:")
                      .arg(seme_)
                      .arg(passo_)
                      .arg(cosa);
  for (const auto& [passo, azione] : ultimeAzioni_) {
    testo += QStringLiteral("\n    passo %1: %2").arg(passo).arg(azione.left(300));
  }
  return testo;
}

void SequenzeTest::AggiornaRapportoArresto() {
  const QByteArray testo = (QStringLiteral("\nfinestra_sequenze stopped: ") +
                            Rapporto(QStringLiteral("the action below did not end")) + u'\n')
                               .toUtf8();
  const auto n = std::min<std::size_t>(std::size_t(testo.size()), sizeof rapportoArresto - 1);
  std::memcpy(rapportoArresto, testo.constData(), n);
  rapportoArresto[n] = '\0';
}

void SequenzeTest::AzioneCasuale() {
  // Weights of the actions, in hundredths: the ones that move the view often,
  // so that long explorations happen; the animated access keys seldom, since
  // each waits for its button's press to end.
  const int dado = Intero(0, 999);
  int soglia = 0;
  const auto tocca = [&](int peso) { return dado < (soglia += peso); };
  const auto campi = Campi();

  if (tocca(80)) {
    ScriviFunzione();
  } else if (tocca(50)) {
    Annota(QStringLiteral("clic su Inserisci F(x)"));
    Premi(c->btnInserisciFn, Qt::Key_unknown);
  } else if (tocca(40)) {
    Annota(QStringLiteral("Invio nella casella della funzione"));
    c->txtFunzione->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(c->txtFunzione, Qt::Key_Return);
    m_.ControllaFunzione();
  } else if (tocca(8)) {
    TastoAccesso(c->btnInserisciFn, Qt::Key_I);
  } else if (tocca(120)) {
    const auto quale = std::size_t(Intero(0, 3));
    ScriviCampo(quale, ValoreCampo());
  } else if (tocca(40)) {
    // A person filling in the whole form, mostly with sensible values.
    Annota(QStringLiteral("compila i quattro campi"));
    for (std::size_t i = 0; i < campi.size(); ++i) {
      const QString valore = ValoreDelModulo(i);
      ScriviCampo(i, valore);
    }
  } else if (tocca(50)) {
    Annota(QStringLiteral("clic su Inserisci X , Y"));
    Premi(c->btnInserisciXY, Qt::Key_unknown);
  } else if (tocca(50)) {
    const auto quale = std::size_t(Intero(0, 3));
    Annota(QStringLiteral("Invio nel campo %1").arg(campi[quale]->objectName()));
    campi[quale]->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(campi[quale], Moneta(0.8) ? Qt::Key_Return : Qt::Key_Enter,
                    Qt::KeyboardModifiers());
    m_.InserisciXY();
  } else if (tocca(8)) {
    TastoAccesso(c->btnInserisciXY, Qt::Key_N);
  } else if (tocca(100)) {
    Annota(QStringLiteral("clic su Disegna"));
    Premi(c->btnDisegna, Qt::Key_unknown);
  } else if (tocca(8)) {
    TastoAccesso(c->btnDisegna, Qt::Key_D);
  } else if (tocca(20)) {
    Annota(QStringLiteral("clic su Disegna Assi"));
    Premi(c->btnAssi, Qt::Key_unknown);
  } else if (tocca(4)) {
    TastoAccesso(c->btnAssi, Qt::Key_A);
  } else if (tocca(20)) {
    Annota(QStringLiteral("clic su Cancella"));
    Premi(c->btnCancella, Qt::Key_unknown);
  } else if (tocca(4)) {
    TastoAccesso(c->btnCancella, Qt::Key_C);
  } else if (tocca(150)) {
    Rotella();
  } else if (tocca(90)) {
    Trascina();
  } else if (tocca(100)) {
    TastiSuperficie();
  } else if (tocca(30)) {
    Puntatore();
  } else if (tocca(30)) {
    Densita();
  } else if (tocca(20)) {
    Annota(QStringLiteral("Ctrl+Maiusc+Y"));
    QWidget* fuoco = QApplication::focusWidget() ? QApplication::focusWidget() : f.get();
    QTest::keyClick(fuoco, Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier);
    m_.AdattaY();
  } else if (tocca(15)) {
    Annota(QStringLiteral("Ctrl+T"));
    QWidget* fuoco = QApplication::focusWidget() ? QApplication::focusWidget() : f.get();
    QTest::keyClick(fuoco, Qt::Key_T, Qt::ControlModifier);
    m_.CambiaPunti();
  } else if (tocca(15)) {
    Annota(QStringLiteral("Ctrl+J"));
    QWidget* fuoco = QApplication::focusWidget() ? QApplication::focusWidget() : f.get();
    QTest::keyClick(fuoco, Qt::Key_J, Qt::ControlModifier);
    m_.CambiaTratti();
  } else if (tocca(10)) {
    // In a box Ctrl+E keeps its own meaning, the end of the line.
    Annota(QStringLiteral("Ctrl+E"));
    QWidget* fuoco = QApplication::focusWidget() ? QApplication::focusWidget() : f.get();
    const bool casella = qobject_cast<QLineEdit*>(fuoco) != nullptr;
    QTest::keyClick(fuoco, Qt::Key_E, Qt::ControlModifier);
    if (!casella) m_.EsportaStudio();
  } else {
    Ridimensiona();
  }
}

// Field `i` of a form a person fills in whole: mostly a sensible value.
QString SequenzeTest::ValoreDelModulo(std::size_t i) {
  if (Moneta(0.8)) {
    const double v = std::array{Reale(0.5, 20), Reale(-20, -0.5), Reale(0.5, 10), Reale(-3, 3)}[i];
    return TestoPiuBreve(std::round(v * 100) / 100, m_.separatore);
  }
  return ValoreCampo();
}

QString SequenzeTest::ValoreCampo() {
  const QChar altro = m_.separatore == u'.' ? u',' : u'.';
  static const QStringList fissi{"2", "-2", "4", "0", "1", "-1", "10", "-10", "1E308", "-1E308", "1E400",
                                 "1E5000", "1E-300", "-1E-300", "", " ", "abc", "+", "-", "NaN", "Inf",
                                 "1E153", "-1E153", "1E15", "0.0001", "3e2", "-0", "1E-308", "1,5,5",
                                 "123456789012345678", "1.7976931348623157E308", "è"};
  switch (Intero(0, 4)) {
    case 0:
    case 1:
      return Uno(fissi);
    case 2: {
      // A number with the locale's separator, or with the other one.
      const QString numero = TestoPiuBreve(std::round(Reale(-50, 50) * 1000) / 1000, u'.');
      return QString(numero).replace(u'.', Moneta(0.7) ? m_.separatore : altro);
    }
    case 3:
      // Any magnitude a double has, up to the largest.
      return TestoPiuBreve(std::ldexp(Reale(-1, 1), Intero(-1100, 1024)), m_.separatore);
    default:
      return QString::number(Intero(-20, 20));
  }
}

QString SequenzeTest::TestoFunzioneCasuale() {
  QString testo;
  if (Moneta(0.75)) {
    testo = Uno(testiFunzione_);
  } else {
    for (int i = Intero(1, 10); i > 0; --i) testo += Uno(PezziFunzione);
  }
  return testo;
}

void SequenzeTest::ScriviFunzione() {
  const QString testo = TestoFunzioneCasuale();
  // Short texts of plain characters key by key, as a person types them
  // over the selected text; the rest pasted whole.
  bool aTasti = testo.size() <= 24 && Moneta(0.5);
  for (const QChar carattere : testo) aTasti = aTasti && carattere.unicode() < 128;
  Annota(QStringLiteral("%1 «%2» nella casella della funzione").arg(aTasti ? "digita" : "incolla", testo));
  c->txtFunzione->setFocus(Qt::MouseFocusReason);
  if (aTasti) {
    c->txtFunzione->selectAll();
    if (testo.isEmpty()) {
      QTest::keyClick(c->txtFunzione, Qt::Key_Delete);
    } else {
      QTest::keyClicks(c->txtFunzione, testo);
    }
  } else {
    c->txtFunzione->setText(testo);
  }
  m_.casellaFunzione = testo;
}

void SequenzeTest::ScriviCampo(std::size_t quale, const QString& testo) {
  QLineEdit* campo = Campi()[quale];
  bool aTasti = Moneta(0.5);
  for (const QChar carattere : testo) aTasti = aTasti && carattere.unicode() < 128;
  Annota(QStringLiteral("%1 «%2» in %3").arg(aTasti ? "digita" : "incolla", testo, campo->objectName()));
  campo->setFocus(Qt::MouseFocusReason);
  if (aTasti) {
    campo->selectAll();
    if (testo.isEmpty()) {
      QTest::keyClick(campo, Qt::Key_Backspace);
    } else {
      QTest::keyClicks(campo, testo);
    }
  } else {
    campo->setText(testo);
  }
  m_.campi[quale] = testo;
}

// A click on a button, and what it does to the model.
void SequenzeTest::Premi(QPushButton* pulsante, Qt::Key accesso) {
  if (accesso == Qt::Key_unknown) QTest::mouseClick(pulsante, Qt::LeftButton);
  if (pulsante == c->btnInserisciFn) {
    m_.ControllaFunzione();
  } else if (pulsante == c->btnInserisciXY) {
    m_.InserisciXY();
  } else if (pulsante == c->btnDisegna) {
    m_.Disegna();
  } else {
    m_.Cornice();
  }
}

// Alt and the button's letter, from wherever the focus is; the button's
// press shows, and its click follows when the press's animation ends.
void SequenzeTest::TastoAccesso(QPushButton* pulsante, Qt::Key accesso) {
  Annota(QStringLiteral("Alt+%1").arg(QKeySequence(accesso).toString()));
  QWidget* fuoco = QApplication::focusWidget() ? QApplication::focusWidget() : f.get();
  QTest::keyClick(fuoco, accesso, Qt::AltModifier);
  for (int attese = 0; attese < 500 && pulsante->isDown(); ++attese) QTest::qWait(5);
  Premi(pulsante, accesso);
}

void SequenzeTest::Rotella() {
  // Whole notches mostly, sometimes a touchpad's fractions.
  static const std::vector<int> delta{120, -120, 240, -240, 360, -360, 600, -600, 40, -40, 60, -90, 1200};
  const int d = Uno(delta);
  const QPointF punto(Reale(0, 600), Reale(0, 450));
  Annota(QStringLiteral("rotella %1 a (%2, %3)").arg(d).arg(punto.x()).arg(punto.y()));
  QWheelEvent evento(punto, Superficie()->mapToGlobal(punto), QPoint(), QPoint(0, d), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(Superficie(), &evento);
  m_.Rotella(std::clamp<std::int64_t>(std::int64_t(std::floor(punto.x())), 0, LarghezzaSuperficie - 1),
             std::clamp<std::int64_t>(std::int64_t(std::floor(punto.y())), 0, AltezzaSuperficie - 1), d);
}

void SequenzeTest::Trascina() {
  const QPointF pressione(Reale(0, 600), Reale(0, 450));
  QString azione = QStringLiteral("trascina da (%1, %2)").arg(pressione.x()).arg(pressione.y());
  const auto evento = [this](QEvent::Type tipo, QPointF punto, Qt::MouseButton pulsante, Qt::MouseButtons tenuti) {
    QMouseEvent e(tipo, punto, Superficie()->mapToGlobal(punto), pulsante, tenuti, Qt::NoModifier);
    QApplication::sendEvent(Superficie(), &e);
  };
  evento(QEvent::MouseButtonPress, pressione, Qt::LeftButton, Qt::LeftButton);
  m_.Premi(pressione);
  QPointF punto = pressione;
  for (int mossa = Intero(0, 6); mossa > 0; --mossa) {
    if (Moneta(0.15)) {
      punto = pressione;  // back where it began
    } else if (Moneta(0.1)) {
      punto = QPointF(Reale(-100, 700), Reale(-100, 550));  // beyond the surface
    } else {
      punto += QPointF(Reale(-120, 120), Reale(-90, 90));
    }
    azione += QStringLiteral(" per (%1, %2)").arg(punto.x()).arg(punto.y());
    evento(QEvent::MouseMove, punto, Qt::NoButton, Qt::LeftButton);
    m_.Trascina(punto);
  }
  Annota(azione + QStringLiteral(", rilascia"));
  evento(QEvent::MouseButtonRelease, punto, Qt::LeftButton, Qt::NoButton);
  m_.Rilascia();
}

// A click on the surface gives it the keyboard once the curve can be
// explored, as a person's click does; then a few of its keys.
void SequenzeTest::TastiSuperficie() {
  const QPoint punto(Intero(0, 599), Intero(0, 449));
  QString azione;
  if (Superficie()->visibleRegion().contains(punto)) {
    azione = QStringLiteral("clic sulla superficie a (%1, %2)").arg(punto.x()).arg(punto.y());
    QTest::mouseClick(Superficie(), Qt::LeftButton, Qt::NoModifier, punto);
  } else {
    azione = QStringLiteral("la superficie fuori vista, nessun clic");
  }
  if (QApplication::focusWidget() != Superficie()) {
    Annota(azione + QStringLiteral(", la tastiera non passa alla superficie"));
    return;
  }
  struct Tasto {
    Qt::Key tasto;
    Qt::KeyboardModifiers modificatori;
    const char* nome;
  };
  static const std::vector<Tasto> tasti{{Qt::Key_Left, Qt::NoModifier, "←"},
                                        {Qt::Key_Right, Qt::NoModifier, "→"},
                                        {Qt::Key_Left, Qt::ShiftModifier, "Maiusc+←"},
                                        {Qt::Key_Right, Qt::ShiftModifier, "Maiusc+→"},
                                        {Qt::Key_Home, Qt::NoModifier, "Home"},
                                        {Qt::Key_PageDown, Qt::NoModifier, "Pag↓"},
                                        {Qt::Key_PageUp, Qt::NoModifier, "Pag↑"},
                                        {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
                                        {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
                                        {Qt::Key_Left, Qt::ControlModifier, "Ctrl+←"},
                                        {Qt::Key_Right, Qt::ControlModifier, "Ctrl+→"},
                                        {Qt::Key_Up, Qt::ControlModifier, "Ctrl+↑"},
                                        {Qt::Key_Down, Qt::ControlModifier, "Ctrl+↓"}};
  for (int i = Intero(1, 5); i > 0; --i) {
    const Tasto& t = Uno(tasti);
    azione += QStringLiteral(", ") + QString::fromUtf8(t.nome);
    QTest::keyClick(Superficie(), t.tasto, t.modificatori);
    if (t.tasto == Qt::Key_Home) m_.VistaIniziale();
    if (t.tasto == Qt::Key_Backspace) m_.VistaPrecedente();
    if (t.modificatori == Qt::ControlModifier) {
      if (t.tasto == Qt::Key_Left || t.tasto == Qt::Key_Right) m_.Sposta(t.tasto == Qt::Key_Right ? 1 : -1);
      if (t.tasto == Qt::Key_Up || t.tasto == Qt::Key_Down) m_.SpostaY(t.tasto == Qt::Key_Up ? 1 : -1);
    }
  }
  Annota(azione);
}

// The pointer over the surface and out of it: the readout only.
void SequenzeTest::Puntatore() {
  QString azione = QStringLiteral("puntatore");
  for (int i = Intero(1, 4); i > 0; --i) {
    const QPointF punto(Reale(-20, 620), Reale(-20, 470));
    azione += QStringLiteral(" (%1, %2)").arg(punto.x()).arg(punto.y());
    QMouseEvent mossa(QEvent::MouseMove, punto, Superficie()->mapToGlobal(punto), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(Superficie(), &mossa);
  }
  if (Moneta(0.3)) {
    azione += QStringLiteral(", esce");
    QEvent uscita(QEvent::Leave);
    QApplication::sendEvent(Superficie(), &uscita);
  }
  Annota(azione);
}

// Another screen's density, then a paint, as after a move to that screen.
void SequenzeTest::Densita() {
  // The stock density half the time: the denser pictures cost more to save.
  densitaSchermo_ = std::array{1.0, 1.0, 1.5, 2.0}[std::size_t(Intero(0, 3))];
  Annota(QStringLiteral("densità %1").arg(densitaSchermo_));
  Superficie()->grab();
  m_.densita = densitaSchermo_;
}

void SequenzeTest::Ridimensiona() {
  const QSize dimensione(Intero(300, 1300), Intero(200, 900));
  Annota(QStringLiteral("finestra di %1 x %2").arg(dimensione.width()).arg(dimensione.height()));
  f->resize(dimensione);
  QCoreApplication::processEvents();
}

std::optional<QString> SequenzeTest::Verifica() {
  // The picture as saved, by the surface's item or by Ctrl+S. Mostly as BMP,
  // the same picture through the same save at a fraction of PNG's cost to
  // compress and read back; as PNG one step in ten.
  risposta = cartella->filePath(Moneta(0.1) ? QStringLiteral("passo.png") : QStringLiteral("passo.bmp"));
  QFile::remove(risposta);
  if (Moneta(0.5)) {
    Azione("azioneSalva")->trigger();
  } else {
    QWidget* fuoco = QApplication::focusWidget() ? QApplication::focusWidget() : f.get();
    QTest::keyClick(fuoco, Qt::Key_S, Qt::ControlModifier);
  }
  if (errori != m_.errori) {
    return QStringLiteral("the error box said [%1], expected [%2]")
        .arg(errori.join(QStringLiteral(" | ")), m_.errori.join(QStringLiteral(" | ")));
  }
  const QImage salvata = ComeRgb(QImage(risposta));
  const QImage& attesa = m_.Immagine();
  if (salvata != attesa) {
    const QString atteso = QStringLiteral("%1 on %2 of «%3» at density %4")
                               .arg(NomeContenuto(m_.mostrata.contenuto), Testo(m_.mostrata.finestra),
                                    QString::fromStdString(m_.mostrata.funzione.testo()))
                               .arg(m_.densita);
    QImage(risposta).save(cartella->filePath(QStringLiteral("differente.png")));
    return QStringLiteral("the saved picture (%1 x %2) is not the expected %3")
        .arg(salvata.width())
        .arg(salvata.height())
        .arg(atteso);
  }

  const auto campi = Campi();
  for (std::size_t i = 0; i < campi.size(); ++i) {
    if (campi[i]->text() != m_.campi[i]) {
      return QStringLiteral("%1 reads «%2», expected «%3»").arg(campi[i]->objectName(), campi[i]->text(), m_.campi[i]);
    }
  }
  if (c->txtFunzione->text() != m_.casellaFunzione) {
    return QStringLiteral("the function box reads «%1», expected «%2»").arg(c->txtFunzione->text(), m_.casellaFunzione);
  }
  if (c->txtValidita->text() != m_.verdetto) {
    return QStringLiteral("the verdict reads «%1», expected «%2»").arg(c->txtValidita->text(), m_.verdetto);
  }
  const bool nota = !f->findChild<QLabel*>(QStringLiteral("lblAvviso"))->isHidden();
  if (nota != m_.Avviso()) {
    return QStringLiteral("the note is %1, expected %2").arg(nota ? "shown" : "hidden", m_.Avviso() ? "shown" : "hidden");
  }

  // Exploring is on exactly when the model says: the click's focus and the
  // two view items.
  const bool esplorabile = m_.Esplorabile();
  if ((Superficie()->focusPolicy() == Qt::StrongFocus) != esplorabile ||
      Azione("azioneVistaIniziale")->isEnabled() != esplorabile ||
      Azione("azioneVistaPrecedente")->isEnabled() != (esplorabile && !m_.vistePrecedenti.empty())) {
    return QStringLiteral("exploring is %1 with %2 previous views, the window does not agree")
        .arg(esplorabile ? "on" : "off")
        .arg(m_.vistePrecedenti.size());
  }

  // The window's state as it last told it.
  TestiCampi nomi;
  for (std::size_t i = 0; i < NumeroCampi; ++i) nomi[i] = campi[i]->accessibleName();
  return Confronta(stato, nomi);
}

// A million steps of the transition alone, from the state at start with the
// layout's texts in the fields: each step's state against the model's. The
// model takes a view step's texts back through the fields' entry, so this
// also holds the step's view to the one its texts read as.
void SequenzeTest::transizioni_data() {
  QTest::addColumn<quint64>("seme");
  QTest::addColumn<int>("passi");
  QTest::addRow("seme 20261218") << quint64(20261218) << 1'000'000;
}

void SequenzeTest::transizioni() {
  QFETCH(quint64, seme);
  QFETCH(int, passi);
  NuovaSequenza(seme);
  m_.cercaGuasti = false;
  TestiCampi nomi;
  for (std::size_t i = 0; i < NumeroCampi; ++i) nomi[i] = Campi()[i]->accessibleName();
  StatoFinestra corrente = StatoIniziale(m_.separatore, Modello::Geometria(), m_.campi);
  superficieSimulata_ = {};

  for (passo_ = 1; passo_ <= passi; ++passo_) {
    m_.errori.clear();
    differenza_.reset();
    confrontati_ = false;
    AzioneDiretta(corrente, nomi);
    if (!differenza_ && !confrontati_) differenza_ = Confronta(corrente, nomi);
    if (differenza_) QFAIL(qPrintable(Rapporto(*differenza_)));
    if (m_.Esplorabile()) ++m_.conteggi.esplorabili;
  }
  qInfo("seme %llu: %d transitions, %d of them leaving a curve to explore, %d views shown by steps",
        static_cast<unsigned long long>(seme), passi, m_.conteggi.esplorabili, m_.conteggi.viste);
}

// One action through the transition; its error box against the model's.
void SequenzeTest::Esegui(StatoFinestra& corrente, const ::Azione& azione, const TestiCampi& nomi, bool confronta) {
  Passaggio passaggio = Transizione(corrente, azione);
  corrente = std::move(passaggio.stato);
  const QStringList detti = passaggio.errore ? QStringList{*passaggio.errore} : QStringList{};
  if (!differenza_ && detti != m_.errori) {
    differenza_ = QStringLiteral("the error box says «%1», the model «%2»")
                      .arg(detti.join(u'|'), m_.errori.join(u'|'));
  }
  if (!differenza_ && confronta) differenza_ = Confronta(corrente, nomi);
  confrontati_ = confronta;
}

void SequenzeTest::AzioneDiretta(StatoFinestra& corrente, const TestiCampi& nomi) {
  const int dado = Intero(0, 9999);
  int soglia = 0;
  const auto tocca = [&](int peso) { return dado < (soglia += peso); };
  // The model first, then the same action as a value.
  const auto esegui = [&](const QString& nome, const auto& azioneModello, const ::Azione& azione) {
    Annota(nome);
    azioneModello();
    Esegui(corrente, azione, nomi);
  };

  if (tocca(1000)) {
    const QString testo = TestoFunzioneCasuale();
    esegui(QStringLiteral("«%1» nella casella della funzione").arg(testo), [&] { m_.casellaFunzione = testo; },
           Azioni::ScriviFunzione{testo});
  } else if (tocca(900)) {
    esegui(QStringLiteral("Inserisci F(x)"), [&] { m_.ControllaFunzione(); }, Azioni::InserisciFunzione{});
  } else if (tocca(1500)) {
    const auto quale = std::size_t(Intero(0, 3));
    const QString testo = ValoreCampo();
    esegui(QStringLiteral("«%1» nel campo %2").arg(testo).arg(quale), [&] { m_.campi[quale] = testo; },
           Azioni::ScriviCampo{quale, testo});
  } else if (tocca(400)) {
    // The whole form, mostly with sensible values.
    for (std::size_t i = 0; i < NumeroCampi && !differenza_; ++i) {
      const QString valore = ValoreDelModulo(i);
      esegui(QStringLiteral("«%1» nel campo %2").arg(valore).arg(i), [&] { m_.campi[i] = valore; },
             Azioni::ScriviCampo{i, valore});
    }
  } else if (tocca(1000)) {
    esegui(QStringLiteral("Inserisci X , Y"), [&] { m_.InserisciXY(); }, Azioni::InserisciXY{});
  } else if (tocca(1100)) {
    esegui(QStringLiteral("Disegna"), [&] { m_.Disegna(); }, Azioni::Disegna{});
  } else if (tocca(200)) {
    esegui(QStringLiteral("Disegna Assi"), [&] { m_.Cornice(); }, Azioni::DisegnaAssi{});
  } else if (tocca(200)) {
    esegui(QStringLiteral("Cancella"), [&] { m_.Cornice(); }, Azioni::Cancella{});
  } else if (tocca(1500)) {
    // Often at the same point as the last notches, so that turns come back.
    static std::int64_t colonna = 300, riga = 225;
    if (Moneta(0.5)) {
      colonna = Intero(0, 599);
      riga = Intero(0, 449);
    }
    const int scatti = Moneta(0.5) ? Intero(1, 3) : -Intero(1, 3);
    esegui(QStringLiteral("rotella %1 a (%2, %3)").arg(scatti).arg(colonna).arg(riga),
           [&] {
             if (m_.Esplorabile()) m_.Rotella(colonna, riga, scatti * Scatto);
           },
           Azioni::Rotella{colonna, riga, scatti});
  } else if (tocca(500)) {
    const int verso = Moneta(0.5) ? 1 : -1;
    if (Moneta(0.5)) {
      esegui(QStringLiteral("Ctrl+freccia %1").arg(verso), [&] { m_.Sposta(verso); }, Azioni::Sposta{verso});
    } else {
      esegui(QStringLiteral("Ctrl+freccia in y %1").arg(verso), [&] { m_.SpostaY(verso); }, Azioni::SpostaY{verso});
    }
  } else if (tocca(800)) {
    // A drag: the model takes the pointer's places, the transition the
    // whole columns and rows that the surface passes on.
    SuperficieSimulata& sup = superficieSimulata_;
    const auto cella = [](QPointF p) { return QPoint(int(std::floor(p.x())), int(std::floor(p.y()))); };
    const QPointF pressione(Reale(0, 600), Reale(0, 450));
    Annota(QStringLiteral("premi a (%1, %2)").arg(pressione.x()).arg(pressione.y()));
    m_.Premi(pressione);
    sup = {};
    if (corrente.esplorabile()) sup.pressione = cella(pressione);
    QPointF punto = pressione;
    for (int mossa = Intero(0, 6); mossa > 0 && !differenza_; --mossa) {
      if (Moneta(0.15)) {
        punto = pressione;
      } else if (Moneta(0.1)) {
        punto = QPointF(Reale(-100, 700), Reale(-100, 550));
      } else {
        punto += QPointF(Reale(-120, 120), Reale(-90, 90));
      }
      Annota(QStringLiteral("trascina per (%1, %2)").arg(punto.x()).arg(punto.y()));
      m_.Trascina(punto);
      if (!corrente.esplorabile() || !sup.pressione) continue;
      const QPoint passo(cella(punto).x() - sup.pressione->x(), sup.pressione->y() - cella(punto).y());
      if (!sup.trascinamento && passo != QPoint()) {
        sup.trascinamento = QPoint();
        Esegui(corrente, Azioni::IniziaTrascinamento{}, nomi, false);
      }
      if (!differenza_ && sup.trascinamento && *sup.trascinamento != passo) {
        sup.trascinamento = passo;
        Esegui(corrente, Azioni::Trascina{passo.x(), passo.y()}, nomi);
      }
    }
    Annota(QStringLiteral("rilascia"));
    m_.Rilascia();
    confrontati_ = false;
    const bool trascinato = sup.pressione && sup.trascinamento;
    sup = {};
    if (trascinato && !differenza_) Esegui(corrente, Azioni::FiniscaTrascinamento{}, nomi);
  } else if (tocca(300)) {
    esegui(QStringLiteral("Home"), [&] { m_.VistaIniziale(); }, Azioni::VistaIniziale{});
  } else if (tocca(400)) {
    esegui(QStringLiteral("Backspace"), [&] { m_.VistaPrecedente(); }, Azioni::VistaPrecedente{});
  } else if (tocca(150)) {
    esegui(QStringLiteral("Ctrl+T"), [&] { m_.CambiaPunti(); }, Azioni::PuntiNotevoli{!corrente.puntiNotevoli});
  } else if (tocca(100)) {
    esegui(QStringLiteral("Ctrl+J"), [&] { m_.CambiaTratti(); }, Azioni::CurvaPerTratti{!corrente.perTratti});
  } else if (tocca(50)) {
    // The dialog opens beside the window: the state does not change.
    esegui(QStringLiteral("Ctrl+L"), [] {}, Azioni::TabellaValori{});
  } else if (tocca(50)) {
    esegui(QStringLiteral("Ctrl+E"), [&] { m_.EsportaStudio(); }, Azioni::EsportaStudio{});
  } else if (tocca(5)) {
    esegui(QStringLiteral("Ctrl+Maiusc+Y"), [&] { m_.AdattaY(); }, Azioni::AdattaY{});
  } else {
    esegui(QStringLiteral("Esci"), [] {}, Azioni::Esci{});
  }
}

std::optional<QString> SequenzeTest::Confronta(const StatoFinestra& corrente, const TestiCampi& nomi) const {
  if (corrente.casellaFunzione != m_.casellaFunzione) return QStringLiteral("the function box differs");
  if (corrente.funzione.testo() != m_.funzione.testo() || corrente.funzione.preparata() != m_.funzione.preparata()) {
    return QStringLiteral("the function checked differs");
  }
  for (std::size_t i = 0; i < NumeroCampi; ++i) {
    if (corrente.campi[i] != m_.campi[i]) {
      return QStringLiteral("field %1 reads «%2», the model «%3»").arg(i).arg(corrente.campi[i], m_.campi[i]);
    }
    if (corrente.campiInUso[i] != m_.inUso[i]) {
      return QStringLiteral("field %1 has «%2» in use, the model «%3»").arg(i).arg(corrente.campiInUso[i], m_.inUso[i]);
    }
  }
  if (!StessaVista(corrente.finestra, m_.finestra)) {
    return QStringLiteral("the plot window is %1, the model's %2").arg(Testo(corrente.finestra), Testo(m_.finestra));
  }
  if (corrente.vistaInserita.has_value() != m_.vistaInserita.has_value() ||
      (corrente.vistaInserita && !StessaVista(*corrente.vistaInserita, *m_.vistaInserita))) {
    return QStringLiteral("the view entered differs");
  }
  bool stessePrecedenti = corrente.vistePrecedenti.size() == m_.vistePrecedenti.size();
  for (std::size_t i = 0; stessePrecedenti && i < m_.vistePrecedenti.size(); ++i) {
    stessePrecedenti = StessaVista(corrente.vistePrecedenti[i], m_.vistePrecedenti[i]);
  }
  if (!stessePrecedenti) {
    return QStringLiteral("%1 views to go back to, the model %2")
        .arg(corrente.vistePrecedenti.size())
        .arg(m_.vistePrecedenti.size());
  }
  if (!StessaRichiesta(RichiestaMostrata(corrente), m_.mostrata)) {
    return QStringLiteral("the picture shown is %1 of %2, the model's %3 of %4")
        .arg(NomeContenuto(corrente.mostrata.contenuto), Testo(corrente.mostrata.finestra),
             NomeContenuto(m_.mostrata.contenuto), Testo(m_.mostrata.finestra));
  }
  if (corrente.esplorabile() != m_.Esplorabile()) return QStringLiteral("whether the curve can be explored differs");
  if ((corrente.suggerimento != Suggerimento::Nessuno) != m_.suggerimento) {
    return QStringLiteral("why a step was not taken differs");
  }
  if (const bool nascosta = NotaDelloStato(corrente, nomi).testo.isEmpty(); nascosta == m_.Avviso()) {
    return QStringLiteral("the note %1, the model's %2")
        .arg(nascosta ? "is hidden" : "shows", m_.Avviso() ? "shows" : "is hidden");
  }
  return std::nullopt;
}

QTEST_MAIN(SequenzeTest)
#include "sequenze_test.moc"
