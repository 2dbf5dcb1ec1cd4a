/*
 * Compares UTF-8 text case-insensitively and in German dictionary order, and registers that
 * comparison with SQLite in place of NOCASE. Each character maps to a Weight. The primary weight
 * folds case and accents onto the base letter, an expansion gives ligatures such as ß a second
 * primary, and an accent rank breaks ties. compareGerman first compares the streams of primary
 * weights, with a byte-wise fast path over leading ASCII. Only when those streams are equal does
 * it compare accent ranks character by character.
 */
#include "germancollation.h"

#include "engineerror.h"

#include <sqlite3.h>

#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace {

// Primary weights: ASCII non-letters keep their code (so blanks, punctuation and digits come
// first), letters follow, then every other character by its code point.
constexpr std::uint32_t kLetterBase = 0x100;
// Characters that are neither ASCII nor a known letter weigh kOtherBase plus their code point, so
// they sort after every letter; for example, U+0416 weighs 0x1000 + 0x416 = 0x1416.
constexpr std::uint32_t kOtherBase = 0x1000;

constexpr std::uint32_t letter(char c) {
    // Valid only for c in 'a'..'z': 'a' gives 0x100 and 'z' gives 0x119, all above the ASCII codes
    // that non-letters keep.
    return kLetterBase + static_cast<std::uint32_t>(c - 'a');
}

// Accents, in the order in which otherwise equal words are sorted; the plain letter is 0.
enum Accent : std::uint8_t {
    kPlain,
    kDiaeresis,
    kGrave,
    kAcute,
    kCircumflex,
    kTilde,
    kRing,
    kCedilla,
    kStroke,
    kCaron,
    kLigature,
};

// primary decides the order first; accent only decides between texts whose primary streams are
// equal.
struct Weight {
    std::uint32_t primary = 0;
    std::uint32_t expansion = 0;  // second primary of ß, æ, œ, þ; 0 for none
    std::uint8_t accent = kPlain;
};

struct Latin1Letter {
    char base;
    char second;
    Accent accent;
};

// The letters 0xC0..0xDF of Latin-1; 0xE0..0xFF are their lower-case forms.
constexpr std::array<Latin1Letter, 32> kLatin1Letters = {{
    {'a', 0, kGrave},      {'a', 0, kAcute}, {'a', 0, kCircumflex}, {'a', 0, kTilde},
    {'a', 0, kDiaeresis},  {'a', 0, kRing},  {'a', 'e', kLigature}, {'c', 0, kCedilla},
    {'e', 0, kGrave},      {'e', 0, kAcute}, {'e', 0, kCircumflex}, {'e', 0, kDiaeresis},
    {'i', 0, kGrave},      {'i', 0, kAcute}, {'i', 0, kCircumflex}, {'i', 0, kDiaeresis},
    {'d', 0, kStroke},     {'n', 0, kTilde}, {'o', 0, kGrave},      {'o', 0, kAcute},
    {'o', 0, kCircumflex}, {'o', 0, kTilde}, {'o', 0, kDiaeresis},  {0, 0, kPlain},
    {'o', 0, kStroke},     {'u', 0, kGrave}, {'u', 0, kAcute},      {'u', 0, kCircumflex},
    {'u', 0, kDiaeresis},  {'y', 0, kAcute}, {'t', 'h', kLigature}, {'s', 's', kLigature},
}};

// For example, 'Ä' (0xC4) and 'ä' (0xE4) both reach entry 4 of kLatin1Letters. Both give primary
// letter('a') with kDiaeresis, so they weigh the same and differ from 'a' only in accent.
constexpr Weight weightOf(char32_t c) {
    if (c < 0x80) {
        if (c >= 'A' && c <= 'Z') {
            return {letter(static_cast<char>(c - 'A' + 'a'))};
        }
        if (c >= 'a' && c <= 'z') {
            return {letter(static_cast<char>(c))};
        }
        return {static_cast<std::uint32_t>(c)};
    }
    // 0xD7 and 0xF7 skip the table and take the default branch. 0xFF needs its own case because
    // (0xFF - 0xC0) & 0x1F is slot 0x1F, which holds the s s ligature entry.
    if (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7) {
        if (c == 0xFF) {
            return {letter('y'), 0, kDiaeresis};
        }
        const Latin1Letter& l = kLatin1Letters[(c - 0xC0) & 0x1F];
        // For a ligature entry such as {'s', 's'}, the second letter becomes the expansion, so ß
        // weighs s and then s and sorts with ss.
        return {letter(l.base), l.second ? letter(l.second) : 0, l.accent};
    }
    switch (c) {
        case 0x152:
        case 0x153:
            return {letter('o'), letter('e'), kLigature};
        case 0x160:
        case 0x161:
            return {letter('s'), 0, kCaron};
        case 0x17D:
        case 0x17E:
            return {letter('z'), 0, kCaron};
        case 0x178:
            return {letter('y'), 0, kDiaeresis};
        default:
            return {kOtherBase + static_cast<std::uint32_t>(c)};
    }
}

// Weights of the first 256 code points are built at compile time; cachedWeightOf computes every
// other weight on each call.
constexpr std::array<Weight, 256> kLatin1Weights = [] {
    std::array<Weight, 256> weights{};
    for (char32_t c = 0; c < 256; ++c) {
        weights[c] = weightOf(c);
    }
    return weights;
}();

