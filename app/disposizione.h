// A control's place in the window as the layout table gives it, read by its
// object name: for what drives the real program from outside, which must
// know where to point without asking the window.
#pragma once

#include <QRect>
#include <optional>

// The rectangle of the control named `nome` in the window's panel, in the
// layout's pixels, before a label grows to its text; none when the table
// has no such control.
std::optional<QRect> PostoNellaDisposizione(const char* nome);
