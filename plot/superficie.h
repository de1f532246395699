// The paint box `pntPianoCartesiano`: a fixed-size widget that shows the
// canvas image. The drawing happens in the canvas at the moment of a button
// press; painting only copies the touched area to the screen.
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
  void showEvent(QShowEvent* evento) override;

 private:
  Tela tela_;
};
