#include "app/superficie.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <QAccessible>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include "app/accessibile.h"
#include "plot/colori.h"
#include "plot/geometria.h"
#include "app/lettura.h"
#include "plot/marcatori.h"
#include "plot/testinumerici.h"

namespace {

QSize Scalata(QSize dimensione, double scala) {
  return {PixelScalati(dimensione.width(), scala), PixelScalati(dimensione.height(), scala)};
}

// One notch of an ordinary wheel, in eighths of a degree.
constexpr int Scatto = 120;
// Shift with an arrow key moves the trace this many columns.
constexpr std::int64_t PassoLungo = 10;

// The readout's box: its margin, its distance from the pointer, its colours.
constexpr int MargineTesto = 3;
constexpr int DistanzaX = 14;
constexpr int DistanzaY = 18;
constexpr QColor SfondoLettura(255, 255, 225);
// The marker: a ring of this radius around the traced sample, or an arrow
// at the edge that its row lies beyond, its shaft this long and its open head
// this wide either side, drawn this thick: no marker of the points has its
// shape or its colour.
constexpr double RaggioMarcatore = 4.0;
constexpr double Freccia = 12.0;
constexpr double PuntaFreccia = 4.0;
constexpr double TrattoFreccia = 2.0;

int Intero(double v) { return static_cast<int>(std::floor(v)); }

}  // namespace

QString DescrizioneGrafico(const Richiesta& mostrata, const std::string& guasto) {
  if (mostrata.contenuto == Contenuto::Nessuno) return QStringLiteral("Nessun grafico disegnato");
  const FinestraGrafico& w = mostrata.finestra;
  const auto numero = [&mostrata](double valore) { return FloatToStr(valore, mostrata.separatore); };
  QString descrizione;
  if (mostrata.contenuto == Contenuto::Piano) {
    descrizione = QStringLiteral("Piano cartesiano senza curva");
  } else if (mostrata.funzione.testo().empty()) {
    descrizione = QStringLiteral("Nessuna funzione inserita");
  } else {
    descrizione = QStringLiteral("Funzione ") + QString::fromStdString(mostrata.funzione.testo());
  }
  // A wrong text is drawn all the same, and said so with its reason.
  const bool errata = mostrata.contenuto == Contenuto::Curva && mostrata.funzione.errata();
  if (errata) {
    descrizione += QStringLiteral(", F(x) errata (Carattere ") +
                   QString::number(mostrata.funzione.diagnosi().posizione) + QStringLiteral(": ") +
                   QString::fromStdString(mostrata.funzione.diagnosi().motivo) + u')';
  }
  descrizione += QStringLiteral("; x da ") + numero(w.AsseXmin) + QStringLiteral(" a ") + numero(w.AsseXmax) +
                 QStringLiteral("; y da ") + numero(ValoreRigaY(w, 10)) + QStringLiteral(" a ") +
                 numero(ValoreRigaY(w, 0)) +
                 QStringLiteral(", spostamento ") + numero(w.SpostamentoY) + QStringLiteral("; ");
  if (!guasto.empty()) {
    descrizione += QStringLiteral("disegno interrotto: ") + GuastoItaliano(guasto);
  } else {
    descrizione += errata ? QStringLiteral("disegno di una F(x) errata") : QStringLiteral("disegno completo");
  }
  return descrizione;
}

SuperficieDisegno::SuperficieDisegno(QSize dimensione, QWidget* parent)
    : QWidget(parent), dimensione_(dimensione) {
  InstallaAccessibili();
  setObjectName(QStringLiteral("pntPianoCartesiano"));
  setFixedSize(dimensione);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  NuovaTela();
}

void SuperficieDisegno::ImpostaDensita(std::function<double()> densita) {
  densita_ = std::move(densita);
  SeguiDensita();
  Ricomincia();
  Descrivi();
}

bool SuperficieDisegno::Mostra(const Quadro& quadro, Ridisegno ridisegno) {
  // The study is the request's own: the same request, the same picture.
  const bool nuovo = ridisegno != Ridisegno::Nessuno || !StessaRichiesta(quadro.richiesta, quadro_.richiesta);
  quadro_ = quadro;
  if (nuovo) Ridisegna();
  if (ridisegno == Ridisegno::Pulsante) Ricomincia();
  Descrivi();
  return nuovo;
}

