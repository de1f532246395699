/*
 * Keyboard focus and movement are adjusted by overriding Qt's event and cursor hooks, with the
 * base class still handling whatever is not changed here. Buttons share one event filter that
 * compares each plain key press with their captions. In the list, the cursor and focus overrides
 * look for a row that is no title before Qt makes one current, and the current-change hook catches
 * titles reached another way, such as by a click.
 */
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
    // The mnemonic of "&Disegna" is Alt+D; key() drops the Alt, leaving D to compare. A disabled
    // button is skipped and the search goes on, so the first enabled match wins.
    if (!accesso.isEmpty() && accesso[0].key() == tasto->key() && pulsante->isEnabled()) {
      // The same animated press as with Alt, so both paths behave alike.
      pulsante->animateClick();
      return true;
    }
  }
  return false;
}

bool ListaSezioni::Titolo(const QModelIndex& indice) const {
  return indice.isValid() && indice.data(RuoloTitolo).toBool();
}

QModelIndex ListaSezioni::Riga(int riga, int verso) const {
  // `riga` itself is tried first, and a start outside the rows gives an invalid index. `verso`
  // must not be 0, or a title would loop forever.
  for (int r = riga; r >= 0 && r < model()->rowCount(); r += verso) {
    const QModelIndex indice = model()->index(r, 0);
    if (!Titolo(indice)) return indice;
  }
  return {};
}

QModelIndex ListaSezioni::Vicina(const QModelIndex& indice, int verso) const {
  const QModelIndex avanti = Riga(indice.row(), verso);
  return avanti.isValid() ? avanti : Riga(indice.row(), -verso);
}

QModelIndex ListaSezioni::moveCursor(CursorAction azione, Qt::KeyboardModifiers modificatori) {
  const QModelIndex meta = QListWidget::moveCursor(azione, modificatori);
  if (!Titolo(meta)) return meta;
  const QModelIndex corrente = currentIndex();
  // With a title at row 0 and the current line at 1, Up gives -1: nothing lies above, so Vicina
  // turns back down to row 1.
  const int verso = corrente.isValid() && meta.row() < corrente.row() ? -1 : 1;
  const QModelIndex vicina = Vicina(meta, verso);
  return vicina.isValid() ? vicina : corrente;
}

// A click on a title leaves the current line where it was, or on the line
// nearest to the title.
void ListaSezioni::currentChanged(const QModelIndex& corrente, const QModelIndex& precedente) {
  if (Titolo(corrente)) {
    const QModelIndex altra = precedente.isValid() && !Titolo(precedente) ? precedente : Vicina(corrente, 1);
    if (altra.isValid()) {
      // This calls currentChanged again, now with a line that is no title, so the base class is
      // told of that change and not of the title.
      selectionModel()->setCurrentIndex(altra, QItemSelectionModel::NoUpdate);
      viewport()->update();
      return;
    }
  }
  QListWidget::currentChanged(corrente, precedente);
}

void ListaSezioni::focusInEvent(QFocusEvent* evento) {
  if (evento->reason() != Qt::MouseFocusReason && (!currentIndex().isValid() || Titolo(currentIndex()))) {
    QModelIndex prima = Riga(0, 1);
    for (int r = 0; r < model()->rowCount(); ++r) {
      const QModelIndex indice = model()->index(r, 0);
      if (!Titolo(indice) && (model()->flags(indice) & Qt::ItemIsSelectable)) {
        prima = indice;
        break;
      }
    }
    if (prima.isValid()) selectionModel()->setCurrentIndex(prima, QItemSelectionModel::NoUpdate);
  }
  // Called last because Qt picks a current line itself when it finds none.
  QListWidget::focusInEvent(evento);
}
