// Shared by the window tests.
#pragma once

#include <QLineEdit>
#include <QString>

#include "mainwindow.h"

// Types the four coordinate fields' texts, as the user leaves them before
// pressing "I&nserisci   X , Y".
inline void Compila(TfrmFunzioni& f, const QString& xmax, const QString& xmin, const QString& y,
                    const QString& spostamento) {
  f.txtAsseXmax->setText(xmax);
  f.txtAsseXmin->setText(xmin);
  f.txtAsseY->setText(y);
  f.txtSpostamentoY->setText(spostamento);
}
