// "Tabella dei valori…" (Ctrl+L, and in the surface's menu): the dialog of
// the table of x and f(x), beside the window. It is made at its first call
// and kept, hidden when closed; it follows the function of every check and
// is told every view drawn, which it offers without overwriting what the
// user typed.
#include <QAction>
#include <QKeySequence>

#include "app/finestra.h"
#include "app/superficie.h"
#include "app/tabellavalori.h"

void TfrmFunzioni::CollegaTabella() {
  auto* azione = new QAction(QStringLiteral("Tabella dei valori…"), pntPianoCartesiano);
  azione->setObjectName(QStringLiteral("azioneTabellaValori"));
  azione->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  azione->setShortcutContext(Qt::WindowShortcut);
  pntPianoCartesiano->addAction(azione);
  connect(azione, &QAction::triggered, this, &TfrmFunzioni::MostraTabella);
}

void TfrmFunzioni::MostraTabella() {
  if (dlgTabellaValori == nullptr) {
    dlgTabellaValori = new DialogoTabella(this, collaboratori_.ChiediFileCsv);
    dlgTabellaValori->setObjectName(QStringLiteral("dlgTabellaValori"));
    dlgTabellaValori->ImpostaFunzione(stato_.funzione);
    dlgTabellaValori->ImpostaVista(stato_.finestra.AsseXmin, stato_.finestra.AsseXmax);
  }
  dlgTabellaValori->show();
  dlgTabellaValori->raise();
  dlgTabellaValori->activateWindow();
}

void TfrmFunzioni::AggiornaTabella() {
  if (dlgTabellaValori != nullptr) dlgTabellaValori->ImpostaVista(stato_.finestra.AsseXmin, stato_.finestra.AsseXmax);
}
