#include "plot/scrittura.h"

#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>
#include <cstdio>

namespace {

// Every byte, or the reason why not. Unbuffered, a short write (a full disk)
// shows at once, and the next write gives its reason.
std::optional<QString> ScriviTutto(QFileDevice& file, const QByteArray& dati) {
  for (qint64 scritti = 0; scritti < dati.size();) {
    const qint64 n = file.write(dati.constData() + scritti, dati.size() - scritti);
    if (n <= 0) return file.errorString();
    scritti += n;
  }
  return std::nullopt;
}

// A device, a pipe or a terminal that is already there; QFileInfo follows
// symlinks, so /dev/stdout and /dev/fd/N count as what they point to. A
// folder is left to QSaveFile, which refuses it with its own reason.
bool DaScrivereSulPosto(const QString& percorso) {
  const QFileInfo info(percorso);
  return info.exists() && !info.isFile() && !info.isDir();
}

}  // namespace

std::optional<QString> ScriviFile(const QString& percorso, const QByteArray& dati) {
  if (DaScrivereSulPosto(percorso)) {
    QFile file(percorso);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    if (auto motivo = ScriviTutto(file, dati)) return motivo;
    // A failure that shows only on closing counts as much as one on writing.
    file.close();
    if (file.error() != QFileDevice::NoError) return file.errorString();
    return std::nullopt;
  }
  // QSaveFile refuses an existing file that may not be written in words of
  // its own; opening it to append, which changes nothing, gives the system's.
  if (const QFileInfo info(percorso); info.exists() && !info.isWritable()) {
    QFile esistente(percorso);
    if (!esistente.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly)) {
      return esistente.errorString();
    }
  }
  QSaveFile file(percorso);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
  if (auto motivo = ScriviTutto(file, dati)) return motivo;  // the temporary goes with `file`
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

std::optional<QString> ScriviUscitaStandard(const QByteArray& dati) {
  // Whatever already waits in the stream's buffer goes first; a failure there
  // stays in the stream's error flag for the check at the program's end.
  std::fflush(stdout);
  QFile file;
  if (!file.open(fileno(stdout), QIODevice::WriteOnly | QIODevice::Unbuffered,
                 QFileDevice::DontCloseHandle)) {
    return file.errorString();
  }
  return ScriviTutto(file, dati);
}
