#pragma once

#include <QString>

class UrlOpener;

// The link with every "%TITEL%" replaced by the title as it is, or removed without one.
QString withTitle(const QString& link, const QString& title);

// The folder a program or file link starts in: everything before its last separator; empty
// for a web address and for a bare name.
QString workingDirectoryOf(const QString& link);

// Opens a favourite's link: a web address in the browser, anything else as a file or program
// in its folder; an empty link opens nothing. Never through a shell.
void openFavouriteLink(UrlOpener& opener, const QString& link);
