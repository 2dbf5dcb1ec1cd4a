#pragma once

#include <QByteArray>
#include <QString>

class Database;

// Makes the thumbnail of a medium that has none from its cover file and stores it in the
// medium's cover_thumb. Gives the thumbnail's JPEG bytes, or nothing when the file is missing or
// cannot be read or stored: a medium without a thumbnail simply shows none.
QByteArray storeMissingThumbnail(Database& database, int nummer, const QString& coverFile);
