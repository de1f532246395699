/*
 * Takes the picture or the study out of the program, by clipboard, file or printer. A menu action
 * or shortcut starts a method of EsportaImmagine, which asks for a path or a printer through the
 * functions it was given, then hands the surface's current picture and request to the free
 * functions that write or print. Those report failure by throwing a message ready to show, and the
 * calling method passes it to the error function. An empty path from a dialog means that the user
 * cancelled.
 */
#include "app/esporta.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <optional>
#include <QKeySequence>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <QStringList>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <utility>

#include "app/erroreapplicazione.h"
#include "plot/foglio.h"
#include "plot/scrittura.h"
#include "app/superficie.h"

namespace {

// Being noreturn, it ends each failed check below, so the code after a check may read the optional
// it tested.
[[noreturn]] void NonSalvata(const QString& percorso, const QString& motivo,
                             const QString& cosa = QStringLiteral("l'immagine")) {
  // One arg call fills the three places together, so a path that itself holds a mark such as %3 is
  // left as typed; chained calls would replace it.
  throw std::runtime_error(QStringLiteral("Impossibile salvare %1 in «%2»: %3")
                               .arg(cosa, QDir::toNativeSeparators(percorso), motivo)
                               .toStdString());
}

// A save dialog with `filtri`, the first chosen at first, the suffix added
// to a bare name that of the filter chosen; it opens in `cartella` and
// leaves there the folder of the file chosen.
QString ChiediFileSalva(QWidget* genitore, const QString& titolo, const QStringList& filtri, QString& cartella) {
  QFileDialog dialogo(genitore, titolo);
  // Cuts the first suffix out of a filter: in "Immagine PNG (*.png)" the bracket is at 13, so the
  // suffix starts at 16 and, with no space after it, ends at the bracket at 19, giving "png". In a
  // list such as "(*.bmp *.gif)" the space ends it first, giving "bmp".
  const auto suffisso = [](const QString& filtro) {
    const qsizetype inizio = filtro.indexOf(QStringLiteral("(*.")) + 3;
    const qsizetype fine = filtro.indexOf(u' ', inizio) < 0 ? filtro.indexOf(u')', inizio) : filtro.indexOf(u' ', inizio);
    return filtro.mid(inizio, fine - inizio);
  };
  // filterSelected comes only when the user picks a filter, so the suffix of the first one has to
  // be set by hand.
  PreparaDialogoSalva(dialogo, suffisso(filtri.front()));
  dialogo.setNameFilters(filtri);
  QObject::connect(&dialogo, &QFileDialog::filterSelected, &dialogo,
                   [&dialogo, suffisso](const QString& filtro) { dialogo.setDefaultSuffix(suffisso(filtro)); });
  // A folder removed since is no place to open in.
  if (!cartella.isEmpty() && QFileInfo(cartella).isDir()) dialogo.setDirectory(cartella);
  if (dialogo.exec() != QDialog::Accepted) return {};
  const QStringList scelti = dialogo.selectedFiles();
  if (scelti.isEmpty()) return {};
  // Reached only with a file chosen, so a cancelled dialog leaves the caller's folder alone.
  cartella = QFileInfo(scelti.front()).absolutePath();
  return scelti.front();
}

}  // namespace

void ScriviImmagine(const QImage& immagine, const Richiesta& richiesta, const QString& percorso) {
  const QByteArray formato = FormatoDalNome(percorso);
  if (formato.isEmpty()) {
    NonSalvata(percorso,
               QStringLiteral("formato «%1» non supportato").arg(QFileInfo(percorso).suffix()));
  }
  // The picture is encoded in memory first, so that a failure of the format
  // and one of the disk are told apart and neither leaves half a file. SVG
  // and PDF are drawn anew as lines and text from what the surface shows.
  QString errore;
  // An empty result means that the encoding failed, with the reason in `errore`; nothing has
  // touched the disk yet.
  const std::optional<QByteArray> dati = CodificaRichiesta(richiesta, immagine, formato, nullptr, &errore);
  if (!dati) NonSalvata(percorso, errore);

  // A regular file is replaced only once the new one is whole; a device is
  // written in place.
  if (const auto motivo = ScriviFile(percorso, *dati)) NonSalvata(percorso, *motivo);
}

