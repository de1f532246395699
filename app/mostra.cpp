// The window's one show routine: after every action, each widget is made to
// say what the state says, in one order, and what is derived from the state
// is computed here: the picture and the fault that stops its curve (by the
// surface), the study of the curve and its points (kept while the request
// it studies stays), the note's text. A widget is touched only where what it
// shows changes, so that typing keeps its cursor and a list its selection.
#include <QAction>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <exception>

#include "app/annuncio.h"
#include "app/erroreapplicazione.h"
#include "app/esporta.h"
#include "app/finestra.h"
#include "app/lettura.h"
#include "app/tabellavalori.h"
#include "app/tastiera.h"
#include "plot/errori.h"
#include "studio/punti.h"
#include "studio/sezioni.h"

namespace {

// The point's index in the study's list, on each line that shows a point.
constexpr int RuoloPunto = Qt::UserRole;

QString Maiuscola(QString testo) {
  if (!testo.isEmpty()) testo[0] = testo[0].toUpper();
  return testo;
}

// Sets a box's description only when it changes: assistive technology is told
// of every change.
void Descrivi(QWidget* casella, const QString& descrizione) {
  if (casella->accessibleDescription() != descrizione) casella->setAccessibleDescription(descrizione);
}

}  // namespace

void TfrmFunzioni::Mostra(const StatoFinestra& prima, const Passaggio& passaggio) {
  // What is heard of this action, said once everything shows it.
  QStringList detti;
  MostraCampi();
  if (passaggio.controllo) detti << MostraVerdetto();
  switch (passaggio.fuoco) {
    case Fuoco::Funzione:
      SpostaFuoco(txtFunzione);
      break;
    case Fuoco::AsseXmax:
      SpostaFuoco(txtAsseXmax);
      break;
    case Fuoco::Nessuno:
      break;
  }

  const Richiesta richiesta = RichiestaMostrata(stato_);
  const bool disegnato =
      pntPianoCartesiano->Mostra({richiesta, StudioDi(richiesta), stato_.esplorabile()}, passaggio.ridisegno);
  if (disegnato || prima.puntiNotevoli != stato_.puntiNotevoli) MostraPuntiNotevoli();
  if (stato_.puntoTracciato != prima.puntoTracciato || passaggio.puntoScelto) detti << MostraPuntoTracciato();
  MostraTabella(passaggio, disegnato);
  if (disegnato && collaboratori_.DopoDisegno) collaboratori_.DopoDisegno(pntPianoCartesiano->immagine());

  azioneVistaIniziale_->setEnabled(stato_.esplorabile());
  azioneVistaPrecedente_->setEnabled(stato_.esplorabile() && !stato_.vistePrecedenti.empty());
  azioneAdattaY_->setEnabled(stato_.esplorabile());
  for (const auto& [voce, attiva] : {std::pair{azionePuntiNotevoli_, stato_.puntiNotevoli},
                                     std::pair{azioneCurvaPerTratti_, stato_.perTratti}}) {
    if (voce->isChecked() == attiva) continue;
    const QSignalBlocker bloccata(voce);
    voce->setChecked(attiva);
  }
  detti << MostraNota(passaggio.rifiutato);
  detti.removeAll(QString());
  annunciatore_->Pronuncia(detti.join(u'\n'));
  Annuncia();

  // Last, once everything shows the new state: the error box waits for the
  // user, and the end of the program.
  std::optional<QString> errore = passaggio.errore;
  if (passaggio.guastoAllErrore && !pntPianoCartesiano->guasto().empty()) {
    errore = QString::fromStdString(ConPuntoFinale(pntPianoCartesiano->guasto()));
  }
  if (errore) collaboratori_.MostraEccezione(this, *errore);
  if (passaggio.esportaStudio) EsportaStudio();
  if (passaggio.termina) collaboratori_.Termina(*passaggio.termina);
}

// A text longer than the field shows from its start, sign and first digits.
// The boxes read what the state says; typing has put it there already, so
// only a view step's texts are written here.
void TfrmFunzioni::MostraCampi() {
  if (txtFunzione->text() != stato_.casellaFunzione) {
    const QSignalBlocker bloccata(txtFunzione);
    txtFunzione->setText(stato_.casellaFunzione);
  }
  const std::array<QLineEdit*, NumeroCampi> campi = Campi();
  for (std::size_t i = 0; i < NumeroCampi; ++i) {
    if (campi[i]->text() == stato_.campi[i]) continue;
    const QSignalBlocker bloccato(campi[i]);
    campi[i]->setText(stato_.campi[i]);
    campi[i]->setCursorPosition(0);
  }
}

