#include "plot/foglio.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "plot/scrittura.h"

namespace {

// The sheet is laid out in points; the writer's unit is a tenth of one.
constexpr int PuntiPerPollice = 720;
constexpr double Unita = PuntiPerPollice / 72.0;
constexpr double Margine = 48 * Unita;
// The picture's width on the page; its height keeps the surface's proportions.
constexpr double LarghezzaFigura = 360 * Unita;
constexpr double DistanzaColonne = 18 * Unita;
constexpr double Rientro = 9 * Unita;
constexpr double Interlinea = 1.25;

QFont Carattere(double punti, bool grassetto = false) {
  // A face with every sign the study writes: arrows, ∪ ∩, ∞, ⁻ ⁺.
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(punti);
  font.setBold(grassetto);
  // Letters as typed, no ligature: the text read back from the page is the
  // sheet's own.
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

QString Q(const std::string& testo) { return QString::fromStdString(testo); }

// One paragraph of the sheet: its text, face and indent.
struct Paragrafo {
  QString testo;
  QFont font;
  double rientro = 0;
  double spazioPrima = 0;
};

// Pages filled from top to bottom.
class Pagine {
 public:
  Pagine(QPdfWriter& pdf, QPainter& pittore) : pdf_(pdf), pittore_(pittore), y_(Margine) {}

  double larghezza() const { return pdf_.width() - 2 * Margine; }
  double fondo() const { return pdf_.height() - Margine; }
  double y() const { return y_; }
  void Scendi(double altezza) { y_ += altezza; }

  // Room for `altezza` on this page, or a new page.
  void Spazio(double altezza) {
    if (y_ + altezza > fondo() && y_ > Margine) NuovaPagina();
  }
  void NuovaPagina() {
    pdf_.newPage();
    y_ = Margine;
  }

  // The height of a paragraph set in `larghezza`.
  double Altezza(const Paragrafo& p, double larghezza) const {
    const QFontMetricsF metriche(p.font, &pdf_);
    const QRectF r = metriche.boundingRect(QRectF(0, 0, larghezza - p.rientro, 1e9), Bordi(), p.testo);
    return p.spazioPrima + std::max(r.height(), metriche.height()) * Interlinea;
  }
  // Sets a paragraph at (x, y) in `larghezza`.
  void Scrivi(const Paragrafo& p, double x, double y, double larghezza) {
    pittore_.setFont(p.font);
    pittore_.drawText(QRectF(x + p.rientro, y + p.spazioPrima, larghezza - p.rientro, 1e9), Bordi(), p.testo);
  }
  // A paragraph across the page, on the next page when it does not fit.
  void Capoverso(const Paragrafo& p) {
    const double h = Altezza(p, larghezza());
    Spazio(h);
    Scrivi(p, Margine, y_, larghezza());
    y_ += h;
  }

  QPainter& pittore() { return pittore_; }
  QPaintDevice* dispositivo() { return &pdf_; }

 private:
  static int Bordi() { return Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap; }

  QPdfWriter& pdf_;
  QPainter& pittore_;
  double y_;
};

// The sections in two columns, whole where they fit, the first column as
// short as it can be while the second is no taller; past the page's foot,
// on further pages.
void Sezioni(const FSTUDIO::Foglio& foglio, Pagine& pagine) {
  struct Blocco {
    std::vector<Paragrafo> paragrafi;
    std::vector<double> altezze;
    double altezza = 0;
  };
  const double colonna = (pagine.larghezza() - DistanzaColonne) / 2;
  std::vector<Blocco> blocchi;
  double totale = 0;
  for (const FSTUDIO::Foglio::Sezione& s : foglio.sezioni) {
    Blocco b;
    if (!s.titolo.empty()) b.paragrafi.push_back({Q(s.titolo), Carattere(10, true), 0, 4 * Unita});
    for (const std::string& riga : s.righe) {
      b.paragrafi.push_back({Q(riga), Carattere(9), s.titolo.empty() ? 0 : Rientro, s.titolo.empty() ? 4 * Unita : 0});
    }
    for (const Paragrafo& p : b.paragrafi) {
      b.altezze.push_back(pagine.Altezza(p, colonna));
      b.altezza += b.altezze.back();
    }
    totale += b.altezza;
    blocchi.push_back(std::move(b));
  }
  const double pagina = pagine.fondo() - Margine;
  // Places the blocks in columns `limite` tall on this page (a whole page
  // on the next ones): a block that does not fit what is left of a column
  // goes to the next one, unless no column would hold it whole: then it
  // starts where it is and is cut between its lines. With `scrivi` false it
  // only counts the columns it fills.
  const auto disponi = [&](double limite, bool scrivi) {
    int colonne = 1;
    double h = 0, piu = 0;
    const auto avanti = [&] {
      piu = std::max(piu, h);
      h = 0;
      if (++colonne % 2 == 1 && scrivi) {
        pagine.Scendi(piu);
        pagine.NuovaPagina();
        piu = 0;
      }
      if (colonne % 2 == 1) limite = pagina;
    };
    for (const Blocco& b : blocchi) {
      if (h > 0 && h + b.altezza > limite && b.altezza <= limite) avanti();
      for (std::size_t k = 0; k < b.paragrafi.size(); ++k) {
        if (h > 0 && h + b.altezze[k] > limite) avanti();
        if (scrivi) {
          const double x = Margine + ((colonne - 1) % 2) * (colonna + DistanzaColonne);
          pagine.Scrivi(b.paragrafi[k], x, pagine.y() + h, colonna);
        }
        h += b.altezze[k];
      }
    }
    if (scrivi) pagine.Scendi(std::max(piu, h));
    return colonne;
  };
  const double disponibile = pagine.fondo() - pagine.y();
  double limite = totale / 2;
  while (limite < disponibile && disponi(limite, false) > 2) limite += Unita;
  disponi(std::min(limite, disponibile), true);
}

// The blank beside a cell's text.
constexpr double MargineCella = 4 * Unita;

// How a piece of a table is set: its face, its columns' widths (the rows'
// names, then each point and the cells between two), its rows' height.
struct Misure {
  QFont font;
  std::vector<double> colonne;
  double riga = 0;
  double altezza = 0;
};

Misure Misura(const FSTUDIO::TabellaStudio& t, Pagine& pagine) {
  const auto larghezze = [&](const QFont& f) {
    const QFontMetricsF m(f, pagine.dispositivo());
    const auto w = [&](const std::string& s) { return m.horizontalAdvance(Q(s)) + 2 * MargineCella; };
    std::vector<double> l(1, w("x"));
    for (const auto& r : t.righe) l[0] = std::max(l[0], w(r.nome));
    for (std::size_t i = 0; i < t.punti.size(); ++i) {
      double punto = w(t.punti[i]), tra = 14 * Unita;
      for (const auto& r : t.righe) {
        punto = std::max(punto, w(r.aiPunti[i]));
        if (i + 1 < t.punti.size()) tra = std::max(tra, w(r.traPunti[i]));
      }
      l.push_back(punto);
      if (i + 1 < t.punti.size()) l.push_back(tra);
    }
    return l;
  };
  Misure m{Carattere(9), {}, 0, 0};
  m.colonne = larghezze(m.font);
  double totale = 0;
  for (const double v : m.colonne) totale += v;
  // Long numbers in every column: the face shrinks until the table fits.
  if (totale > pagine.larghezza()) {
    m.font.setPointSizeF(9 * pagine.larghezza() / totale);
    m.colonne = larghezze(m.font);
  }
  m.riga = QFontMetricsF(m.font, pagine.dispositivo()).height() * 1.5;
  m.altezza = m.riga * static_cast<double>(1 + t.righe.size());
  return m;
}

// One piece of a table: the row of x, then each row, a rule under the x's
// and after the rows' names.
void Tabella(const FSTUDIO::TabellaStudio& t, Pagine& pagine) {
  const Misure misure = Misura(t, pagine);
  const std::vector<double>& l = misure.colonne;
  const double riga = misure.riga;
  const double altezza = misure.altezza;
  pagine.Spazio(altezza + 6 * Unita);
  QPainter& p = pagine.pittore();
  p.setFont(misure.font);
  const double y0 = pagine.y();
  const auto cella = [&](std::size_t colonna, std::size_t r, const std::string& testo) {
    double x = Margine;
    for (std::size_t c = 0; c < colonna; ++c) x += l[c];
    const int allinea = colonna == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
    const double dentro = colonna == 0 ? MargineCella : 0;
    p.drawText(QRectF(x + dentro, y0 + riga * static_cast<double>(r), l[colonna] - dentro, riga), allinea, Q(testo));
  };
  cella(0, 0, "x");
  for (std::size_t i = 0; i < t.punti.size(); ++i) cella(1 + 2 * i, 0, t.punti[i]);
  for (std::size_t r = 0; r < t.righe.size(); ++r) {
    const auto& righe = t.righe[r];
    cella(0, r + 1, righe.nome);
    for (std::size_t i = 0; i < t.punti.size(); ++i) {
      cella(1 + 2 * i, r + 1, righe.aiPunti[i]);
      if (i + 1 < t.punti.size()) cella(2 + 2 * i, r + 1, righe.traPunti[i]);
    }
  }
  double fine = Margine;
  for (const double v : l) fine += v;
  p.save();
  p.setPen(QPen(Qt::black, 0.6 * Unita));
  p.drawLine(QPointF(Margine, y0 + riga), QPointF(fine, y0 + riga));
  p.drawLine(QPointF(Margine + l[0], y0), QPointF(Margine + l[0], y0 + altezza));
  p.restore();
  pagine.Scendi(altezza + 6 * Unita);
}

void Tabelle(const char* titolo, const std::vector<FSTUDIO::TabellaStudio>& pezzi, Pagine& pagine) {
  const Paragrafo intestazione{QString::fromUtf8(titolo), Carattere(10, true), 0, 6 * Unita};
  // The heading stays with the table's first piece and the space under it.
  const double primo = pezzi.empty() ? 0 : Misura(pezzi.front(), pagine).altezza + 6 * Unita;
  pagine.Spazio(pagine.Altezza(intestazione, pagine.larghezza()) + primo);
  pagine.Capoverso(intestazione);
  for (const FSTUDIO::TabellaStudio& t : pezzi) Tabella(t, pagine);
}

}  // namespace

std::optional<FoglioStudio> PreparaFoglio(const std::string& testo, const FCALCD::Funzione& funzione,
                                          const FinestraGrafico& finestra, QChar separatore) {
  Richiesta figura{Contenuto::Curva, finestra, funzione, separatore, true, true};
  std::optional<FSTUDIO::Studio> studio = StudioDellaRichiesta(figura);
  if (!studio) return std::nullopt;
  FSTUDIO::Foglio foglio = FSTUDIO::FoglioDelloStudio(testo, *studio, QString(separatore).toStdString());
  return FoglioStudio{std::move(foglio), std::move(figura), std::move(*studio)};
}

QByteArray PdfFoglio(const FoglioStudio& foglio, std::string* guasto) {
  QByteArray dati;
  QBuffer memoria(&dati);
  memoria.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&memoria);
  pdf.setResolution(PuntiPerPollice);
  pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  pdf.setTitle(Q(foglio.foglio.titolo));
  pdf.setCreator(QStringLiteral("Grafici di funzioni"));
  QPainter pittore(&pdf);
  Pagine pagine(pdf, pittore);
  const FSTUDIO::Foglio& f = foglio.foglio;
  pagine.Capoverso({Q(f.titolo), Carattere(15, true), 0, 0});
  pagine.Capoverso({Q(f.vista), Carattere(11), 0, 0});
  const QSize superficie = DimensioneScalata(1.0);
  const double altezza = LarghezzaFigura * superficie.height() / superficie.width();
  pagine.Scendi(6 * Unita);
  const std::string fermata =
      DisegnaAdattata(foglio.figura, pittore,
                      QRectF((pdf.width() - LarghezzaFigura) / 2, pagine.y(), LarghezzaFigura, altezza), &foglio.studio);
  if (guasto != nullptr) *guasto = fermata;
  pagine.Scendi(altezza + 4 * Unita);
  Sezioni(f, pagine);
  Tabelle("Tabella dei segni", f.segni, pagine);
  Tabelle("Tabella di variazione", f.variazione, pagine);
  pagine.Capoverso({Q(f.piede), Carattere(8), 0, 6 * Unita});
  pittore.end();
  memoria.close();
  return dati;
}

