/*
 * Loads the qtbase catalogue for German in Germany from Qt's translations folder and installs it
 * only when loading succeeded. The translator must outlive its installation.
 */
#include "qtgermantexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool installQtGermanTexts(QTranslator& translator) {
    if (!translator.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return false;
    }
    return QCoreApplication::installTranslator(&translator);
}
