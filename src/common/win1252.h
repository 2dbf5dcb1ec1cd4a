#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The Windows-1252 code page, used wherever text crosses the program's edge as bytes.
namespace win1252 {

// Characters the code page lacks become "?".
QByteArray fromUnicode(QStringView text);
// The five unassigned bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same
// value, as Windows does.
QString toUnicode(QByteArrayView bytes);

}  // namespace win1252