void ScriviStudio(const Richiesta& richiesta, const QString& percorso) {
  const QString studio = QStringLiteral("lo studio");
  const QByteArray formato = FormatoFoglio(percorso);
  if (formato.isEmpty()) {
    NonSalvata(percorso, QStringLiteral("formato «%1» non supportato: .pdf o .tex").arg(QFileInfo(percorso).suffix()),
               studio);
  }
  // The formula's text, the curve, the view and the decimal separator all come from the one
  // request, so the sheet describes the curve that was asked for.
  const std::optional<FoglioStudio> foglio =
      PreparaFoglio(richiesta.funzione.testo(), richiesta.funzione, richiesta.finestra, richiesta.separatore);
  if (!foglio) NonSalvata(percorso, QStringLiteral("la vista non ha ampiezza in x"), studio);
  // The error carries its own path, which is the one named: a .tex document has a picture beside
  // it, so the file that failed need not be `percorso`.
  if (const auto errore = ScriviFoglio(*foglio, percorso, formato)) NonSalvata(errore->percorso, errore->motivo, studio);
}

void StampaRichiesta(const Richiesta& richiesta, QPrinter& stampante) {
  QPainter pittore;
  if (!pittore.begin(&stampante)) {
    throw std::runtime_error(QStringLiteral("Impossibile stampare: la stampante non accetta il lavoro")
                                 .toStdString());
  }
  // The painter's origin is the corner of the printable area.
  const QRectF area(QPointF(0, 0), stampante.pageRect(QPrinter::DevicePixel).size());
  DisegnaAdattata(richiesta, pittore, area);
  pittore.end();
}

