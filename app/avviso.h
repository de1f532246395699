// The note that tells the user when a box shows something that "&Disegna"
// would not use: the function text differs from the text of the latest check,
// or a coordinate field from the text last entered with "I&nserisci   X , Y"
// (before any entry, from the text it had at start, which stands for the
// start values). The note appears in free space beside the surface only while
// something differs, names the boxes, and each such box says it to assistive
// technology in its description. It never touches the verdict box and
// changes nothing that a button does.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

class QLabel;
class QLineEdit;

class AvvisoModifiche {
 public:
  // The coordinate fields in the order of the entry: largest x, smallest x,
  // y, shift. Their texts now are what is in use.
  AvvisoModifiche(QLabel* nota, QLineEdit* funzione, const std::array<QLineEdit*, 4>& campi);

  // After an entry: the first `quanti` fields (all four when it succeeded)
  // were taken with these texts; the others keep what they had.
  void CampiInseriti(const std::array<QString, 4>& testi, int quanti);

  // Compares the boxes with what is in use and shows or hides the note.
  // Before the first check (`controllata` false) no function is in use yet.
  void Aggiorna(const QString& funzioneControllata, bool controllata);

  // The boxes whose text is not yet in use ("F(x)", then the fields' names);
  // empty when every box is in use.
  QStringList NonInseriti() const;

  // A view step that did not act because of the boxes not yet in use: the
  // note says to insert them first, until they are.
  void PrimaInserire();

  // A line of its own under the note, until the next call (empty: none):
  // why a view step was not taken.
  void Suggerisci(const QString& suggerimento);

 private:
  QLabel* nota_;
  QLineEdit* funzione_;
  std::array<QLineEdit*, 4> campi_;
  std::array<QString, 4> inseriti_;
  QString funzioneControllata_;
  bool controllata_ = false;
  bool primaInserire_ = false;
  QString suggerimento_;

  void Mostra();
};
