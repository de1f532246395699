#include "plot/tela.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include <QFontMetrics>
#include <QPainter>

#include "plot/colori.h"

namespace {

// Line end points may lie anywhere in the 64-bit plane, so differences need
// 65 bits and products of them up to 128.
__extension__ typedef __int128 Intero128;
__extension__ typedef unsigned __int128 Naturale128;

Naturale128 Modulo(Intero128 v) {
  return v < 0 ? -static_cast<Naturale128>(v) : static_cast<Naturale128>(v);
}

// The walk along a line's longer axis over the steps that fall on the
// surface: at each step the offset on the other axis is `minore`, plus one
// in magnitude when the remainder passes half the divisor (exactly half goes
// to the smaller coordinate); adding the numerator to the remainder moves to
// the next step.
struct Percorso {
  uchar* bit;
  std::size_t passoRiga;
  QRgb penna;
  bool lungoX;
  std::int64_t limiteMinore;
  QRect toccato;

  template <class N>
  void Percorri(std::int64_t passo, std::int64_t verso, std::int64_t minore, N passi, N resto, N numeratore,
                N divisore, bool negativo) {
    const std::int64_t avanzo = negativo ? -1 : 1;
    // Both coordinates move one way along a line, so the first and the last
    // pixel drawn span all the others.
    QPoint primo, ultimo;
    bool disegnato = false;
    for (N k = 0;; ++k) {
      const bool arrotondaSu = 2 * resto > divisore || (2 * resto == divisore && resto != 0 && negativo);
      const std::int64_t dove = minore + (arrotondaSu ? avanzo : 0);
      if (dove >= 0 && dove < limiteMinore) {
        const int x = static_cast<int>(lungoX ? passo : dove);
        const int y = static_cast<int>(lungoX ? dove : passo);
        reinterpret_cast<QRgb*>(bit + static_cast<std::size_t>(y) * passoRiga)[x] = penna;
        ultimo = QPoint(x, y);
        if (!disegnato) primo = ultimo;
        disegnato = true;
      }
      if (k == passi) break;
      passo += verso;
      resto += numeratore;
      if (resto >= divisore) {
        resto -= divisore;
        minore += avanzo;
      }
    }
    if (disegnato) {
      toccato = QRect(QPoint(std::min(primo.x(), ultimo.x()), std::min(primo.y(), ultimo.y())),
                      QPoint(std::max(primo.x(), ultimo.x()), std::max(primo.y(), ultimo.y())));
    }
  }
};

}  // namespace

int PixelScalati(int pixel, double scala) {
  return static_cast<int>(std::nearbyint(static_cast<long double>(pixel) * scala));
}

namespace {

// A coordinate of the plane as the nearest whole one, held within the 64-bit
// range; none stands for what is no number.
std::int64_t Intera(double v) {
  constexpr double Massimo = 0x1p62;
  if (std::isnan(v)) return 0;
  return static_cast<std::int64_t>(std::nearbyint(std::clamp(v, -Massimo, Massimo)));
}

}  // namespace

