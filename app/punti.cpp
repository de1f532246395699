// "Punti notevoli": a toggle (Ctrl+T, and in the surface's menu) that gives
// every curve drawn the study of its view. The markers go on the picture
// (plot/marcatori.h); the points are listed right of the surface, and a
// click or Enter on a line shows that point in the surface's readout. Off,
// the window is exactly as without it.
#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStringList>
#include <algorithm>

#include "app/finestra.h"
#include "app/lettura.h"
#include "studio/punti.h"
#include "app/scorrimento.h"
#include "app/superficie.h"

namespace {

// The list's place in the layout: right of the surface, from under the
// column of function names to the foot of the surface's neighbours. While
// the note shows, the list starts under it.
constexpr QRect PostoLista{720, 265, 313, 289};
constexpr int DistanzaDallaNota = 4;
// However long the note, a few lines of the list stay in view.
constexpr int AltezzaMinimaLista = 60;

// The point's index in the state's list, on each line that shows a point.
constexpr int RuoloPunto = Qt::UserRole;

QString Maiuscola(QString testo) {
  if (!testo.isEmpty()) testo[0] = testo[0].toUpper();
  return testo;
}

}  // namespace

void TfrmFunzioni::CreaPuntiNotevoli(QWidget* pannello) {
  lstPuntiNotevoli = new QListWidget(pannello);
  lstPuntiNotevoli->setObjectName(QStringLiteral("lstPuntiNotevoli"));
  lstPuntiNotevoli->setAccessibleName(QStringLiteral("Punti notevoli"));
  lstPuntiNotevoli->setGeometry(PostoLista);
  lstPuntiNotevoli->setWordWrap(true);
  lstPuntiNotevoli->setTextElideMode(Qt::ElideNone);
  lstPuntiNotevoli->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lstPuntiNotevoli->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  // No stop of the tab order while hidden.
  lstPuntiNotevoli->setFocusPolicy(Qt::NoFocus);
  lstPuntiNotevoli->hide();
}

// The item follows the surface's views, after a separator; its key works
// wherever the focus is in the window.
void TfrmFunzioni::CollegaPuntiNotevoli() {
  auto* separatore = new QAction(pntPianoCartesiano);
  separatore->setSeparator(true);
  auto* azionePuntiNotevoli = new QAction(QStringLiteral("Punti notevoli"), pntPianoCartesiano);
  azionePuntiNotevoli->setObjectName(QStringLiteral("azionePuntiNotevoli"));
  azionePuntiNotevoli->setCheckable(true);
  azionePuntiNotevoli->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  azionePuntiNotevoli->setShortcutContext(Qt::WindowShortcut);
  pntPianoCartesiano->addAction(separatore);
  pntPianoCartesiano->addAction(azionePuntiNotevoli);
  connect(azionePuntiNotevoli, &QAction::toggled, this, &TfrmFunzioni::PuntiNotevoliCambiati);

  connect(lstPuntiNotevoli, &QListWidget::itemClicked, this, &TfrmFunzioni::PuntoScelto);
  connect(lstPuntiNotevoli, &QListWidget::itemActivated, this, &TfrmFunzioni::PuntoScelto);
  // Right after the surface in the tab order. The toolkit orders only
  // widgets that take the focus, which the surface does only while its
  // curve can be explored: it takes it for the moment of the ordering.
  const Qt::FocusPolicy politica = pntPianoCartesiano->focusPolicy();
  pntPianoCartesiano->setFocusPolicy(Qt::StrongFocus);
  lstPuntiNotevoli->setFocusPolicy(Qt::StrongFocus);
  setTabOrder(pntPianoCartesiano, lstPuntiNotevoli);
  pntPianoCartesiano->setFocusPolicy(politica);
  lstPuntiNotevoli->setFocusPolicy(Qt::NoFocus);
  lblAvviso->installEventFilter(this);
  areaScorrevole_->SeguiFuoco(lstPuntiNotevoli);
}

bool TfrmFunzioni::eventFilter(QObject* oggetto, QEvent* evento) {
  if (oggetto == lblAvviso && lstPuntiNotevoli != nullptr &&
      (evento->type() == QEvent::Show || evento->type() == QEvent::Hide || evento->type() == QEvent::Resize)) {
    PosizionaPuntiNotevoli();
  }
  return QWidget::eventFilter(oggetto, evento);
}

