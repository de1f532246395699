#include "plot/testinumerici.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>

#include "plot/errori.h"
#include "engine/guasti.h"

namespace {

[[noreturn]] void NonNumero(const QString& testo) {
  throw ErroreConversione("'" + testo.toStdString() + "' is not a valid floating point value");
}

bool Cifra(QChar c) { return c >= u'0' && c <= u'9'; }

// Exponents are only needed to tell a huge number from a tiny one, so they
// saturate far beyond any extended value instead of overflowing.
constexpr std::int64_t EsponenteCampo = 1'000'000'000;

// The general format gives 15 significant digits.
constexpr int CifreSignificative = 15;

}  // namespace

QChar SeparatoreDecimale(const QLocale& locale) {
  const QString separatore = locale.decimalPoint();
  return separatore.isEmpty() ? QChar(u'.') : separatore.front();
}

double StrToFloat(const QString& testo, QChar separatore) {
  const qsizetype n = testo.size();
  qsizetype i = 0;
  while (i < n && testo[i] == u' ') ++i;

  bool negativo = false;
  if (i < n && (testo[i] == u'+' || testo[i] == u'-')) {
    negativo = testo[i] == u'-';
    ++i;
  }

  std::string intera, frazione;
  bool separatoreVisto = false;
  for (; i < n; ++i) {
    const QChar c = testo[i];
    if (Cifra(c)) {
      (separatoreVisto ? frazione : intera) += static_cast<char>(c.unicode());
    } else if (c == separatore && !separatoreVisto) {
      separatoreVisto = true;
    } else {
      break;
    }
  }
  if (intera.empty() && frazione.empty() && !separatoreVisto) NonNumero(testo);

  std::int64_t esponente = 0;
  if (i < n && (testo[i] == u'E' || testo[i] == u'e')) {
    ++i;
    bool esponenteNegativo = false;
    if (i < n && (testo[i] == u'+' || testo[i] == u'-')) {
      esponenteNegativo = testo[i] == u'-';
      ++i;
    }
    if (i == n || !Cifra(testo[i])) NonNumero(testo);
    for (; i < n && Cifra(testo[i]); ++i) {
      if (esponente < EsponenteCampo) esponente = esponente * 10 + (testo[i].unicode() - u'0');
    }
    if (esponenteNegativo) esponente = -esponente;
  }
  while (i < n && testo[i] == u' ') ++i;
  if (i != n) NonNumero(testo);

  // "." alone, or "-.", is a zero.
  if (intera.empty()) intera.push_back('0');
  std::string ascii;
  if (negativo) ascii += '-';
  ascii += intera;
  if (!frazione.empty()) {
    ascii += '.';
    ascii += frazione;
  }
  ascii += 'e';
  ascii += std::to_string(esponente);

  long double valore = 0.0L;
  const auto [fine, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), valore);
  if (ec == std::errc::result_out_of_range) {
    // Beyond the extended range on the large side the text is no number; on
    // the small side it is a zero, as the stored double would be anyway.
    const std::string cifre = intera + frazione;
    const auto primaSignificativa = static_cast<std::int64_t>(cifre.find_first_not_of('0'));
    const std::int64_t ordine =
        esponente + static_cast<std::int64_t>(intera.size()) - primaSignificativa;
    if (ordine > 0) NonNumero(testo);
    valore = negativo ? -0.0L : 0.0L;
  } else if (ec != std::errc{} || fine != ascii.data() + ascii.size()) {
    NonNumero(testo);
  }
  return FCALCD::Memorizza(valore);
}

Decimale StrToDecimale(const QString& testo, QChar separatore) {
  StrToFloat(testo, separatore);  // its refusals, and only its
  // What StrToFloat takes is blanks, a sign, digits, the separator and an
  // exponent: with "." for the separator, the decimal syntax itself.
  QString conPunto = testo;
  if (separatore != u'.') conPunto.replace(separatore, u'.');
  const std::optional<Decimale> decimale = LeggiDecimale(conPunto.toStdString());
  if (!decimale) NonNumero(testo);
  return *decimale;
}

int CifreDiFloatToStr(double valore) {
  if (!std::isfinite(valore)) return std::numeric_limits<int>::max();
  if (valore == 0.0) return 0;
  char buf[32];
  const char* const fine =
      std::to_chars(buf, buf + sizeof buf, valore, std::chars_format::general, CifreSignificative).ptr;
  int cifre = 0, zeriInAttesa = 0;
  bool iniziate = false;
  for (const char* p = buf; p != fine && *p != 'e'; ++p) {
    if (*p < '0' || *p > '9') continue;
    if (*p == '0') {
      if (iniziate) ++zeriInAttesa;
      continue;
    }
    iniziate = true;
    cifre += zeriInAttesa + 1;
    zeriInAttesa = 0;
  }
  return cifre;
}

QString FloatToStr(double valore, QChar separatore) {
  if (std::isnan(valore)) return QStringLiteral("NAN");
  if (std::isinf(valore)) return valore > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  if (valore == 0.0) return QStringLiteral("0");  // -0 too

  // The general format with 15 significant digits: plain notation for
  // decimal exponents -4 to 14 of the rounded value, scientific otherwise,
  // trailing zeros dropped. Only the exponent's form differs from the label's:
  // "1.5e+15" and "1e-05" become "1.5E15" and "1E-5".
  char buf[32];
  const char* const fine =
      std::to_chars(buf, buf + sizeof buf, valore, std::chars_format::general, CifreSignificative).ptr;
  QString risultato;
  risultato.reserve(static_cast<qsizetype>(fine - buf));
  for (const char* p = buf; p != fine; ++p) {
    if (*p == '.') {
      risultato += separatore;
    } else if (*p == 'e') {
      risultato += u'E';
      if (*++p == '-') risultato += u'-';
      ++p;  // past the sign
      while (*p == '0') ++p;  // an exponent is never 0 here
      risultato += QLatin1String(p, fine);
      break;
    } else {
      risultato += QLatin1Char(*p);
    }
  }
  return risultato;
}

QString TestoPiuBreve(double valore, QChar separatore) {
  const auto testo = [valore, separatore](std::optional<int> cifre) {
    char buf[64];
    const char* const fine =
        cifre ? std::to_chars(buf, buf + sizeof buf, valore, std::chars_format::general, *cifre).ptr
              : std::to_chars(buf, buf + sizeof buf, valore).ptr;
    QString risultato = QString::fromLatin1(buf, fine - buf);
    risultato.replace(u'.', separatore);
    return risultato;
  };
  // The shortest text reads back as the same double when converted straight
  // to double; the fields convert in the extended format first, and a text
  // that lies within a hair of the midpoint between two doubles may land on
  // that midpoint and then go to the even neighbour. Then the shortest text
  // with more digits that the fields read back is taken: seventeen
  // significant digits lie too close to the value to miss it. Near the end
  // of the double range a text of few digits ("-2e+308") lies beyond it:
  // no text of this value.
  const auto rilegge = [valore, separatore](const QString& candidato) {
    try {
      const double riletto = StrToFloat(candidato, separatore);
      return std::memcmp(&riletto, &valore, sizeof valore) == 0;
    } catch (const FCALCD::ErroreVirgolaMobile&) {
      return false;
    }
  };
  const QString breve = testo(std::nullopt);
  if (rilegge(breve)) return breve;
  for (int cifre = 1; cifre < 17; ++cifre) {
    const QString candidato = testo(cifre);
    if (rilegge(candidato)) return candidato;
  }
  return testo(17);
}
