// Writes the program's icon for the hicolor theme at every size asked:
//   genera_icone FOLDER NAME SIDE... -> FOLDER/<SIDE>x<SIDE>/NAME.png
// Every size is the 32 x 32 picture of the window with each pixel made a
// square, so the icon keeps the window's hard-edged look.
#include <cstdio>
#include <string>

#include <QDir>
#include <QImage>
#include <QString>

#include "icona.xpm"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: genera_icone FOLDER NAME SIDE...\n");
    return 2;
  }
  const QImage icona(icona_xpm);
  if (icona.isNull()) {
    std::fprintf(stderr, "genera_icone: the icon's picture cannot be read\n");
    return 1;
  }
  for (int i = 3; i < argc; ++i) {
    const int lato = std::stoi(argv[i]);
    const QString cartella = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/%1x%1").arg(lato);
    const QString file = cartella + u'/' + QString::fromLocal8Bit(argv[2]) + QStringLiteral(".png");
    if (!QDir().mkpath(cartella) ||
        !icona.scaled(lato, lato, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(file, "PNG")) {
      std::fprintf(stderr, "genera_icone: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
