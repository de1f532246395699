// The paint box `pntPianoCartesiano`: a fixed-size widget that shows the
// canvas image. The drawing happens in the canvas at the moment of a button
// press; painting only copies the touched area to the screen, so the picture
// survives whatever the platform repaints (another window passing over it,
// minimise and restore) until a drawing button replaces it. What is saved,
// copied or printed is the canvas image, never what this widget paints on
// top of it.
//
// The surface draws what the window's show routine gives it (a Quadro: the
// request, its study, whether it can be explored), keeps its own copy, and
// nothing else touches its canvas. The canvas has the screen's own pixels:
// on a screen of twice the density the 600 x 450 surface is a canvas of
// 1200 x 900, on which the frame and the curve are drawn by their rules at
// that scale. When the window moves to a screen of another density, the
// picture is drawn again for it from that copy.
//
// Once the window lets the curve on show be explored, the surface reads it:
// the readout and the trace marker are painted on top of the canvas, near the
// pointer, and told to assistive technology as the surface's description.
// The wheel, a drag with the left button, + and - and Ctrl+arrows are passed
// on to the window as steps in the layout's columns, which it makes actions;
// the arrows, Page Up and Page Down move the trace, the surface's own, and
// the window is told which point Page Up and Page Down pick, for its list.
// While the curve can be explored the surface is a stop of the tab
// order, with a focus frame painted over the picture.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QPoint>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QSize>
#include <QWidget>

#include "app/stato.h"
#include "plot/campionatore.h"
#include "plot/richiesta.h"
#include "plot/tela.h"
#include "studio/punti.h"
#include "studio/studio.h"

// The study of the curve on show, with its points in ascending x: studied
// once for its view, for the markers, the list and the keys.
struct StudioMostrato {
  FSTUDIO::Studio studio;
  std::vector<FSTUDIO::PuntoNotevole> punti;
};

// What the window gives the surface to show: the picture's request, the
// study whose markers it carries (none without "Punti notevoli" or a curve,
// or for a view of no width), and whether the curve can be explored.
struct Quadro {
  Richiesta richiesta;
  std::shared_ptr<const StudioMostrato> studio;
  bool esplorabile = false;
};

// The surface's description for assistive technology, always of what it
// shows: nothing, the frame or the curve of which function (and, when its
// text is wrong, the verdict and why), the plot window as the frame's labels
// write it, and whether a fault (`guasto`, as raised) stopped the curve. While
// a readout shows, the surface's description is this, a new line and the
// readout.
QString DescrizioneGrafico(const Richiesta& richiesta, const std::string& guasto);

class SuperficieDisegno : public QWidget {
  Q_OBJECT

 public:
  explicit SuperficieDisegno(QSize dimensione, QWidget* parent = nullptr);

  // The density of the screen the surface is on (device pixels per layout
  // pixel), asked at every paint and screen change.
  void ImpostaDensita(std::function<double()> densita);

  // Shows `quadro`: draws it afresh on the canvas when it is another
  // picture or `ridisegno` asks for one, and after a drawing button starts
  // the exploring afresh (or ends it). True when it drew.
  bool Mostra(const Quadro& quadro, Ridisegno ridisegno);

  // The picture as shown, in the screen's pixels, the request that drew it,
  // and the fault's message that stopped its curve (without the error box's
  // full stop), empty when it was drawn whole.
  const QImage& immagine() const { return tela_->immagine(); }
  const Richiesta& richiesta() const { return quadro_.richiesta; }
  const std::string& guasto() const { return guasto_; }

  // The traced column of the canvas; none while nothing is traced.
  std::optional<std::int64_t> colonnaTracciata() const { return colonnaTraccia_; }

  // Moves the trace to a column of the canvas, kept on the surface, while
  // the curve can be explored: as the arrow keys do.
  void Traccia(std::int64_t colonna);
  // The same, to the column whose sample is nearest to `x`.
  void TracciaX(double x);

  // Shows a point of the study of the curve on show in the readout, its own
  // x and y with its marker, until the pointer next enters the surface or
  // the trace moves; the trace goes to its column. Page Down and Page Up do
  // it for the next and the previous point.
  void MostraPunto(const FSTUDIO::PuntoNotevole& punto);

