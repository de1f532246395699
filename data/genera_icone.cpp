// Writes the program's icon for the hicolor theme at every size asked:
//   genera_icone ICON.svg FOLDER NAME SIDE... -> FOLDER/<SIDE>x<SIDE>/NAME.png
// Every size is rendered from the scalable drawing, so each is sharp.
#include <cstdio>
#include <string>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: genera_icone ICON.svg FOLDER NAME SIDE...\n");
    return 2;
  }
  QGuiApplication applicazione(argc, argv);
  QSvgRenderer disegno(QString::fromLocal8Bit(argv[1]));
  if (!disegno.isValid()) {
    std::fprintf(stderr, "genera_icone: %s is no drawing that can be read\n", argv[1]);
    return 1;
  }
  for (int i = 4; i < argc; ++i) {
    const int lato = std::stoi(argv[i]);
    QImage icona(lato, lato, QImage::Format_ARGB32_Premultiplied);
    icona.fill(Qt::transparent);
    {
      QPainter pittore(&icona);
      pittore.setRenderHint(QPainter::Antialiasing);
      disegno.render(&pittore, QRectF(0, 0, lato, lato));
    }
    const QString cartella = QString::fromLocal8Bit(argv[2]) + QStringLiteral("/%1x%1").arg(lato);
    const QString file = cartella + u'/' + QString::fromLocal8Bit(argv[3]) + QStringLiteral(".png");
    if (!QDir().mkpath(cartella) || !icona.save(file, "PNG")) {
      std::fprintf(stderr, "genera_icone: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
