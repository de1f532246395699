// funzioni-cli run from a test, and the picture it writes loaded back. The
// test's build defines FUNZIONI_CLI, the program's path.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#ifndef FUNZIONI_CLI
#error "the test's build defines FUNZIONI_CLI, the path of funzioni-cli"
#endif

// What a run left.
struct EsitoCli {
  int codice = -1;    // the exit code; -1 when it did not start or did not end by itself
  QByteArray uscita;  // standard output
  QByteArray errori;  // standard error
};

// How to run it: in `cartella` (empty: the test's own working folder), with
// `ambiente`, `ingresso` fed to its standard input.
struct ModoCli {
  QString cartella;
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  QByteArray ingresso;
};

// funzioni-cli with `argomenti`, waited for as long as it takes: the test's
// own time limit bounds it, however busy the machine.
inline EsitoCli EseguiFunzioniCli(const QStringList& argomenti, const ModoCli& modo = {}) {
  QProcess processo;
  if (!modo.cartella.isEmpty()) processo.setWorkingDirectory(modo.cartella);
  processo.setProcessEnvironment(modo.ambiente);
  processo.start(QStringLiteral(FUNZIONI_CLI), argomenti);
  processo.write(modo.ingresso);
  processo.closeWriteChannel();
  processo.waitForFinished(-1);
  EsitoCli esito;
  if (processo.error() != QProcess::FailedToStart && processo.exitStatus() == QProcess::NormalExit) {
    esito.codice = processo.exitCode();
  }
  esito.uscita = processo.readAllStandardOutput();
  esito.errori = processo.readAllStandardError();
  return esito;
}

// funzioni-cli with `argomenti` and "-o `file`": the bytes of the file it
// wrote; none, with a warning that says why, when it failed or wrote none.
inline QByteArray FileFunzioniCli(const QStringList& argomenti, const QString& file) {
  const EsitoCli esito = EseguiFunzioniCli(argomenti + QStringList{QStringLiteral("-o"), file});
  if (esito.codice != 0) {
    qWarning("funzioni-cli %s: exit code %d: %s", qPrintable(argomenti.join(u' ')), esito.codice,
             esito.errori.constData());
    return {};
  }
  QFile scritto(file);
  if (!scritto.open(QIODevice::ReadOnly)) {
    qWarning("funzioni-cli %s: no file %s", qPrintable(argomenti.join(u' ')), qPrintable(file));
    return {};
  }
  return scritto.readAll();
}

// The same, the file's picture: a null image when there is none.
inline QImage ImmagineFunzioniCli(const QStringList& argomenti, const QString& file) {
  return QImage::fromData(FileFunzioniCli(argomenti, file));
}
