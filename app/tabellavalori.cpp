#include "app/tabellavalori.h"

#include "app/annuncio.h"
#include "app/esporta.h"

#include <QAbstractTableModel>
#include <QBoxLayout>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <algorithm>
#include <utility>
#include <vector>

#include "plot/colori.h"
#include "plot/errori.h"
#include "app/lettura.h"
#include "plot/scrittura.h"
#include "studio/tabella.h"
#include "plot/testinumerici.h"

namespace {

const QString FuoriDominio = QStringLiteral("fuori dominio");

// What a cell of f(x) reads: the value, or why there is none.
QString TestoY(const Riga& r, QChar separatore) {
  if (r.guasto) return GuastoItaliano(FCALCD::MessaggioGuasto(*r.guasto));
  if (r.fuoriDominio) return FuoriDominio;
  return TestoPiuBreve(r.y, separatore);
}

}  // namespace

// The rows shown, their texts made when the view asks for them: a table of
// ten thousand rows shows a few dozen at a time.
class ModelloValori : public QAbstractTableModel {
 public:
  ModelloValori(QChar separatore, QObject* genitore) : QAbstractTableModel(genitore), separatore_(separatore) {}

  void Imposta(std::vector<Riga> righe) {
    beginResetModel();
    righe_ = std::move(righe);
    endResetModel();
  }

  // The text of a cell, as shown: x, or f(x) and why it has no value. A
  // cell is written for the window's own fields, which read a text in the
  // extended format before they store it, so it takes their shortest text
  // (TestoPiuBreve); the CSV is written for other programs, which read a
  // double directly, and takes theirs (TestoBreve). The two differ for about
  // one double in 35,000, where a cell has one digit more.
  QString Testo(int riga, int colonna) const {
    const Riga& r = righe_[static_cast<std::size_t>(riga)];
    return colonna == 0 ? TestoPiuBreve(r.x, separatore_) : TestoY(r, separatore_);
  }

  int rowCount(const QModelIndex& genitore = {}) const override {
    return genitore.isValid() ? 0 : static_cast<int>(righe_.size());
  }
  int columnCount(const QModelIndex& genitore = {}) const override { return genitore.isValid() ? 0 : 2; }

  QVariant data(const QModelIndex& indice, int ruolo) const override {
    if (!indice.isValid()) return {};
    if (ruolo == Qt::DisplayRole) return Testo(indice.row(), indice.column());
    if (ruolo == Qt::TextAlignmentRole) {
      // Numbers lined up on the right, as in any table of figures; a reason
      // reads from the left.
      const Riga& r = righe_[static_cast<std::size_t>(indice.row())];
      const bool numero = indice.column() == 0 || (!r.guasto && !r.fuoriDominio);
      return QVariant::fromValue(Qt::AlignVCenter | (numero ? Qt::AlignRight : Qt::AlignLeft));
    }
    return {};
  }

  QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo) const override {
    if (orientamento == Qt::Horizontal && ruolo == Qt::DisplayRole) {
      return sezione == 0 ? QStringLiteral("x") : QStringLiteral("f(x)");
    }
    return QAbstractTableModel::headerData(sezione, orientamento, ruolo);
  }

 private:
  QChar separatore_;
  std::vector<Riga> righe_;
};

