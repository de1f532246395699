// The surface's menu items and their keys, and the surface's own steps
// (wheel, drag, + and -, Ctrl+arrows), each handed to Esegui as its action.
// The items follow the surface's three picture items: after a separator
// "Vista iniziale" (Home) and "Vista precedente" (Backspace), whose keys work
// while the surface has the focus; "Adatta Y" (Ctrl+Shift+Y, since Ctrl+Y is
// the boxes' own redo); after another separator "Curva per tratti"
// (Ctrl+J), "Esporta studio…" (Ctrl+E), "Punti notevoli" (Ctrl+T) and
// "Tabella dei valori…" (Ctrl+L). These keys work from anywhere in the
// window, as the boxes hold the values they replace (Ctrl+E but in the
// boxes, where it keeps its own meaning).
#include <QAction>
#include <QKeySequence>
#include <QListWidget>

#include "app/finestra.h"
#include "app/scorrimento.h"

namespace {

QAction* Voce(QWidget* superficie, const char* nome, const QString& testo, const QKeySequence& tasto,
              Qt::ShortcutContext contesto) {
  auto* azione = new QAction(testo, superficie);
  azione->setObjectName(QString::fromLatin1(nome));
  azione->setShortcut(tasto);
  azione->setShortcutContext(contesto);
  superficie->addAction(azione);
  return azione;
}

void Separatore(QWidget* superficie) {
  auto* separatore = new QAction(superficie);
  separatore->setSeparator(true);
  superficie->addAction(separatore);
}

}  // namespace

void TfrmFunzioni::CollegaAzioni() {
  SuperficieDisegno* s = pntPianoCartesiano;
  Separatore(s);
  azioneVistaIniziale_ =
      Voce(s, "azioneVistaIniziale", QStringLiteral("Vista iniziale"), QKeySequence(Qt::Key_Home), Qt::WidgetShortcut);
  azioneVistaPrecedente_ = Voce(s, "azioneVistaPrecedente", QStringLiteral("Vista precedente"),
                                QKeySequence(Qt::Key_Backspace), Qt::WidgetShortcut);
  azioneAdattaY_ = Voce(s, "azioneAdattaY", QStringLiteral("Adatta Y"),
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Y), Qt::WindowShortcut);
  Separatore(s);
  // The new toggle goes before "Punti notevoli", so that the foot of the
  // menu stays where a hand knows it.
  azioneCurvaPerTratti_ = Voce(s, "azioneCurvaPerTratti", QStringLiteral("Curva per tratti"),
                               QKeySequence(Qt::CTRL | Qt::Key_J), Qt::WindowShortcut);
  azioneCurvaPerTratti_->setCheckable(true);
  // The sheet of the study goes right above "Punti notevoli", which lists
  // it: the foot of the menu stays as it was.
  QAction* studio = Voce(s, "azioneEsportaStudio", QStringLiteral("Esporta studio…"),
                         QKeySequence(Qt::CTRL | Qt::Key_E), Qt::WindowShortcut);
  azionePuntiNotevoli_ = Voce(s, "azionePuntiNotevoli", QStringLiteral("Punti notevoli"),
                              QKeySequence(Qt::CTRL | Qt::Key_T), Qt::WindowShortcut);
  azionePuntiNotevoli_->setCheckable(true);
  QAction* tabella = Voce(s, "azioneTabellaValori", QStringLiteral("Tabella dei valori…"),
                          QKeySequence(Qt::CTRL | Qt::Key_L), Qt::WindowShortcut);

  connect(azioneVistaIniziale_, &QAction::triggered, this, [this] { Esegui(Azioni::VistaIniziale{}); });
  connect(azioneVistaPrecedente_, &QAction::triggered, this, [this] { Esegui(Azioni::VistaPrecedente{}); });
  connect(azioneAdattaY_, &QAction::triggered, this, [this] { Esegui(Azioni::AdattaY{}); });
  connect(tabella, &QAction::triggered, this, [this] { Esegui(Azioni::TabellaValori{}); });
  connect(studio, &QAction::triggered, this, [this] { Esegui(Azioni::EsportaStudio{}); });
  connect(azionePuntiNotevoli_, &QAction::toggled, this,
          [this](bool attivi) { Esegui(Azioni::PuntiNotevoli{attivi}); });
  connect(azioneCurvaPerTratti_, &QAction::toggled, this,
          [this](bool attivi) { Esegui(Azioni::CurvaPerTratti{attivi}); });

  connect(s, &SuperficieDisegno::RotellaGirata, this, [this](std::int64_t colonna, std::int64_t riga, int scatti) {
    Esegui(Azioni::Rotella{colonna, riga, scatti});
  });
  connect(s, &SuperficieDisegno::SpostamentoChiesto, this, [this](int verso) { Esegui(Azioni::Sposta{verso}); });
  connect(s, &SuperficieDisegno::SpostamentoYChiesto, this, [this](int verso) { Esegui(Azioni::SpostaY{verso}); });
  connect(s, &SuperficieDisegno::TrascinamentoIniziato, this, [this] { Esegui(Azioni::IniziaTrascinamento{}); });
  connect(s, &SuperficieDisegno::Trascinato, this, [this](std::int64_t colonne, std::int64_t righe) {
    Esegui(Azioni::Trascina{colonne, righe});
  });
  connect(s, &SuperficieDisegno::TrascinamentoFinito, this, [this] { Esegui(Azioni::FiniscaTrascinamento{}); });
  // Page Down and Page Up choose the point's line in the list too.
  connect(s, &SuperficieDisegno::PuntoTracciato, this,
          [this](std::size_t indice) { Esegui(Azioni::TracciaPunto{indice}); });
  connect(s, &SuperficieDisegno::PuntoLasciato, this, [this] { Esegui(Azioni::TracciaPunto{}); });

  // A line of the list "Punti notevoli" shows its point in the surface's
  // readout. The list comes right after the surface in the tab order. The
  // toolkit orders only widgets that take the focus, which the surface does
  // only while its curve can be explored: it takes it for the moment of the
  // ordering.
  connect(lstPuntiNotevoli, &QListWidget::itemClicked, this, &TfrmFunzioni::PuntoScelto);
  connect(lstPuntiNotevoli, &QListWidget::itemActivated, this, &TfrmFunzioni::PuntoScelto);
  const Qt::FocusPolicy politica = s->focusPolicy();
  s->setFocusPolicy(Qt::StrongFocus);
  lstPuntiNotevoli->setFocusPolicy(Qt::StrongFocus);
  setTabOrder(s, lstPuntiNotevoli);
  s->setFocusPolicy(politica);
  lstPuntiNotevoli->setFocusPolicy(Qt::NoFocus);
  areaScorrevole_->SeguiFuoco(lstPuntiNotevoli);

  // The state at start, shown: the items of the views are off.
  Passaggio inizio;
  inizio.stato = stato_;
  Mostra(stato_, inizio);
}
