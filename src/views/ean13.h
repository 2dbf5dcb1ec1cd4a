#pragma once

#include <QImage>
#include <QString>

#include <optional>

// An EAN-13 symbol: the stored 12 digits completed by their check digit, and the 95 modules of
// the bars from the start guard to the end guard.
struct Ean13Symbol {
    QString text;     // the 12 stored digits and the check digit
    QString modules;  // 95 characters '0' or '1', '1' being a dark module
};

// The symbol for a stored EAN; nullopt unless the text is exactly 12 digits 0 to 9, which the
// detail view shows as "Ungültiger EAN".
std::optional<Ean13Symbol> encodeEan13(const QString& stored);

// The bars, one pixel per module, in a white 105x46 image: the symbol starts at x 0 and leaves
// the 10 columns on the right white; guard bars run down the whole height, data bars 40 pixels.
QImage drawEan13(const Ean13Symbol& symbol);
