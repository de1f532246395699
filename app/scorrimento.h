// The window's controls stand at fixed places on one panel. When the window
// is smaller than the panel (a 1024 x 600 screen), the panel scrolls inside
// it; at full size there is nothing to scroll, and every control stands where
// it would stand with no scroll area at all.
#pragma once

#include <QScrollArea>

class AreaScorrevole : public QScrollArea {
  Q_OBJECT

 public:
  // Takes `pannello`, whose smallest size becomes the extent of its controls
  // plus a margin as wide as the layout's left one.
  AreaScorrevole(QWidget* pannello, QWidget* genitore);

  // A control that gets the focus other than by the mouse (Tab, a handler
  // moving it) is scrolled into view.
  void SeguiFuoco(QWidget* controllo);

 protected:
  // The keys are the controls' and the window's, as without the scroll area:
  // arrows and Page Up/Down typed in a box do not scroll the window.
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* oggetto, QEvent* evento) override;
};
