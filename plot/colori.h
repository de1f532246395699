// The colours of the window and of the picture, as red, green, blue.
#pragma once

#include <QColor>

inline const QColor clBtnFace{240, 240, 240};  // the window's background
inline const QColor clWindowText{0, 0, 0};     // the labels' text
inline const QColor clBlack{0, 0, 0};
inline const QColor clWhite{255, 255, 255};
inline const QColor clRed{255, 0, 0};
inline const QColor clBlue{0, 0, 255};
inline const QColor clNavy{0, 0, 128};
inline const QColor clYellow{255, 255, 0};
inline const QColor clAqua{0, 255, 255};
inline const QColor clMoneyGreen{192, 220, 192};
inline const QColor clSkyBlue{166, 202, 240};  // the grid

// The markers of the points of the study: a kind to a colour.
inline const QColor clGreen{0, 128, 0};       // zeros
inline const QColor clFuchsia{255, 0, 255};   // inflections
inline const QColor clPurple{128, 0, 128};    // vertical asymptotes

// The window's readout only: the arrow at the frame's edge for a value beyond
// it, a colour no marker and no picture uses.
inline const QColor clDarkOrange{204, 85, 0};
