/*
 * Turns option text into numbers in two steps: the text is first checked and rewritten with the
 * locale's separator, then converted by the reader for the wanted type, with exceptions turned
 * into a returned message.
 */
#include "tools/valori_opzioni.h"

#include <exception>

#include "plot/errori.h"
#include "plot/testinumerici.h"

QString TestoDelCampo(const std::string& valore, QChar separatore) {
  const QString testo = QString::fromLocal8Bit(valore);
  try {
    StrToFloat(testo, separatore);
    return testo;
  } catch (const ErroreConversione&) {
    // With "." as the separator, the retry below would only repeat the same reading.
    if (separatore == u'.') throw;
  }
  // Run only for its throw, before the replacement, so a fault concerns the text as typed.
  StrToFloat(testo, u'.');
  // With separator ",", a "1.5" accepted only by the second reading becomes "1,5".
  QString conSeparatore = testo;
  conSeparatore.replace(u'.', separatore);
  return conSeparatore;
}

namespace {

// `leggi`'s number of the field's text, or the usage error's text.
template <class Numero, class Lettura>
std::optional<std::string> Leggi(std::string_view opzione, const std::string& valore, QChar separatore,
                                 Numero& numero, Lettura leggi) {
  try {
    // If either call throws, the assignment is never reached and `numero` keeps its earlier value.
    numero = leggi(TestoDelCampo(valore, separatore), separatore);
    return std::nullopt;
  } catch (const std::exception& e) {
    std::string messaggio(opzione);
    messaggio.append(": ").append(ConPuntoFinale(e.what()));
    return messaggio;
  }
}

}  // namespace

std::optional<std::string> LeggiNumero(std::string_view opzione, const std::string& valore, QChar separatore,
                                       double& numero) {
  return Leggi(opzione, valore, separatore, numero, StrToFloat);
}

std::optional<std::string> LeggiNumero(std::string_view opzione, const std::string& valore, QChar separatore,
                                       Decimale& numero) {
  return Leggi(opzione, valore, separatore, numero, StrToDecimale);
}