// Where and why a wrong text is wrong, for the pointer and for assistive
// technology. The verdict and its reason are heard.
QString TfrmFunzioni::MostraVerdetto() {
  const FCALCD::Funzione& f = stato_.funzione;
  QString perche;
  if (f.errata()) {
    perche = QStringLiteral("Carattere ") + QString::number(f.diagnosi().posizione) + QStringLiteral(": ") +
             QString::fromStdString(f.diagnosi().motivo);
  }
  txtValidita->setToolTip(perche);
  txtValidita->setAccessibleDescription(perche);
  txtValidita->setText(f.errata() ? QStringLiteral("F(x) errata") : QStringLiteral("F(x) esatta"));
  return perche.isEmpty() ? txtValidita->text() : txtValidita->text() + QStringLiteral(". ") + perche;
}

std::shared_ptr<const StudioMostrato> TfrmFunzioni::StudioDi(const Richiesta& richiesta) {
  if (!richiestaStudiata_ || !StessaRichiesta(*richiestaStudiata_, richiesta)) {
    richiestaStudiata_ = richiesta;
    studio_.reset();
    if (std::optional<FSTUDIO::Studio> studio = StudioDellaRichiesta(richiesta)) {
      auto mostrato = std::make_shared<StudioMostrato>();
      mostrato->punti = FSTUDIO::PuntiNotevoli(*studio);
      mostrato->studio = std::move(*studio);
      studio_ = std::move(mostrato);
    }
  }
  return studio_;
}

// The list anew: the domain and the sign, then a line per point. Off, it is
// hidden and no stop of the tab order.
void TfrmFunzioni::MostraPuntiNotevoli() {
  if (!stato_.puntiNotevoli) {
    lstPuntiNotevoli->setFocusPolicy(Qt::NoFocus);
    lstPuntiNotevoli->hide();
    lstPuntiNotevoli->clear();
    return;
  }
  const auto riga = [this](const QString& testo, const QString& completo, int punto = -1) {
    auto* voce = new QListWidgetItem(testo, lstPuntiNotevoli);
    voce->setToolTip(completo);
    if (punto >= 0) {
      voce->setData(RuoloPunto, punto);
    } else {
      // Lines of no point can be read but not chosen.
      voce->setFlags(Qt::ItemIsEnabled);
    }
    return voce;
  };

  const QSignalBlocker bloccata(lstPuntiNotevoli);
  lstPuntiNotevoli->clear();
  if (stato_.mostrata.contenuto != Contenuto::Curva) {
    riga(QStringLiteral("Nessuna curva disegnata: «Disegna» ne mostra qui i punti notevoli."), QString());
  } else if (!studio_) {
    riga(QStringLiteral("Vista senza ampiezza in x: nessun punto da studiare."), QString());
  } else {
    // The study in the student's order: each section's title in bold, never
    // chosen, and its lines under it.
    const auto testo = [](const std::string& t) { return Maiuscola(QString::fromStdString(t)); };
    const std::string sep = QString(stato_.separatore).toStdString();
    for (const FSTUDIO::Sezione& sezione : FSTUDIO::SezioniDelloStudio(studio_->studio, studio_->punti, sep)) {
      if (!sezione.titolo.empty()) {
        QListWidgetItem* titolo = riga(QString::fromStdString(sezione.titolo), QString());
        titolo->setData(ListaSezioni::RuoloTitolo, true);
        QFont grassetto = lstPuntiNotevoli->font();
        grassetto.setBold(true);
        titolo->setFont(grassetto);
      }
      for (const FSTUDIO::RigaSezione& r : sezione.righe) {
        riga(testo(r.lettura), testo(r.completo), r.punto ? static_cast<int>(*r.punto) : -1);
      }
    }
  }
  PosizionaPuntiNotevoli();
  lstPuntiNotevoli->setFocusPolicy(Qt::StrongFocus);
  lstPuntiNotevoli->show();
}

// The readout names the point, and the state records it.
void TfrmFunzioni::PuntoScelto(QListWidgetItem* voce) {
  if (voce == nullptr || !studio_) return;
  const QVariant indice = voce->data(RuoloPunto);
  if (!indice.isValid()) return;
  const auto i = static_cast<std::size_t>(indice.toInt());
  if (i >= studio_->punti.size()) return;
  pntPianoCartesiano->MostraPunto(studio_->punti[i]);
  Esegui(Azioni::TracciaPunto{i});
}

