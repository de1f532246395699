// The window's one transition: from a state and an action to the next state
// and what the action asks of the window once. Each action is one case of
// Passi::Esegui below; the rules they share (a step allowed, a view applied)
// are written once beside them.
#include <cstdlib>
#include <type_traits>

#include "app/stato.h"
#include "plot/adatta.h"
#include "plot/campi.h"
#include "plot/errori.h"
#include "plot/testinumerici.h"

bool StatoFinestra::funzioneInUso() const {
  return QAnyStringView::equal(casellaFunzione, QUtf8StringView(funzione.testo()));
}

bool StatoFinestra::tuttoInUso() const {
  if (!funzioneInUso()) return false;
  for (std::size_t i = 0; i < NumeroCampi; ++i) {
    if (!campoInUso(i)) return false;
  }
  return true;
}

StatoFinestra StatoIniziale(QChar separatore, const GeometriaTela& geometria, const TestiCampi& campi) {
  StatoFinestra stato;
  stato.separatore = separatore;
  stato.geometria = geometria;
  stato.campi = campi;
  stato.campiInUso = campi;
  return stato;
}

Richiesta RichiestaMostrata(const StatoFinestra& stato) {
  const Mostrata& m = stato.mostrata;
  return {m.contenuto, m.finestra, m.funzione, stato.separatore,
          stato.puntiNotevoli && m.contenuto == Contenuto::Curva, stato.perTratti && m.contenuto == Contenuto::Curva};
}

namespace {

class Passi {
 public:
  explicit Passi(const StatoFinestra& stato) { p_.stato = stato; }

  Passaggio Esegui(const Azione& azione) && {
    std::visit([this](const auto& a) { Caso(a); }, azione);
    // A picture drawn anew has a list of its own, no line of it chosen.
    if (p_.ridisegno != Ridisegno::Nessuno) s().puntoTracciato.reset();
    // Once every box is in use, the steps act again and the request goes.
    if (s().tuttoInUso()) s().primaInserire = false;
    return std::move(p_);
  }

 private:
  Passaggio p_;
  StatoFinestra& s() { return p_.stato; }

  void Caso(const Azioni::ScriviFunzione& a) { s().casellaFunzione = a.testo; }
  void Caso(const Azioni::ScriviCampo& a) { s().campi.at(a.campo) = a.testo; }

  // The verdict is the function's own; a wrong text takes the keyboard
  // back to its box.
  void Caso(const Azioni::InserisciFunzione&) {
    Pulsante();
    s().funzione = FCALCD::Funzione(s().casellaFunzione.toStdString());
    p_.controllo = true;
    if (s().funzione.errata()) p_.fuoco = Fuoco::Funzione;
  }

  // An entry that stops draws nothing new and leaves no view to go back to;
  // the fields before the one at fault are taken all the same.
  void Caso(const Azioni::InserisciXY&) {
    Pulsante();
    const Inserimento esito = Inserisci(s().campi);
    s().vistePrecedenti.clear();
    s().vistaInserita.reset();
    Disegnato();
    if (!esito.riuscito()) {
      p_.errore = QString::fromStdString(ConPuntoFinale(esito.messaggio));
      return;
    }
    s().vistaInserita = s().finestra;
    Mostra(Contenuto::Piano);
  }

  // The verdict is not looked at: a wrong text is plotted all the same.
  void Caso(const Azioni::Disegna&) {
    Pulsante();
    Mostra(Contenuto::Curva);
    Disegnato();
    p_.guastoAllErrore = true;
  }

  // A fresh frame over whatever was drawn; the view steps are forgotten.
  void Caso(const Azioni::DisegnaAssi&) {
    Pulsante();
    s().vistePrecedenti.clear();
    Mostra(Contenuto::Piano);
    Disegnato();
  }

  void Caso(const Azioni::Cancella&) {
    Caso(Azioni::DisegnaAssi{});
    p_.fuoco = Fuoco::AsseXmax;
  }

  // Ends the program at once with exit code 0.
  void Caso(const Azioni::Esci&) {
    Pulsante();
    p_.termina = 0;
  }

  // Each notch is a step of its own; one the frame could not draw truthfully
  // stops the turn, and the note says why.
  // A refused notch counts for nothing.
  void Caso(const Azioni::Rotella& a) {
    if (!Consentito()) return;
    s().suggerimento = Suggerimento::Nessuno;
    std::optional<StatoFinestra::Ingrandimenti>& serie = s().ingrandimenti;
    if (!serie || serie->colonna != a.colonna || serie->riga != a.riga || !StessaVista(serie->dopo, s().finestra)) {
      serie = StatoFinestra::Ingrandimenti{s().finestra, s().finestra, a.colonna, a.riga, 0};
    }
    const int verso = a.scatti > 0 ? 1 : -1;
    for (int i = 0; i < std::abs(a.scatti); ++i) {
      const Passo passo = Ingrandita(s().finestra, a.colonna, a.riga, s().geometria, verso > 0);
      if (!passo.vista) {
        Negato(passo.limite);
        return;
      }
      serie->scatti += verso;
      PassoA(serie->scatti == 0 ? serie->prima : *passo.vista);
      serie->dopo = s().finestra;
    }
  }

