#include "app/tastiera.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>

void CasellaTesto::focusInEvent(QFocusEvent* evento) {
  QLineEdit::focusInEvent(evento);
  switch (evento->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
      selectAll();
      break;
    default:
      break;
  }
}

void SpostaFuoco(QLineEdit* casella) {
  casella->setFocus(Qt::OtherFocusReason);
  casella->selectAll();
}

void TastiAccesso::Aggiungi(QPushButton* pulsante) {
  pulsanti_.push_back(pulsante);
  pulsante->installEventFilter(this);
}

bool TastiAccesso::eventFilter(QObject* oggetto, QEvent* evento) {
  if (evento->type() != QEvent::KeyPress) return QObject::eventFilter(oggetto, evento);
  const auto* tasto = static_cast<QKeyEvent*>(evento);
  // Shift is allowed: the access key is the letter, in either case.
  if ((tasto->modifiers() & ~Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::KeypadModifier)) != 0) {
    return false;
  }
  for (QPushButton* pulsante : pulsanti_) {
    const QKeySequence accesso = QKeySequence::mnemonic(pulsante->text());
    if (!accesso.isEmpty() && accesso[0].key() == tasto->key() && pulsante->isEnabled()) {
      // The same animated press as with Alt, so both paths behave alike.
      pulsante->animateClick();
      return true;
    }
  }
  return false;
}
