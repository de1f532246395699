#include "app/traduzioni.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

bool CaricaTraduzioniQt(QCoreApplication& applicazione) {
  // Owned by the application: it lives as long as the texts are needed.
  auto* traduttore = new QTranslator(&applicazione);
  // The locale only names the catalogue; QLocale's default stays the user's,
  // so the fields and labels keep the user's decimal separator.
  if (!traduttore->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete traduttore;
    return false;
  }
  return QCoreApplication::installTranslator(traduttore);
}
