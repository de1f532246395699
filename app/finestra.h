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
#include <string>
#include <vector>

#include "FCALCD.h"
#include "collaboratori.h"
#include "geometria.h"
#include "piano.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class AreaScorrevole;
class AvvisoModifiche;
class PianoCartesiano;
class SuperficieDisegno;
class TastiAccesso;

class TfrmFunzioni : public QWidget {
  Q_OBJECT

 public:
  explicit TfrmFunzioni(Collaboratori collaboratori = {}, QWidget* parent = nullptr);
  ~TfrmFunzioni() override;

  // Canvas geometry, computed once by FormCreate from the surface's size.
  GeometriaTela Geometria{};
  // The plot window and the drawing routines on the surface.
  PianoCartesiano& Piano() { return *piano_; }

  // The copy of the function text last handed to the checker, and its verdict
  // (1 = wrong). Only the check button writes them.
  std::string TestoFunzione;
  std::uint8_t FunzioneErrata = 0;

  // The function of the latest check, whatever its verdict: what "&Disegna"
  // plots. Before the first check it holds no text.
  const FCALCD::Funzione& FunzioneControllata() const { return funzioneControllata_; }

  // The restored window, frame included.
  static constexpr QRect LimitiNormali{190, 112, 1055, 705};

 protected:
  void changeEvent(QEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;

 private:
  // One control of the layout table (disposizione.cpp).
  struct VoceDisposizione;
  // The 39 controls in declaration order; CreaControlli creates them from it.
  static const std::array<VoceDisposizione, 39> Disposizione;

  // What a button leaves on the surface.
  enum class Disegno { Nessuno, Piano, Curva };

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

  // The handlers. Each runs to its end or stops on an error, which it leaves
  // to the caller: the buttons run them through Esegui, which shows the box.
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
  void CollegaControlli();
  void ApplicaLimitiNormali();
  void CollegaPiano(const FinestraGrafico& finestra);
  template <class Gestore>
  std::optional<QString> Esegui(Gestore gestore);
  void Collega(QPushButton* pulsante, void (TfrmFunzioni::*gestore)(QObject*), Disegno disegno);
  void DescriviGrafico(Disegno disegno, const std::optional<QString>& errore);
  void AggiornaAvviso();
  std::array<QString, 4> TestiCoordinate() const;

  // Exploring the drawn curve (viste.cpp): the wheel, the drag and the view
  // keys and items of the surface, which act only on a curve drawn on a view
  // entered with "I&nserisci   X , Y" (or reached from one by these steps).
  void CollegaViste();
  void AggiornaViste(QPushButton* pulsante, Disegno disegno, bool interrotto);
  void ImpostaEsplorabile(bool esplorabile);
  // A new view: the one before it is kept for "Vista precedente".
  void PassoVista(const FinestraGrafico& vista);
  // The view into the four fields, then what "I&nserisci   X , Y" and
  // "&Disegna" draw with them.
  void ApplicaVista(const FinestraGrafico& vista);
  void RotellaGirata(std::int64_t colonna, int scatti);
  void TrascinamentoIniziato();
  void Trascinato(std::int64_t colonne, std::int64_t righe);
  void TrascinamentoFinito();
  void VistaIniziale();
  void VistaPrecedente();

  // The note of what is not yet in use; no entry of the layout table.
  QLabel* lblAvviso = nullptr;

  Collaboratori collaboratori_;
  AreaScorrevole* areaScorrevole_ = nullptr;
  FCALCD::Funzione funzioneControllata_;
  std::unique_ptr<PianoCartesiano> piano_;
  std::unique_ptr<AvvisoModifiche> avviso_;
  TastiAccesso* tastiAccesso_ = nullptr;
  bool limitiNormaliApplicati_ = false;

  // The view last entered with "I&nserisci   X , Y", none after an entry
  // that stopped; the views left by the steps since, latest last; the view
  // at the press of a drag, and whether the drag has made its step.
  std::optional<FinestraGrafico> vistaInserita_;
  std::vector<FinestraGrafico> vistePrecedenti_;
  std::optional<FinestraGrafico> vistaAllaPressione_;
  bool trascinamentoInCorso_ = false;
  bool esplorabile_ = false;
  QAction* azioneVistaIniziale_ = nullptr;
  QAction* azioneVistaPrecedente_ = nullptr;
};