const std::vector<FSTUDIO::PuntoNotevole>& SuperficieDisegno::Punti() const {
  static const std::vector<FSTUDIO::PuntoNotevole> nessuno;
  // The points are the markers': a study drawn by stretches alone marks none.
  return quadro_.studio && quadro_.richiesta.puntiNotevoli ? quadro_.studio->punti : nessuno;
}

void SuperficieDisegno::NuovaTela() {
  tela_ = std::make_unique<Tela>(Scalata(dimensione_, scala_), clBtnFace, scala_);
  tela_->setConservaCornici(true);
  campionamento_.reset();
  // Areas of the canvas are in its own pixels, the widget's in the layout's.
  tela_->setAggiornamento([this](const QRect& area) {
    update(QRectF(area.x() / scala_, area.y() / scala_, area.width() / scala_, area.height() / scala_)
               .toAlignedRect());
  });
}

void SuperficieDisegno::Ridisegna() {
  campionamento_.reset();
  guasto_.clear();
  if (richiesta().contenuto == Contenuto::Nessuno) {
    tela_->Repaint();
  } else {
    guasto_ = DisegnaRichiesta(richiesta(), *tela_, quadro_.studio ? &quadro_.studio->studio : nullptr);
  }
  AggiornaLettura();
}

void SuperficieDisegno::SeguiDensita() {
  if (!densita_) return;
  const double scala = densita_();
  if (scala == scala_) return;
  scala_ = scala;
  NuovaTela();
  Ridisegna();
  // The canvas's columns are others now: the trace follows the pointer, if any.
  colonnaTraccia_.reset();
  if (puntatore_) colonnaTraccia_ = ColonnaTela(puntatore_->x());
  AggiornaLettura();
  update();
}

void SuperficieDisegno::Ricomincia() {
  const bool esplorabile = Esplorabile();
  pressione_.reset();
  trascinamento_.reset();
  rotella_ = 0;
  colonnaTraccia_.reset();
  puntatore_.reset();
  punto_.reset();
  // While the curve can be explored, a click or Tab gives the surface the
  // keyboard. The readout waits for the pointer to move: a picture drawn
  // under a resting pointer shows as drawn.
  setFocusPolicy(esplorabile ? Qt::StrongFocus : Qt::NoFocus);
  if (esplorabile) {
    setCursor(Qt::CrossCursor);
  } else {
    unsetCursor();
  }
  AggiornaLettura();
}

// The view first, so that a screen reader hears where it is, then the
// readout or the point traced while one shows.
void SuperficieDisegno::Descrivi() {
  QString descrizione = DescrizioneGrafico(richiesta(), guasto_);
  if (!lettura_.testo.isEmpty()) descrizione += u'\n' + lettura_.testo;
  // Assistive technology is told of every change, so only real ones are made.
  if (accessibleDescription() != descrizione) setAccessibleDescription(descrizione);
}

const Campionamento& SuperficieDisegno::Campioni() {
  if (!campionamento_) {
    campionamento_ = CampionaCurva(richiesta().finestra, GeometriaDellaTela(*tela_), richiesta().funzione);
  }
  return *campionamento_;
}

std::int64_t SuperficieDisegno::ColonnaTela(double x) const {
  return std::clamp<std::int64_t>(Intero(x * scala_), 0, tela_->dimensione().width() - 1);
}

std::int64_t SuperficieDisegno::RigaTela(double y) const {
  return std::clamp<std::int64_t>(Intero(y * scala_), 0, tela_->dimensione().height() - 1);
}

const FSTUDIO::PuntoNotevole* SuperficieDisegno::PuntoMostrato() const {
  if (!punto_) return nullptr;
  for (const FSTUDIO::PuntoNotevole& punto : Punti()) {
    if (punto.tipo == punto_->tipo && std::memcmp(&punto.x, &punto_->x, sizeof punto.x) == 0) return &punto;
  }
  return nullptr;
}

std::optional<QPointF> SuperficieDisegno::PostoTela(const FSTUDIO::PuntoNotevole& punto) const {
  return PostoDelPunto(richiesta().finestra, GeometriaDellaTela(*tela_), punto.x, punto.y.value_or(0.0));
}

