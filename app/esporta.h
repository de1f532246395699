// The picture out of the window: the drawing surface's context menu with
// "Copia immagine", "Salva immagine…" and "Stampa…", and Ctrl+S and Ctrl+P
// anywhere in the window for the same save and print. What leaves the window
// is the surface exactly as it shows it, 600 x 450 or, on a denser screen,
// its pixels there (1200 x 900 at twice the density), the very pixels
// `funzioni-cli plot --scale` writes for the same request; as SVG, PDF or on
// paper, the same request drawn as lines and text.
// Nothing is read or written unless the user asks for it this way.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QFileDialog;

class QImage;
class QPrinter;
class QWidget;
struct Richiesta;
class SuperficieDisegno;

// Writes the picture in the format that the file's suffix names, PNG when it
// has none: `immagine`, the surface's pixels, or for .svg and .pdf the
// request that drew them, drawn anew as lines and text. A file is replaced
// in one step, so a write that fails leaves an existing file as it was; a
// device such as /dev/null stays a device. Throws std::runtime_error with the
// whole message: "Impossibile salvare l'immagine in «<file>»: <reason>".
void ScriviImmagine(const QImage& immagine, const Richiesta& richiesta, const QString& percorso);

// Writes the sheet of the study of the curve of `richiesta` at its view, as
// funzioni-cli study -o writes it: .pdf the sheet, .tex the LaTeX document
// with its picture beside it. Throws std::runtime_error with the whole
// message: "Impossibile salvare lo studio in «<file>»: <reason>".
void ScriviStudio(const Richiesta& richiesta, const QString& percorso);

// Prints the picture on one page, as lines and text at the printer's
// resolution, as large as the printable area allows with its proportions
// kept, centred. Throws std::runtime_error when the printer refuses the job.
void StampaRichiesta(const Richiesta& richiesta, QPrinter& stampante);

// The surface's context menu, "Copia immagine" (object name azioneCopia),
// "Salva immagine…" (azioneSalva, also Ctrl+S anywhere in the surface's
// window) and "Stampa…" (azioneStampa, Ctrl+P). It knows the surface, not the
// window around it.
class EsportaImmagine : public QObject {
  Q_OBJECT

 public:
  // `chiediFile` asks where to save (an empty text: cancelled);
  // `chiediStampante` sets up the printer (false: cancelled); `mostraErrore`
  // shows why a save or a print failed, in the box of the buttons' errors.
  EsportaImmagine(SuperficieDisegno* superficie, std::function<QString()> chiediFile,
                  std::function<bool(QPrinter& stampante)> chiediStampante,
                  std::function<void(const QString& messaggio)> mostraErrore);

  // The surface's picture on the clipboard.
  void CopiaImmagine();
  // Asks for a file and writes the picture there; a failure goes to the
  // error box and changes nothing.
  void SalvaImmagine();
  // Asks for a printer and prints the picture.
  void StampaImmagine();

 private:
  SuperficieDisegno* superficie_;
  std::function<QString()> chiediFile_;
  std::function<bool(QPrinter&)> chiediStampante_;
  std::function<void(const QString&)> mostraErrore_;
};

// The save dialog: PNG first, then SVG and PDF, other formats by the suffix
// typed; the cursor in the file-name field, so that a path and Enter are enough.
// It opens in `cartella` (while that is empty or no longer a folder, where
// the toolkit's file dialogs last were in this run, the working folder at
// first) and, once a file is chosen, leaves that file's folder there; a
// cancelled dialog changes nothing. Whoever keeps `cartella` remembers it,
// in memory only.
QString ChiediFileConDialogo(QWidget* genitore, QString& cartella);

// The save dialog of "Esporta studio…": PDF first, then LaTeX, as
// ChiediFileConDialogo keeps its folder.
QString ChiediFileStudioConDialogo(QWidget* genitore, QString& cartella);

// Makes the toolkit's file dialog a save dialog in Italian that adds
// `suffisso` to a bare name.
void PreparaDialogoSalva(QFileDialog& dialogo, const QString& suffisso);

// The toolkit's file dialog reads and writes its last folder and its view in
// the user's settings file. The program keeps no settings, so, once at
// start, before any dialog, the settings are put where no file can be: the
// dialogs read nothing and write nothing there.
void SenzaImpostazioni();

// What the option --surface-png FILE asks: the surface's picture written to
// `percorso` as PNG after every drawing, the file replaced whole each time,
// so a reader never sees half of it. A write that fails says why on stderr.
std::function<void(const QImage& immagine)> ScriviSuperficie(const QString& percorso);

// Qt's print dialog for `stampante`; false when the user cancels.
bool ChiediStampanteConDialogo(QPrinter& stampante, QWidget* genitore);