namespace {

// A text in LaTeX: its specials escaped, each sign the sheet writes in the
// command that prints it. `fisso`: in the typewriter face, which has every
// printable ASCII sign as itself (the function as typed).
QByteArray Latex(const std::string& testo, bool fisso = false) {
  QByteArray t;
  const QString s = Q(testo);
  for (const char32_t c : s.toUcs4()) {
    if (c < 0x80) {
      const char a = static_cast<char>(c);
      const bool lettera = (a >= 'a' && a <= 'z') || (a >= 'A' && a <= 'Z') || (a >= '0' && a <= '9');
      if (lettera || a == ' ' || a == '.' || a == ',' || a == ';' || a == ':' || a == '(' || a == ')' ||
          a == '[' || a == ']' || a == '+' || a == '=' || a == '/' || a == '*' || a == '!' || a == '?') {
        t += a;
      } else if (fisso && a >= 0x21 && a < 0x7f) {
        t += "\\char" + QByteArray::number(static_cast<int>(a)) + "{}";
      } else if (a == '-') {
        t += "-{}";  // never a dash
      } else if (a == '\'') {
        t += "'";
      } else if (a == '|') {
        t += "\\textbar{}";
      } else {
        t += "\\char" + QByteArray::number(static_cast<int>(a)) + "{}";
      }
      continue;
    }
    switch (c) {
      case U'à': t += "\\`a"; break;
      case U'è': t += "\\`e"; break;
      case U'é': t += "\\'e"; break;
      case U'ì': t += "\\`i"; break;
      case U'ò': t += "\\`o"; break;
      case U'ù': t += "\\`u"; break;
      case U'→': t += "$\\rightarrow$"; break;
      case U'∞': t += "$\\infty$"; break;
      // Drawn close to what follows, so that a reader takes "2⁻:" as one word.
      case U'⁻': t += "\\textsuperscript{$-$}\\kern-1pt{}"; break;
      case U'⁺': t += "\\textsuperscript{$+$}\\kern-1pt{}"; break;
      case U'−': t += "$-$"; break;
      case U'≈': t += "$\\approx$"; break;
      case U'±': t += "$\\pm$"; break;
      case U'·': t += "$\\cdot$"; break;
      case U'∪': t += "$\\cup$"; break;
      case U'∩': t += "$\\cap$"; break;
      case U'↗': t += "$\\nearrow$"; break;
      case U'↘': t += "$\\searrow$"; break;
      case U'…': t += "..."; break;
      default: t += "?"; break;  // no sign the sheet writes
    }
  }
  return t;
}

QByteArray LatexTabella(const FSTUDIO::TabellaStudio& t) {
  QByteArray s = "\\begin{tabular}{l|";
  for (std::size_t i = 0; i < t.punti.size(); ++i) s += i + 1 < t.punti.size() ? "cc" : "c";
  s += "}\nx";
  for (std::size_t i = 0; i < t.punti.size(); ++i) {
    s += " & " + Latex(t.punti[i]);
    if (i + 1 < t.punti.size()) s += " &";
  }
  s += " \\\\\n\\hline\n";
  for (const auto& r : t.righe) {
    s += Latex(r.nome);
    for (std::size_t i = 0; i < t.punti.size(); ++i) {
      s += " & " + Latex(r.aiPunti[i]);
      if (i + 1 < t.punti.size()) s += " & " + Latex(r.traPunti[i]);
    }
    s += " \\\\\n";
  }
  return s + "\\end{tabular}\n\n\\medskip\n";
}

}  // namespace

