/*
 * Turns one request into a picture on whatever device is asked for. Pixels, SVG, PDF and a
 * painter's area differ only in the canvas and page set up around the drawing; the frame, curve
 * and markers come from DisegnaRichiesta in each case. That function takes a study from its caller
 * or makes its own, and hands a floating-point fault back as text, so a picture stopped halfway is
 * still returned as bytes or an image. The vector outputs draw at scale 1 and must end their
 * painter before the bytes are touched.
 */
#include "plot/richiesta.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>

#include "plot/colori.h"
#include "plot/geometria.h"
#include "plot/marcatori.h"
#include "plot/vettoriale.h"

namespace {

// 600 x 450 pixels at 96 per inch.
constexpr int PuntiPerPollice = 96;

// Qt's PDF writer keeps page sizes in whole points and rounds 337.5 up to 338;
// the drawing hangs from the page's top edge, so the picture fills the page
// but for half a point of white at its foot. The page box is set to the
// picture's own box instead, written in the same number of bytes so that
// every offset in the file still holds.
void RitagliaPagina(QByteArray& pdf, double altezzaPunti) {
  const QByteArray chiave = QByteArrayLiteral("/MediaBox [");
  const qsizetype inizio = pdf.indexOf(chiave);
  // Without a page box of the expected shape the bytes stay as the writer made them: a valid page,
  // with the white strip kept.
  if (inizio < 0) return;
  const qsizetype daNumeri = inizio + chiave.size();
  const qsizetype fine = pdf.indexOf(']', daNumeri);
  if (fine < 0) return;
  const QList<QByteArray> numeri = pdf.mid(daNumeri, fine - daNumeri).simplified().split(' ');
  if (numeri.size() != 4) return;
  const double larghezza = numeri[2].toDouble();
  const double alta = numeri[3].toDouble();
  if (alta <= altezzaPunti) return;
  // PDF measures y upward from the page's foot, so raising the lower edge cuts the white there:
  // for 337.5 points on a page of 338 the box becomes 0 0.5 450 338.
  QByteArray scatola = QByteArray::number(0) + ' ' + QByteArray::number(alta - altezzaPunti, 'g', 10) + ' ' +
                       QByteArray::number(larghezza, 'g', 10) + ' ' + QByteArray::number(alta, 'g', 10);
  if (scatola.size() > fine - daNumeri) return;
  // Blanks between numbers and bracket mean nothing in PDF, so they fill the old length and no
  // later byte moves.
  scatola.append(QByteArray(fine - daNumeri - scatola.size(), ' '));
  pdf.replace(daNumeri, fine - daNumeri, scatola);
}

// A success is written too, as an empty text, so a string reused by the caller keeps no earlier
// fault.
void Annota(std::string* guasto, const std::string& messaggio) {
  if (guasto != nullptr) *guasto = messaggio;
}

std::string DisegnaVettoriale(const Richiesta& richiesta, QPainter& pittore,
                              const FSTUDIO::Studio* studio = nullptr) {
  TelaVettoriale tela(pittore, DimensioneScalata(1.0), clBtnFace);
  return DisegnaRichiesta(richiesta, tela, studio);
}

}  // namespace

QSize DimensioneScalata(double scala) {
  // At scale 1.25 this is 750 x 562: 450 gives 562.5, and the half goes to the even 562.
  return {PixelScalati(LarghezzaSuperficie, scala), PixelScalati(AltezzaSuperficie, scala)};
}

bool StessaRichiesta(const Richiesta& a, const Richiesta& b) {
  // Fields are compared whether or not the content uses them, so two bare frames with different
  // functions count as different. The error is only ever on the side of drawing again.
  return a.contenuto == b.contenuto && StessaVista(a.finestra, b.finestra) &&
         a.funzione.testo() == b.funzione.testo() && a.funzione.preparata() == b.funzione.preparata() &&
         a.separatore == b.separatore && a.puntiNotevoli == b.puntiNotevoli && a.perTratti == b.perTratti;
}

namespace {

// Whether a request's picture needs the study: a curve with its markers, or
// drawn by stretches.
bool ConStudio(const Richiesta& richiesta) {
  return richiesta.contenuto == Contenuto::Curva && (richiesta.puntiNotevoli || richiesta.perTratti);
}

}  // namespace

