#pragma once

#include <QString>
#include <QStringList>

class HtmlMediaCursor;

// The name the page is written under: the chosen name, with ".htm" appended when its file name
// has no extension.
QString htmlFileName(const QString& chosen);

// Writes the filled template to `fileName` in Windows-1252 with CR LF line ends, replacing a
// file of that name. The page appears under the name only once it is complete: when writing
// fails (false) or reading the media throws, nothing new is left there.
bool writeHtmlPage(const QString& fileName, const QStringList& templateLines,
                   HtmlMediaCursor& media);
