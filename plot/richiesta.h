// One picture as a value: what the surface shows after a drawing button
// (nothing yet, the frame, or the frame and a curve), for which plot window,
// function and decimal separator. Drawn by the one set of frame and curve
// rules onto any device: pixels at any scale, SVG, PDF, paper.
#pragma once

#include <optional>
#include <string>

#include <QByteArray>
#include <QChar>
#include <QImage>
#include <QRectF>
#include <QSize>

#include "engine/FCALCD.h"
#include "plot/piano.h"
#include "studio/studio.h"

class QPainter;

enum class Contenuto { Nessuno, Piano, Curva };

struct Richiesta {
  Contenuto contenuto = Contenuto::Nessuno;
  FinestraGrafico finestra;
  FCALCD::Funzione funzione;  // plotted when contenuto is Curva, whatever its verdict
  QChar separatore = u'.';
  // With the curve, the markers of the points of its study ("Punti notevoli").
  bool puntiNotevoli = false;
  // The curve drawn by stretches: cut at every gap of its domain, pole and
  // jump, each stretch run to its ends, the holes and jumps marked.
  bool perTratti = false;
};

// Whether two requests draw the same picture: the same content, the same
// view bit for bit, the same function (its text and prepared form: before
// the first check there is none), separator, markers and way of drawing.
bool StessaRichiesta(const Richiesta& a, const Richiesta& b);

// The study whose points a request's markers show and whose domain, poles
// and jumps cut a curve drawn by stretches: of the function over the view's
// x range, from its smaller end to its larger. None without a curve with its
// points or drawn by stretches, or for a view of no width.
std::optional<FSTUDIO::Studio> StudioDellaRichiesta(const Richiesta& richiesta);

// Whether a view's x range can be studied: both ends finite numbers, apart.
bool VistaStudiabile(const FinestraGrafico& finestra);

// The surface at a scale: round(600 s) x round(450 s) pixels, halves to the
// even neighbour. Scale 1 is the stock 600 x 450.
QSize DimensioneScalata(double scala);

// Draws the request on `tela`, whose size is the surface's at its scale: a
// fresh frame and the curve, as the buttons draw them on that geometry. A
// floating-point fault stops the curve where it arose, as it stops the
// button; its message (without the error box's full stop) is returned,
// empty when the drawing ran to its end. The markers of the study follow a
// curve drawn whole; `studio`, when given, is the request's own
// (StudioDellaRichiesta), studied once for many drawings.
std::string DisegnaRichiesta(const Richiesta& richiesta, TelaBase& tela, const FSTUDIO::Studio* studio = nullptr);

// The picture in pixels at `scala`. `guasto`, if given, receives the fault's
// message as DisegnaRichiesta returns it.
QImage ImmagineRichiesta(const Richiesta& richiesta, double scala, std::string* guasto = nullptr);

// The picture as a document of the surface's size, 600 x 450 pixels at 96
// dots per inch (450 x 337.5 points): lines and text.
QByteArray SvgRichiesta(const Richiesta& richiesta, std::string* guasto = nullptr);
// `studio`, when given, is the request's own, as for DisegnaRichiesta.
QByteArray PdfRichiesta(const Richiesta& richiesta, std::string* guasto = nullptr,
                        const FSTUDIO::Studio* studio = nullptr);

// The picture's bytes in `formato` (as FormatoDalNome gives it): SVG and
// PDF drawn anew from the request as lines and text (`guasto` as for
// SvgRichiesta), any other format `immagine`, the request's pixels, encoded.
// Nothing when the encoder fails; `errore`, if given, then says why.
std::optional<QByteArray> CodificaRichiesta(const Richiesta& richiesta, const QImage& immagine,
                                            const QByteArray& formato, std::string* guasto = nullptr,
                                            QString* errore = nullptr);

// The format a file's name asks for by its suffix, in lower case: "png" for a
// name without one; "svg" and "pdf" for the pictures of lines and text; any
// format Qt writes pixels in; empty for a suffix that names none of these,
// so that no file gets a name that promises a format its bytes are not.
QByteArray FormatoDalNome(const QString& nome);
bool FormatoVettoriale(const QByteArray& formato);

// Draws the picture as lines and text into `area` of the painter's device,
// as large as fits with its proportions kept, centred (for paper). Returns
// what DisegnaRichiesta returns, `studio` as there.
std::string DisegnaAdattata(const Richiesta& richiesta, QPainter& pittore, const QRectF& area,
                            const FSTUDIO::Studio* studio = nullptr);
