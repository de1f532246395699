// The picture out of the window: the drawing surface's context menu with
// "Copia immagine" and "Salva immagine…", and Ctrl+S anywhere in the window for
// the same save. What leaves the window is the surface exactly as it shows it,
// 600 x 450, the very pixels `funzioni-cli plot` writes for the same request.
// Nothing is read or written unless the user asks for it this way.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QImage;
class QWidget;
class SuperficieDisegno;

// Writes the picture in the format that the file's suffix names, PNG when it
// has none. A file is replaced in one step, so a write that fails leaves an
// existing file as it was; a device such as /dev/null stays a device. Throws
// std::runtime_error with the whole message:
// "Impossibile salvare l'immagine in «<file>»: <reason>".
void ScriviImmagine(const QImage& immagine, const QString& percorso);

// The surface's context menu, "Copia immagine" (object name azioneCopia) and
// "Salva immagine…" (azioneSalva, also Ctrl+S anywhere in the surface's
// window). It knows the surface, not the window around it.
class EsportaImmagine : public QObject {
  Q_OBJECT

 public:
  // `chiediFile` asks where to save (an empty text: cancelled); `mostraErrore`
  // shows why a save failed, in the box of the buttons' errors.
  EsportaImmagine(SuperficieDisegno* superficie, std::function<QString()> chiediFile,
                  std::function<void(const QString& messaggio)> mostraErrore);

  // The surface's picture on the clipboard.
  void CopiaImmagine();
  // Asks for a file and writes the picture there; a failure goes to the
  // error box and changes nothing.
  void SalvaImmagine();

 private:
  SuperficieDisegno* superficie_;
  std::function<QString()> chiediFile_;
  std::function<void(const QString&)> mostraErrore_;
};

// The save dialog: PNG first, other formats by the suffix typed; the cursor in
// the file-name field, so that a path and Enter are enough.
QString ChiediFileConDialogo(QWidget* genitore);
