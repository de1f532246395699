#include "canvas.h"

#include <algorithm>
#include <utility>

#include <QFontMetrics>
#include <QPainter>

#include "colori.h"

namespace {

// Line end points may lie anywhere in the 64-bit plane, so differences need
// 65 bits and products of them up to 128.
__extension__ typedef __int128 Intero128;
__extension__ typedef unsigned __int128 Naturale128;

Naturale128 Modulo(Intero128 v) {
  return v < 0 ? -static_cast<Naturale128>(v) : static_cast<Naturale128>(v);
}

// The offset along the minor axis after `passo` pixels along the major one:
// scarto * passo / maggiore rounded to nearest, computed exactly (|scarto| <=
// |maggiore| keeps the quotient below 2^65). A point exactly halfway between two
// pixels goes to the smaller coordinate, whichever way the line runs, so a
// line covers the same pixels from either end.
Intero128 ScartoMinore(Intero128 scarto, Intero128 passo, Intero128 maggiore) {
  const Naturale128 prodotto = Modulo(scarto) * Modulo(passo);
  const Naturale128 divisore = Modulo(maggiore);
  Naturale128 quoziente = prodotto / divisore;
  const Naturale128 resto = prodotto % divisore;
  const bool negativo = ((scarto < 0) != (passo < 0)) != (maggiore < 0);
  if (2 * resto > divisore || (2 * resto == divisore && resto != 0 && negativo)) ++quoziente;
  return negativo ? -static_cast<Intero128>(quoziente) : static_cast<Intero128>(quoziente);
}

}  // namespace

QFont FontSuperficie() {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(11);
  font.setBold(false);
  font.setItalic(false);
  font.setKerning(false);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
  // An explicit preference keeps the platform's own hinting settings out.
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

Tela::Tela(QSize dimensione, QColor sfondoFinestra)
    : immagine_(dimensione, QImage::Format_RGB32),
      sfondoFinestra_(sfondoFinestra.rgb()),
      penna_(clBlack.rgb()),
      pennello_(clWhite.rgb()),
      font_(FontSuperficie()) {
  immagine_.fill(sfondoFinestra_);
  const QFontMetrics metriche(font_, &immagine_);
  altezzaCella_ = metriche.height();
  ascesa_ = metriche.ascent();
}

QColor Tela::Penna() const { return QColor(penna_); }

void Tela::ImpostaPenna(QColor colore) { penna_ = colore.rgb(); }

void Tela::Aggiorna(const QRect& area) {
  if (!area.isEmpty() && aggiornamento_) aggiornamento_(area);
}

void Tela::Rectangle(int x1, int y1, int x2, int y2) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (x1 == x2 || y1 == y2) return;
  // In 64 bits, so that no corner near the int limits overflows.
  const std::int64_t sinistra = std::max<std::int64_t>(x1, 0);
  const std::int64_t destra = std::min<std::int64_t>(x2, immagine_.width());
  const std::int64_t alto = std::max<std::int64_t>(y1, 0);
  const std::int64_t basso = std::min<std::int64_t>(y2, immagine_.height());
  if (sinistra >= destra || alto >= basso) return;
  const std::int64_t ultimaColonna = std::int64_t{x2} - 1;
  const std::int64_t ultimaRiga = std::int64_t{y2} - 1;
  for (std::int64_t y = alto; y < basso; ++y) {
    auto* riga = reinterpret_cast<QRgb*>(immagine_.scanLine(static_cast<int>(y)));
    const bool bordo = y == y1 || y == ultimaRiga;
    std::fill(riga + sinistra, riga + destra, bordo ? penna_ : pennello_);
    if (x1 >= sinistra) riga[x1] = penna_;
    if (ultimaColonna < destra) riga[ultimaColonna] = penna_;
  }
  Aggiorna(QRect(static_cast<int>(sinistra), static_cast<int>(alto),
                 static_cast<int>(destra - sinistra), static_cast<int>(basso - alto)));
}

void Tela::MoveTo(std::int64_t x, std::int64_t y) {
  posizioneX_ = x;
  posizioneY_ = y;
}

void Tela::LineTo(std::int64_t x, std::int64_t y) {
  const QRect toccato = TracciaLinea(posizioneX_, posizioneY_, x, y);
  MoveTo(x, y);
  Aggiorna(toccato);
}

// The line's pixels are, for each step along its longer axis (end point
// excluded), the pixel nearest to the true line on the other axis. Only the
// steps that fall on the surface are visited, each computed exactly from the
// end points, so a far-off end costs nothing and moves no pixel.
QRect Tela::TracciaLinea(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  const Intero128 dx = Intero128{x1} - x0;
  const Intero128 dy = Intero128{y1} - y0;
  if (dx == 0 && dy == 0) return {};
  const bool lungoX = Modulo(dx) >= Modulo(dy);
  const Intero128 inizio = lungoX ? x0 : y0;
  const Intero128 inizioMinore = lungoX ? y0 : x0;
  const Intero128 lunghezza = lungoX ? dx : dy;
  const Intero128 scarto = lungoX ? dy : dx;
  const Intero128 limite = lungoX ? immagine_.width() : immagine_.height();
  const Intero128 limiteMinore = lungoX ? immagine_.height() : immagine_.width();

  Intero128 primo = lunghezza > 0 ? inizio : inizio + lunghezza + 1;
  Intero128 ultimo = lunghezza > 0 ? inizio + lunghezza - 1 : inizio;
  primo = std::max<Intero128>(primo, 0);
  ultimo = std::min<Intero128>(ultimo, limite - 1);

  QRect toccato;
  for (Intero128 passo = primo; passo <= ultimo; ++passo) {
    const Intero128 minore = inizioMinore + ScartoMinore(scarto, passo - inizio, lunghezza);
    if (minore < 0 || minore >= limiteMinore) continue;
    const int x = static_cast<int>(lungoX ? passo : minore);
    const int y = static_cast<int>(lungoX ? minore : passo);
    reinterpret_cast<QRgb*>(immagine_.scanLine(y))[x] = penna_;
    toccato |= QRect(x, y, 1, 1);
  }
  return toccato;
}

void Tela::TextOut(int x, int y, const QString& testo) {
  auto misura = misure_.constFind(testo);
  if (misura == misure_.cend()) {
    const QFontMetrics metriche(font_, &immagine_);
    misura = misure_.insert(testo, {metriche.horizontalAdvance(testo), metriche.boundingRect(testo)});
  }
  const QRect cella(x, y, misura->larghezza, altezzaCella_);
  const QPoint lineaDiBase(x, y + ascesa_);
  {
    QPainter pittore(&immagine_);
    pittore.setRenderHint(QPainter::TextAntialiasing, false);
    pittore.setFont(font_);
    pittore.fillRect(cella, QColor(pennello_));
    pittore.setPen(clWindowText);
    pittore.drawText(lineaDiBase, testo);
  }
  MoveTo(std::int64_t{x} + misura->larghezza, y);
  Aggiorna((cella | misura->inchiostro.translated(lineaDiBase)) & immagine_.rect());
}

void Tela::Repaint() {
  immagine_.fill(sfondoFinestra_);
  // The paint box's own paint step only sets its font and brush again.
  font_ = FontSuperficie();
  pennello_ = clWhite.rgb();
  Aggiorna(immagine_.rect());
}
