#pragma once

#include <QString>

// The film the partner browser is on, by the address of each page or frame it is about to open.
// A detail page addressed by a short id, or a price-check page, names the film; a page addressed
// by a code rather than an id forgets it; any other address (pictures, frames, other pages)
// keeps the film of the last detail page.
QString recognisedDvdId(const QString& partner, const QString& address, const QString& current);