DialogoTabella::DialogoTabella(QWidget* genitore, std::function<QString(QWidget*)> chiediFile,
                               const QLocale& locale)
    : QDialog(genitore),
      chiediFile_(std::move(chiediFile)),
      separatore_(SeparatoreDecimale(locale)),
      locale_(locale) {
  setObjectName(QStringLiteral("dlgTabellaValori"));
  setWindowTitle(QStringLiteral("Tabella dei valori"));
  // Beside the window, which goes on working while it is open.
  setModal(false);
  setSizeGripEnabled(true);
  annunciatore_ = new Annunciatore(this);

  const auto etichetta = [this](const QString& testo, QWidget* compagno) {
    auto* l = new QLabel(testo, this);
    l->setBuddy(compagno);
    return l;
  };
  const auto campo = [this](const char* nome, const QString& nomeAccessibile) {
    auto* c = new QLineEdit(this);
    c->setObjectName(QString::fromLatin1(nome));
    c->setAccessibleName(nomeAccessibile);
    return c;
  };
  const auto pulsante = [this](const char* nome, const QString& testo) {
    auto* p = new QPushButton(testo, this);
    p->setObjectName(QString::fromLatin1(nome));
    p->setAutoDefault(false);
    return p;
  };

  lblFunzione = new QLabel(this);
  lblFunzione->setObjectName(QStringLiteral("lblFunzioneTabella"));
  lblFunzione->setTextFormat(Qt::PlainText);
  txtDa = campo("txtDa", QStringLiteral("Da"));
  txtA = campo("txtA", QStringLiteral("A"));
  txtPasso = campo("txtPasso", QStringLiteral("Passo"));
  btnCalcola = pulsante("btnCalcola", QStringLiteral("&Calcola"));
  // Enter in any field makes the table, as the button does.
  btnCalcola->setDefault(true);
  btnDallaVista = pulsante("btnDallaVista", QStringLiteral("Dalla &vista"));
  btnDallaVista->setToolTip(QStringLiteral("Da, A e Passo dalla vista del grafico: i suoi estremi e un decimo"));
  btnDallaVista->setEnabled(false);

  lblMessaggio = new QLabel(this);
  lblMessaggio->setObjectName(QStringLiteral("lblMessaggio"));
  lblMessaggio->setTextFormat(Qt::PlainText);
  lblMessaggio->setWordWrap(true);
  lblMessaggio->hide();

  modello_ = new ModelloValori(separatore_, this);
  tblValori = new QTableView(this);
  tblValori->setObjectName(QStringLiteral("tblValori"));
  tblValori->setAccessibleName(QStringLiteral("Valori di f(x)"));
  tblValori->setModel(modello_);
  tblValori->verticalHeader()->hide();
  tblValori->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  tblValori->setSelectionBehavior(QAbstractItemView::SelectRows);
  tblValori->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The arrows move among the cells; Tab leaves the table, as it leaves any
  // other control of the dialog.
  tblValori->setTabKeyNavigation(false);

  lblNota = new QLabel(this);
  lblNota->setObjectName(QStringLiteral("lblNota"));
  lblNota->setTextFormat(Qt::PlainText);
  lblNota->setWordWrap(true);
  lblNota->hide();

  btnCopia = pulsante("btnCopia", QStringLiteral("C&opia"));
  btnCopia->setToolTip(QStringLiteral("Copia le righe mostrate, separate da tabulazioni, per un foglio di calcolo"));
  btnSalvaCsv = pulsante("btnSalvaCsv", QStringLiteral("&Salva CSV…"));
  btnChiudi = pulsante("btnChiudi", QStringLiteral("C&hiudi"));
  btnCopia->setEnabled(false);
  btnSalvaCsv->setEnabled(false);

  auto* campi = new QHBoxLayout;
  campi->addWidget(etichetta(QStringLiteral("&Da:"), txtDa));
  campi->addWidget(txtDa);
  campi->addWidget(etichetta(QStringLiteral("&A:"), txtA));
  campi->addWidget(txtA);
  campi->addWidget(etichetta(QStringLiteral("&Passo:"), txtPasso));
  campi->addWidget(txtPasso);
  auto* comandi = new QHBoxLayout;
  comandi->addWidget(btnCalcola);
  comandi->addWidget(btnDallaVista);
  comandi->addStretch();
  auto* fondo = new QHBoxLayout;
  fondo->addWidget(btnCopia);
  fondo->addWidget(btnSalvaCsv);
  fondo->addStretch();
  fondo->addWidget(btnChiudi);
  auto* colonna = new QVBoxLayout(this);
  colonna->addWidget(lblFunzione);
  colonna->addLayout(campi);
  colonna->addLayout(comandi);
  colonna->addWidget(lblMessaggio);
  colonna->addWidget(tblValori, 1);
  colonna->addWidget(lblNota);
  colonna->addLayout(fondo);
  resize(460, 560);

  connect(btnCalcola, &QPushButton::clicked, this, [this] { btnCalcolaClick(btnCalcola); });
  connect(btnDallaVista, &QPushButton::clicked, this, [this] { btnDallaVistaClick(btnDallaVista); });
  connect(btnCopia, &QPushButton::clicked, this, [this] { btnCopiaClick(btnCopia); });
  connect(btnSalvaCsv, &QPushButton::clicked, this, [this] { btnSalvaCsvClick(btnSalvaCsv); });
  connect(btnChiudi, &QPushButton::clicked, this, &QDialog::close);

  ImpostaFunzione(FCALCD::Funzione());
}