QByteArray LatexFoglio(const FSTUDIO::Foglio& f, const QString& grafico) {
  QByteArray s =
      "\\documentclass[a4paper,10pt]{article}\n"
      "\\usepackage{graphicx}\n"
      "\\usepackage{multicol}\n"
      "\\setlength{\\textwidth}{17.5cm}\n"
      "\\setlength{\\oddsidemargin}{-0.7cm}\n"
      "\\setlength{\\textheight}{26cm}\n"
      "\\setlength{\\topmargin}{-1.8cm}\n"
      "\\setlength{\\parindent}{0pt}\n"
      "\\setlength{\\tabcolsep}{4pt}\n"
      "\\hyphenpenalty=10000\n"
      "\\exhyphenpenalty=10000\n"
      "\\pdfgentounicode=1\n"
      "\\input{glyphtounicode}\n"
      "\\pagestyle{empty}\n"
      "\\begin{document}\n"
      "\\raggedright\n";
  const std::string prefisso = "Studio di f(x) = ";
  const std::string funzione = f.titolo.substr(std::min(prefisso.size(), f.titolo.size()));
  s += "{\\Large\\bfseries " + Latex(prefisso) + "\\texttt{" + Latex(funzione, true) + "}\\par}\n";
  s += "\\medskip\n" + Latex(f.vista) + "\\par\n";
  // The picture's name as it is: its signs that mean something to TeX read
  // as plain characters.
  s += "\\begin{center}\\begingroup\n"
       "\\catcode`\\%=12 \\catcode`\\#=12 \\catcode`\\&=12 \\catcode`\\~=12 \\catcode`\\^=12 "
       "\\catcode`\\$=12 \\catcode`\\_=12\n"
       "\\includegraphics[width=12.7cm]{" +
       grafico.toUtf8() + "}\\endgroup\n\\end{center}\n";
  s += "\\begin{multicols}{2}\n\\small\n";
  for (const FSTUDIO::Foglio::Sezione& sezione : f.sezioni) {
    if (!sezione.titolo.empty()) s += "\\medskip\\textbf{" + Latex(sezione.titolo) + "}\\par\n";
    for (const std::string& riga : sezione.righe) {
      s += sezione.titolo.empty() ? "\\medskip " : "\\hangindent=1em\\hspace*{1em}";
      s += Latex(riga) + "\\par\n";
    }
  }
  s += "\\end{multicols}\n";
  const auto tabelle = [&](const char* titolo, const std::vector<FSTUDIO::TabellaStudio>& pezzi) {
    // The heading stays with the table's first piece.
    s += "\\medskip\\textbf{" + Latex(titolo) + "}\\par\\nopagebreak\\smallskip\n{\\small\n";
    for (const FSTUDIO::TabellaStudio& t : pezzi) s += LatexTabella(t);
    s += "}\n";
  };
  tabelle("Tabella dei segni", f.segni);
  tabelle("Tabella di variazione", f.variazione);
  s += "\\medskip{\\footnotesize " + Latex(f.piede) + "\\par}\n\\end{document}\n";
  return s;
}

