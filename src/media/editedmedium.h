#pragma once

#include "recordvalues.h"

#include <QByteArray>
#include <QString>
#include <optional>

class Database;
class VisibleNumbers;

// What saving an edited medium does with its cover columns.
enum class CoverChange {
    Keep,     // the cover was not touched: the columns stay as they are
    Replace,  // a picture was chosen: its path and thumbnail are written
    Clear,    // the cover was removed or cleared: both columns are emptied
};

// A medium as the edit dialog stores it.
struct EditedMedium {
    int nummer = 0;
    // The visible number the medium had when it was loaded or last saved.
    int oldVisibleNumber = 0;
    const CheckedRecord& record;
    CoverChange cover = CoverChange::Keep;
    // For CoverChange::Replace: the picture file and its thumbnail as JPEG.
    QString coverPath;
    QByteArray thumbnail;
};

enum class EditSave { Saved, MediumGone };

// The message for a medium that was deleted while it was being edited.
QString mediumGoneText();

// Rewrites the haupt row of the medium (beschreibung always, the cover columns as `cover` says)
// and replaces its track rows, all of it or, when any step fails, nothing; then releases the old
// visible number and registers the new one. A medium whose row is gone is not written at all:
// editing its empty single-record result would append a new, incomplete row.
EditSave storeEditedMedium(Database& database, VisibleNumbers& numbers, const EditedMedium& medium);

// The stored values of a medium with its tracks, as the edit dialog loads them; nothing for a
// medium that is gone.
std::optional<RecordValues> readMediumValues(Database& database, int nummer);
