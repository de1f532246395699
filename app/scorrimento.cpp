#include "app/scorrimento.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>

namespace {

// As far from the right and bottom edges as the leftmost controls stand from
// the left one.
constexpr int Margine = 8;

}  // namespace

AreaScorrevole::AreaScorrevole(QWidget* pannello, QWidget* genitore) : QScrollArea(genitore) {
  setObjectName(QStringLiteral("areaScorrevole"));
  setFrameShape(QFrame::NoFrame);
  // Tab goes from control to control as before: the area is no stop of its own.
  setFocusPolicy(Qt::NoFocus);
  QRect estensione;
  for (QObject* figlio : pannello->children()) {
    if (auto* controllo = qobject_cast<QWidget*>(figlio)) estensione |= controllo->geometry();
  }
  pannello->setMinimumSize(estensione.right() + 1 + Margine, estensione.bottom() + 1 + Margine);
  // Larger than the panel, the window shows the panel as big as itself, so its
  // colour reaches every edge.
  setWidgetResizable(true);
  setWidget(pannello);
}

void AreaScorrevole::SeguiFuoco(QWidget* controllo) { controllo->installEventFilter(this); }

void AreaScorrevole::keyPressEvent(QKeyEvent* evento) { evento->ignore(); }

bool AreaScorrevole::eventFilter(QObject* oggetto, QEvent* evento) {
  if (evento->type() == QEvent::FocusIn) {
    switch (static_cast<QFocusEvent*>(evento)->reason()) {
      case Qt::TabFocusReason:
      case Qt::BacktabFocusReason:
      case Qt::ShortcutFocusReason:
      case Qt::OtherFocusReason:
        ensureWidgetVisible(static_cast<QWidget*>(oggetto));
        break;
      default:
        break;
    }
  }
  return QScrollArea::eventFilter(oggetto, evento);
}
