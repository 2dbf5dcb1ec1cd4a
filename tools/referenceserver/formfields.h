#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>

namespace referenceserver {

// The fields of a form body as the program posts it: "name=value" pieces joined by "&", a space
// sent as "+", other bytes as "%XX", the bytes in Windows-1252. A piece without "=" is a name
// with an empty value; of a name sent twice the first value counts.
QHash<QString, QString> decodeFormFields(QByteArrayView body);

}  // namespace referenceserver