// The surface is the parent, so this object and its actions are deleted with it and `superficie_`
// stays valid for as long as they can be triggered.
EsportaImmagine::EsportaImmagine(SuperficieDisegno* superficie,
                                 std::function<QString()> chiediFile,
                                 std::function<bool(QPrinter&)> chiediStampante,
                                 std::function<void(const QString&)> mostraErrore)
    : QObject(superficie),
      superficie_(superficie),
      chiediFile_(std::move(chiediFile)),
      chiediStampante_(std::move(chiediStampante)),
      mostraErrore_(std::move(mostraErrore)) {
  setObjectName(QStringLiteral("esportaImmagine"));
  auto* azioneCopia = new QAction(QStringLiteral("Copia immagine"), this);
  azioneCopia->setObjectName(QStringLiteral("azioneCopia"));
  auto* azioneSalva = new QAction(QStringLiteral("Salva immagine…"), this);
  azioneSalva->setObjectName(QStringLiteral("azioneSalva"));
  // Ctrl+S clashes with nothing: the access keys are Alt+letter, and the edit
  // boxes keep Ctrl+C, Ctrl+V and the rest for their text. The shortcut belongs
  // to the surface's window, so it works wherever the focus is in it.
  azioneSalva->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  azioneSalva->setShortcutContext(Qt::WindowShortcut);
  // Ctrl+P, as everywhere, after the two items that were there first.
  auto* azioneStampa = new QAction(QStringLiteral("Stampa…"), this);
  azioneStampa->setObjectName(QStringLiteral("azioneStampa"));
  azioneStampa->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  azioneStampa->setShortcutContext(Qt::WindowShortcut);
  connect(azioneCopia, &QAction::triggered, this, &EsportaImmagine::CopiaImmagine);
  connect(azioneSalva, &QAction::triggered, this, &EsportaImmagine::SalvaImmagine);
  connect(azioneStampa, &QAction::triggered, this, &EsportaImmagine::StampaImmagine);

  // The menu is built from the surface's own actions in the order added here. Adding them also
  // ties the shortcuts to the surface's window; an action on no widget would not answer its keys.
  superficie->addAction(azioneCopia);
  superficie->addAction(azioneSalva);
  superficie->addAction(azioneStampa);
  superficie->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void EsportaImmagine::CopiaImmagine() {
  QGuiApplication::clipboard()->setImage(superficie_->immagine());
}

void EsportaImmagine::SalvaImmagine() {
  // The dialog runs before the picture is read, so what is saved is what the surface holds once
  // the dialog has closed.
  const QString percorso = chiediFile_();
  if (percorso.isEmpty()) return;
  // The exception stops here because Qt does not support one that leaves a slot and passes through
  // its event loop.
  try {
    ScriviImmagine(superficie_->immagine(), superficie_->richiesta(), percorso);
  } catch (const std::exception& errore) {
    mostraErrore_(MessaggioEccezione(errore));
  }
}

void EsportaImmagine::StampaImmagine() {
  // A new printer for each job, so choices made in one print dialog are not carried to the next
  // through this object. The job's name is set before the dialog opens.
  QPrinter stampante(QPrinter::HighResolution);
  stampante.setDocName(QStringLiteral("Grafici di funzioni"));
  if (!chiediStampante_(stampante)) return;
  try {
    StampaRichiesta(superficie_->richiesta(), stampante);
  } catch (const std::exception& errore) {
    mostraErrore_(MessaggioEccezione(errore));
  }
}

bool ChiediStampanteConDialogo(QPrinter& stampante, QWidget* genitore) {
  QPrintDialog dialogo(&stampante, genitore);
  dialogo.setWindowTitle(QStringLiteral("Stampa"));
  // On acceptance the dialog has already put the user's choices into `stampante`, so the caller
  // can print with it at once.
  return dialogo.exec() == QDialog::Accepted;
}

void SenzaImpostazioni() {
  // /dev/null is a device and not a folder, so no file can be created below it. The path counts
  // only for QSettings objects made after this call.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                     QStringLiteral("/dev/null/nessuna-impostazione"));
}

std::function<void(const QImage&)> ScriviSuperficie(const QString& percorso) {
  // The path is captured by copy, since the function returned outlives this call.
  return [percorso](const QImage& immagine) {
    QByteArray png;
    QBuffer memoria(&png);
    memoria.open(QIODevice::WriteOnly);
    // `motivo` stays empty when both steps succeed. The file is touched only after the whole PNG
    // is in memory, so a failed encoding leaves the earlier file in place.
    const std::optional<QString> motivo = immagine.save(&memoria, "PNG")
                                              ? ScriviFile(percorso, png)
                                              : QStringLiteral("the picture could not be encoded as PNG");
    if (motivo) std::fprintf(stderr, "funzioni: cannot write %s: %s\n", qPrintable(percorso), qPrintable(*motivo));
  };
}

void PreparaDialogoSalva(QFileDialog& dialogo, const QString& suffisso) {
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  // AnyFile lets the user type the name of a file that does not exist yet.
  dialogo.setFileMode(QFileDialog::AnyFile);
  dialogo.setDefaultSuffix(suffisso);
  dialogo.setLabelText(QFileDialog::LookIn, QStringLiteral("Cartella:"));
  dialogo.setLabelText(QFileDialog::FileName, QStringLiteral("Nome file:"));
  dialogo.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
  dialogo.setLabelText(QFileDialog::Accept, QStringLiteral("Salva"));
  dialogo.setLabelText(QFileDialog::Reject, QStringLiteral("Annulla"));
}

QString ChiediFileConDialogo(QWidget* genitore, QString& cartella) {
  QStringList altri;
  for (const QByteArray& formato : QImageWriter::supportedImageFormats()) {
    // PNG has its own entry at the top of the list. The other formats are those this Qt
    // installation can write, and the first of them becomes the suffix added to a bare name under
    // that filter.
    if (formato != "png") altri << QStringLiteral("*.") + QString::fromLatin1(formato);
  }
  return ChiediFileSalva(genitore, QStringLiteral("Salva immagine"),
                         {QStringLiteral("Immagine PNG (*.png)"), QStringLiteral("Disegno vettoriale SVG (*.svg)"),
                          QStringLiteral("Documento PDF (*.pdf)"),
                          QStringLiteral("Altre immagini (%1)").arg(altri.join(u' '))},
                         cartella);
}

QString ChiediFileStudioConDialogo(QWidget* genitore, QString& cartella) {
  // The suffixes in these filters must be ones that FormatoFoglio accepts, or ScriviStudio refuses
  // the file chosen.
  return ChiediFileSalva(genitore, QStringLiteral("Esporta studio"),
                         {QStringLiteral("Documento PDF (*.pdf)"), QStringLiteral("Documento LaTeX (*.tex)")}, cartella);
}
