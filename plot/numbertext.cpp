/*
 * Converts between typed text and doubles, with the decimal separator chosen by the caller.
 * Reading scans the text by hand, rebuilds it in plain ASCII form for std::from_chars and narrows
 * the extended result at the end; text that is no number raises ErroreConversione. Writing rounds
 * to 15 significant digits, so reading the result back need not give the same double.
 */
#include "numbertext.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

#include "errori.h"
#include "guasti.h"

namespace {

[[noreturn]] void NonNumero(const QString& testo) {
  throw ErroreConversione("'" + testo.toStdString() + "' is not a valid floating point value");
}

bool Cifra(QChar c) { return c >= u'0' && c <= u'9'; }

// Exponents are only needed to tell a huge number from a tiny one, so they
// saturate far beyond any extended value instead of overflowing.
constexpr std::int64_t EsponenteSaturo = 1'000'000'000;

// The general format gives 15 significant digits.
constexpr int CifreSignificative = 15;

}  // namespace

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
  // A second separator ends the scan like any other foreign character, and the check for leftover
  // text then rejects it: "1,2,3" fails with a comma as separator.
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
    // An exponent mark needs at least one digit after its optional sign, so "1E" and "1E+" are
    // rejected.
    if (i == n || !Cifra(testo[i])) NonNumero(testo);
    for (; i < n && Cifra(testo[i]); ++i) {
      // The test comes before the multiplication, so the value stays below ten thousand million;
      // further digits are still consumed, or they would count as leftover text.
      if (esponente < EsponenteSaturo) esponente = esponente * 10 + (testo[i].unicode() - u'0');
    }
    if (esponenteNegativo) esponente = -esponente;
  }
  while (i < n && testo[i] == u' ') ++i;
  if (i != n) NonNumero(testo);

  // "." alone, or "-.", is a zero.
  if (intera.empty()) intera.push_back('0');
  // std::from_chars takes a point whatever the locale and refuses a leading plus, hence the
  // rebuilt text.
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
    // The place of the first nonzero digit relative to the decimal point, exponent included, tells
    // overflow from underflow: "12E5000" gives 5000 + 2 - 0 = 5002 and is rejected, "0.001E-5000"
    // gives -5000 + 1 - 3 = -5002 and becomes zero.
    const std::int64_t ordine =
        esponente + static_cast<std::int64_t>(intera.size()) - primaSignificativa;
    if (ordine > 0) NonNumero(testo);
    valore = negativo ? -0.0L : 0.0L;
  } else if (ec != std::errc{} || fine != ascii.data() + ascii.size()) {
    NonNumero(testo);
  }
  return FCALCD::Memorizza(valore);
}

QString FloatToStr(double valore, QChar separatore) {
  if (std::isnan(valore)) return QStringLiteral("NAN");
  if (std::isinf(valore)) return valore > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  if (valore == 0.0) return QStringLiteral("0");

  // d.dddddddddddddde±x: the value rounded to 15 significant digits.
  char buf[40];
  const auto scritto = std::to_chars(buf, buf + sizeof buf, std::fabs(valore),
                                     std::chars_format::scientific, CifreSignificative - 1);
  const std::string testo(buf, scritto.ptr);
  const std::size_t posE = testo.find('e');
  // Drops the point after the first digit: 150 is written 1.50000000000000e+02, which leaves the
  // digits "15" once trailing zeros go, with exponent 2.
  std::string cifre = testo.substr(0, 1) + testo.substr(2, posE - 2);
  int esponente = 0;
  const char* inizioEsp = testo.data() + posE + 1;
  // std::from_chars would stop at a plus sign and leave the exponent at 0.
  if (*inizioEsp == '+') ++inizioEsp;
  std::from_chars(inizioEsp, testo.data() + testo.size(), esponente);
  cifre.erase(cifre.find_last_not_of('0') + 1);

  const auto len = static_cast<int>(cifre.size());
  QString risultato;
  if (valore < 0) risultato += u'-';
  // Plain notation covers exponents -4 to 14: 0.0001 stays plain, 0.00001 becomes 1E-5.
  if (esponente >= -4 && esponente < CifreSignificative) {
    if (esponente >= 0) {
      const int intere = esponente + 1;
      // Zeros stand in for the digits stripped above: "15" with exponent 2 has three integer
      // places and gives 150.
      for (int k = 0; k < intere; ++k) risultato += QLatin1Char(k < len ? cifre[static_cast<std::size_t>(k)] : '0');
      if (len > intere) {
        risultato += separatore;
        risultato += QString::fromLatin1(cifre.substr(static_cast<std::size_t>(intere)));
      }
    } else {
      risultato += u'0';
      risultato += separatore;
      // For 0.0025 the exponent is -3, so two zeros precede the digits "25".
      risultato += QString(-esponente - 1, u'0');
      risultato += QString::fromLatin1(cifre);
    }
  } else {
    risultato += QLatin1Char(cifre[0]);
    if (len > 1) {
      risultato += separatore;
      risultato += QString::fromLatin1(cifre.substr(1));
    }
    risultato += u'E';
    if (esponente < 0) risultato += u'-';
    risultato += QString::number(std::abs(esponente));
  }
  return risultato;
}