  void Caso(const Azioni::Sposta& a) {
    if (!Consentito()) return;
    s().suggerimento = Suggerimento::Nessuno;
    PassoVerso(SpostataDiUnDecimo(s().finestra, s().geometria, a.verso));
  }

  void Caso(const Azioni::SpostaY& a) {
    if (!Consentito()) return;
    s().suggerimento = Suggerimento::Nessuno;
    PassoVerso(SpostataY(s().finestra, s().geometria, 10 * std::int64_t{a.verso}));
  }

  void Caso(const Azioni::IniziaTrascinamento&) {
    if (!Consentito()) return;
    s().suggerimento = Suggerimento::Nessuno;
    s().trascinamento = StatoFinestra::Trascinamento{s().finestra, false};
  }

  // Every move is measured from the press; the whole drag is one step. The
  // shift is the user's: a drag moves x and the y centre.
  void Caso(const Azioni::Trascina& a) {
    if (!s().esplorabile() || !s().trascinamento) return;
    const FinestraGrafico allaPressione = s().trascinamento->allaPressione;
    FinestraGrafico vista = allaPressione;
    if (a.colonne != 0 || a.righe != 0) {
      const Passo passo = Trascinata(allaPressione, s().geometria, a.colonne, a.righe);
      if (!passo.vista) {
        Negato(passo.limite);
        return;
      }
      vista = *passo.vista;
    }
    if (StessaVista(vista, s().finestra)) return;
    if (!s().trascinamento->passoFatto) {
      s().trascinamento->passoFatto = true;
      s().vistePrecedenti.push_back(allaPressione);
    }
    Applica(vista);
  }

  // A drag that ends where it began leaves no step behind.
  void Caso(const Azioni::FiniscaTrascinamento&) {
    const std::optional<StatoFinestra::Trascinamento> t = s().trascinamento;
    s().trascinamento.reset();
    if (t && t->passoFatto && StessaVista(t->allaPressione, s().finestra) && !s().vistePrecedenti.empty()) {
      s().vistePrecedenti.pop_back();
    }
  }

  void Caso(const Azioni::VistaIniziale&) {
    if (!Consentito()) return;
    s().suggerimento = Suggerimento::Nessuno;
    PassoA(*s().vistaInserita);
  }

  void Caso(const Azioni::VistaPrecedente&) {
    if (!s().esplorabile() || s().vistePrecedenti.empty() || !Consentito()) return;
    s().suggerimento = Suggerimento::Nessuno;
    const FinestraGrafico vista = s().vistePrecedenti.back();
    s().vistePrecedenti.pop_back();
    Applica(vista);
  }

  // The one step that sets the shift: at 0, so that the labels stay true. A
  // view explored fits its centre and half-range to the band of the curve;
  // one entered, its half-range about 0.
  void Caso(const Azioni::AdattaY&) {
    if (!Consentito()) return;
    s().suggerimento = Suggerimento::Nessuno;
    if (s().finestra.CentroVistaY) {
      const std::optional<BandaY> banda = ::BandaDellaCurva(s().funzione, s().finestra.AsseXmin, s().finestra.AsseXmax);
      const Passo passo = banda ? AdattataAllaBanda(s().finestra, s().geometria, banda->minimo, banda->massimo)
                                : Passo{std::nullopt, LimitePasso::Riduzione};
      if (!passo.vista) {
        SenzaValori();
        return;
      }
      PassoA(*passo.vista);
      return;
    }
    const std::optional<double> semiampiezza = ::AdattaY(s().funzione, s().finestra.AsseXmin, s().finestra.AsseXmax);
    if (!semiampiezza) {
      SenzaValori();
      return;
    }
    FinestraGrafico vista = s().finestra;
    vista.AsseYmax = *semiampiezza;
    vista.AsseYmin = -*semiampiezza;
    vista.SpostamentoY = 0;
    PassoA(vista);
  }

  // What is shown is drawn again with or without the markers: no view and
  // no box changes, so it acts whatever the boxes hold.
  void Caso(const Azioni::PuntiNotevoli& a) {
    if (a.attivi != s().puntiNotevoli) s().puntoTracciato.reset();
    s().puntiNotevoli = a.attivi;
  }

