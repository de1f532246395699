#include "superficie.h"

#include <QPaintEvent>
#include <QPainter>
#include <QShowEvent>

#include "colori.h"

SuperficieDisegno::SuperficieDisegno(QSize dimensione, QWidget* parent)
    : QWidget(parent), tela_(dimensione, clBtnFace) {
  setObjectName(QStringLiteral("pntPianoCartesiano"));
  setFixedSize(dimensione);
  setAttribute(Qt::WA_OpaquePaintEvent);
  tela_.setAggiornamento([this](const QRect& area) { update(area); });
}

void SuperficieDisegno::paintEvent(QPaintEvent* evento) {
  QPainter pittore(this);
  pittore.drawImage(evento->rect(), tela_.immagine(), evento->rect());
}

// The picture is not kept: when the system shows the surface again (the
// window restored after being minimised), it comes back empty, in the
// window's colour, until a drawing button is pressed.
void SuperficieDisegno::showEvent(QShowEvent* evento) {
  if (evento->spontaneous()) tela_.Repaint();
  QWidget::showEvent(evento);
}