void SuperficieDisegno::AggiornaLettura() {
  Lettura nuova;
  // The marker of a sample or a point whose row is `riga` of the canvas:
  // a ring, or an arrow at the edge beyond which the row lies.
  QPointF ancora(0, height() / 2.0);
  const auto segna = [&](double centroX, std::optional<double> riga) {
    ancora = QPointF(centroX, height() / 2.0);
    if (!riga) return;
    // The arrow's tip, the ends of its head and of its shaft.
    const auto freccia = [&](double punta, double verso) {
      nuova.marcatore << QPointF(centroX, punta) << QPointF(centroX - PuntaFreccia, punta + verso * PuntaFreccia)
                      << QPointF(centroX + PuntaFreccia, punta + verso * PuntaFreccia)
                      << QPointF(centroX, punta + verso * Freccia);
      ancora.setY(punta);
    };
    if (*riga < -0.5) {
      freccia(TrattoFreccia / 2, 1);
    } else if (*riga >= tela_->dimensione().height() - 0.5) {
      freccia(height() - TrattoFreccia / 2, -1);
    } else {
      ancora.setY((*riga + 0.5) / scala_);
      nuova.marcatore << ancora;
      nuova.cerchio = true;
    }
  };
  QLocale locale = QLocale::system();
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  const FSTUDIO::PuntoNotevole* punto = PuntoMostrato();
  std::optional<double> xLetta;
  if (punto != nullptr) {
    nuova.testo = TestoPunto(*punto, richiesta().separatore, true);
    xLetta = punto->x;
    if (const std::optional<QPointF> posto = PostoTela(*punto)) {
      const bool conRiga = punto->y && punto->tipo != FSTUDIO::TipoPunto::Asintoto;
      segna((posto->x() + 0.5) / scala_, conRiga ? std::optional<double>(posto->y()) : std::nullopt);
    }
  } else if (Esplorabile() && colonnaTraccia_) {
    const Campionamento& campioni = Campioni();
    const std::int64_t colonna = *colonnaTraccia_;
    nuova.testo = TestoCampione(campioni, colonna, locale);
    // The x as the readout writes it.
    if (colonna < static_cast<std::int64_t>(campioni.campioni.size())) {
      const double xCampione = campioni.campioni[static_cast<std::size_t>(colonna)].x;
      bool letto = false;
      const double scritto = locale.toDouble(NumeroLettura(xCampione, campioni.scale->incrementoX(), locale), &letto);
      xLetta = letto ? scritto : xCampione;
    }
    if (puntatore_) {
      const QString puntatore = TestoPuntatore(campioni, RigaTela(puntatore_->y()), locale);
      if (!puntatore.isEmpty()) nuova.testo += u'\n' + puntatore;
    }
    // The marker stands on the sample's row, in the middle of its pixel.
    const double centroX = (static_cast<double>(colonna) + 0.5) / scala_;
    segna(centroX, std::nullopt);
    if (colonna < static_cast<std::int64_t>(campioni.campioni.size())) {
      segna(centroX, static_cast<double>(campioni.campioni[static_cast<std::size_t>(colonna)].riga));
    }
  }
  if (!nuova.testo.isEmpty()) {
    // The box beside the pointer (or the marker), turned to the other side
    // near an edge, and always within the surface.
    if (puntatore_ && punto == nullptr) ancora = *puntatore_;
    const QRect testo = QFontMetrics(font()).boundingRect(QRect(0, 0, width(), height()),
                                                          Qt::AlignLeft | Qt::AlignTop, nuova.testo);
    const QSize misura = testo.size() + QSize(2 * MargineTesto, 2 * MargineTesto);
    int x = Intero(ancora.x()) + DistanzaX;
    if (x + misura.width() > width()) x = Intero(ancora.x()) - DistanzaX - misura.width();
    int y = Intero(ancora.y()) + DistanzaY;
    if (y + misura.height() > height()) y = Intero(ancora.y()) - DistanzaY / 2 - misura.height();
    nuova.riquadro = QRect(std::clamp(x, 0, std::max(0, width() - misura.width())),
                           std::clamp(y, 0, std::max(0, height() - misura.height())), misura.width(),
                           misura.height());
    nuova.zona = nuova.riquadro;
    if (!nuova.marcatore.isEmpty()) {
      const QRectF marcatore = nuova.cerchio ? QRectF(nuova.marcatore.front(), QSizeF())
                                                   .adjusted(-RaggioMarcatore, -RaggioMarcatore, RaggioMarcatore,
                                                             RaggioMarcatore)
                                             : nuova.marcatore.boundingRect();
      nuova.zona |= marcatore.toAlignedRect().adjusted(-2, -2, 2, 2);
    }
  }
  xTracciato_ = nuova.testo.isEmpty() ? std::nullopt : xLetta;
  if (nuova.testo == lettura_.testo && nuova.zona == lettura_.zona && nuova.marcatore == lettura_.marcatore) {
    return;
  }
  update(lettura_.zona);
  lettura_ = std::move(nuova);
  update(lettura_.zona);
  Descrivi();
}

