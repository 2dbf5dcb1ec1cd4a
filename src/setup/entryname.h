#pragma once

#include <QByteArrayView>
#include <QString>

// The file name of an archive entry, relative to the installation folder.
//
// Archives made on Windows separate folders with "\", so "\" counts as "/" here and nowhere
// else is a "\" taken literally. A name is refused when it is empty, absolute ("/x", "C:x",
// "\\server\x"), contains ".." anywhere, or ends in a separator: such a name could only lead
// outside the folder or name no file.
namespace entryname {

// The name field up to its first zero byte, from Windows-1252, with "\" turned into "/".
QString fromField(QByteArrayView field);

bool isSafe(const QString& name);

}  // namespace entryname
