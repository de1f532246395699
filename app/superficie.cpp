#include "superficie.h"

#include <QPaintEvent>
#include <QPainter>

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