Weight cachedWeightOf(char32_t c) {
    return c < 256 ? kLatin1Weights[c] : weightOf(c);
}

// Reads UTF-8 one character at a time; a malformed byte stands for itself.
class Utf8Reader {
public:
    explicit Utf8Reader(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ >= text_.size(); }

    // Precondition: not atEnd(). Decodes sequences of 2 to 4 bytes. A bad lead byte, a wrong
    // continuation byte or a sequence cut off by the end returns the lead byte's value and
    // advances by one byte only, so the following bytes are read again as characters of their own.
    char32_t next() {
        const auto lead = static_cast<unsigned char>(text_[pos_++]);
        if (lead < 0x80) {
            return lead;
        }
        int extra = 0;
        char32_t c = 0;
        if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            c = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            c = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            c = lead & 0x07;
        } else {
            return lead;
        }
        if (pos_ + static_cast<size_t>(extra) > text_.size()) {
            return lead;
        }
        for (int i = 0; i < extra; ++i) {
            const auto cont = static_cast<unsigned char>(text_[pos_ + static_cast<size_t>(i)]);
            if ((cont & 0xC0) != 0x80) {
                return lead;
            }
            c = (c << 6) | (cont & 0x3F);
        }
        pos_ += static_cast<size_t>(extra);
        return c;
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

// The stream of primary weights of a text, with expansions (ß = s s) spelled out.
class PrimaryStream {
public:
    explicit PrimaryStream(std::string_view text) : reader_(text) {}

    // A pending expansion counts as more text, so a trailing ß still yields two weights.
    bool atEnd() const { return pending_ == 0 && reader_.atEnd(); }

    std::uint32_t next() {
        if (pending_ != 0) {
            return std::exchange(pending_, 0);
        }
        const Weight w = cachedWeightOf(reader_.next());
        pending_ = w.expansion;
        return w.primary;
    }

private:
    Utf8Reader reader_;
    std::uint32_t pending_ = 0;
};

// Returns -1, 0 or 1. The fast path goes on past bytes that are equal or of equal weight ('A' and
// 'a'). It stops at the first position where either byte has the high bit set; since every byte
// before it was ASCII, i is a character boundary in both texts.
int comparePrimary(std::string_view left, std::string_view right) {
    // Most titles are plain ASCII: compare byte by byte until the first other character.
    const size_t common = std::min(left.size(), right.size());
    size_t i = 0;
    for (; i < common; ++i) {
        const auto a = static_cast<unsigned char>(left[i]);
        const auto b = static_cast<unsigned char>(right[i]);
        if ((a | b) & 0x80) {
            break;
        }
        if (a != b && kLatin1Weights[a].primary != kLatin1Weights[b].primary) {
            return kLatin1Weights[a].primary < kLatin1Weights[b].primary ? -1 : 1;
        }
    }
    // All compared bytes were ASCII with equal weights, so the shorter text comes first: "Ab"
    // sorts before "abc".
    if (i == common) {
        return left.size() == right.size() ? 0 : (left.size() < right.size() ? -1 : 1);
    }
    PrimaryStream a(left.substr(i));
    PrimaryStream b(right.substr(i));
    while (!a.atEnd() && !b.atEnd()) {
        const std::uint32_t wa = a.next();
        const std::uint32_t wb = b.next();
        if (wa != wb) {
            return wa < wb ? -1 : 1;
        }
    }
    // The text whose weights run out first sorts first.
    return a.atEnd() ? (b.atEnd() ? 0 : -1) : 1;
}

// Walks characters, not expanded weights. It is reached only after the primaries tie, so a ß
// facing s s is decided at that spot by its accent rank.
int compareAccents(std::string_view left, std::string_view right) {
    Utf8Reader a(left);
    Utf8Reader b(right);
    while (!a.atEnd() && !b.atEnd()) {
        const std::uint8_t wa = cachedWeightOf(a.next()).accent;
        const std::uint8_t wb = cachedWeightOf(b.next()).accent;
        if (wa != wb) {
            return wa < wb ? -1 : 1;
        }
    }
    return a.atEnd() ? (b.atEnd() ? 0 : -1) : 1;
}

// SQLite passes byte lengths and texts that need not end in a zero; the first argument is the
// nullptr given as user data at registration.
int collate(void*, int leftLength, const void* left, int rightLength, const void* right) {
    return compareGerman(
        std::string_view(static_cast<const char*>(left), static_cast<size_t>(leftLength)),
        std::string_view(static_cast<const char*>(right), static_cast<size_t>(rightLength)));
}

}  // namespace

// Example: "strasse" against "straße". The fast path stops at the lead byte of ß, and both rest
// streams then weigh s, s, e, so the primaries tie. In the accent pass, 's' (kPlain) meets ß
// (kLigature), so "strasse" sorts first and the result is -1.
int compareGerman(std::string_view left, std::string_view right) {
    if (const int primary = comparePrimary(left, right); primary != 0) {
        return primary;
    }
    return compareAccents(left, right);
}

void installGermanCollation(sqlite3* connection) {
    // Registering under the name NOCASE replaces the built-in collation for this connection only;
    // a connection that skips this call sorts with SQLite's own ASCII-only NOCASE.
    const int rc =
        sqlite3_create_collation_v2(connection, "NOCASE", SQLITE_UTF8, nullptr, collate, nullptr);
    if (rc != SQLITE_OK) {
        throwEngineError(connection);
    }
}
