#pragma once

struct LookedUpFilm;
struct UploadedFilm;
class QString;

// The record dialog a lookup dialog serves: the add dialog or the edit dialog.
class LookupTarget {
public:
    virtual ~LookupTarget() = default;

    // `lookup_pending`: set by the opener; the lookup dialog clears it when it shows and then
    // starts searching by itself. Returns whether it was set.
    virtual bool takeLookupPending() = 0;
    // Writes the film into the dialog's controls without running their enter or exit handlers.
    virtual void storeLookedUpFilm(const LookedUpFilm& film) = 0;
    // The controls' texts for an upload, read right after storeLookedUpFilm; `shortCast` is the
    // answer's short cast.
    virtual UploadedFilm filmForUpload(const QString& shortCast) const = 0;
};
