#include "app/annuncio.h"

#include <QAccessible>

#include "app/accessibile.h"

// Hidden until it first has something to say: a notification with nothing
// in it is never shown to a screen reader.
Annunciatore::Annunciatore(QWidget* finestra) : QWidget(finestra) {
  InstallaAccessibili();
  setObjectName(QStringLiteral("annunciatore"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // No pixel of the window: a widget of no size paints nothing.
  setGeometry(0, 0, 0, 0);
  hide();
}

void Annunciatore::Pronuncia(const QString& testo) {
  if (testo.isEmpty()) return;
  testo_ = testo;
  // The name first, then the showing that a screen reader speaks: it reads
  // the notification as it is then. Shown the first time, the toolkit tells
  // the showing itself.
  QAccessibleEvent nome(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&nome);
  if (isHidden()) {
    show();
    if (isVisible()) return;
  }
  QAccessibleEvent mostrato(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&mostrato);
}
