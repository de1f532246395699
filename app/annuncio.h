// What a window says aloud to a screen reader: one object per window, which
// assistive technology sees as a notification. Each time the window has
// something to be heard (a note, a verdict, a step refused, a message), the
// object takes that text as its name and is shown anew, and the screen reader
// speaks a notification that shows. It takes no place on the screen and no
// focus: nothing a person sees or reaches changes.
#pragma once

#include <QString>
#include <QWidget>

class Annunciatore : public QWidget {
  Q_OBJECT

 public:
  explicit Annunciatore(QWidget* finestra);

  // Says `testo`: the name changes to it and the notification shows, also
  // when it says what it said last. An empty text says nothing.
  void Pronuncia(const QString& testo);

  // What was said last.
  const QString& testo() const { return testo_; }

 private:
  QString testo_;
};