DialogoTabella::~DialogoTabella() = default;

void DialogoTabella::ImpostaFunzione(const FCALCD::Funzione& funzione) {
  funzione_ = funzione;
  if (funzione.preparata().empty()) {
    lblFunzione->setText(QStringLiteral("f(x): nessuna funzione inserita"));
  } else {
    lblFunzione->setText(QStringLiteral("f(x) = ") + QString::fromStdString(funzione.testo()) +
                         (funzione.errata() ? QStringLiteral("  (F(x) errata)") : QString()));
  }
  // The fields hold the request: made again for the new function, unless the
  // user has typed none yet.
  if (!txtDa->text().isEmpty() || !txtA->text().isEmpty() || !txtPasso->text().isEmpty()) {
    btnCalcolaClick(nullptr);
  }
}

void DialogoTabella::ImpostaVista(double xmin, double xmax) {
  vista_ = {xmin, xmax};
  btnDallaVista->setEnabled(true);
  if (compilata_) return;
  compilata_ = true;
  CompilaDallaVista();
  btnCalcolaClick(nullptr);
}

void DialogoTabella::CompilaDallaVista() {
  const auto [xmin, xmax] = *vista_;
  txtDa->setText(TestoPiuBreve(xmin, separatore_));
  txtA->setText(TestoPiuBreve(xmax, separatore_));
  // A tenth of the range, negative when the view runs from the larger x.
  txtPasso->setText(TestoPiuBreve(FCALCD::Memorizza((static_cast<long double>(xmax) - xmin) / 10), separatore_));
}

void DialogoTabella::Mostra(const QString& messaggio, bool errore, QLineEdit* campo) {
  for (QLineEdit* c : {txtDa, txtA, txtPasso}) c->setAccessibleDescription(c == campo ? messaggio : QString());
  lblMessaggio->setText(messaggio);
  lblMessaggio->setVisible(!messaggio.isEmpty());
  QPalette tavolozza = lblMessaggio->palette();
  tavolozza.setColor(QPalette::WindowText, errore ? clRed : palette().color(QPalette::WindowText));
  lblMessaggio->setPalette(tavolozza);
  // Heard while the dialog shows, wherever the keyboard is.
  if (isVisible()) annunciatore_->Pronuncia(messaggio);
  if (campo != nullptr) {
    // Where to mend it, as the window puts the focus into its field.
    campo->setFocus();
    campo->selectAll();
  }
}

