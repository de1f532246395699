// Small helpers shared by the plot tests.
#pragma once

#include <string>
#include <string_view>

#include <QColor>
#include <QImage>
#include <QRect>

#include "FCALCD.h"
#include "campi.h"
#include "colori.h"
#include "piano.h"
#include "tela.h"

inline QRgb Pixel(const Tela& tela, int x, int y) { return tela.immagine().pixel(x, y); }

inline bool Di(const Tela& tela, int x, int y, const QColor& colore) {
  return Pixel(tela, x, y) == colore.rgb();
}

// The stock surface.
inline constexpr int Larghezza = 600;
inline constexpr int Altezza = 450;

// "I&nserisci   X , Y" on a plane: the fields entered into its plot window,
// the frame drawn once all of them are in.
inline Inserimento InserisciXY(PianoCartesiano& piano, const CampiXY& campi) {
  const Inserimento esito = InserisciCampi(campi, piano.separatore(), piano.finestra());
  piano.ImpostaFinestra(esito.finestra);
  if (esito.riuscito()) piano.DisegnaPiano();
  return esito;
}

// What the window's buttons leave on a plane in turn: the function checked,
// the fields entered (a null pointer keeps the plot window as it is), the
// curve drawn. A wrong text is plotted all the same. The message of the
// error that stopped the work (empty when none did), and the field that
// stopped the entry, if one did.
struct EsitoPulsanti {
  std::string messaggio;
  CampoErrato campo = CampoErrato::Nessuno;
};

inline EsitoPulsanti Pulsanti(PianoCartesiano& piano, std::string_view funzione, const CampiXY* campi) {
  const FCALCD::Funzione controllata(funzione);
  if (campi != nullptr) {
    const Inserimento esito = InserisciXY(piano, *campi);
    if (!esito.riuscito()) return {esito.messaggio, esito.campo};
  }
  try {
    piano.Disegna(controllata);
  } catch (const std::exception& e) {
    return {e.what(), CampoErrato::Nessuno};
  }
  return {};
}
