// The one way a picture leaves the program, for the window's "Salva
// immagine…" and for funzioni-cli: bytes already encoded, written to the last
// one or not at all. Only QtCore: writing a file needs no painting.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Writes `dati` to the file `percorso`. A regular file, or a name that is not
// there yet, is written to a temporary file in the same folder that takes the
// name only once every byte is on the disk: a failure leaves no new file and
// an existing one exactly as it was. Anything else that is there (a device such
// as /dev/null, a pipe, a terminal, /dev/fd/N; symlinks followed) is written in
// place, since renaming over it would put a plain file where the device was.
// Returns the system's reason for a failure ("No space left on device"),
// nothing when all the bytes arrived.
std::optional<QString> ScriviFile(const QString& percorso, const QByteArray& dati);

// Writes `dati` to standard output, every write checked. Standard output stays
// open: the program closes it, and checks that, once at its end.
std::optional<QString> ScriviUscitaStandard(const QByteArray& dati);
