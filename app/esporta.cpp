#include "esporta.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QKeySequence>
#include <QSettings>
#include <QStringList>
#include <exception>
#include <stdexcept>
#include <utility>

#include "erroreapplicazione.h"
#include "scrittura.h"
#include "superficie.h"

namespace {

[[noreturn]] void NonSalvata(const QString& percorso, const QString& motivo) {
  throw std::runtime_error(QStringLiteral("Impossibile salvare l'immagine in «%1»: %2")
                               .arg(QDir::toNativeSeparators(percorso), motivo)
                               .toStdString());
}

// The format that the suffix names, as the image writer knows it; PNG for a
// name without a suffix; empty for a suffix that names no format it writes.
QByteArray FormatoDelSuffisso(const QString& percorso) {
  const QByteArray suffisso = QFileInfo(percorso).suffix().toLower().toUtf8();
  if (suffisso.isEmpty()) return QByteArrayLiteral("png");
  return QImageWriter::supportedImageFormats().contains(suffisso) ? suffisso : QByteArray();
}

}  // namespace

void ScriviImmagine(const QImage& immagine, const QString& percorso) {
  const QByteArray formato = FormatoDelSuffisso(percorso);
  if (formato.isEmpty()) {
    NonSalvata(percorso,
               QStringLiteral("formato «%1» non supportato").arg(QFileInfo(percorso).suffix()));
  }
  // The picture is encoded in memory first, so that a failure of the format
  // and one of the disk are told apart and neither leaves half a file.
  QByteArray dati;
  QBuffer memoria(&dati);
  memoria.open(QIODevice::WriteOnly);
  QImageWriter scrittore(&memoria, formato);
  if (!scrittore.write(immagine)) NonSalvata(percorso, scrittore.errorString());

  // A regular file is replaced only once the new one is whole; a device is
  // written in place.
  if (const auto motivo = ScriviFile(percorso, dati)) NonSalvata(percorso, *motivo);
}

EsportaImmagine::EsportaImmagine(SuperficieDisegno* superficie,
                                 std::function<QString()> chiediFile,
                                 std::function<void(const QString&)> mostraErrore)
    : QObject(superficie),
      superficie_(superficie),
      chiediFile_(std::move(chiediFile)),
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
  connect(azioneCopia, &QAction::triggered, this, &EsportaImmagine::CopiaImmagine);
  connect(azioneSalva, &QAction::triggered, this, &EsportaImmagine::SalvaImmagine);

  superficie->addAction(azioneCopia);
  superficie->addAction(azioneSalva);
  superficie->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void EsportaImmagine::CopiaImmagine() {
  QGuiApplication::clipboard()->setImage(superficie_->tela().immagine());
}

void EsportaImmagine::SalvaImmagine() {
  const QString percorso = chiediFile_();
  if (percorso.isEmpty()) return;
  try {
    ScriviImmagine(superficie_->tela().immagine(), percorso);
  } catch (const std::exception& errore) {
    mostraErrore_(MessaggioEccezione(errore));
  }
}

QString ChiediFileConDialogo(QWidget* genitore) {
  // The toolkit's dialog reads and writes its last folder and its view in the
  // user's settings file. The program keeps no settings, so the dialog's go to
  // a place where no file can be: it reads nothing and writes nothing there.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                     QStringLiteral("/dev/null/nessuna-impostazione"));
  QFileDialog dialogo(genitore, QStringLiteral("Salva immagine"));
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  dialogo.setFileMode(QFileDialog::AnyFile);
  dialogo.setDefaultSuffix(QStringLiteral("png"));
  QStringList altri;
  for (const QByteArray& formato : QImageWriter::supportedImageFormats()) {
    if (formato != "png") altri << QStringLiteral("*.") + QString::fromLatin1(formato);
  }
  dialogo.setNameFilters({QStringLiteral("Immagine PNG (*.png)"),
                          QStringLiteral("Altre immagini (%1)").arg(altri.join(u' '))});
  dialogo.setLabelText(QFileDialog::LookIn, QStringLiteral("Cartella:"));
  dialogo.setLabelText(QFileDialog::FileName, QStringLiteral("Nome file:"));
  dialogo.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
  dialogo.setLabelText(QFileDialog::Accept, QStringLiteral("Salva"));
  dialogo.setLabelText(QFileDialog::Reject, QStringLiteral("Annulla"));
  if (dialogo.exec() != QDialog::Accepted) return {};
  const QStringList scelti = dialogo.selectedFiles();
  return scelti.isEmpty() ? QString() : scelti.front();
}
