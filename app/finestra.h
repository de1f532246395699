// The program's one window, frmFunzioni: the function box and its check, the
// four coordinate fields, the six buttons, the explanatory labels and the
// drawing surface on which the Cartesian plane is drawn. The controls stand
// where the layout table puts them, on a panel that scrolls inside the window
// when the window is smaller than the layout.
#pragma once

#include <QRect>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "app/collaboratori.h"
#include "app/stato.h"
#include "app/superficie.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class Annunciatore;
class AreaScorrevole;
class DialogoTabella;
class TastiAccesso;

class TfrmFunzioni : public QWidget {
  Q_OBJECT

 public:
  explicit TfrmFunzioni(Collaboratori collaboratori = {}, QWidget* parent = nullptr);
  ~TfrmFunzioni() override;

 protected:
  void changeEvent(QEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;

 private:
  // The restored window, frame included.
  static constexpr QRect LimitiNormali{190, 112, 1055, 705};

  // One control of the layout table (disposizione.cpp).
  struct VoceDisposizione;
  // The 39 controls in declaration order; CreaControlli creates them from it.
  static const std::array<VoceDisposizione, 39> Disposizione;
  // Reads a control's place from it (disposizione.h).
  friend std::optional<QRect> PostoNellaDisposizione(const char* nome);

  // The controls, in the order in which they are created.
  QPushButton* btnEsci = nullptr;
  QPushButton* btnDisegna = nullptr;
  QPushButton* btnCancella = nullptr;
  SuperficieDisegno* pntPianoCartesiano = nullptr;
  QLabel* lblAsseX = nullptr;
  QLineEdit* txtAsseXmax = nullptr;
  QLabel* lblAsseY = nullptr;
  QLineEdit* txtAsseY = nullptr;
  QPushButton* btnInserisciXY = nullptr;
  QLabel* lblAsseXmin = nullptr;
  QLineEdit* txtAsseXmin = nullptr;
  QLabel* lblFunzione = nullptr;
  QLineEdit* txtFunzione = nullptr;
  QPushButton* btnInserisciFn = nullptr;
  QLineEdit* txtValidita = nullptr;
  QLabel* lblValX = nullptr;
  QLabel* lblSpostamento = nullptr;
  QLineEdit* txtSpostamentoY = nullptr;
  QLabel* lblFunzioni1 = nullptr;
  QLabel* lblFunzioni2 = nullptr;
  QLabel* lblFunzioni3 = nullptr;
  QLabel* lblFunzioni4 = nullptr;
  QLabel* lblFunzioni5 = nullptr;
  QLabel* lblFunzioni6 = nullptr;
  QLabel* lblFunzioni7 = nullptr;
  QLabel* lblFunzioni8 = nullptr;
  QLabel* lblFunzioni9 = nullptr;
  QLabel* lblFunzioni10 = nullptr;
  QLabel* lblFunzioni11 = nullptr;
  QLabel* lblFunzioni12 = nullptr;
  QLabel* lblFunzioni90 = nullptr;
  QLabel* lblFunzioni13 = nullptr;
  QLabel* lblFunzioni14 = nullptr;
  QLabel* lblFunzioni15 = nullptr;
  QLabel* lblFunzioni01 = nullptr;
  QPushButton* btnAssi = nullptr;
  QLabel* lblFunzioni16 = nullptr;
  QLabel* lblFunzioni17 = nullptr;
  QLabel* lblFunzioni18 = nullptr;

  // The handlers: each hands its action to Esegui.
  void FormCreate(QObject* Sender);
  void btnInserisciFnClick(QObject* Sender);
  void btnInserisciXYClick(QObject* Sender);
  void btnDisegnaClick(QObject* Sender);
  void btnCancellaClick(QObject* Sender);
  void btnEsciClick(QObject* Sender);
  void btnAssiClick(QObject* Sender);

  void ImpostaAspetto();
  void CreaControlli(QWidget* pannello);
  void OrdinaTabulazione();
  void CreaAvviso(QWidget* pannello);
  void CreaPuntiNotevoli(QWidget* pannello);
  void ApplicaLimitiNormali();
  // The buttons, Enter, the boxes' typing, the surface's wheel, drag and
  // keys, and the items of its menu (azioni.cpp), each to its action.
  void CollegaControlli();
  void CollegaAzioni();

  // Every action a person takes: the one transition (stato.h) gives the next
  // state, and Mostra shows it.
  void Esegui(const Azione& azione);
  // The one show routine (mostra.cpp): each widget made to say what the
  // state says, in one order; what is derived from the state (the study and
  // its points, the picture and its fault, the note) computed here.
  void Mostra(const StatoFinestra& prima, const Passaggio& passaggio);
  // The study of the curve shown, kept while the request it studies stays.
  std::shared_ptr<const StudioMostrato> StudioDi(const Richiesta& richiesta);
  void MostraCampi();
  QString MostraVerdetto();
  void MostraPuntiNotevoli();
  QString MostraNota(bool rifiutato);
  void MostraTabella(const Passaggio& passaggio, bool disegnato);
  void EsportaStudio();
  void PosizionaPuntiNotevoli();
  void PuntoScelto(QListWidgetItem* voce);
  QString MostraPuntoTracciato();
  // Whoever watches the state is told it as it now is.
  void Annuncia();
  std::array<QLineEdit*, NumeroCampi> Campi() const;

  // The note of what is not yet in use; no entry of the layout table.
  QLabel* lblAvviso = nullptr;
  // The list of the points of the study; no entry of the layout table either.
  QListWidget* lstPuntiNotevoli = nullptr;
  // What the window says aloud: the notes, the verdicts, the refused steps.
  Annunciatore* annunciatore_ = nullptr;

  Collaboratori collaboratori_;
  AreaScorrevole* areaScorrevole_ = nullptr;
  TastiAccesso* tastiAccesso_ = nullptr;
  bool limitiNormaliApplicati_ = false;

  // Everything the actions have made: the one fact of each thing the
  // window shows.
  StatoFinestra stato_;
  // Derived: the study of the request last studied.
  std::optional<Richiesta> richiestaStudiata_;
  std::shared_ptr<const StudioMostrato> studio_;

  QAction* azioneVistaIniziale_ = nullptr;
  QAction* azioneVistaPrecedente_ = nullptr;
  QAction* azioneAdattaY_ = nullptr;
  QAction* azionePuntiNotevoli_ = nullptr;
  QAction* azioneCurvaPerTratti_ = nullptr;
  DialogoTabella* dlgTabellaValori = nullptr;
};