void DialogoTabella::btnCalcolaClick(QObject* /*Sender*/) {
  tabella_.reset();
  modello_->Imposta({});
  lblNota->hide();
  btnCopia->setEnabled(false);
  btnSalvaCsv->setEnabled(false);

  // Read as the window's coordinate fields read them: the locale's separator.
  // Kept as the decimals typed, which the rows are counted on.
  const struct {
    QLineEdit* campo;
    const char* nome;
  } ordine[] = {{txtDa, "Da"}, {txtA, "A"}, {txtPasso, "Passo"}};
  Decimale valori[3];
  for (std::size_t i = 0; i < 3; ++i) {
    const QString testo = ordine[i].campo->text();
    try {
      valori[i] = StrToDecimale(testo, separatore_);
    } catch (const ErroreConversione&) {
      Mostra(QStringLiteral("%1: «%2» non è un numero.").arg(QString::fromLatin1(ordine[i].nome), testo),
             true, ordine[i].campo);
      return;
    } catch (const FCALCD::ErroreVirgolaMobile&) {
      Mostra(QStringLiteral("%1: «%2» va oltre i numeri che il programma rappresenta.")
                 .arg(QString::fromLatin1(ordine[i].nome), testo),
             true, ordine[i].campo);
      return;
    }
  }
  const Tabella tabella = CreaTabella(valori[0], valori[1], valori[2], RigheMassime);
  switch (tabella.errore) {
    case ErroreTabella::Nessuno:
      break;
    case ErroreTabella::PassoNullo:
      Mostra(QStringLiteral("Passo: non può essere 0."), true, txtPasso);
      return;
    case ErroreTabella::PassoContrario:
      Mostra(Confronta(valori[1], valori[0]) > 0 ? QStringLiteral("Passo: per andare da Da ad A dev'essere positivo.")
                                   : QStringLiteral("Passo: per andare da Da ad A dev'essere negativo."),
             true, txtPasso);
      return;
    case ErroreTabella::TroppeRighe:
    case ErroreTabella::NonFinito:
      Mostra(QStringLiteral("Passo: la tabella avrebbe più di %1 righe; serve un passo più lungo.")
                 .arg(locale_.toString(static_cast<qlonglong>(RigheMassime))),
             true, txtPasso);
      return;
  }

  const std::int64_t mostrate = std::min(tabella.righe, RigheMostrate);
  std::vector<Riga> righe;
  righe.reserve(static_cast<std::size_t>(mostrate));
  for (std::int64_t i = 0; i < mostrate; ++i) righe.push_back(CalcolaRiga(funzione_, tabella.X(i)));
  modello_->Imposta(std::move(righe));
  tabella_ = tabella;
  Mostra({});
  if (tabella.righe > mostrate) {
    lblNota->setText(QStringLiteral("La tabella ha %1 righe: qui si vedono le prime %2, e «Copia» copia "
                                    "quelle; «Salva CSV…» le scrive tutte.")
                         .arg(locale_.toString(static_cast<qlonglong>(tabella.righe)),
                              locale_.toString(static_cast<qlonglong>(mostrate))));
    lblNota->show();
    if (isVisible()) annunciatore_->Pronuncia(lblNota->text());
  }
  btnCopia->setEnabled(true);
  btnSalvaCsv->setEnabled(true);
}

void DialogoTabella::btnDallaVistaClick(QObject* /*Sender*/) {
  if (!vista_) return;
  CompilaDallaVista();
  btnCalcolaClick(nullptr);
}

// The rows as shown, a tab between the columns and a header: what a
// spreadsheet takes from the clipboard as two columns. The numbers keep the
// locale's separator, since the spreadsheet reads pasted text in the user's
// locale (an Italian one takes "0,5" for a number and "0.5" for text or a
// date); a row without a value keeps its reason, a text cell that the
// spreadsheet's sums and charts pass over.
void DialogoTabella::btnCopiaClick(QObject* /*Sender*/) {
  QString testo = QStringLiteral("x\tf(x)\n");
  for (int r = 0; r < modello_->rowCount(); ++r) {
    testo += modello_->Testo(r, 0);
    testo += u'\t';
    testo += modello_->Testo(r, 1);
    testo += u'\n';
  }
  QGuiApplication::clipboard()->setText(testo);
}

void DialogoTabella::btnSalvaCsvClick(QObject* /*Sender*/) {
  if (!tabella_) return;
  const QString percorso = chiediFile_(this);
  if (percorso.isEmpty()) return;
  // Every row, also those not shown: the bytes of funzioni-cli table --csv.
  const std::string csv = TestoTabella(funzione_, *tabella_, FormatoTabella::Csv);
  // A regular file is replaced only once the new one is whole.
  if (const auto motivo = ScriviFile(percorso, QByteArray::fromStdString(csv))) {
    Mostra(QStringLiteral("Impossibile salvare la tabella in «%1»: %2").arg(QDir::toNativeSeparators(percorso), *motivo),
           true);
    return;
  }
  Mostra(QStringLiteral("Tabella salvata in «%1».").arg(QDir::toNativeSeparators(percorso)));
}

QString DialogoTabella::ChiediFileCsvConDialogo(QWidget* dialogo) {
  QFileDialog scelta(dialogo, QStringLiteral("Salva la tabella"));
  PreparaDialogoSalva(scelta, QStringLiteral("csv"));
  scelta.setNameFilters({QStringLiteral("Tabella CSV (*.csv)"), QStringLiteral("Tutti i file (*)")});
  if (scelta.exec() != QDialog::Accepted || scelta.selectedFiles().isEmpty()) return {};
  return scelta.selectedFiles().front();
}