bool SuperficieDisegno::event(QEvent* evento) {
  if (evento->type() == QEvent::ScreenChangeInternal) SeguiDensita();
  // The menu of the surface's items, named for assistive technology as the
  // surface is.
  if (evento->type() == QEvent::ContextMenu && contextMenuPolicy() == Qt::ActionsContextMenu &&
      !actions().isEmpty()) {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("menuGrafico"));
    menu.setTitle(QStringLiteral("Grafico"));
    menu.setAccessibleName(QStringLiteral("Grafico"));
    menu.addActions(actions());
    menu.exec(static_cast<QContextMenuEvent*>(evento)->globalPos());
    return true;
  }
  return QWidget::event(evento);
}

void SuperficieDisegno::paintEvent(QPaintEvent* evento) {
  SeguiDensita();
  // The area in the layout's pixels, from the same area of the canvas in its
  // own: one pixel of the canvas to one of the screen.
  QPainter pittore(this);
  const QRect area = evento->rect();
  pittore.drawImage(QRectF(area), tela_->immagine(),
                    QRectF(area.x() * scala_, area.y() * scala_, area.width() * scala_, area.height() * scala_));
  if (hasFocus()) {
    // Inside the black outline, dashed, so that it shows on white and black.
    pittore.setPen(QPen(clBlue, 1, Qt::DashLine));
    pittore.setBrush(Qt::NoBrush);
    pittore.drawRect(rect().adjusted(2, 2, -3, -3));
  }
  if (lettura_.testo.isEmpty()) return;

  // Over the picture, never into it.
  pittore.setRenderHint(QPainter::Antialiasing, true);
  if (lettura_.cerchio) {
    pittore.setPen(QPen(clRed, 1.5));
    pittore.setBrush(Qt::NoBrush);
    pittore.drawEllipse(lettura_.marcatore.front(), RaggioMarcatore, RaggioMarcatore);
  } else if (!lettura_.marcatore.isEmpty()) {
    // Whole pixels of one colour, sharp at the edge.
    pittore.setRenderHint(QPainter::Antialiasing, false);
    pittore.setPen(QPen(clDarkOrange, TrattoFreccia, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    pittore.setBrush(Qt::NoBrush);
    const QPolygonF& f = lettura_.marcatore;
    pittore.drawPolyline(QPolygonF({f[1], f[0], f[2]}));
    pittore.drawLine(f[0], f[3]);
  }
  pittore.setRenderHint(QPainter::Antialiasing, false);
  pittore.setPen(clBlack);
  pittore.setBrush(SfondoLettura);
  pittore.drawRect(lettura_.riquadro.adjusted(0, 0, -1, -1));
  pittore.drawText(lettura_.riquadro.adjusted(MargineTesto, MargineTesto, -MargineTesto, -MargineTesto),
                   Qt::AlignLeft | Qt::AlignTop, lettura_.testo);
}

void SuperficieDisegno::mousePressEvent(QMouseEvent* evento) {
  if (Esplorabile() && evento->button() == Qt::LeftButton) {
    pressione_ = QPoint(Intero(evento->position().x()), Intero(evento->position().y()));
    trascinamento_.reset();
  }
  QWidget::mousePressEvent(evento);
}

void SuperficieDisegno::mouseMoveEvent(QMouseEvent* evento) {
  // The pointer on the surface reads the curve again.
  LasciaPunto();
  if (!Esplorabile()) {
    QWidget::mouseMoveEvent(evento);
    return;
  }
  const QPointF qui = evento->position();
  if (pressione_ && (evento->buttons() & Qt::LeftButton)) {
    // Whole columns to the right and rows upward since the press.
    const QPoint passo(Intero(qui.x()) - pressione_->x(), pressione_->y() - Intero(qui.y()));
    if (!trascinamento_ && passo != QPoint()) {
      trascinamento_ = QPoint();
      setCursor(Qt::ClosedHandCursor);
      emit TrascinamentoIniziato();
    }
    if (trascinamento_ && *trascinamento_ != passo) {
      trascinamento_ = passo;
      emit Trascinato(passo.x(), passo.y());
    }
  }
  if (QRectF(rect()).contains(qui)) {
    puntatore_ = qui;
    colonnaTraccia_ = ColonnaTela(qui.x());
  } else {
    puntatore_.reset();
  }
  AggiornaLettura();
}

void SuperficieDisegno::mouseReleaseEvent(QMouseEvent* evento) {
  if (evento->button() == Qt::LeftButton && pressione_) {
    const bool trascinato = trascinamento_.has_value();
    pressione_.reset();
    trascinamento_.reset();
    if (trascinato) {
      setCursor(Qt::CrossCursor);
      emit TrascinamentoFinito();
    }
  }
  QWidget::mouseReleaseEvent(evento);
}

// Fractions of a notch (touchpads, fine wheels) add up until they make one;
// a wheel turned sideways is left to the scroll area.
void SuperficieDisegno::wheelEvent(QWheelEvent* evento) {
  const int delta = evento->angleDelta().y();
  if (!Esplorabile() || pressione_ || delta == 0) {
    evento->ignore();
    return;
  }
  evento->accept();
  rotella_ += delta;
  const int scatti = rotella_ / Scatto;
  rotella_ -= scatti * Scatto;
  if (scatti == 0) return;
  const std::int64_t colonna = std::clamp(Intero(evento->position().x()), 0, width() - 1);
  const std::int64_t riga = std::clamp(Intero(evento->position().y()), 0, height() - 1);
  emit RotellaGirata(colonna, riga, scatti);
}

void SuperficieDisegno::keyPressEvent(QKeyEvent* evento) {
  const int tasto = evento->key();
  const Qt::KeyboardModifiers modificatori = evento->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier);
  const bool freccia = tasto == Qt::Key_Left || tasto == Qt::Key_Right;
  // Shift+F10 opens the menu where the Menu key does: the middle of the
  // surface.
  if (tasto == Qt::Key_F10 && modificatori == Qt::ShiftModifier) {
    const QPoint posto = inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, posto, mapToGlobal(posto), evento->modifiers());
    QCoreApplication::sendEvent(this, &menu);
    return;
  }
  if (!Esplorabile()) {
    QWidget::keyPressEvent(evento);
    return;
  }
  const std::int64_t ultima = tela_->dimensione().width() - 1;
  const std::int64_t da = colonnaTraccia_ ? *colonnaTraccia_
                          : puntatore_    ? ColonnaTela(puntatore_->x())
                                          : ultima / 2;
  if (freccia && (modificatori == Qt::NoModifier || modificatori == Qt::ShiftModifier)) {
    const std::int64_t passo = modificatori == Qt::ShiftModifier ? PassoLungo : 1;
    Traccia(tasto == Qt::Key_Left ? da - passo : da + passo);
    return;
  }
  // Escape leaves the readout: the picture as drawn, the description the
  // view's alone.
  if (tasto == Qt::Key_Escape && modificatori == Qt::NoModifier && !lettura_.testo.isEmpty()) {
    const bool lasciato = punto_.has_value();
    punto_.reset();
    colonnaTraccia_.reset();
    puntatore_.reset();
    AggiornaLettura();
    if (lasciato) emit PuntoLasciato();
    return;
  }
  const bool pagina = tasto == Qt::Key_PageDown || tasto == Qt::Key_PageUp;
  if (pagina && modificatori == Qt::NoModifier) {
    PassaAlPunto(tasto == Qt::Key_PageDown ? 1 : -1);
    return;
  }
  if (freccia && modificatori == Qt::ControlModifier) {
    emit SpostamentoChiesto(tasto == Qt::Key_Left ? -1 : 1);
    return;
  }
  const bool verticale = tasto == Qt::Key_Up || tasto == Qt::Key_Down;
  if (verticale && modificatori == Qt::ControlModifier) {
    emit SpostamentoYChiesto(tasto == Qt::Key_Up ? 1 : -1);
    return;
  }
  // + and -, on the main keyboard (with or without Shift) and the keypad,
  // zoom about the traced column, or the middle one, and the middle row.
  const bool piu = tasto == Qt::Key_Plus;
  const bool meno = tasto == Qt::Key_Minus;
  if ((piu || meno) && (modificatori & ~Qt::KeyboardModifiers(Qt::ShiftModifier)) == Qt::NoModifier) {
    const std::int64_t colonna =
        colonnaTraccia_
            ? std::clamp<std::int64_t>(Intero(static_cast<double>(*colonnaTraccia_) / scala_), 0, width() - 1)
            : width() / 2;
    emit RotellaGirata(colonna, height() / 2, piu ? 1 : -1);
    return;
  }
  QWidget::keyPressEvent(evento);
}