void TelaBase::LineaReale(double x0, double y0, double x1, double y1) {
  const long double dx = static_cast<long double>(x1) - x0;
  const long double dy = static_cast<long double>(y1) - y0;
  const bool lungoX = std::fabs(dx) >= std::fabs(dy);
  const long double da = lungoX ? x0 : y0;
  const long double a = lungoX ? x1 : y1;
  const long double minoreDa = lungoX ? y0 : x0;
  const long double lunghezza = a - da;
  const QSize superficie = dimensione();
  const long double limite = lungoX ? superficie.width() : superficie.height();
  const long double limiteMinore = lungoX ? superficie.height() : superficie.width();
  if (lunghezza != 0 && std::isfinite(lunghezza) && std::isfinite(minoreDa)) {
    const long double pendenza = (lungoX ? dy : dx) / lunghezza;
    // The whole steps from the start, included, to the end, excluded, that
    // fall on the surface.
    long double primo = lunghezza > 0 ? std::ceil(da) : std::floor(a) + 1;
    long double ultimo = lunghezza > 0 ? std::ceil(a) - 1 : std::floor(da);
    primo = std::max(primo, 0.0L);
    ultimo = std::min(ultimo, limite - 1);
    for (long double t = primo; t <= ultimo; ++t) {
      const long double minore = std::nearbyint(minoreDa + (t - da) * pendenza);
      if (!(minore >= 0 && minore < limiteMinore)) continue;
      const auto passo = static_cast<std::int64_t>(t);
      const auto dove = static_cast<std::int64_t>(minore);
      if (lungoX) {
        MoveTo(passo, dove);
        LineTo(passo + 1, dove);
      } else {
        MoveTo(dove, passo);
        LineTo(dove, passo + 1);
      }
    }
  }
  MoveTo(Intera(x1), Intera(y1));
}

bool ChiaveCornice::operator==(const ChiaveCornice& altra) const {
  return StessaVista(finestra, altra.finestra) && separatore == altra.separatore && larghezza == altra.larghezza &&
         altezza == altra.altezza && std::memcmp(&scala, &altra.scala, sizeof scala) == 0;
}

QFont FontSuperficie(double scala) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(PixelScalati(11, scala));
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
  // A picture drawn for a denser screen says so, so that a viewer can show
  // it at the size of the stock one: 96 dots per inch times the scale.
  if (scala != 1.0) {
    const int puntiPerMetro = static_cast<int>(std::lround(96.0 * scala / 0.0254));
    immagine_.setDotsPerMeterX(puntiPerMetro);
    immagine_.setDotsPerMeterY(puntiPerMetro);
  }
  const QFontMetrics metriche(font_, &immagine_);
  altezzaCella_ = metriche.height();
  ascesa_ = metriche.ascent();
}

void Tela::ImpostaPenna(QColor colore) { penna_ = colore.rgb(); }

// The labels measured and drawn are kept up to this many texts (a frame
// writes about fifty).
constexpr qsizetype MassimoScritte = 1024;

// Beyond this many areas drawn over the frame, giving it back copies it whole.
constexpr std::size_t MassimoAreeToccate = 4096;

void Tela::Aggiorna(const QRect& area) {
  if (area.isEmpty()) return;
  if (!tuttaToccata_) {
    if (toccate_.size() < MassimoAreeToccate) {
      toccate_.push_back(area);
    } else {
      tuttaToccata_ = true;
    }
  }
  if (aggiornamento_) aggiornamento_(area);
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
  const Naturale128 prodotto = numeratore * kMinimo;
  Naturale128 quoziente = 0;
  Naturale128 resto = 0;
  if ((prodotto >> 64) == 0 && (divisore >> 64) == 0) {
    // The usual line, near the surface: one 64-bit division.
    const auto p64 = static_cast<std::uint64_t>(prodotto);
    const auto d64 = static_cast<std::uint64_t>(divisore);
    quoziente = p64 / d64;
    resto = p64 % d64;
  } else {
    quoziente = prodotto / divisore;
    resto = prodotto % divisore;
  }

  // The offset of the first step, whole part; each later step adds at most
  // one to it, so when it starts farther off the surface than the steps can
  // make up for, nothing shows.
  const Naturale128 passi = kMassimo - kMinimo;  // fewer than the surface is long
  const Intero128 base = inizioMinore + (negativo ? -static_cast<Intero128>(quoziente) : static_cast<Intero128>(quoziente));
  if (base < -static_cast<Intero128>(passi) - 1 || base > limiteMinore + static_cast<Intero128>(passi)) return {};

  Percorso percorso{immagine_.bits(), static_cast<std::size_t>(immagine_.bytesPerLine()), penna_,
                    lungoX, static_cast<std::int64_t>(limiteMinore), QRect()};
  const auto primoPasso = static_cast<std::int64_t>(avanti ? primo : ultimo);
  const std::int64_t verso = avanti ? 1 : -1;
  if ((divisore >> 62) == 0) {
    // Remainders below 2^62: the whole walk in 64 bits.
    percorso.Percorri<std::uint64_t>(primoPasso, verso, static_cast<std::int64_t>(base), static_cast<std::uint64_t>(passi),
                                     static_cast<std::uint64_t>(resto), static_cast<std::uint64_t>(numeratore),
                                     static_cast<std::uint64_t>(divisore), negativo);
  } else {
    percorso.Percorri<Naturale128>(primoPasso, verso, static_cast<std::int64_t>(base), passi, resto, numeratore,
                                   divisore, negativo);
  }
  return percorso.toccato;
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
        scritta.punti.emplace_back(x - inchiostro.left(), y - inchiostro.top());
      }
    }
  }
  // Zoom and pan bring new labels at every step: the texts kept stay few.
  if (scritte_.size() >= MassimoScritte) scritte_.clear();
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
  // A label wholly on the surface, as nearly all are, needs no test a pixel.
  const bool dentro = superficie.contains(inchiostro);
  for (const QPoint& punto : scritta.punti) {
    const int px = inchiostro.left() + punto.x();
    const int py = inchiostro.top() + punto.y();
    if (dentro || superficie.contains(px, py)) {
      reinterpret_cast<QRgb*>(bit + static_cast<std::size_t>(py) * passoRiga)[px] = colore;
    }
  }
  MoveTo(std::int64_t{x} + scritta.larghezza, y);
  Aggiorna((cella | inchiostro) & superficie);
}

