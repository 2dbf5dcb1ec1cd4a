/*
 * Builds the German read-only texts: a notice naming the collection file in the platform's own
 * path notation, and a short status-bar label.
 */
#include "readonlynotice.h"

#include <QDir>

QString readOnlyNoticeText(const QString& collectionPath) {
    return QStringLiteral(
               "Die Datei \"%1\" ist schreibgeschützt. Sie können die Sammlung ansehen, "
               "durchsuchen, drucken und exportieren, aber nicht ändern.")
        .arg(QDir::toNativeSeparators(collectionPath));
}

QString readOnlyStatusText() {
    return QStringLiteral("Schreibgeschützt");
}