QString NomeGrafico(const QString& percorsoTex) {
  const QFileInfo info(percorsoTex);
  const QString base = info.suffix().isEmpty() ? info.fileName() : info.completeBaseName();
  return info.dir().filePath(base + QStringLiteral("-grafico.pdf"));
}

QByteArray FormatoFoglio(const QString& nome) {
  const QByteArray suffisso = QFileInfo(nome).suffix().toLower().toUtf8();
  return suffisso == "pdf" || suffisso == "tex" ? suffisso : QByteArray();
}

std::optional<ErroreScrittura> ScriviFoglio(const FoglioStudio& foglio, const QString& percorso,
                                            const QByteArray& formato, std::string* guasto) {
  if (formato != "tex") {
    const std::optional<QString> motivo = ScriviFile(percorso, PdfFoglio(foglio, guasto));
    if (motivo) return ErroreScrittura{percorso, *motivo};
    return std::nullopt;
  }
  const QString grafico = NomeGrafico(percorso);
  // What stood at the picture's name, to be put back if the document fails.
  QFile vecchio(grafico);
  const bool cera = vecchio.exists();
  const QByteArray prima = cera && vecchio.open(QIODevice::ReadOnly) ? vecchio.readAll() : QByteArray();
  vecchio.close();
  if (const std::optional<QString> motivo = ScriviFile(grafico, PdfRichiesta(foglio.figura, guasto, &foglio.studio))) {
    return ErroreScrittura{grafico, *motivo};
  }
  const std::optional<QString> motivo = ScriviFile(percorso, LatexFoglio(foglio.foglio, QFileInfo(grafico).fileName()));
  if (!motivo) return std::nullopt;
  if (cera) {
    ScriviFile(grafico, prima);
  } else {
    QFile::remove(grafico);
  }
  return ErroreScrittura{percorso, *motivo};
}
