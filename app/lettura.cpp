#include "app/lettura.h"

#include <algorithm>
#include <charconv>
#include <exception>

#include "engine/FCALCD.h"
#include "engine/guasti.h"

namespace {

constexpr int MassimoCifre = 15;

// The decimal exponent of a non-zero finite value as its 15 significant
// digits write it: the double nearest to 1e-12, a hair below it, has -12.
int Esponente(double valore) {
  char testo[32];
  const char* const fine =
      std::to_chars(testo, testo + sizeof testo, valore, std::chars_format::scientific, MassimoCifre - 1).ptr;
  const char* e = fine;
  while (e != testo && *(e - 1) != 'e') --e;
  if (*e == '+') ++e;
  int esponente = 0;
  std::from_chars(e, fine, esponente);
  return esponente;
}

// "oltre i limiti di calcolo (…)" with the limit's words.
QString OltreLimite(const QString& limite) { return QStringLiteral("oltre i limiti di calcolo (") + limite + u')'; }

// A limit the words write in plain digits, whatever the locale: 25, 50.
QString Limite(long double limite) { return QString::number(static_cast<double>(limite)); }

}  // namespace

QString GuastoItaliano(const std::string& messaggio) {
  using FCALCD::Guasto;
  if (messaggio == FCALCD::MessaggioGuasto(Guasto::Overflow)) return QStringLiteral("trabocco in virgola mobile");
  if (messaggio == FCALCD::MessaggioGuasto(Guasto::DivisionePerZero)) {
    return QStringLiteral("divisione per zero in virgola mobile");
  }
  if (messaggio == FCALCD::MessaggioGuasto(Guasto::OperazioneNonValida)) {
    return QStringLiteral("operazione in virgola mobile non valida");
  }
  return QString::fromStdString(messaggio);
}

QString MotivoCampione(const FCALCD::Funzione& funzione, double x, const QLocale& locale) {
  // A wrong text is what the user has to mend, whatever guard it then meets.
  if (funzione.errata()) return QStringLiteral("F(x) errata: ") + QString::fromStdString(funzione.diagnosi().motivo);
  using FCALCD::Motivo;
  switch (funzione.MotivoErrore(x)) {
    case Motivo::Polo:
      return QStringLiteral("vicino a un polo");
    case Motivo::NessunTesto:
      return QStringLiteral("nessuna funzione inserita");
    case Motivo::LogaritmoMinimo:
      return OltreLimite(QStringLiteral("logaritmo di un numero minore di ") +
                         locale.toString(static_cast<double>(FCALCD::MinimoLogaritmo), 'g'));
    case Motivo::Tangente:
      return OltreLimite(QStringLiteral("tangente oltre ±") + Limite(FCALCD::TangenteMassima));
    case Motivo::AngoloEnorme:
      return OltreLimite(QStringLiteral("tangente di un angolo oltre 2^") + QString::number(FCALCD::BitInteri));
    case Motivo::Esponenziale:
      return OltreLimite(QStringLiteral("esponenziale di un numero oltre ±") + Limite(FCALCD::MassimoEsponente));
    case Motivo::Potenza:
      return OltreLimite(QStringLiteral("potenza oltre e^±") + Limite(FCALCD::LimitePotenza));
    case Motivo::Annidamento:  // only in a wrong text, answered above
      return OltreLimite(QStringLiteral("parentesi annidate oltre ") +
                         QString::number(FCALCD::ProfonditaMassima));
    case Motivo::NumeroIlleggibile:  // only in a wrong text, answered above
    case Motivo::FuoriDominio:
    case Motivo::Nessuno:  // no guard: the readout asks only where the plot found none
      break;
  }
  return QStringLiteral("fuori dominio");
}

QString NumeroLettura(double valore, double passo, const QLocale& locale) {
  if (valore == 0) return QStringLiteral("0");
  const int esponente = Esponente(valore);
  // Without a width (an x range of 0) every column shows the same x: all
  // the digits there are.
  const int esponentePasso =
      passo != 0 && std::isfinite(passo) ? Esponente(passo) : esponente - MassimoCifre;
  if (esponente < -4 || esponente >= MassimoCifre) {
    const int cifre = std::clamp(esponente - esponentePasso + 2, 2, MassimoCifre);
    // The labels' exponent style, as the study's points have it: "-7.7E-15".
    const QString testo = locale.toString(valore, 'e', cifre - 1);
    const qsizetype e = testo.lastIndexOf(QLatin1Char('e'), -1, Qt::CaseInsensitive);
    if (e < 0) return testo;
    return testo.left(e) + QStringLiteral("E") + QString::number(testo.mid(e + 1).toInt());
  }
  const int decimali = std::clamp(1 - esponentePasso, 0, std::max(0, MassimoCifre - 1 - esponente));
  return locale.toString(valore, 'f', decimali);
}

QString TestoCampione(const Campionamento& campionamento, std::int64_t colonna, const QLocale& locale) {
  const auto raggiunti = static_cast<std::int64_t>(campionamento.campioni.size());
  if (colonna < 0) return {};
  if (colonna < raggiunti) {
    const Campione& campione = campionamento.campioni[static_cast<std::size_t>(colonna)];
    const QString x = QStringLiteral("x = ") + NumeroLettura(campione.x, campionamento.scale->incrementoX(), locale);
    if (campione.fuoriDominio) return x + QStringLiteral("; ") + MotivoCampione(campionamento.funzione, campione.x, locale);
    return x + QStringLiteral("; y = ") + NumeroLettura(campione.y, campionamento.scale->scalaY(), locale);
  }
  if (campionamento.guasto.empty()) return {};
  if (colonna == raggiunti && campionamento.scale && campionamento.xGuasto) {
    return QStringLiteral("x = ") + NumeroLettura(*campionamento.xGuasto, campionamento.scale->incrementoX(), locale) +
           QStringLiteral("; ") + GuastoItaliano(campionamento.guasto);
  }
  return QStringLiteral("Disegno interrotto: ") + GuastoItaliano(campionamento.guasto);
}

QString TestoPuntatore(const Campionamento& campionamento, std::int64_t riga, const QLocale& locale) {
  if (!campionamento.scale) return {};
  try {
    const double y = campionamento.scale->YDellaRiga(riga);
    return QStringLiteral("puntatore: y = ") + NumeroLettura(y, campionamento.scale->scalaY(), locale);
  } catch (const std::exception&) {
    return {};  // a row whose y leaves the double range: nothing to read
  }
}

QString TestoPunto(const FSTUDIO::PuntoNotevole& punto, QChar separatore, bool completo) {
  return QString::fromStdString(FSTUDIO::TestoPunto(punto, completo ? FSTUDIO::Cifre::Completo : FSTUDIO::Cifre::Lettura,
                                                    QString(separatore).toStdString()));
}