  // What is shown is drawn again by stretches or joined: as the markers'
  // toggle, no view and no box changes.
  void Caso(const Azioni::CurvaPerTratti& a) { s().perTratti = a.attivi; }

  void Caso(const Azioni::TabellaValori&) { p_.apriTabella = true; }

  // The sheet is of the curve shown, at its view; with none, or on a view
  // that has no study, the note says why nothing is written.
  void Caso(const Azioni::EsportaStudio&) {
    const Mostrata& m = s().mostrata;
    if (m.contenuto != Contenuto::Curva) {
      s().suggerimento = Suggerimento::StudioSenzaCurva;
      p_.rifiutato = true;
    } else if (!VistaStudiabile(m.finestra)) {
      s().suggerimento = Suggerimento::VistaSenzaAmpiezza;
      p_.rifiutato = true;
    } else {
      p_.esportaStudio = true;
    }
  }

  // Only a curve whose points are listed has a point to trace.
  void Caso(const Azioni::TracciaPunto& a) {
    const bool elencati = s().puntiNotevoli && s().mostrata.contenuto == Contenuto::Curva;
    s().puntoTracciato = elencati ? a.indice : std::nullopt;
    p_.puntoScelto = s().puntoTracciato.has_value();
  }

  // Every button's press forgets why a step was not taken, and ends a series
  // of notches.
  void Pulsante() {
    s().suggerimento = Suggerimento::Nessuno;
    s().ingrandimenti.reset();
  }

  // A drawing button draws afresh: a drag under way ends with no step.
  void Disegnato() {
    p_.ridisegno = Ridisegno::Pulsante;
    s().trascinamento.reset();
  }

  void Mostra(Contenuto contenuto) { s().mostrata = {contenuto, s().finestra, s().funzione}; }

  // The fields' texts into the plot window as "I&nserisci   X , Y" enters
  // them: the fields before the one at fault are in use.
  Inserimento Inserisci(const TestiCampi& testi) {
    // A view entered has no y centre: the frame about 0, as the fields say.
    s().finestra.CentroVistaY.reset();
    const Inserimento esito =
        InserisciCampi({testi[0], testi[1], testi[2], testi[3]}, s().separatore, s().finestra);
    for (int i = 0; i < esito.inseriti(); ++i) s().campiInUso[std::size_t(i)] = testi[std::size_t(i)];
    s().finestra = esito.finestra;
    return esito;
  }

  // A view step acts only on a curve that can be explored, and not while a
  // box holds text not yet in use, which the note then asks to insert first:
  // nothing typed is lost.
  bool Consentito() {
    if (!s().esplorabile()) return false;
    if (s().tuttoInUso()) return true;
    s().primaInserire = true;
    p_.rifiutato = true;
    return false;
  }

  void SenzaValori() {
    s().suggerimento = Suggerimento::AdattaYSenzaValori;
    p_.rifiutato = true;
  }

  void Negato(LimitePasso limite) {
    p_.rifiutato = limite != LimitePasso::Nessuno;
    switch (limite) {
      case LimitePasso::Ingrandimento:
        s().suggerimento = Suggerimento::Ingrandimento;
        break;
      case LimitePasso::Riduzione:
        s().suggerimento = Suggerimento::Riduzione;
        break;
      case LimitePasso::VistaSenzaAmpiezza:
        s().suggerimento = Suggerimento::VistaSenzaAmpiezza;
        break;
      case LimitePasso::Nessuno:
        break;
    }
  }

  // A step computed by the view's rules; false when it was refused.
  bool PassoVerso(const Passo& passo) {
    if (!passo.vista) {
      Negato(passo.limite);
      return false;
    }
    PassoA(*passo.vista);
    return true;
  }

  // A new view: the one before it is kept for "Vista precedente". A step
  // that changes no value is no step.
  void PassoA(const FinestraGrafico& vista) {
    if (StessaVista(vista, s().finestra)) return;
    s().vistePrecedenti.push_back(s().finestra);
    Applica(vista);
  }

  // The view into the four fields as the shortest texts that read back as
  // its very values, all in use, and the curve drawn on it.
  void Applica(const FinestraGrafico& vista) {
    const QChar sep = s().separatore;
    s().campi = {TestoPiuBreve(vista.AsseXmax, sep), TestoPiuBreve(vista.AsseXmin, sep),
                 TestoPiuBreve(vista.AsseYmax, sep), TestoPiuBreve(vista.SpostamentoY, sep)};
    s().campiInUso = s().campi;
    s().finestra = vista;
    Mostra(Contenuto::Curva);
    p_.ridisegno = Ridisegno::Vista;
  }
};

}  // namespace

Passaggio Transizione(const StatoFinestra& stato, const Azione& azione) {
  return Passi(stato).Esegui(azione);
}
