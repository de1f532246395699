/*
 * Checks that the widget paints exactly what its canvas holds, first empty and then after a plane
 * is drawn straight into that canvas, by comparing a grab of the widget with the canvas image.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "colori.h"
#include "geometria.h"
#include "piano.h"
#include "superficie.h"

namespace {

TEST(SuperficieDisegno, ShowsTheCanvasAsDrawn) {
  SuperficieDisegno superficie(QSize(600, 450));
  EXPECT_EQ(superficie.objectName(), QStringLiteral("pntPianoCartesiano"));
  EXPECT_EQ(superficie.minimumSize(), QSize(600, 450));
  EXPECT_EQ(superficie.maximumSize(), QSize(600, 450));
  // Empty, it shows the window's colour.
  EXPECT_EQ(superficie.grab().toImage().convertToFormat(QImage::Format_RGB32),
            superficie.tela().immagine());
  EXPECT_EQ(superficie.tela().immagine().pixel(10, 10), clBtnFace.rgb());

  PianoCartesiano piano(superficie.tela(), CalcolaGeometria(600, 450), u'.');
  piano.InserisciXY("2", "-2", "4", "0");
  // QImage equality also compares formats, so the grab is converted to RGB32 first.
  EXPECT_EQ(superficie.grab().toImage().convertToFormat(QImage::Format_RGB32),
            superficie.tela().immagine());
  // Pixel (10, 10) lies inside the first 60 x 45 grid cell, clear of lines.
  EXPECT_EQ(superficie.tela().immagine().pixel(10, 10), clWhite.rgb());
}

}  // namespace
