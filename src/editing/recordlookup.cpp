/*
 * Forwards lookup results to the form and reads upload texts from it; takeLookupPending reports
 * the flag once and clears it.
 */
#include "recordlookup.h"

#include "recordform.h"
#include "upload.h"

#include <utility>

bool RecordLookup::takeLookupPending() {
    return std::exchange(lookupPending_, false);
}

void RecordLookup::storeLookedUpFilm(const LookedUpFilm& film) {
    form_.showLookedUpFilm(film);
}

UploadedFilm RecordLookup::filmForUpload(const QString& shortCast) const {
    return form_.filmForUpload(shortCast);
}
