// "Tabella dei valori": a dialog beside the window that lists x and f(x)
// from Da to A by Passo, for the function "Disegna" draws. It may stay open
// while the window goes on working (it is not modal); the window hands it
// the function after each check and the view after each entry or step.
// The rows and their CSV are those of funzioni-cli table, from the same
// code (studio/tabella.h), so "Salva CSV…" writes the command's very bytes.
#pragma once

#include <QDialog>
#include <QLocale>
#include <QString>
#include <functional>
#include <optional>

#include "engine/FCALCD.h"
#include "studio/tabella.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class ModelloValori;
class Annunciatore;

// The most rows the dialog shows; a longer table is shown in part, with a
// note, and saved whole.
inline constexpr std::int64_t RigheMostrate = 10'001;

class DialogoTabella : public QDialog {
  Q_OBJECT

 public:
  // `chiediFile` asks where to save the CSV (an empty text: cancelled);
  // `locale` gives the decimal separator of the fields and of the numbers
  // shown, as the user's locale gives the window's.
  explicit DialogoTabella(QWidget* genitore = nullptr,
                          std::function<QString(QWidget* dialogo)> chiediFile = ChiediFileCsvConDialogo,
                          const QLocale& locale = QLocale::system());
  ~DialogoTabella() override;

  // The function of the latest check, right or wrong, as "Disegna" draws it;
  // the table is made again for it.
  void ImpostaFunzione(const FCALCD::Funzione& funzione);

  // The view's x range, AsseXmin to AsseXmax. The first view given fills Da,
  // A and Passo (a tenth of the range, negative when AsseXmin is the larger)
  // and makes the table; later ones only wait for "Dalla vista", so that
  // what the user typed is never overwritten unasked.
  void ImpostaVista(double xmin, double xmax);

  // The dialog's own save dialog: a CSV file, in Italian.
  static QString ChiediFileCsvConDialogo(QWidget* dialogo);

 private:
  // "&Calcola", the default button, so Enter in a field does the same;
  // "Dalla &vista"; "C&opia"; "&Salva CSV…".
  void btnCalcolaClick(QObject* Sender);
  void btnDallaVistaClick(QObject* Sender);
  void btnCopiaClick(QObject* Sender);
  void btnSalvaCsvClick(QObject* Sender);

  void CompilaDallaVista();
  // The message under the fields (none: hidden), red for an error, heard
  // while the dialog shows; the field at fault, if any, takes the focus and
  // the message as its description, which screen readers read.
  void Mostra(const QString& messaggio, bool errore = false, QLineEdit* campo = nullptr);

  std::function<QString(QWidget*)> chiediFile_;
  QChar separatore_;
  QLocale locale_;
  FCALCD::Funzione funzione_;
  std::optional<std::pair<double, double>> vista_;
  bool compilata_ = false;
  // The table shown, all its rows (of which at most RigheMostrate are shown);
  // none after a refused request.
  std::optional<Tabella> tabella_;

  QLabel* lblFunzione;
  QLineEdit* txtDa;
  QLineEdit* txtA;
  QLineEdit* txtPasso;
  QPushButton* btnCalcola;
  QPushButton* btnDallaVista;
  QLabel* lblMessaggio;
  QTableView* tblValori;
  QLabel* lblNota;
  QPushButton* btnCopia;
  QPushButton* btnSalvaCsv;
  QPushButton* btnChiudi;
  ModelloValori* modello_;
  // What the dialog says aloud: its message and its note.
  Annunciatore* annunciatore_;
};
