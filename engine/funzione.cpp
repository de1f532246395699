// The checked function as a value: one check, then as many evaluations as the
// caller wants, from any thread, without anything shared changing.
#include <memory>
#include <string>
#include <string_view>

#include "FCALCD.h"
#include "controllo.h"
#include "valutazione.h"

namespace FCALCD {

struct Funzione::Stato {
  std::string testo;
  std::string preparata;
  Diagnosi diagnosi;
};

namespace {

// What a value that holds no check answers: the empty text, no fault.
const std::string Vuoto;
const Diagnosi NessunDifetto;

}  // namespace

Funzione::Funzione(std::string_view testo) {
  auto stato = std::make_shared<Stato>();
  stato->testo = testo;
  stato->preparata = Prepara(testo);
  stato->diagnosi = Descrivi(testo, stato->preparata, Esamina(stato->preparata));
  stato_ = std::move(stato);
}

bool Funzione::errata() const noexcept { return stato_ && stato_->diagnosi.difetto != Difetto::Nessuno; }
const std::string& Funzione::testo() const noexcept { return stato_ ? stato_->testo : Vuoto; }
const std::string& Funzione::preparata() const noexcept { return stato_ ? stato_->preparata : Vuoto; }
const Diagnosi& Funzione::diagnosi() const noexcept { return stato_ ? stato_->diagnosi : NessunDifetto; }

double Funzione::CalcolaY(double x, std::uint8_t& Errore) const {
  return ValutaLeggendo(preparata(), x, Errore);
}

Funzione ControllaFunzione(std::string_view testo, std::uint8_t& errata) {
  Funzione funzione(testo);
  errata = funzione.errata() ? 1 : 0;
  return funzione;
}

}  // namespace FCALCD
