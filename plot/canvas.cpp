#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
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

// Sizes scale by the nearest whole pixel, halves to the even neighbour.
int Scalato(int pixel, double scala) {
  return static_cast<int>(std::nearbyint(static_cast<long double>(pixel) * scala));
}

}  // namespace

bool ChiaveCornice::operator==(const ChiaveCornice& altra) const {
  const auto uguali = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  return uguali(AsseXmax, altra.AsseXmax) && uguali(AsseYmax, altra.AsseYmax) &&
         uguali(AsseXmin, altra.AsseXmin) && uguali(AsseYmin, altra.AsseYmin) &&
         separatore == altra.separatore && larghezza == altra.larghezza && altezza == altra.altezza &&
         uguali(scala, altra.scala);
}

QFont FontSuperficie(double scala) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(Scalato(11, scala));
  font.setBold(false);
  font.setItalic(false);
  font.setKerning(false);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
  // An explicit preference keeps the platform's own hinting settings out.
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

Tela::Tela(QSize dimensione, QColor sfondoFinestra, double scala)
    : immagine_(dimensione, QImage::Format_RGB32),
      sfondoFinestra_(sfondoFinestra.rgb()),
      penna_(clBlack.rgb()),
      pennello_(clWhite.rgb()),
      scala_(scala),
      font_(FontSuperficie(scala)) {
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
  uchar* bit = immagine_.bits();
  const auto passoRiga = static_cast<std::size_t>(immagine_.bytesPerLine());
  for (std::int64_t y = alto; y < basso; ++y) {
    auto* riga = reinterpret_cast<QRgb*>(bit + static_cast<std::size_t>(y) * passoRiga);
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

// For each step k along the longer axis, counted from the start, the offset
// on the other axis is scarto * k / lunghezza rounded to nearest, computed
// exactly; a point exactly halfway between two pixels goes to the smaller
// coordinate, whichever way the line runs, so a line covers the same pixels
// from either end. Only the steps that fall on the surface are visited: the
// quotient and remainder of the first are divided out once, and each next
// one follows by adding, so a far-off end costs nothing and moves no pixel.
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

  // The steps on the surface along the longer axis, end point excluded.
  Intero128 primo = lunghezza > 0 ? inizio : inizio + lunghezza + 1;
  Intero128 ultimo = lunghezza > 0 ? inizio + lunghezza - 1 : inizio;
  primo = std::max<Intero128>(primo, 0);
  ultimo = std::min<Intero128>(ultimo, limite - 1);
  if (primo > ultimo) return {};

  // k runs from the step nearest to the start to the farthest.
  const bool avanti = lunghezza > 0;
  const Naturale128 kMinimo = Modulo(avanti ? primo - inizio : ultimo - inizio);
  const Naturale128 kMassimo = Modulo(avanti ? ultimo - inizio : primo - inizio);
  const Naturale128 numeratore = Modulo(scarto);  // never more than the divisor
  const Naturale128 divisore = Modulo(lunghezza);
  // Halfway goes toward smaller coordinates: up in magnitude when the offset
  // is negative.
  const bool negativo = scarto < 0;
  Naturale128 quoziente = numeratore * kMinimo / divisore;
  Naturale128 resto = numeratore * kMinimo % divisore;

  uchar* bit = immagine_.bits();
  const auto passoRiga = static_cast<std::size_t>(immagine_.bytesPerLine());
  int xMinimo = immagine_.width(), yMinimo = immagine_.height(), xMassimo = -1, yMassimo = -1;
  for (Naturale128 k = kMinimo;; ++k) {
    const bool arrotondaSu = 2 * resto > divisore || (2 * resto == divisore && resto != 0 && negativo);
    const Naturale128 modulo = quoziente + (arrotondaSu ? 1 : 0);
    const Intero128 minore = inizioMinore + (negativo ? -static_cast<Intero128>(modulo) : static_cast<Intero128>(modulo));
    if (minore >= 0 && minore < limiteMinore) {
      const Intero128 passo = avanti ? inizio + static_cast<Intero128>(k) : inizio - static_cast<Intero128>(k);
      const int x = static_cast<int>(lungoX ? passo : minore);
      const int y = static_cast<int>(lungoX ? minore : passo);
      reinterpret_cast<QRgb*>(bit + static_cast<std::size_t>(y) * passoRiga)[x] = penna_;
      xMinimo = std::min(xMinimo, x);
      xMassimo = std::max(xMassimo, x);
      yMinimo = std::min(yMinimo, y);
      yMassimo = std::max(yMassimo, y);
    }
    if (k == kMassimo) break;
    resto += numeratore;
    if (resto >= divisore) {
      resto -= divisore;
      ++quoziente;
    }
  }
  if (xMassimo < 0) return {};
  return QRect(QPoint(xMinimo, yMinimo), QPoint(xMassimo, yMassimo));
}

// A text is drawn once, on white, to learn which pixels its glyphs ink; every
// later TextOut of it fills the cell and sets those pixels. Monochrome glyphs
// at whole-pixel positions ink the same pixels wherever they stand.
const Tela::Scritta& Tela::Misura(const QString& testo) {
  auto trovata = scritte_.constFind(testo);
  if (trovata != scritte_.cend()) return *trovata;

  const QFontMetrics metriche(font_, &immagine_);
  const int margine = altezzaCella_;  // more than any glyph reaches past its box
  const QRect area = metriche.boundingRect(testo).adjusted(-margine, -margine, margine, margine);
  QImage prova(area.size(), QImage::Format_RGB32);
  prova.fill(pennello_);
  {
    QPainter pittore(&prova);
    pittore.setRenderHint(QPainter::TextAntialiasing, false);
    pittore.setFont(font_);
    pittore.setPen(clWindowText);
    pittore.drawText(QPoint(-area.left(), -area.top()), testo);
  }
  QRect inchiostro;
  for (int y = 0; y < prova.height(); ++y) {
    const auto* riga = reinterpret_cast<const QRgb*>(prova.constScanLine(y));
    for (int x = 0; x < prova.width(); ++x) {
      if (riga[x] != pennello_) inchiostro |= QRect(x, y, 1, 1);
    }
  }
  Scritta scritta{metriche.horizontalAdvance(testo), inchiostro.translated(area.topLeft()), {}};
  for (int y = inchiostro.top(); y <= inchiostro.bottom(); ++y) {
    const auto* riga = reinterpret_cast<const QRgb*>(prova.constScanLine(y));
    for (int x = inchiostro.left(); x <= inchiostro.right(); ++x) {
      if (riga[x] != pennello_) {
        scritta.punti.push_back((y - inchiostro.top()) * inchiostro.width() + (x - inchiostro.left()));
      }
    }
  }
  return *scritte_.insert(testo, std::move(scritta));
}

void Tela::TextOut(int x, int y, const QString& testo) {
  const Scritta& scritta = Misura(testo);
  const QRect superficie = immagine_.rect();
  const QRect cella(x, y, scritta.larghezza, altezzaCella_);
  const QPoint lineaDiBase(x, y + ascesa_);
  const QRect fondo = cella & superficie;
  uchar* bit = immagine_.bits();
  const auto passoRiga = static_cast<std::size_t>(immagine_.bytesPerLine());
  for (int r = fondo.top(); r <= fondo.bottom(); ++r) {
    auto* riga = reinterpret_cast<QRgb*>(bit + static_cast<std::size_t>(r) * passoRiga);
    std::fill(riga + fondo.left(), riga + fondo.right() + 1, pennello_);
  }
  const QRect inchiostro = scritta.inchiostro.translated(lineaDiBase);
  const QRgb colore = clWindowText.rgb();
  for (const std::int32_t punto : scritta.punti) {
    const int px = inchiostro.left() + punto % inchiostro.width();
    const int py = inchiostro.top() + punto / inchiostro.width();
    if (superficie.contains(px, py)) {
      reinterpret_cast<QRgb*>(bit + static_cast<std::size_t>(py) * passoRiga)[px] = colore;
    }
  }
  MoveTo(std::int64_t{x} + scritta.larghezza, y);
  Aggiorna((cella | inchiostro) & superficie);
}

void Tela::Repaint() {
  immagine_.fill(sfondoFinestra_);
  // The paint box's own paint step only sets its font and brush again.
  font_ = FontSuperficie(scala_);
  pennello_ = clWhite.rgb();
  Aggiorna(immagine_.rect());
}

bool Tela::RipristinaCornice(const ChiaveCornice& chiave) {
  if (!chiaveCornice_ || !(*chiaveCornice_ == chiave) || cornice_.size() != immagine_.size()) return false;
  std::memcpy(immagine_.bits(), cornice_.constBits(), static_cast<std::size_t>(immagine_.sizeInBytes()));
  Aggiorna(immagine_.rect());
  return true;
}

void Tela::ConservaCornice(const ChiaveCornice& chiave) {
  cornice_ = immagine_.copy();
  chiaveCornice_ = std::make_unique<ChiaveCornice>(chiave);
}
