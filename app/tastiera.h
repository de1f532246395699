// Keyboard habits of the window's controls that Qt does not have by itself:
// edit boxes that select their whole text when the keyboard brings the focus,
// and access keys that also work as plain letters while a button has the focus.
#pragma once

#include <QLineEdit>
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
