/*
 * Names an audio coding or a subpicture kind from bit fields of a stream's attribute bytes.
 */
#include "dvdstreamnames.h"

#include <array>

QString audioCodingName(unsigned char attributeByte) {
    // Only the upper four bits choose the coding: 0x83 gives 8, "Linear PCM". Values 1, 2, 3, 5
    // and so on fall through to "unused".
    switch (attributeByte >> 4) {
        case 0:
            return QStringLiteral("Dolby-AC3");
        case 4:
            return QStringLiteral("MPEG-1");
        case 6:
            return QStringLiteral("MPEG2-ext");
        case 8:
            return QStringLiteral("Linear PCM");
        case 12:
            return QStringLiteral("DTS");
        case 14:
            return QStringLiteral("SDDS");
        default:
            return QStringLiteral("unused");
    }
}

QString subtitleKindText(unsigned char codeExtension) {
    static constexpr std::array<const char*, 16> kKinds{
        "unspecified caption",
        "caption/normal size char",
        "caption/large size char",
        "caption for children",
        "unused",
        "closed caption/normal size char",
        "closed caption/large size char",
        "closed caption for children",
        "unused",
        "forced caption",
        "unused",
        "unused",
        "unused",
        "director comments/normal size char",
        "director comments/large size char",
        "director comments for children",
    };
    // The mask keeps the index within 0..15 for any byte: 0x19 gives 9, "forced caption".
    return QString::fromLatin1(kKinds[codeExtension & 0x0F]);
}
