// The picture out of the window: the drawing surface's context menu with
// "Copia immagine" and "Salva immagine…", and Ctrl+S anywhere in the window for
// the same save. What leaves the window is the surface exactly as it shows it,
// 600 x 450, the very pixels `funzioni-cli plot` writes for the same request.
// Nothing is read or written unless the user asks for it this way.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QImage;
class TfrmFunzioni;

// Writes the picture in the format that the file's suffix names, PNG when it
// has none. A file is replaced in one step, so a write that fails leaves an
// existing file as it was; a device such as /dev/null stays a device. Throws
// std::runtime_error with the whole message:
// "Impossibile salvare l'immagine in «<file>»: <reason>".
void ScriviImmagine(const QImage& immagine, const QString& percorso);

class EsportaImmagine : public QObject {
  Q_OBJECT

 public:
  // Adds the two items to the window's surface and the shortcut to the window.
  explicit EsportaImmagine(TfrmFunzioni* finestra);

  // Asks where to save; an empty text when the user cancels. By default the
  // save dialog; tests put a provider of a fixed path in its place.
  std::function<QString()> ChiediFileImmagine;

  // The surface's picture on the clipboard.
  void CopiaImmagine();
  // Asks for a file and writes the picture there; a failure goes to the
  // window's error box, like the errors of the buttons, and changes nothing.
  void SalvaImmagine();

  QAction* azioneCopia = nullptr;  // "Copia immagine"
  QAction* azioneSalva = nullptr;  // "Salva immagine…", Ctrl+S

 private:
  TfrmFunzioni* finestra_;
};

// The save dialog: PNG first, other formats by the suffix typed; the cursor in
// the file-name field, so that a path and Enter are enough.
QString ChiediFileConDialogo(QWidget* genitore);
