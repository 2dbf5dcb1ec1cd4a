#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class Database;

// The worksheet's rows below the header and the blank row hold at most this many media.
inline constexpr int kMaxExportedMedia = 65534;

// Writes the worksheet of an export: the captions as row 0, an empty row 1, then one row per
// medium of `nummers`, in that order, with the values of the captioned fields formatted for
// export. A caption names its field exactly, or else a column of "haupt" by its name; a caption
// naming neither (an edited profile) gives empty cells. False when the file could
// not be written; engine errors throw DbError, and no file is left under the name then.
bool exportMedia(Database& database, const std::vector<int>& nummers, const QStringList& captions,
                 const QString& fileName);
