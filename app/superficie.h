// The paint box `pntPianoCartesiano`: a fixed-size widget that shows the
// canvas image. The drawing happens in the canvas at the moment of a button
// press; painting only copies the touched area to the screen, so the picture
// survives whatever the platform repaints (another window passing over it,
// minimise and restore) until a drawing button replaces it. What is saved,
// copied or printed is the canvas image, never what this widget paints on
// top of it.
//
// The canvas has the screen's own pixels: on a screen of twice the density
// the 600 x 450 surface is a canvas of 1200 x 900, on which the frame and the
// curve are drawn by their rules at that scale. When the window moves to a
// screen of another density, the picture is drawn again for it from the
// request that made it.
#pragma once

#include <functional>
#include <memory>

#include <QSize>
#include <QWidget>

#include "canvas.h"
#include "richiesta.h"

class SuperficieDisegno : public QWidget {
  Q_OBJECT

 public:
  explicit SuperficieDisegno(QSize dimensione, QWidget* parent = nullptr);

  Tela& tela() { return *tela_; }
  const Tela& tela() const { return *tela_; }
  // Device pixels per pixel of the layout: the canvas's scale.
  double scala() const { return scala_; }

  // What the surface shows, kept after every drawing button, so that it can
  // be drawn again for another screen, or as lines and text.
  const Richiesta& richiesta() const { return richiesta_; }
  void ImpostaRichiesta(Richiesta richiesta) { richiesta_ = std::move(richiesta); }

  // Told after the canvas was made anew for another density and the request
  // drawn on it, so that whoever draws on the old canvas moves to the new one.
  std::function<void()> TelaRifatta;

 protected:
  void paintEvent(QPaintEvent* evento) override;
  bool event(QEvent* evento) override;
  // The density of the screen the widget is on: device pixels per pixel.
  virtual double Densita() const { return devicePixelRatioF(); }

 private:
  // A canvas for the density the widget now has, if it is another.
  void SeguiDensita();
  void NuovaTela();

  QSize dimensione_;
  double scala_ = 1.0;
  std::unique_ptr<Tela> tela_;
  Richiesta richiesta_;
};