QSize Tela::CellaTesto(const QString& testo) { return {Misura(testo).larghezza, altezzaCella_}; }

void Tela::Repaint() {
  immagine_.fill(sfondoFinestra_);
  // The paint box's own paint step only sets its font and brush again.
  font_ = FontSuperficie(scala_);
  pennello_ = clWhite.rgb();
  Aggiorna(immagine_.rect());
}

// Only what was drawn over the kept frame is copied back from it: a curve
// touches a few thousand pixels of the surface's hundreds of thousands.
bool Tela::RipristinaCornice(const ChiaveCornice& chiave) {
  if (!conservaCornici_ || !chiaveCornice_ || !(*chiaveCornice_ == chiave) || cornice_.size() != immagine_.size()) {
    return false;
  }
  const auto passoRiga = static_cast<std::size_t>(immagine_.bytesPerLine());
  if (tuttaToccata_) {
    std::memcpy(immagine_.bits(), cornice_.constBits(), static_cast<std::size_t>(immagine_.sizeInBytes()));
  } else {
    uchar* destinazione = immagine_.bits();
    const uchar* origine = cornice_.constBits();
    for (const QRect& area : toccate_) {
      const auto inizio = static_cast<std::size_t>(area.left()) * sizeof(QRgb);
      const auto lunghezza = static_cast<std::size_t>(area.width()) * sizeof(QRgb);
      for (int y = area.top(); y <= area.bottom(); ++y) {
        const std::size_t scarto = static_cast<std::size_t>(y) * passoRiga + inizio;
        std::memcpy(destinazione + scarto, origine + scarto, lunghezza);
      }
    }
  }
  toccate_.clear();
  tuttaToccata_ = false;
  if (aggiornamento_) aggiornamento_(immagine_.rect());
  return true;
}

void Tela::ConservaCornice(const ChiaveCornice& chiave) {
  if (!conservaCornici_) return;
  if (cornice_.size() == immagine_.size() && cornice_.format() == immagine_.format()) {
    std::memcpy(cornice_.bits(), immagine_.constBits(), static_cast<std::size_t>(immagine_.sizeInBytes()));
  } else {
    cornice_ = immagine_.copy();
  }
  chiaveCornice_ = chiave;
  toccate_.clear();
  tuttaToccata_ = false;
}