void TfrmFunzioni::PosizionaPuntiNotevoli() {
  QRect posto = PostoLista;
  if (lblAvviso->isVisibleTo(lblAvviso->parentWidget())) {
    posto.setTop(std::min(lblAvviso->geometry().bottom() + 1 + DistanzaDallaNota,
                          PostoLista.bottom() + 1 - AltezzaMinimaLista));
  }
  if (lstPuntiNotevoli->geometry() != posto) lstPuntiNotevoli->setGeometry(posto);
}

// Toggling draws again what is shown, with or without the markers: no view
// and no box changes, so it acts whatever the boxes hold.
void TfrmFunzioni::PuntiNotevoliCambiati(bool attivi) {
  if (stato_.puntiNotevoli == attivi) return;
  stato_.puntiNotevoli = attivi;
  if (stato_.mostrata.contenuto == Contenuto::Curva) {
    Mostra();
  } else {
    AggiornaPuntiNotevoli();
  }
  Annuncia();
}

void TfrmFunzioni::AggiornaPuntiNotevoli() {
  if (!stato_.puntiNotevoli) {
    lstPuntiNotevoli->setFocusPolicy(Qt::NoFocus);
    lstPuntiNotevoli->hide();
    lstPuntiNotevoli->clear();
    return;
  }
  const std::string sep = QString(stato_.separatore).toStdString();
  const auto riga = [this](const QString& testo, const QString& completo, int punto = -1) {
    auto* voce = new QListWidgetItem(testo, lstPuntiNotevoli);
    voce->setToolTip(completo);
    if (punto >= 0) {
      voce->setData(RuoloPunto, punto);
    } else {
      // Lines of no point can be read but not chosen.
      voce->setFlags(Qt::ItemIsEnabled);
    }
  };
  const auto testo = [](const std::string& t) { return QString::fromStdString(t); };
  constexpr auto Lettura = FSTUDIO::Cifre::Lettura;
  constexpr auto Completo = FSTUDIO::Cifre::Completo;

  const QSignalBlocker bloccata(lstPuntiNotevoli);
  lstPuntiNotevoli->clear();
  if (stato_.mostrata.contenuto != Contenuto::Curva) {
    riga(QStringLiteral("Nessuna curva disegnata: «Disegna» ne mostra qui i punti notevoli."), QString());
  } else if (!stato_.studio) {
    riga(QStringLiteral("Vista senza ampiezza in x: nessun punto da studiare."), QString());
  } else {
    const FSTUDIO::Studio& studio = *stato_.studio;
    riga(testo(FSTUDIO::RigaDominio(studio, Lettura, sep)), testo(FSTUDIO::RigaDominio(studio, Completo, sep)));
    if (const std::string segno = FSTUDIO::RigaSegno(studio, Lettura, sep); !segno.empty()) {
      riga(testo(segno), testo(FSTUDIO::RigaSegno(studio, Completo, sep)));
    }
    const std::vector<std::string> zeri = FSTUDIO::RigheIntervalliZero(studio, Lettura, sep);
    const std::vector<std::string> zeriCompleti = FSTUDIO::RigheIntervalliZero(studio, Completo, sep);
    for (std::size_t i = 0; i < zeri.size(); ++i) riga(testo(zeri[i]), testo(zeriCompleti[i]));
    if (const std::string irrisolti = FSTUDIO::RigaIrrisolti(studio); !irrisolti.empty()) {
      riga(testo(irrisolti + "."), QString());
    }
    for (std::size_t i = 0; i < stato_.punti.size(); ++i) {
      const FSTUDIO::PuntoNotevole& punto = stato_.punti[i];
      riga(Maiuscola(TestoPunto(punto, stato_.separatore, false)),
           Maiuscola(TestoPunto(punto, stato_.separatore, true)), static_cast<int>(i));
    }
    if (stato_.punti.empty() && studio.intervalliZero.empty()) {
      riga(QStringLiteral("Nessun punto notevole nella vista."), QString());
    }
    if (studio.troncato) {
      riga(QStringLiteral("e altri…: oltre %1 punti di un tipo lo studio si ferma.").arg(FSTUDIO::LimitePunti), QString());
    }
  }
  PosizionaPuntiNotevoli();
  lstPuntiNotevoli->setFocusPolicy(Qt::StrongFocus);
  lstPuntiNotevoli->show();
}

void TfrmFunzioni::PuntoScelto(QListWidgetItem* voce) {
  if (voce == nullptr) return;
  const QVariant indice = voce->data(RuoloPunto);
  if (!indice.isValid()) return;
  const auto i = static_cast<std::size_t>(indice.toInt());
  if (i < stato_.punti.size()) pntPianoCartesiano->MostraPunto(stato_.punti[i]);
}
