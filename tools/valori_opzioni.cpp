#include "valori_opzioni.h"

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
