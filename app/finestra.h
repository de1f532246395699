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
#include "plot/geometria.h"
#include "plot/campi.h"
#include "plot/piano.h"
#include "app/stato.h"
#include "plot/vista.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class AreaScorrevole;
class AvvisoModifiche;
class DialogoTabella;
class SuperficieDisegno;
class TastiAccesso;

class TfrmFunzioni : public QWidget {
  Q_OBJECT

 public:
  explicit TfrmFunzioni(Collaboratori collaboratori = {}, QWidget* parent = nullptr);
  ~TfrmFunzioni() override;

 protected:
  void changeEvent(QEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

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

  // The handlers. Each computes the window's next state; one that stops on
  // an error gives the error box's text, which Collega shows.
  void FormCreate(QObject* Sender);
  std::optional<QString> btnInserisciFnClick(QObject* Sender);
  std::optional<QString> btnInserisciXYClick(QObject* Sender);
  std::optional<QString> btnDisegnaClick(QObject* Sender);
  std::optional<QString> btnCancellaClick(QObject* Sender);
  std::optional<QString> btnEsciClick(QObject* Sender);
  std::optional<QString> btnAssiClick(QObject* Sender);

  void ImpostaAspetto();
  void CreaControlli(QWidget* pannello);
  void OrdinaTabulazione();
  void CreaAvviso(QWidget* pannello);
  void CollegaControlli();
  void ApplicaLimitiNormali();
  void Collega(QPushButton* pulsante, std::optional<QString> (TfrmFunzioni::*gestore)(QObject*),
               Disegno disegno);
  // After every drawing button and view step: the surface draws what the
  // state now shows, says what it shows, and whoever watches is told.
  // Gives the fault's message that stopped the curve, if one did.
  std::optional<QString> Mostra();
  void AggiornaAvviso();
  // Whoever watches the state is told it as it now is.
  void Annuncia();
  std::array<QString, 4> TestiCoordinate() const;
  // The fields' texts entered into the plot window as "I&nserisci   X , Y"
  // enters them, the note told which of them are now in use.
  Inserimento Inserisci(const std::array<QString, 4>& testi);

  // Exploring the drawn curve (viste.cpp): the wheel, the drag and the view
  // keys and items of the surface, which act only on a curve drawn on a view
  // entered with "I&nserisci   X , Y" (or reached from one by these steps).
  void CollegaViste();
  void AggiornaAzioniViste();
  // A new view: the one before it is kept for "Vista precedente".
  void PassoVista(const FinestraGrafico& vista);
  // The view into the four fields, then what "I&nserisci   X , Y" and
  // "&Disegna" draw with them.
  void ApplicaVista(const FinestraGrafico& vista);
  void RotellaGirata(std::int64_t colonna, int scatti);
  void SpostamentoChiesto(int passi);
  // Whether a view step may act now: not while a box holds text not yet in
  // use, which the note then asks to insert first.
  bool PassoConsentito();
  // Why a step was not taken, in the note.
  void PassoNegato(LimitePasso limite);
  void TrascinamentoIniziato();
  void Trascinato(std::int64_t colonne, std::int64_t righe);
  void TrascinamentoFinito();
  void VistaIniziale();
  void VistaPrecedente();
  // "Adatta Y": a view step that writes into the Y field the half-range that
  // fits the curve over the view's x range (plot/adatta.h), and 0 into the
  // shift; the note says so when nothing fits.
  void AdattaYChiesto();

  // "Tabella dei valori…" (tabellavalori.h): the dialog, made at its first
  // call and kept, is told the function after every check and the view
  // after every drawing.
  void CollegaTabella();
  void MostraTabella();
  // The view drawn, offered to the dialog.
  void AggiornaTabella();

  // "Punti notevoli" (punti.cpp): the toggle, in the surface's menu and on
  // Ctrl+T, and the list of the points beside the surface, under the note
  // while the note shows. Off, nothing of it shows.
  void CreaPuntiNotevoli(QWidget* pannello);
  void CollegaPuntiNotevoli();
  void PuntiNotevoliCambiati(bool attivi);
  // The list anew from the state: the domain and the sign, then a line per
  // point.
  void AggiornaPuntiNotevoli();
  void PosizionaPuntiNotevoli();
  void PuntoScelto(QListWidgetItem* voce);

  // The note of what is not yet in use; no entry of the layout table.
  QLabel* lblAvviso = nullptr;
  // The list of the points of the study; no entry of the layout table either.
  QListWidget* lstPuntiNotevoli = nullptr;

  Collaboratori collaboratori_;
  AreaScorrevole* areaScorrevole_ = nullptr;
  std::unique_ptr<AvvisoModifiche> avviso_;
  TastiAccesso* tastiAccesso_ = nullptr;
  bool limitiNormaliApplicati_ = false;
  // The geometry of the layout's surface, 600 x 450 at any density: the view
  // steps count its columns and rows.
  GeometriaTela geometria_{};

  // Everything the buttons and the steps have made, and the surface draws.
  StatoFinestra stato_;
  // The view at the press of a drag, and whether the drag has made its step.
  std::optional<FinestraGrafico> vistaAllaPressione_;
  bool trascinamentoInCorso_ = false;
  QAction* azioneVistaIniziale_ = nullptr;
  QAction* azioneVistaPrecedente_ = nullptr;
  QAction* azioneAdattaY_ = nullptr;
  DialogoTabella* dlgTabellaValori = nullptr;
};
