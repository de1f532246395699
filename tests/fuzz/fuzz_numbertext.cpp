// The number texts of the coordinate fields and the labels.
// Reading: any text, with "." or "," as the separator, either gives a finite
// double or raises one of the two errors the field can raise, with its exact
// message. Writing: every finite double written as a label and read back
// lies within 15 significant digits of itself (but for the very end of the
// double range, whose rounded label lies beyond it); and written as the
// shortest text a view puts into a field, it reads back bit for bit.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include <QString>

#include "plot/errori.h"
#include "engine/guasti.h"
#include "plot/testinumerici.h"

namespace {

void Leggi(const QString& testo, QChar separatore) {
  try {
    const double v = StrToFloat(testo, separatore);
    if (!std::isfinite(v)) std::abort();
  } catch (const ErroreConversione& e) {
    // Compared as C strings: a NUL typed into the field ends what() early.
    const std::string atteso = "'" + testo.toStdString() + "' is not a valid floating point value";
    if (std::strcmp(e.what(), atteso.c_str()) != 0) std::abort();
  } catch (const FCALCD::ErroreVirgolaMobile& e) {
    if (e.tipo() != FCALCD::Guasto::Overflow) std::abort();
  }
}

void Riscrivi(double v, QChar separatore) {
  if (!std::isfinite(v)) return;
  const double campo = StrToFloat(TestoPiuBreve(v, separatore), separatore);
  if (std::memcmp(&campo, &v, sizeof v) != 0) std::abort();
  const QString testo = FloatToStr(v, separatore);
  double letto = 0.0;
  try {
    letto = StrToFloat(testo, separatore);  // a label is always a number...
  } catch (const FCALCD::ErroreVirgolaMobile&) {
    // ...but within half a unit of the 15th digit of the end of the double
    // range, the label rounds to "1.79769313486232E308", which lies beyond it.
    if (std::fabs(v) > 1.79769313486231e308) return;
    std::abort();
  }
  if (v == 0.0) {
    if (testo != QStringLiteral("0") || letto != 0.0) std::abort();
    return;
  }
  // Half a unit in the 15th significant digit, plus the rounding of the
  // text back to a double (one unit in the last place, or the spacing of the
  // denormals).
  const double mezzaUnita = 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(v))) - 14.0) * (1.0 + 1e-9);
  const double ulp = std::fabs(std::nextafter(letto, 0.0) - letto) + 5e-324;
  if (!(std::fabs(letto - v) <= mezzaUnita + ulp)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  const QString latino = QString::fromLatin1(reinterpret_cast<const char*>(dati), static_cast<qsizetype>(n));
  Leggi(latino, u'.');
  Leggi(latino, u',');
  Leggi(QString::fromUtf8(reinterpret_cast<const char*>(dati), static_cast<qsizetype>(n)), u',');
  for (std::size_t i = 0; i + sizeof(double) <= n; i += sizeof(double)) {
    double v;
    std::memcpy(&v, dati + i, sizeof v);
    Riscrivi(v, u'.');
    Riscrivi(v, u',');
  }
  return 0;
}
