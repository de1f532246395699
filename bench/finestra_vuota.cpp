// The floor of start-up: a Qt 6 window with nothing in it, shown the way the
// program shows its own (maximised, with a title to find it by), so that
// bench/startup.sh times both to the moment the X server maps them.
#include <QApplication>
#include <QString>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication applicazione(argc, argv);
  QWidget finestra;
  finestra.setWindowTitle(QStringLiteral("Finestra vuota"));
  finestra.setWindowState(Qt::WindowMaximized);
  finestra.show();
  return applicazione.exec();
}