std::optional<FSTUDIO::Studio> StudioDellaRichiesta(const Richiesta& richiesta) {
  if (!ConStudio(richiesta)) return std::nullopt;
  if (!VistaStudiabile(richiesta.finestra)) return std::nullopt;
  // The axis may run backwards: a view from 5 to -5 is studied from -5 to 5.
  const double a = std::min(richiesta.finestra.AsseXmin, richiesta.finestra.AsseXmax);
  const double b = std::max(richiesta.finestra.AsseXmin, richiesta.finestra.AsseXmax);
  // The surface's stock width is passed whatever the canvas's scale, so one study serves drawings
  // at different scales.
  return FSTUDIO::StudiaFunzione(richiesta.funzione, a, b, LarghezzaSuperficie);
}

bool VistaStudiabile(const FinestraGrafico& finestra) {
  const double a = std::min(finestra.AsseXmin, finestra.AsseXmax);
  const double b = std::max(finestra.AsseXmin, finestra.AsseXmax);
  // A NaN at either end makes min and max pick the same operand, so a < b fails. An infinite end
  // can pass that test and needs the other two.
  return a < b && std::isfinite(a) && std::isfinite(b);
}

std::string DisegnaRichiesta(const Richiesta& richiesta, TelaBase& tela, const FSTUDIO::Studio* studio) {
  PianoCartesiano piano(tela, GeometriaDellaTela(tela), richiesta.separatore, richiesta.finestra);
  const bool conStudio = ConStudio(richiesta);
  // Declared out here because `studio` may point into it until the markers are drawn.
  std::optional<FSTUDIO::Studio> proprio;
  if (conStudio && studio == nullptr) {
    proprio = StudioDellaRichiesta(richiesta);
    if (proprio) studio = &*proprio;
  }
  try {
    switch (richiesta.contenuto) {
      case Contenuto::Nessuno:
        break;
      case Contenuto::Piano:
        piano.DisegnaPiano();
        break;
      case Contenuto::Curva:
        // A view of no width has no study: its one column is drawn as ever.
        if (richiesta.perTratti && studio != nullptr) {
          piano.DisegnaPerTratti(richiesta.funzione, *studio);
        } else {
          piano.Disegna(richiesta.funzione);
        }
        break;
    }
  } catch (const std::exception& e) {
    return e.what();
  }
  // A curve stopped by a fault gets no markers: they would stand where no
  // curve is drawn.
  if (!conStudio || studio == nullptr) return {};
  const std::vector<FSTUDIO::PuntoNotevole> punti = FSTUDIO::PuntiNotevoli(*studio);
  // With both flags set the full markers are drawn; holes and jumps alone are for a curve by
  // stretches without them.
  if (richiesta.puntiNotevoli) {
    DisegnaPuntiNotevoli(punti, FSTUDIO::AsintotiAllInfinito(*studio), richiesta.finestra, tela);
  } else {
    DisegnaBuchiESalti(punti, richiesta.finestra, tela);
  }
  return {};
}

QImage ImmagineRichiesta(const Richiesta& richiesta, double scala, std::string* guasto) {
  Tela tela(DimensioneScalata(scala), clBtnFace, scala);
  Annota(guasto, DisegnaRichiesta(richiesta, tela));
  return tela.immagine();
}

QByteArray SvgRichiesta(const Richiesta& richiesta, std::string* guasto) {
  QByteArray dati;
  QBuffer memoria(&dati);
  memoria.open(QIODevice::WriteOnly);
  const QSize dimensione = DimensioneScalata(1.0);
  QSvgGenerator svg;
  svg.setOutputDevice(&memoria);
  svg.setSize(dimensione);
  svg.setViewBox(QRect(QPoint(0, 0), dimensione));
  svg.setResolution(PuntiPerPollice);
  svg.setTitle(QStringLiteral("Grafici di funzioni"));
  QPainter pittore(&svg);
  Annota(guasto, DisegnaVettoriale(richiesta, pittore));
  // The generator completes the document when painting ends, so the bytes may be edited only after
  // this.
  pittore.end();
  // The generator gives the size in millimetres to three decimals, a
  // thousandth of a pixel too tall here; a CSS pixel is exactly 1/96 inch,
  // so the size in pixels is the exact one.
  static const QRegularExpression misure(QStringLiteral("<svg width=\"[0-9.]+mm\" height=\"[0-9.]+mm\""));
  const QString testa = QString::fromUtf8(dati.left(512));
  const QRegularExpressionMatch trovate = misure.match(testa);
  if (trovate.hasMatch()) {
    // Positions in the decoded text serve as byte offsets, which holds while what precedes the tag
    // is plain ASCII. Without a match the size stays in millimetres.
    dati.replace(trovate.capturedStart(), trovate.capturedLength(),
                 QStringLiteral("<svg width=\"%1px\" height=\"%2px\"")
                     .arg(dimensione.width())
                     .arg(dimensione.height())
                     .toUtf8());
  }
  return dati;
}

