// The program's one window, frmFunzioni: the function box and its check, the
// four coordinate fields, the six buttons, the explanatory labels and the
// drawing surface on which the Cartesian plane is drawn.
#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "FCALCD.h"
#include "geometria.h"

class QLabel;
class QLineEdit;
class QPushButton;
class SuperficieDisegno;
class EsportaImmagine;
class PianoCartesiano;
class TastiAccesso;

class TfrmFunzioni : public QWidget {
  Q_OBJECT

 public:
  explicit TfrmFunzioni(QWidget* parent = nullptr);
  ~TfrmFunzioni() override;

  // The controls, in the order in which they are created (Disposizione).
  QPushButton* btnEsci;
  QPushButton* btnDisegna;
  QPushButton* btnCancella;
  SuperficieDisegno* pntPianoCartesiano;
  QLabel* lblAsseX;
  QLineEdit* txtAsseXmax;
  QLabel* lblAsseY;
  QLineEdit* txtAsseY;
  QPushButton* btnInserisciXY;
  QLabel* lblAsseXmin;
  QLineEdit* txtAsseXmin;
  QLabel* lblFunzione;
  QLineEdit* txtFunzione;
  QPushButton* btnInserisciFn;
  QLineEdit* txtValidita;
  QLabel* lblValX;
  QLabel* lblSpostamento;
  QLineEdit* txtSpostamentoY;
  QLabel* lblFunzioni1;
  QLabel* lblFunzioni2;
  QLabel* lblFunzioni3;
  QLabel* lblFunzioni4;
  QLabel* lblFunzioni5;
  QLabel* lblFunzioni6;
  QLabel* lblFunzioni7;
  QLabel* lblFunzioni8;
  QLabel* lblFunzioni9;
  QLabel* lblFunzioni10;
  QLabel* lblFunzioni11;
  QLabel* lblFunzioni12;
  QLabel* lblFunzioni90;
  QLabel* lblFunzioni13;
  QLabel* lblFunzioni14;
  QLabel* lblFunzioni15;
  QLabel* lblFunzioni01;
  QPushButton* btnAssi;
  QLabel* lblFunzioni16;
  QLabel* lblFunzioni17;
  QLabel* lblFunzioni18;

  // The handlers. Each runs to its end or stops on an error, which it leaves
  // to the caller: the buttons run them through Esegui, which shows the box.
  void FormCreate(QObject* Sender);
  void btnInserisciFnClick(QObject* Sender);
  void btnInserisciXYClick(QObject* Sender);
  void btnDisegnaClick(QObject* Sender);
  void btnCancellaClick(QObject* Sender);
  void btnEsciClick(QObject* Sender);
  void btnAssiClick(QObject* Sender);

  // Canvas geometry, computed once by FormCreate from the surface's size.
  GeometriaTela Geometria{};
  // The plot window and the drawing routines on the surface.
  PianoCartesiano& Piano() { return *piano_; }

  // The copy of the function text last handed to the checker, and its verdict
  // (1 = wrong). Only the check button reads and writes them.
  std::string TestoFunzione;
  std::uint8_t FunzioneErrata = 0;

  // The function of the latest check, whatever its verdict: what "&Disegna"
  // plots. Before the first check it holds no text.
  const FCALCD::Funzione& FunzioneControllata() const { return funzioneControllata_; }

  // The box that shows an error that stopped a handler. By default the
  // standard modal box; tests put a recorder in its place.
  std::function<void(const QString& messaggio)> MostraEccezione;
  // How "&Esci" ends the program: at once, exit code 0. Tests replace it.
  std::function<void(int codice)> Termina;
  // Called after every drawing button's work, also after one that stopped on
  // an error (main uses it for an optional dump of the surface).
  std::function<void()> DopoDisegno;
  // Copy and save of the surface's picture: its context menu and Ctrl+S.
  EsportaImmagine* Esporta = nullptr;

  // The restored window, frame included.
  static constexpr QRect LimitiNormali{190, 112, 1055, 705};

 protected:
  void changeEvent(QEvent* evento) override;

 private:
  // What a button leaves on the surface.
  enum class Disegno { Nessuno, Piano, Curva };

  void CreaControlli();
  void ApplicaLimitiNormali();
  template <class Gestore>
  std::optional<QString> Esegui(Gestore gestore);
  void Collega(QPushButton* pulsante, void (TfrmFunzioni::*gestore)(QObject*), Disegno disegno);
  void DescriviGrafico(Disegno disegno, const std::optional<QString>& errore);

  FCALCD::Funzione funzioneControllata_;
  std::unique_ptr<PianoCartesiano> piano_;
  TastiAccesso* tastiAccesso_ = nullptr;
  bool limitiNormaliApplicati_ = false;
};

// A face of the layout at a size in pixels.
struct CarattereControllo {
  const char* faccia;
  int pixel;
  bool grassetto;
  bool corsivo;
};

// The window's own font, which every control without a font of its own uses.
extern const CarattereControllo CarattereFinestra;

// One control of the window: the member that holds it (its type is the kind of
// control), where it stands and how it looks.
struct VoceDisposizione {
  std::variant<QPushButton* TfrmFunzioni::*, QLineEdit* TfrmFunzioni::*, QLabel* TfrmFunzioni::*,
               SuperficieDisegno* TfrmFunzioni::*>
      membro;
  const char* nome;
  QRect posto;
  const char* testo;                    // caption, label text or initial text, UTF-8
  const CarattereControllo* carattere;  // nullptr: the window's font
  QColor colore{};                      // a label's text; invalid: the window's text colour
  QColor sfondo{};                      // behind the text; invalid: the window's colour
  int tabulazione = -1;                 // place in the tab order; -1: none
  // For assistive technology; nullptr: Qt's own (a button's caption without
  // "&", a label's text).
  const char* nomeAccessibile = nullptr;
};

// The 39 controls in declaration order; CreaControlli creates them from it.
extern const std::array<VoceDisposizione, 39> Disposizione;

// The one window of the program; set by main when it creates it.
extern TfrmFunzioni* frmFunzioni;
