#include "app/icona.h"

#include <QPixmap>

// The picture is kept as XPM text so that it can be read and edited as source:
// a white sheet with a silver grid, black axes and a red parabola.
#include "icona.xpm"

QIcon IconaProgramma() { return QIcon(QPixmap(icona_xpm)); }
