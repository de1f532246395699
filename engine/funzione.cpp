// The checked function as a value: one check and one compilation, then as
// many evaluations as the caller wants, from any thread, without anything
// shared changing.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/FCALCD.h"
#include "engine/aritmetica.h"
#include "engine/controllo.h"
#include "engine/programma.h"
#include "engine/valutazione.h"

namespace FCALCD {

struct Funzione::Stato {
  std::string testo;
  std::string preparata;
  Diagnosi diagnosi;
  Programma programma;  // empty for a wrong text, which the reader evaluates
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
  if (stato->diagnosi.difetto == Difetto::Nessuno) stato->programma = Compila(stato->preparata);
  stato_ = std::move(stato);
}

bool Funzione::errata() const noexcept { return stato_ && stato_->diagnosi.difetto != Difetto::Nessuno; }
bool Funzione::compilata() const noexcept { return stato_ && stato_->programma.forma != Forma::Letta; }
const std::string& Funzione::testo() const noexcept { return stato_ ? stato_->testo : Vuoto; }
const std::string& Funzione::preparata() const noexcept { return stato_ ? stato_->preparata : Vuoto; }
const Diagnosi& Funzione::diagnosi() const noexcept { return stato_ ? stato_->diagnosi : NessunDifetto; }

namespace {

// The machine of programma.h. Its stack lives in this frame, as large as any
// accepted text can need, so an evaluation allocates nothing; each
// instruction stores the accumulator above the top of the stack and raises
// the top when it pushes, which costs less than a test. Built for each Forma:
// the simple programs need no stack and keep everything in registers, and a
// single instruction needs no loop.
template <Forma F, Regole R = Regole::Soglie>
double Esegui(const Istruzione* i, double x, std::uint8_t& Errore) {
  constexpr bool Semplice = F != Forma::Generale;
  double pila[Semplice ? 1 : CapacitaPila];
  double* cima = pila;
  // The value on top of the stack, taken off it; a simple program takes
  // none (and has none).
  const auto preleva = [&cima] {
    if constexpr (Semplice) return 0.0;
    return *--cima;
  };
  double a = 0.0;
  for (;; ++i) {
    if constexpr (!Semplice) {
      *cima = a;
      cima += i->spingi;
    }
    // A simple program holds no instruction from PrimaPila on (Compila has
    // seen to it): in its loop no case pushes, pops or calls.
    if (Semplice && i->codice >= PrimaPila) __builtin_unreachable();
    switch (i->codice) {
      case Codice::CaricaX: a = x; break;
      case Codice::CaricaK: a = i->k; break;
      case Codice::SommaAX: a = Somma(a, x); break;
      case Codice::SommaAK: a = Somma(a, i->k); break;
      case Codice::SommaXX: a = Somma(x, x); break;
      case Codice::SommaXK: a = Somma(x, i->k); break;
      case Codice::DifferenzaAX: a = Differenza(a, x); break;
      case Codice::DifferenzaAK: a = Differenza(a, i->k); break;
      case Codice::DifferenzaXA: a = Differenza(x, a); break;
      case Codice::DifferenzaKA: a = Differenza(i->k, a); break;
      case Codice::DifferenzaXX: a = Differenza(x, x); break;
      case Codice::DifferenzaXK: a = Differenza(x, i->k); break;
      case Codice::DifferenzaKX: a = Differenza(i->k, x); break;
      case Codice::ProdottoAX: a = Prodotto(a, x); break;
      case Codice::ProdottoAK: a = Prodotto(a, i->k); break;
      case Codice::ProdottoXX: a = Prodotto(x, x); break;
      case Codice::ProdottoXK: a = Prodotto(x, i->k); break;
      case Codice::QuozienteAX: a = Quoziente<R>(a, x, Errore); break;
      case Codice::QuozienteAK: a = Quoziente<R>(a, i->k, Errore); break;
      case Codice::QuozienteXA: a = Quoziente<R>(x, a, Errore); break;
      case Codice::QuozienteKA: a = Quoziente<R>(i->k, a, Errore); break;
      case Codice::QuozienteXX: a = Quoziente<R>(x, x, Errore); break;
      case Codice::QuozienteXK: a = Quoziente<R>(x, i->k, Errore); break;
      case Codice::QuozienteKX: a = Quoziente<R>(i->k, x, Errore); break;
      case Codice::Nega: a = -a; break;
      case Codice::Assoluto: a = std::fabs(a); break;
      case Codice::AssolutoX: a = std::fabs(x); break;
      case Codice::ProdottoAA: a = Prodotto(a, a); break;
      case Codice::VerificaBase:
        if (a < 0.0) Errore = 1;
        break;
      case Codice::SommaSA: a = Somma(preleva(), a); break;
      case Codice::DifferenzaSA: a = Differenza(preleva(), a); break;
      case Codice::ProdottoSA: a = Prodotto(preleva(), a); break;
      case Codice::QuozienteSA: a = Quoziente<R>(preleva(), a, Errore); break;
      case Codice::PotenzaSA: a = Eleva<R>(preleva(), a, i->verdetto, Errore); break;
      case Codice::PotenzaAX: a = Eleva<R>(a, x, i->verdetto, Errore); break;
      case Codice::PotenzaAK: a = Eleva<R>(a, i->k, i->verdetto, Errore); break;
      case Codice::PotenzaXA: a = Eleva<R>(x, a, i->verdetto, Errore); break;
      case Codice::PotenzaKA: a = Eleva<R>(i->k, a, i->verdetto, Errore); break;
      case Codice::PotenzaXX: a = Eleva<R>(x, x, i->verdetto, Errore); break;
      case Codice::PotenzaXK: a = Eleva<R>(x, i->k, i->verdetto, Errore); break;
      case Codice::PotenzaKX: a = Eleva<R>(i->k, x, i->verdetto, Errore); break;
      case Codice::Funzione: a = Applica<R>(i->nome, a, Errore); break;
      case Codice::FunzioneX: a = Applica<R>(i->nome, x, Errore); break;
      case Codice::Trabocca:
      default:  // no other value: -Wswitch-enum wants a case for every code
        Solleva(Guasto::Overflow);
    }
    if (F == Forma::Una || i->ultima != 0) return Errore != 0 ? 0.0 : a;
  }
}

}  // namespace

double Funzione::CalcolaY(double x, std::uint8_t& Errore) const {
  if (stato_ == nullptr) return ValutaLeggendo(Vuoto, x, Errore);
  const Istruzione* codice = stato_->programma.codice.data();
  switch (stato_->programma.forma) {
    case Forma::Una: return Esegui<Forma::Una>(codice, x, Errore);
    case Forma::Semplice: return Esegui<Forma::Semplice>(codice, x, Errore);
    case Forma::Generale: return Esegui<Forma::Generale>(codice, x, Errore);
    case Forma::Letta:
    default:  // no other value: -Wswitch-enum wants a case for every form
      return ValutaLeggendo(stato_->preparata, x, Errore);
  }
}

double Funzione::CalcolaYSenzaSoglie(double x, std::uint8_t& Errore) const {
  if (stato_ == nullptr) return ValutaLeggendo(Vuoto, x, Errore);
  const Istruzione* codice = stato_->programma.codice.data();
  switch (stato_->programma.forma) {
    case Forma::Una: return Esegui<Forma::Una, Regole::Matematica>(codice, x, Errore);
    case Forma::Semplice: return Esegui<Forma::Semplice, Regole::Matematica>(codice, x, Errore);
    case Forma::Generale: return Esegui<Forma::Generale, Regole::Matematica>(codice, x, Errore);
    case Forma::Letta:
    default:  // a wrong text has no compiled form: it keeps the guards
      return ValutaLeggendo(stato_->preparata, x, Errore);
  }
}

double Funzione::CalcolaYConMotivo(double x, std::uint8_t& Errore, Motivo& motivo) const {
  // The reader is the reference of the compiled form: the same value, flag
  // and fault, with the reason recorded on the way.
  motivo = Motivo::Nessuno;
  return ValutaLeggendo(preparata(), x, Errore, &motivo);
}

Motivo Funzione::MotivoErrore(double x) const {
  std::uint8_t errore = 0;
  Motivo motivo = Motivo::Nessuno;
  CalcolaYConMotivo(x, errore, motivo);
  return motivo;
}

Funzione ControllaFunzione(std::string_view testo, std::uint8_t& errata) {
  Funzione funzione(testo);
  errata = funzione.errata() ? 1 : 0;
  return funzione;
}

}  // namespace FCALCD
