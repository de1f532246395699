// Compares two pictures pixel for pixel: exit code 0 when they are the same
// size and every pixel has the same colour, 1 otherwise (with the first
// differences on stderr), 2 when a file cannot be read.
#include <QImage>
#include <QString>
#include <iostream>

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::cerr << "uso: confronta_immagini A.png B.png\n";
    return 2;
  }
  const QImage a = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
  const QImage b = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
  if (a.isNull() || b.isNull()) {
    std::cerr << "immagine illeggibile\n";
    return 2;
  }
  if (a.size() != b.size()) {
    std::cerr << "dimensioni diverse: " << a.width() << 'x' << a.height() << ", " << b.width()
              << 'x' << b.height() << '\n';
    return 1;
  }
  long diversi = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb pa = a.pixel(x, y);
      const QRgb pb = b.pixel(x, y);
      if (pa == pb) continue;
      if (++diversi <= 10) {
        std::cerr << '(' << x << ", " << y << "): " << std::hex << (pa & 0xffffffu) << " invece di "
                  << (pb & 0xffffffu) << std::dec << '\n';
      }
    }
  }
  if (diversi != 0) {
    std::cerr << diversi << " pixel diversi\n";
    return 1;
  }
  return 0;
}
