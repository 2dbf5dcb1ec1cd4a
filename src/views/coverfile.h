#pragma once

#include <QString>

// The cover file of a medium: the stored path when that file exists; else the file of the same
// name in the cover folder when the folder is set and holds it; else the stored path.
QString resolveCoverFile(const QString& storedPath, const QString& coverFolder);
