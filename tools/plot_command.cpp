// Draws what the window's "Disegna" draws for the function TEXT and the four
// coordinate fields, on a surface of the stock size, and saves it. The same
// frame and curve code as the window, on the same canvas; no display is
// needed. The field values are texts read as the window reads them, with "."
// as the decimal separator.
#include "plot_command.h"

#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QString>

#include "canvas.h"
#include "colori.h"
#include "comune.h"
#include "errori.h"
#include "geometria.h"
#include "grafico.h"
#include "piano.h"

namespace {

constexpr std::string_view Sottocomando = "plot";

// The options in the order the window's fields are entered; the first four
// are those fields.
struct Argomenti {
  std::string testo;
  std::optional<std::string> xmax, xmin, y, spostamento, file;
};

struct Opzione {
  std::string_view nome;
  std::optional<std::string> Argomenti::*campo;
};

constexpr std::array<Opzione, 5> Opzioni{{
    {"--xmax", &Argomenti::xmax},
    {"--xmin", &Argomenti::xmin},
    {"--y", &Argomenti::y},
    {"--shift", &Argomenti::spostamento},
    {"-o", &Argomenti::file},
}};

// The option of the field that stopped the entry of the fields.
std::string_view NomeCampo(CampoErrato campo) {
  switch (campo) {
    case CampoErrato::Xmax: return "--xmax";
    case CampoErrato::Xmin: return "--xmin";
    case CampoErrato::Y: return "--y";
    case CampoErrato::Spostamento: return "--shift";
    case CampoErrato::Nessuno: break;
  }
  return {};
}

// Every option takes the next argument as its value, whatever it looks like,
// so "--xmin -2" is a value of -2; "--xmin=-2" works too. TEXT is always the
// first argument, so a function such as "-X" needs no quoting trick.
// Returns the usage error's message, if any.
std::optional<std::string> LeggiArgomenti(int argc, char** argv, Argomenti& a) {
  if (argc < 2) return "missing TEXT";
  a.testo = argv[1];
  for (int k = 2; k < argc; ++k) {
    std::string_view argomento = argv[k];
    std::optional<std::string_view> valore;
    if (const auto uguale = argomento.find('='); argomento.starts_with("--") && uguale != argomento.npos) {
      valore = argomento.substr(uguale + 1);
      argomento = argomento.substr(0, uguale);
    }
    const Opzione* opzione = nullptr;
    for (const Opzione& o : Opzioni) {
      if (argomento == o.nome) opzione = &o;
    }
    if (opzione == nullptr) return "'" + std::string(argv[k]) + "': unknown option";
    std::optional<std::string>& destinazione = a.*(opzione->campo);
    if (destinazione.has_value()) return std::string(argomento) + ": given twice";
    if (!valore) {
      if (k + 1 == argc) return std::string(argomento) + ": missing value";
      valore = argv[++k];
    }
    destinazione = std::string(*valore);
  }
  for (const Opzione& o : Opzioni) {
    if (o.nome != "--shift" && !(a.*(o.campo)).has_value()) return std::string(o.nome) + ": missing";
  }
  return std::nullopt;
}

// The picture's format, named by the file's suffix: PNG when there is none
// (and for "-", standard output), otherwise any format Qt can write. Empty
// when Qt cannot write that suffix: a file is never given a name that
// promises a format its bytes are not.
QByteArray Formato(const std::string& file) {
  if (file == "-") return "png";
  const QByteArray suffisso = QFileInfo(QString::fromLocal8Bit(file)).suffix().toLower().toLatin1();
  if (suffisso.isEmpty()) return "png";
  return QImageWriter::supportedImageFormats().contains(suffisso) ? suffisso : QByteArray();
}

bool Salva(const QImage& immagine, const std::string& file, const QByteArray& formato) {
  if (file == "-") {
    QByteArray byte;
    QBuffer memoria(&byte);
    memoria.open(QIODevice::WriteOnly);
    if (!immagine.save(&memoria, formato.constData())) return false;
    const auto scritti = std::fwrite(byte.constData(), 1, static_cast<std::size_t>(byte.size()), stdout);
    return scritti == static_cast<std::size_t>(byte.size()) && std::fflush(stdout) == 0;
  }
  return immagine.save(QString::fromLocal8Bit(file), formato.constData());
}

QtMessageHandler gestorePrecedente = nullptr;

// Drawing offscreen needs no runtime directory: Qt's complaint that none is
// set would only clutter the stderr that scripts read for errors.
void FiltraMessaggi(QtMsgType tipo, const QMessageLogContext& contesto, const QString& messaggio) {
  if (messaggio.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
  if (gestorePrecedente != nullptr) gestorePrecedente(tipo, contesto, messaggio);
}

}  // namespace

int EseguiPlot(int argc, char** argv) {
  Argomenti a;
  if (const auto errore = LeggiArgomenti(argc, argv, a)) return ErroreUso(Sottocomando, *errore);

  std::unique_ptr<QGuiApplication> applicazione;
  if (QCoreApplication::instance() == nullptr) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    gestorePrecedente = qInstallMessageHandler(FiltraMessaggi);
    static int argcQt = 1;
    static char nome[] = "funzioni-cli";
    static char* argvQt[] = {nome, nullptr};
    applicazione = std::make_unique<QGuiApplication>(argcQt, argvQt);
  }
  const QByteArray formato = Formato(*a.file);
  if (formato.isEmpty()) {
    return ErroreUso(Sottocomando, "-o: '" + *a.file + "': no image format for this suffix");
  }

  const std::string testo = LeggiTesto(a.testo);
  // The window plots a rejected text all the same; so does this command.
  SegnalaDiagnosi(testo);

  Tela tela(QSize(LarghezzaSuperficie, AltezzaSuperficie), clBtnFace);
  PianoCartesiano piano(tela, CalcolaGeometria(LarghezzaSuperficie, AltezzaSuperficie), u'.');
  const CampiXY campi{QString::fromLocal8Bit(*a.xmax), QString::fromLocal8Bit(*a.xmin),
                      QString::fromLocal8Bit(*a.y), QString::fromLocal8Bit(a.spostamento.value_or("0"))};
  const EsitoGrafico esito = DisegnaGrafico(piano, testo, &campi);
  if (!esito.messaggio.empty()) {
    // As the window's error box words it, after the option at fault; the
    // picture drawn so far is kept.
    std::string riga;
    if (esito.campo != CampoErrato::Nessuno) riga = std::string(NomeCampo(esito.campo)) + ": ";
    Segnala(riga + ConPuntoFinale(esito.messaggio));
  }

  if (!Salva(tela.immagine(), *a.file, formato)) {
    Segnala("-o: cannot write '" + *a.file + "'");
    return 1;
  }
  return esito.messaggio.empty() ? 0 : 1;
}