void SuperficieDisegno::Traccia(std::int64_t colonna) {
  if (!Esplorabile()) return;
  colonnaTraccia_ = std::clamp<std::int64_t>(colonna, 0, tela_->dimensione().width() - 1);
  const bool lasciato = punto_.has_value();
  punto_.reset();
  AggiornaLettura();
  if (lasciato) emit PuntoLasciato();
}

void SuperficieDisegno::TracciaX(double x) {
  if (!Esplorabile()) return;
  const Campionamento& campioni = Campioni();
  if (!campioni.scale || campioni.campioni.empty()) return;
  // The column whose sample is nearest to x.
  const double primo = campioni.campioni.front().x;
  const double passo = campioni.scale->incrementoX();
  if (passo == 0) return;
  const double colonna = std::round((x - primo) / passo);
  const auto ultima = static_cast<double>(tela_->dimensione().width() - 1);
  Traccia(static_cast<std::int64_t>(std::clamp(colonna, 0.0, ultima)));
}

void SuperficieDisegno::MostraPunto(const FSTUDIO::PuntoNotevole& punto) {
  punto_ = punto;
  if (const std::optional<QPointF> posto = PostoTela(punto)) {
    colonnaTraccia_ = std::clamp<std::int64_t>(std::llround(posto->x()), 0, tela_->dimensione().width() - 1);
  }
  AggiornaLettura();
}