 signals:
  // Whole notches of the wheel over a point (column, row) of the layout: up
  // (positive) zooms in.
  void RotellaGirata(std::int64_t colonna, std::int64_t riga, int scatti);
  // Ctrl+left and Ctrl+right: a pan by a step of the grid drawn, to larger x
  // for a positive `verso`; Ctrl+up and Ctrl+down, to larger y.
  void SpostamentoChiesto(int verso);
  void SpostamentoYChiesto(int verso);
  // A drag with the left button, in whole columns to the right and rows
  // upward since the press; started once it has moved by a column or a row.
  void TrascinamentoIniziato();
  void Trascinato(std::int64_t colonne, std::int64_t righe);
  void TrascinamentoFinito();
  // Page Down or Page Up has shown the point of this index in the study's
  // points; the pointer or an arrow key has made the readout read the curve
  // again instead of a point.
  void PuntoTracciato(std::size_t indice);
  void PuntoLasciato();

 protected:
  void paintEvent(QPaintEvent* evento) override;
  bool event(QEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;
  void wheelEvent(QWheelEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void enterEvent(QEnterEvent* evento) override;
  void leaveEvent(QEvent* evento) override;
  void focusInEvent(QFocusEvent* evento) override;
  void focusOutEvent(QFocusEvent* evento) override;

 private:
  friend class InterfacciaSuperficie;

  // What is painted over the canvas: the text and its box, and the marker of
  // the traced sample: a ring about its centre, or, when its row is off the
  // surface, an arrow at that edge (its tip, the two ends of its open head,
  // the end of its shaft).
  struct Lettura {
    QString testo;
    QRect riquadro;
    QPolygonF marcatore;
    bool cerchio = false;
    QRect zona;  // all of it, to repaint
  };

  // A fresh picture on the canvas.
  void Ridisegna();
  // The exploring starts afresh (or ends) as the picture allows it, without
  // a trace, a drag or wheel turns under way.
  void Ricomincia();
  // The description for assistive technology anew; while the readout shows,
  // the description is the readout instead.
  void Descrivi();
  // A canvas for the density the widget now has, if it is another.
  void SeguiDensita();
  void NuovaTela();
  // The samples of the curve on show, taken once for the canvas as it is.
  const Campionamento& Campioni();
  // The readout anew for the trace and the pointer as they are.
  void AggiornaLettura();
  bool Esplorabile() const { return quadro_.esplorabile; }
  const std::vector<FSTUDIO::PuntoNotevole>& Punti() const;
  // The point shown, while it is still one of the study of the curve on show.
  const FSTUDIO::PuntoNotevole* PuntoMostrato() const;
  // Where a point stands on the canvas, column and row unrounded.
  std::optional<QPointF> PostoTela(const FSTUDIO::PuntoNotevole& punto) const;
  // The next (verso 1) or previous (-1) point from the one shown, or from
  // the trace.
  void PassaAlPunto(int verso);
  // The point shown no more: the readout reads the curve.
  void LasciaPunto();
  // The canvas column and row under a point of the layout.
  std::int64_t ColonnaTela(double x) const;
  std::int64_t RigaTela(double y) const;

  QSize dimensione_;
  double scala_ = 1.0;
  std::unique_ptr<Tela> tela_;
  Quadro quadro_;
  std::string guasto_;
  std::function<double()> densita_;

  std::optional<Campionamento> campionamento_;
  std::optional<std::int64_t> colonnaTraccia_;
  // The x the readout writes, while it reads a sample or a point.
  std::optional<double> xTracciato_;
  std::optional<FSTUDIO::PuntoNotevole> punto_;
  std::optional<QPointF> puntatore_;
  Lettura lettura_;
  // Wheel turns not yet a whole notch, in eighths of a degree.
  int rotella_ = 0;
  // The layout's column and row at the press of the left button, and the
  // drag last passed on.
  std::optional<QPoint> pressione_;
  std::optional<QPoint> trascinamento_;
};
