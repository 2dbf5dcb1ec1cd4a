#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// Text from a record as HTML text: "&", "<", ">" and '"' become entities, so that a title
// cannot break the page's markup.
QString htmlEscaped(QStringView text);

// A line of the page in Windows-1252. Characters the code page lacks become numeric character
// references ("&#322;"), so that the page shows them all the same.
QByteArray htmlPageBytes(QStringView line);