// The line of the point the readout names becomes the list's current one,
// scrolled into view, as a click would leave it, with no click's signal and
// the keyboard where it is. A point that the readout names no more leaves
// the line the list has. While the keyboard is in the list, the point
// chosen there is heard, since the readout it changes is on the surface.
QString TfrmFunzioni::MostraPuntoTracciato() {
  if (!stato_.puntoTracciato) return {};
  for (int r = 0; r < lstPuntiNotevoli->count(); ++r) {
    QListWidgetItem* voce = lstPuntiNotevoli->item(r);
    const QVariant indice = voce->data(RuoloPunto);
    if (!indice.isValid() || static_cast<std::size_t>(indice.toInt()) != *stato_.puntoTracciato) continue;
    const QSignalBlocker bloccata(lstPuntiNotevoli);
    lstPuntiNotevoli->setCurrentItem(voce);
    lstPuntiNotevoli->scrollToItem(voce);
    if (!lstPuntiNotevoli->hasFocus()) return {};
    return voce->toolTip().isEmpty() ? voce->text() : voce->toolTip();
  }
  return {};
}

// "Esporta studio…": asks where, then writes the sheet of the curve shown
// at its view, as `funzioni-cli study -o` writes it; a failure goes to the
// error box and changes nothing.
void TfrmFunzioni::EsportaStudio() {
  const QString percorso = collaboratori_.ChiediFileStudio(this);
  if (percorso.isEmpty()) return;
  try {
    ScriviStudio(RichiestaMostrata(stato_), percorso);
  } catch (const std::exception& errore) {
    collaboratori_.MostraEccezione(this, MessaggioEccezione(errore));
  }
}

// "Tabella dei valori…": the dialog, made at its first call and kept, beside
// the window; it follows the function of every check and is told the view
// of every drawing, which it offers without overwriting what the user typed.
void TfrmFunzioni::MostraTabella(const Passaggio& passaggio, bool disegnato) {
  if (passaggio.apriTabella && dlgTabellaValori == nullptr) {
    dlgTabellaValori = new DialogoTabella(this, collaboratori_.ChiediFileCsv);
    dlgTabellaValori->setObjectName(QStringLiteral("dlgTabellaValori"));
    dlgTabellaValori->ImpostaFunzione(stato_.funzione);
    dlgTabellaValori->ImpostaVista(stato_.finestra.AsseXmin, stato_.finestra.AsseXmax);
  } else if (dlgTabellaValori != nullptr) {
    if (passaggio.controllo) dlgTabellaValori->ImpostaFunzione(stato_.funzione);
    if (disegnato) dlgTabellaValori->ImpostaVista(stato_.finestra.AsseXmin, stato_.finestra.AsseXmax);
  }
  if (passaggio.apriTabella) {
    dlgTabellaValori->show();
    dlgTabellaValori->raise();
    dlgTabellaValori->activateWindow();
  }
}

// The note as tall as its lines at its fixed width, in the free space beside
// the surface: nothing else moves but the list under it. Its paragraphs that
// were not there before are heard, and after a refused step why it was
// refused, even when the note said so already.
QString TfrmFunzioni::MostraNota(bool rifiutato) {
  TestiCampi nomi;
  const std::array<QLineEdit*, NumeroCampi> campi = Campi();
  for (std::size_t i = 0; i < NumeroCampi; ++i) nomi[i] = campi[i]->accessibleName();
  const Nota nota = NotaDelloStato(stato_, nomi);
  Descrivi(txtFunzione, nota.descrizioneFunzione);
  for (std::size_t i = 0; i < NumeroCampi; ++i) Descrivi(campi[i], nota.descrizioniCampi[i]);
  const QStringList prima = lblAvviso->text().split(u'\n');
  QStringList nuovi;
  for (const QString& paragrafo : nota.testo.split(u'\n', Qt::SkipEmptyParts)) {
    if (!prima.contains(paragrafo)) nuovi << paragrafo;
  }
  if (rifiutato && !nota.perche.isEmpty() && !nuovi.contains(nota.perche)) nuovi.prepend(nota.perche);
  if (nota.testo == lblAvviso->text()) return nuovi.join(u'\n');
  lblAvviso->setText(nota.testo);
  if (nota.testo.isEmpty()) {
    lblAvviso->hide();
  } else {
    lblAvviso->resize(lblAvviso->width(), lblAvviso->heightForWidth(lblAvviso->width()));
    lblAvviso->show();
  }
  if (stato_.puntiNotevoli) PosizionaPuntiNotevoli();
  return nuovi.join(u'\n');
}
