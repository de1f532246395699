#include "valori_opzioni.h"

#include <exception>

#include "errori.h"
#include "testinumerici.h"

QString TestoDelCampo(const std::string& valore, QChar separatore) {
  const QString testo = QString::fromLocal8Bit(valore);
  try {
    StrToFloat(testo, separatore);
    return testo;
  } catch (const ErroreConversione&) {
    if (separatore == u'.') throw;
  }
  StrToFloat(testo, u'.');
  QString conSeparatore = testo;
  conSeparatore.replace(u'.', separatore);
  return conSeparatore;
}

std::optional<std::string> LeggiNumero(std::string_view opzione, const std::string& valore, QChar separatore,
                                       double& numero) {
  try {
    numero = StrToFloat(TestoDelCampo(valore, separatore), separatore);
    return std::nullopt;
  } catch (const std::exception& e) {
    std::string messaggio(opzione);
    messaggio.append(": ").append(ConPuntoFinale(e.what()));
    return messaggio;
  }
}
