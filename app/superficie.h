// The paint box `pntPianoCartesiano`: a fixed-size widget that shows the
// canvas image. The drawing happens in the canvas at the moment of a button
// press; painting only copies the touched area to the screen, so the picture
// survives whatever the platform repaints (another window passing over it,
// minimise and restore) until a drawing button replaces it. What is saved,
// copied or printed is the canvas image, never what this widget paints on
// top of it.
#pragma once

#include <QSize>
#include <QWidget>

#include "canvas.h"

class SuperficieDisegno : public QWidget {
  Q_OBJECT

 public:
  explicit SuperficieDisegno(QSize dimensione, QWidget* parent = nullptr);

  Tela& tela() { return tela_; }

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  Tela tela_;
};
