// Keyboard habits of the window's controls that Qt does not have by itself:
// edit boxes that select their whole text when the keyboard brings the focus,
// access keys that also work as plain letters while a button has the focus,
// and a list whose section titles the keyboard passes by.
#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QObject>
#include <QPushButton>
#include <vector>

// Single-line edit box. Qt selects the text only on Tab and on shortcuts; here
// every focus that does not come from the mouse selects it, so that
// a programmatic move of the focus (after "F(x) errata", after "&Cancella")
// leaves the text ready to be overwritten. A click still places the cursor, and
// coming back from another window or a context menu keeps the old selection.
class CasellaTesto : public QLineEdit {
  Q_OBJECT
 public:
  using QLineEdit::QLineEdit;

 protected:
  void focusInEvent(QFocusEvent* evento) override;
};

// Moves the focus into an edit box and selects its whole text, also when the
// box has the focus already (then no focus event would select it).
void SpostaFuoco(QLineEdit* casella);

// While the focus is on one of the window's buttons, a letter typed without Alt
// presses the button whose caption marks that letter ("&Disegna": D), just as
// Alt with the letter does from anywhere in the window. The focus does not move.
// A letter that marks no button is left to the focused button (which ignores it).
class TastiAccesso : public QObject {
  Q_OBJECT
 public:
  explicit TastiAccesso(QObject* genitore) : QObject(genitore) {}
  void Aggiungi(QPushButton* pulsante);

 protected:
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

 private:
  std::vector<QPushButton*> pulsanti_;
};

// A list whose section titles the keyboard passes by: the arrows, Page Up,
// Page Down, Home and End go from line to line of the sections, and a title
// never becomes the current line, so a screen reader never lands on one as
// on a line to choose. Tab into the list lands on its current line, or on
// its first line that can be chosen (with none, its first that is no
// title). A title's line holds RuoloTitolo.
class ListaSezioni : public QListWidget {
  Q_OBJECT
 public:
  static constexpr int RuoloTitolo = Qt::UserRole + 1;
  using QListWidget::QListWidget;

 protected:
  QModelIndex moveCursor(CursorAction azione, Qt::KeyboardModifiers modificatori) override;
  void currentChanged(const QModelIndex& corrente, const QModelIndex& precedente) override;
  void focusInEvent(QFocusEvent* evento) override;

 private:
  bool Titolo(const QModelIndex& indice) const;
  // The first line from `riga` on, going by `verso`, that is no title; none
  // (invalid) when there is none.
  QModelIndex Riga(int riga, int verso) const;
  // The line nearest to `indice` that is no title, `verso` first.
  QModelIndex Vicina(const QModelIndex& indice, int verso) const;
};
