#pragma once

#include "settings.h"

#include <QByteArray>
#include <QString>
#include <memory>

// The bytes of a file; nothing when it cannot be read.
QByteArray fileBytes(const QString& path);
// Writes the bytes as the whole file.
void writeFileBytes(const QString& path, const QByteArray& bytes);

// Settings kept in a file of their own instead of the user's.
std::unique_ptr<Settings> settingsInFile(const QString& path);
