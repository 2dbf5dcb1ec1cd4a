#pragma once

#include "lookuptarget.h"

class RecordForm;

// What a record dialog is to its lookup dialog: its lookup_pending, and its form, which the
// lookup fills and an upload reads.
class RecordLookup final : public LookupTarget {
public:
    explicit RecordLookup(RecordForm& form) : form_(form) {}

    // Set by "MovieDB" just before the lookup dialog shows.
    void setLookupPending() { lookupPending_ = true; }
    void clearLookupPending() { lookupPending_ = false; }

    bool takeLookupPending() override;
    void storeLookedUpFilm(const LookedUpFilm& film) override;
    UploadedFilm filmForUpload(const QString& shortCast) const override;

private:
    RecordForm& form_;
    bool lookupPending_ = false;
};
