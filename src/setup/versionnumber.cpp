/*
 * Compares version texts as decimal numbers in the C locale, treating an unreadable text as
 * version 0.
 */
#include "versionnumber.h"

#include <QLocale>

double versionNumber(const QString& text) {
    bool isNumber = false;
    const double number = QLocale::c().toDouble(text.trimmed(), &isNumber);
    return isNumber ? number : 0.0;
}

bool isUpToDate(const QString& installedVersion, const QString& carriedVersion) {
    // "2.3" against "2.25" gives 2.3 >= 2.25, so it counts as up to date, because the comparison
    // is decimal and not by part.
    return versionNumber(installedVersion) >= versionNumber(carriedVersion);
}
