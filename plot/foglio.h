// The study sheet: the function, its picture with the points and the curve
// by stretches, the sections of the study, the tabella dei segni and the
// tabella di variazione, and what the study is, on A4 pages. Written as a
// PDF, or as a standalone LaTeX document that takes its picture from a PDF
// beside it; both from one FSTUDIO::Foglio, so that they say the same.
#pragma once

#include <optional>
#include <string>

#include <QByteArray>
#include <QChar>
#include <QString>

#include "engine/FCALCD.h"
#include "plot/piano.h"
#include "plot/richiesta.h"
#include "studio/foglio.h"
#include "studio/studio.h"

struct FoglioStudio {
  FSTUDIO::Foglio foglio;
  // The picture: the curve at the view, its points marked, drawn by stretches.
  Richiesta figura;
  // The study of the view, which both the sheet's text and its picture show.
  FSTUDIO::Studio studio;
};

// The sheet of the function `testo` (as typed; `funzione` its checked
// form) studied over the view's x range, its picture at the whole view;
// nothing for a view of no width or with an end that is no finite number.
std::optional<FoglioStudio> PreparaFoglio(const std::string& testo, const FCALCD::Funzione& funzione,
                                          const FinestraGrafico& finestra, QChar separatore);

// The sheet as a PDF of A4 pages. `guasto`, if given, receives the fault
// that stopped the picture's curve, as DisegnaRichiesta returns it.
QByteArray PdfFoglio(const FoglioStudio& foglio, std::string* guasto = nullptr);

// The sheet as a LaTeX document for pdflatex, standard classes and
// `tabular` only, which draws the PDF `grafico` (a name in its folder).
QByteArray LatexFoglio(const FSTUDIO::Foglio& foglio, const QString& grafico);

// The name of the picture beside a LaTeX sheet: "studio.tex" has
// "studio-grafico.pdf" in its folder.
QString NomeGrafico(const QString& percorsoTex);

// "pdf" or "tex" for a name that asks for a sheet by its suffix, in any
// case; empty for any other.
QByteArray FormatoFoglio(const QString& nome);

// Writes the sheet to `percorso` in `formato` ("pdf" or "tex", with its
// picture beside it), each file by ScriviFile's rule: when the document
// cannot be written after its picture was, the picture's file is given back
// as it was. Returns the reason of a failed write and the name it was
// for; `guasto` as for PdfFoglio.
struct ErroreScrittura {
  QString percorso, motivo;
};
std::optional<ErroreScrittura> ScriviFoglio(const FoglioStudio& foglio, const QString& percorso,
                                            const QByteArray& formato, std::string* guasto = nullptr);
