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
//
// Once the window lets the curve on show be explored, the surface reads it:
// the readout and the trace marker are painted on top of the canvas, near the
// pointer, and told to assistive technology as the surface's description.
// The wheel, a drag with the left button and the arrow keys (with the surface
// focused by a click; it is no stop of the tab order) are passed on to the
// window as steps in the layout's columns and rows.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <QPoint>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QSize>
#include <QWidget>

#include "campionatore.h"
#include "tela.h"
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
  void ImpostaRichiesta(Richiesta richiesta);

  // Told after the canvas was made anew for another density and the request
  // drawn on it, so that whoever draws on the old canvas moves to the new one.
  std::function<void()> TelaRifatta;

  // Whether the curve on show may be read, zoomed and panned. Off, the
  // surface neither reads nor takes the wheel, the drag or the keys.
  void ImpostaEsplorabile(bool esplorabile);
  bool esplorabile() const { return esplorabile_; }

  // What the latest drawing left, for assistive technology; while the
  // readout shows, the surface's description is the readout instead.
  void ImpostaDescrizioneGrafico(const QString& descrizione);

  // The readout as shown, empty when none is; and the canvas column traced.
  const QString& testoLettura() const { return lettura_.testo; }
  std::optional<std::int64_t> colonnaTraccia() const { return colonnaTraccia_; }

 signals:
  // Whole notches of the wheel over a column of the layout: up (positive)
  // zooms in.
  void RotellaGirata(std::int64_t colonna, int scatti);
  // A drag with the left button, in whole columns to the right and rows
  // upward since the press; started once it has moved by a column or a row.
  void TrascinamentoIniziato();
  void Trascinato(std::int64_t colonne, std::int64_t righe);
  void TrascinamentoFinito();

 protected:
  void paintEvent(QPaintEvent* evento) override;
  bool event(QEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;
  void wheelEvent(QWheelEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void leaveEvent(QEvent* evento) override;
  void focusOutEvent(QFocusEvent* evento) override;
  // The density of the screen the widget is on: device pixels per pixel.
  virtual double Densita() const { return devicePixelRatioF(); }

 private:
  // What is painted over the canvas: the text and its box, and the marker of
  // the traced sample (an arrow at the edge when its row is off the surface).
  struct Lettura {
    QString testo;
    QRect riquadro;
    QPolygonF marcatore;
    bool cerchio = false;
    QRect zona;  // all of it, to repaint
  };

  // A canvas for the density the widget now has, if it is another.
  void SeguiDensita();
  void NuovaTela();
  // The samples of the curve on show, taken once for the canvas as it is.
  const Campionamento& Campioni();
  // The readout anew for the trace and the pointer as they are.
  void AggiornaLettura();
  void Descrivi();
  // The canvas column and row under a point of the layout.
  std::int64_t ColonnaTela(double x) const;
  std::int64_t RigaTela(double y) const;

  QSize dimensione_;
  double scala_ = 1.0;
  std::unique_ptr<Tela> tela_;
  Richiesta richiesta_;

  bool esplorabile_ = false;
  QString descrizioneGrafico_;
  std::optional<Campionamento> campionamento_;
  std::optional<std::int64_t> colonnaTraccia_;
  std::optional<QPointF> puntatore_;
  Lettura lettura_;
  // Wheel turns not yet a whole notch, in eighths of a degree.
  int rotella_ = 0;
  // The layout's column and row at the press of the left button, and the
  // drag last passed on.
  std::optional<QPoint> pressione_;
  std::optional<QPoint> trascinamento_;
};
