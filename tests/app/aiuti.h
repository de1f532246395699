// Shared by the window tests.
#pragma once

#include <functional>
#include <memory>

#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QtGlobal>

#include "app/finestra.h"
#include "app/superficie.h"

// The window's controls that the tests drive, found by object name as any
// tool outside the window finds them.
struct Controlli {
  explicit Controlli(const TfrmFunzioni& f)
      : txtFunzione(Trova<QLineEdit>(f, "txtFunzione")),
        txtValidita(Trova<QLineEdit>(f, "txtValidita")),
        txtAsseXmax(Trova<QLineEdit>(f, "txtAsseXmax")),
        txtAsseXmin(Trova<QLineEdit>(f, "txtAsseXmin")),
        txtAsseY(Trova<QLineEdit>(f, "txtAsseY")),
        txtSpostamentoY(Trova<QLineEdit>(f, "txtSpostamentoY")),
        btnInserisciFn(Trova<QPushButton>(f, "btnInserisciFn")),
        btnInserisciXY(Trova<QPushButton>(f, "btnInserisciXY")),
        btnDisegna(Trova<QPushButton>(f, "btnDisegna")),
        btnCancella(Trova<QPushButton>(f, "btnCancella")),
        btnEsci(Trova<QPushButton>(f, "btnEsci")),
        btnAssi(Trova<QPushButton>(f, "btnAssi")),
        pntPianoCartesiano(Trova<SuperficieDisegno>(f, "pntPianoCartesiano")) {}

  template <class W>
  static W* Trova(const TfrmFunzioni& f, const char* nome) {
    auto* controllo = f.findChild<W*>(QString::fromLatin1(nome));
    if (!controllo) qFatal("the window has no control %s of that kind", nome);
    return controllo;
  }

  QLineEdit* txtFunzione;
  QLineEdit* txtValidita;
  QLineEdit* txtAsseXmax;
  QLineEdit* txtAsseXmin;
  QLineEdit* txtAsseY;
  QLineEdit* txtSpostamentoY;
  QPushButton* btnInserisciFn;
  QPushButton* btnInserisciXY;
  QPushButton* btnDisegna;
  QPushButton* btnCancella;
  QPushButton* btnEsci;
  QPushButton* btnAssi;
  SuperficieDisegno* pntPianoCartesiano;
};

// Types the four coordinate fields' texts, as the user leaves them before
// pressing "I&nserisci   X , Y".
inline void Compila(const Controlli& c, const QString& xmax, const QString& xmin, const QString& y,
                    const QString& spostamento) {
  c.txtAsseXmax->setText(xmax);
  c.txtAsseXmin->setText(xmin);
  c.txtAsseY->setText(y);
  c.txtSpostamentoY->setText(spostamento);
}

// A window shown for a test, with a folder of the test's own: its error box
// records the messages in `errori`, its save dialogs answer `risposta`, and
// `stato` is its state as it last told it. With `densita` set, the window
// takes the screen's density from it; with `opzioni` set, that is given the
// collaborators last and may put a test's own in place of any of them. A
// test class inherits it and calls Apri in init and Chiudi in cleanup.
struct FinestraInProva {
  std::unique_ptr<QTemporaryDir> cartella;
  std::unique_ptr<TfrmFunzioni> f;
  std::unique_ptr<Controlli> c;
  QStringList errori;
  QString risposta;
  StatoFinestra stato;
  int statiAggiornati = 0;
  std::function<double()> densita;
  std::function<void(Collaboratori&)> opzioni;

  // A fresh window in the place of any before, shown and exposed; false when
  // it could not be.
  bool Apri() {
    ChiudiFinestra();
    cartella = std::make_unique<QTemporaryDir>();
    errori.clear();
    risposta.clear();
    Collaboratori collaboratori;
    collaboratori.MostraEccezione = [this](QWidget*, const QString& messaggio) { errori << messaggio; };
    collaboratori.ChiediFileImmagine = [this](QWidget*) { return risposta; };
    collaboratori.ChiediFileCsv = [this](QWidget*) { return risposta; };
    collaboratori.ChiediFileStudio = [this](QWidget*) { return risposta; };
    collaboratori.StatoAggiornato = [this](const StatoFinestra& nuovo) {
      stato = nuovo;
      ++statiAggiornati;
    };
    if (densita) collaboratori.Densita = [this](const QWidget*) { return densita(); };
    if (opzioni) opzioni(collaboratori);
    stato = {};
    statiAggiornati = 0;
    f = std::make_unique<TfrmFunzioni>(collaboratori);
    c = std::make_unique<Controlli>(*f);
    f->show();
    return cartella->isValid() && QTest::qWaitForWindowExposed(f.get());
  }

  // The window gone, its folder kept.
  void ChiudiFinestra() {
    c.reset();
    f.reset();
  }

  void Chiudi() {
    ChiudiFinestra();
    cartella.reset();
  }
};
