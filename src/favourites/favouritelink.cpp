/*
 * Turns a stored favourite link into an action. `withTitle` fills in the film title, and
 * `openFavouriteLink` hands a web address to the opener as a URL. Any other link opens as a file,
 * started in the folder that `workingDirectoryOf` derives from it.
 */
#include "favouritelink.h"

#include "favourites.h"
#include "urlopener.h"

#include <QDir>
#include <QUrl>

QString withTitle(const QString& link, const QString& title) {
    QString replaced = link;
    return replaced.replace(QStringLiteral("%TITEL%"), title);
}

QString workingDirectoryOf(const QString& link) {
    if (symbolFor(link) == QLatin1String("WEBLINK")) {
        return {};
    }
    const qsizetype separator = QDir::fromNativeSeparators(link).lastIndexOf(QLatin1Char('/'));
    // The search runs on the form with forward slashes, but the cut is taken from the unchanged
    // link; both forms have the same length. "C:\Tools\app.exe" gives "C:\Tools", while "app.exe"
    // or "/app" give an empty folder.
    return separator > 0 ? link.left(separator) : QString();
}

void openFavouriteLink(UrlOpener& opener, const QString& link) {
    if (link.isEmpty()) {
        return;
    }
    if (symbolFor(link) == QLatin1String("WEBLINK")) {
        opener.openUrl(QUrl(link));
    } else {
        opener.openFile(link, workingDirectoryOf(link));
    }
}