QByteArray PdfRichiesta(const Richiesta& richiesta, std::string* guasto, const FSTUDIO::Studio* studio) {
  QByteArray dati;
  QBuffer memoria(&dati);
  memoria.open(QIODevice::WriteOnly);
  const QSize dimensione = DimensioneScalata(1.0);
  QPdfWriter pdf(&memoria);
  // One painter unit is then one surface pixel, so the coordinates are those of the screen.
  pdf.setResolution(PuntiPerPollice);
  // The page is the picture: its size in points, no margins.
  const QSizeF punti(dimensione.width() * 72.0 / PuntiPerPollice, dimensione.height() * 72.0 / PuntiPerPollice);
  // 600 x 450 pixels make 450 x 337.5 points; ExactMatch keeps Qt from replacing them with a
  // standard paper size close by.
  pdf.setPageLayout(QPageLayout(QPageSize(punti, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  pdf.setTitle(QStringLiteral("Grafici di funzioni"));
  pdf.setCreator(QStringLiteral("Grafici di funzioni"));
  QPainter pittore(&pdf);
  Annota(guasto, DisegnaVettoriale(richiesta, pittore, studio));
  pittore.end();
  memoria.close();
  // Only now is the file complete, with its page box written.
  RitagliaPagina(dati, punti.height());
  return dati;
}

std::optional<QByteArray> CodificaRichiesta(const Richiesta& richiesta, const QImage& immagine,
                                            const QByteArray& formato, std::string* guasto, QString* errore) {
  // A fault in the drawing still yields bytes; only a failed pixel encoder returns nothing. For
  // pixel formats `guasto` is left untouched, as nothing is drawn here.
  if (formato == "svg") return SvgRichiesta(richiesta, guasto);
  if (formato == "pdf") return PdfRichiesta(richiesta, guasto);
  QByteArray dati;
  QBuffer memoria(&dati);
  memoria.open(QIODevice::WriteOnly);
  QImageWriter scrittore(&memoria, formato);
  if (!scrittore.write(immagine)) {
    if (errore != nullptr) *errore = scrittore.errorString();
    return std::nullopt;
  }
  return dati;
}

QByteArray FormatoDalNome(const QString& nome) {
  // Only what follows the last dot counts: "a.b.PNG" gives "png".
  const QByteArray suffisso = QFileInfo(nome).suffix().toLower().toUtf8();
  if (suffisso.isEmpty()) return QByteArrayLiteral("png");
  if (FormatoVettoriale(suffisso)) return suffisso;
  return QImageWriter::supportedImageFormats().contains(suffisso) ? suffisso : QByteArray();
}

bool FormatoVettoriale(const QByteArray& formato) { return formato == "svg" || formato == "pdf"; }

std::string DisegnaAdattata(const Richiesta& richiesta, QPainter& pittore, const QRectF& area,
                            const FSTUDIO::Studio* studio) {
  const QSize dimensione = DimensioneScalata(1.0);
  // The tighter side decides: an area of 1200 x 600 allows 2 and 1.33, so the picture takes 800 x
  // 600 with 200 free at left and right.
  const double scala = std::min(area.width() / dimensione.width(), area.height() / dimensione.height());
  const QSizeF occupata(dimensione.width() * scala, dimensione.height() * scala);
  pittore.save();
  // Moved before scaling, so that the offset is in the device's units; the clip below, set after,
  // is in the picture's own pixels.
  pittore.translate(area.center() - QPointF(occupata.width() / 2, occupata.height() / 2));
  pittore.scale(scala, scala);
  pittore.setClipRect(QRectF(QPointF(0, 0), QSizeF(dimensione)));
  const std::string guasto = DisegnaVettoriale(richiesta, pittore, studio);
  pittore.restore();
  return guasto;
}
