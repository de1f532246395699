#include "superficie.h"

#include <cmath>

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include "colori.h"

namespace {

QSize Scalata(QSize dimensione, double scala) {
  return {static_cast<int>(std::nearbyint(dimensione.width() * scala)),
          static_cast<int>(std::nearbyint(dimensione.height() * scala))};
}

}  // namespace

SuperficieDisegno::SuperficieDisegno(QSize dimensione, QWidget* parent)
    : QWidget(parent), dimensione_(dimensione), scala_(devicePixelRatioF()) {
  // (Densita() is virtual: not to be called while constructing.)
  setObjectName(QStringLiteral("pntPianoCartesiano"));
  setFixedSize(dimensione);
  setAttribute(Qt::WA_OpaquePaintEvent);
  NuovaTela();
}

void SuperficieDisegno::NuovaTela() {
  tela_ = std::make_unique<Tela>(Scalata(dimensione_, scala_), clBtnFace, scala_);
  // Areas of the canvas are in its own pixels, the widget's in the layout's.
  tela_->setAggiornamento([this](const QRect& area) {
    update(QRectF(area.x() / scala_, area.y() / scala_, area.width() / scala_, area.height() / scala_)
               .toAlignedRect());
  });
}

void SuperficieDisegno::SeguiDensita() {
  const double scala = Densita();
  if (scala == scala_) return;
  scala_ = scala;
  NuovaTela();
  DisegnaRichiesta(richiesta_, *tela_, scala_);
  if (TelaRifatta) TelaRifatta();
  update();
}

bool SuperficieDisegno::event(QEvent* evento) {
  if (evento->type() == QEvent::ScreenChangeInternal) SeguiDensita();
  return QWidget::event(evento);
}

void SuperficieDisegno::paintEvent(QPaintEvent* evento) {
  SeguiDensita();
  // The area in the layout's pixels, from the same area of the canvas in its
  // own: one pixel of the canvas to one of the screen.
  QPainter pittore(this);
  const QRect area = evento->rect();
  pittore.drawImage(QRectF(area), tela_->immagine(),
                    QRectF(area.x() * scala_, area.y() * scala_, area.width() * scala_, area.height() * scala_));
}