void SuperficieDisegno::PassaAlPunto(int verso) {
  const std::vector<FSTUDIO::PuntoNotevole>& punti = Punti();
  if (punti.empty()) return;
  std::optional<std::size_t> prossimo;
  if (const FSTUDIO::PuntoNotevole* mostrato = PuntoMostrato()) {
    const auto i = static_cast<std::size_t>(mostrato - punti.data());
    if (verso > 0 && i + 1 < punti.size()) prossimo = i + 1;
    if (verso < 0 && i > 0) prossimo = i - 1;
  } else if (!colonnaTraccia_) {
    prossimo = verso > 0 ? 0 : punti.size() - 1;
  } else {
    // The first point past the traced column, in the direction of the key.
    const auto colonna = static_cast<double>(*colonnaTraccia_);
    for (std::size_t k = 0; k < punti.size(); ++k) {
      const std::size_t i = verso > 0 ? k : punti.size() - 1 - k;
      const std::optional<QPointF> posto = PostoTela(punti[i]);
      if (!posto) continue;
      const auto c = static_cast<double>(std::llround(posto->x()));
      if (verso > 0 ? c > colonna : c < colonna) {
        prossimo = i;
        break;
      }
    }
  }
  if (!prossimo) return;
  MostraPunto(punti[*prossimo]);
  emit PuntoTracciato(*prossimo);
}

void SuperficieDisegno::enterEvent(QEnterEvent* evento) {
  LasciaPunto();
  QWidget::enterEvent(evento);
}

void SuperficieDisegno::LasciaPunto() {
  if (!punto_) return;
  punto_.reset();
  AggiornaLettura();
  emit PuntoLasciato();
}

void SuperficieDisegno::leaveEvent(QEvent* evento) {
  puntatore_.reset();
  // The keyboard's trace stays while the surface has the focus.
  if (!hasFocus()) colonnaTraccia_.reset();
  AggiornaLettura();
  QWidget::leaveEvent(evento);
}

void SuperficieDisegno::focusInEvent(QFocusEvent* evento) {
  update();
  QWidget::focusInEvent(evento);
}

void SuperficieDisegno::focusOutEvent(QFocusEvent* evento) {
  update();
  if (!puntatore_) {
    colonnaTraccia_.reset();
    AggiornaLettura();
  }
  QWidget::focusOutEvent(evento);
}
