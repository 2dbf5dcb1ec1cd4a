#include "lookupanswers.h"

#include "win1252.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr auto npos = std::string_view::npos;

std::string_view bytesOf(QByteArrayView bytes) {
    return {bytes.data(), static_cast<std::size_t>(bytes.size())};
}

QString textOf(std::string_view bytes) {
    return win1252::toUnicode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

void append(QByteArray& out, std::string_view bytes) {
    out.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int digitValue(char c, int base) {
    if (isDigit(c)) {
        return c - '0';
    }
    if (base == 16 && c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (base == 16 && c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The number of a character reference: decimal, or hexadecimal after "x", "X" or "$". Nothing
// for text that is no such number or does not fit 32 bits; reading stops at the first such
// character or digit, so a long run of garbage costs no more than one look at it.
std::optional<std::uint32_t> referenceNumber(std::string_view digits) {
    int base = 10;
    if (!digits.empty() &&
        (digits.front() == 'x' || digits.front() == 'X' || digits.front() == '$')) {
        base = 16;
        digits.remove_prefix(1);
    }
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char c : digits) {
        const int digit = digitValue(c, base);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        if (value > 0xFFFFFFFFu) {
            return std::nullopt;
        }
    }
    return static_cast<std::uint32_t>(value);
}

// The first ";" at or after a position. The positions asked for only grow, so the answer of the
// last search is kept while it still lies ahead: text with many "&#" and no ";" is read once.
class NextSemicolon {
public:
    explicit NextSemicolon(std::string_view text) : text_(text) {}

    std::size_t from(std::size_t position) {
        if (!searched_ || (found_ != npos && found_ < position)) {
            found_ = text_.find(';', position);
            searched_ = true;
        }
        return found_;
    }

private:
    std::string_view text_;
    std::size_t found_ = npos;
    bool searched_ = false;
};

// Replaces each "&#n;" as if the text were searched again from its start after every
// replacement, in one pass: the text before the first "&#" is final, so only the junction of
// the written text and a replaced character (or a removed reference) can form a new "&#".
// Text after "&#" that is no number (or too large a one) up to the next ";" is left as it
// stands, and the search goes on after that ";".
QByteArray decodeCharacterReferences(std::string_view in) {
    QByteArray out;
    out.reserve(static_cast<qsizetype>(in.size()));
    NextSemicolon semicolon(in);
    std::size_t i = 0;
    for (;;) {
        // Where the characters after the "&#" begin in `in`.
        std::size_t digits = 0;
        if (out.endsWith("&#")) {
            out.chop(2);
            digits = i;
        } else if (i < in.size() && in[i] == '#' && out.endsWith('&')) {
            out.chop(1);
            digits = i + 1;
        } else {
            const std::size_t reference = in.find("&#", i);
            if (reference == npos) {
                append(out, in.substr(i));
                return out;
            }
            append(out, in.substr(i, reference - i));
            digits = reference + 2;
        }
        const std::size_t end = semicolon.from(digits);
        if (end == npos || end == digits) {
            // "&#" and the one character after it go.
            i = std::min(digits + 1, in.size());
            continue;
        }
        if (const std::optional<std::uint32_t> number =
                referenceNumber(in.substr(digits, end - digits))) {
            out.append(static_cast<char>(*number & 0xFFu));
        } else {
            out.append("&#");
            append(out, in.substr(digits, end + 1 - digits));
        }
        i = end + 1;
    }
}

// Replaces every `from` by `to` in one pass over the text, in place.
void replaceAll(QByteArray& text, std::string_view from, char to) {
    char* data = text.data();
    const std::string_view all(data, static_cast<std::size_t>(text.size()));
    std::size_t read = 0;
    std::size_t write = 0;
    for (;;) {
        const std::size_t found = all.find(from, read);
        const std::size_t end = found == npos ? all.size() : found;
        std::memmove(data + write, data + read, end - read);
        write += end - read;
        if (found == npos) {
            break;
        }
        data[write++] = to;
        read = found + from.size();
    }
    text.truncate(static_cast<qsizetype>(write));
}

// Record numbers n are at most nine digits long: counting to a billion records would take an
// answer of gigabytes.
constexpr int kMaxRecordDigits = 9;

// Calls `visit` with every n for which "DVD" + n occurs: a run of digits after "DVD" holds the
// numbers of its prefixes (DVD12 holds 1 and 12); a leading zero is no number's start.
template <typename Visit>
void forEachDvdNumber(std::string_view text, Visit visit) {
    for (std::size_t at = text.find("DVD"); at != npos; at = text.find("DVD", at + 1)) {
        std::size_t digit = at + 3;
        if (digit >= text.size() || text[digit] == '0' || !isDigit(text[digit])) {
            continue;
        }
        std::int64_t value = 0;
        for (int length = 0;
             length < kMaxRecordDigits && digit < text.size() && isDigit(text[digit]);
             ++length, ++digit) {
            value = value * 10 + (text[digit] - '0');
            visit(value);
        }
    }
}

// How many records the loop of n = 1, 2, ... reads: n - 1 for the first n that "DVD" + n does
// not occur for. The first missing n is at most one more than the numbers found, so a bitmap of
// that size answers it.
int recordCount(std::string_view text) {
    std::int64_t found = 0;
    forEachDvdNumber(text, [&](std::int64_t) { ++found; });
    std::vector<bool> present(static_cast<std::size_t>(found) + 2, false);
    forEachDvdNumber(text, [&](std::int64_t value) {
        if (value < static_cast<std::int64_t>(present.size())) {
            present[static_cast<std::size_t>(value)] = true;
        }
    });
    int count = 0;
    while (present[static_cast<std::size_t>(count) + 1]) {
        ++count;
    }
    return count;
}

using Position = std::uint32_t;
constexpr Position kNoPosition = 0xFFFFFFFFu;

// The four fields of a record, each with its opening and its closing tag (without "<" and ">").
enum Field { Titel, Dvdid, Herstellungsjahr, Amazonlink, kFieldCount };
constexpr std::array<std::string_view, kFieldCount> kFieldNames = {
    "Titel", "dvdid", "Herstellungsjahr", "Amazonlink"};

// Reads the number of "DVD" + n + ">" at `at`; nothing when it is no record tag below `limit`.
std::optional<int> recordTagNumber(std::string_view text, std::size_t at, int limit) {
    if (text.substr(at, 3) != "DVD") {
        return std::nullopt;
    }
    std::size_t digit = at + 3;
    if (digit >= text.size() || text[digit] == '0') {
        return std::nullopt;
    }
    std::int64_t value = 0;
    int length = 0;
    for (; digit < text.size() && isDigit(text[digit]); ++digit) {
        if (++length > kMaxRecordDigits) {
            return std::nullopt;
        }
        value = value * 10 + (text[digit] - '0');
    }
    if (length == 0 || digit >= text.size() || text[digit] != '>' || value > limit) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

bool tagAt(std::string_view text, std::size_t at, std::string_view name) {
    return text.substr(at, name.size()) == name && at + name.size() < text.size() &&
           text[at + name.size()] == '>';
}

// Every tag a search answer's records need, found in one pass over the text, so that "the
// first tag after a position" is a binary search and nested, overlapping or unclosed records
// cost no second look at the text.
class SearchAnswerIndex {
public:
    SearchAnswerIndex(std::string_view text, int count)
        : text_(text), recordStart_(static_cast<std::size_t>(count) + 1, kNoPosition) {
        for (std::size_t at = text.find('<'); at != npos; at = text.find('<', at + 1)) {
            const bool closing = at + 1 < text.size() && text[at + 1] == '/';
            const std::size_t name = at + (closing ? 2 : 1);
            if (const std::optional<int> n = recordTagNumber(text, name, count)) {
                if (closing) {
                    recordEnds_.emplace_back(*n, static_cast<Position>(at));
                } else if (recordStart_[static_cast<std::size_t>(*n)] == kNoPosition) {
                    recordStart_[static_cast<std::size_t>(*n)] =
                        static_cast<Position>(text.find('>', name) + 1);
                }
                continue;
            }
            for (int field = 0; field < kFieldCount; ++field) {
                if (tagAt(text, name, kFieldNames[static_cast<std::size_t>(field)])) {
                    auto& tags = closing ? fieldEnds_ : fieldStarts_;
                    tags[static_cast<std::size_t>(field)].push_back(static_cast<Position>(at));
                    break;
                }
            }
        }
        // Closing tags by number, each number's in text order.
        std::sort(recordEnds_.begin(), recordEnds_.end());
    }

    // The record text of n: after the first "<DVDn>" up to the first "</DVDn>" after it.
    std::pair<Position, Position> record(int n) const {
        const Position start = recordStart_[static_cast<std::size_t>(n)];
        if (start == kNoPosition) {
            return {0, 0};
        }
        const auto end = std::lower_bound(recordEnds_.begin(), recordEnds_.end(),
                                          std::pair<int, Position>(n, start));
        if (end == recordEnds_.end() || end->first != n) {
            return {0, 0};
        }
        return {start, end->second};
    }

    // A field of the record text [start, end): after its first opening tag up to the first
    // closing tag after that, both inside the record. As every tag begins with the only "<" it
    // holds, a tag that begins inside the record also ends inside it.
    std::string_view field(Field field, std::pair<Position, Position> record) const {
        const auto& starts = fieldStarts_[field];
        const auto opening = std::lower_bound(starts.begin(), starts.end(), record.first);
        if (opening == starts.end() || *opening >= record.second) {
            return {};
        }
        const Position value =
            *opening + static_cast<Position>(kFieldNames[field].size()) + 2;  // "<" name ">"
        const auto& ends = fieldEnds_[field];
        const auto closing = std::lower_bound(ends.begin(), ends.end(), value);
        if (closing == ends.end() || *closing >= record.second) {
            return {};
        }
        return text_.substr(value, *closing - value);
    }

private:
    std::string_view text_;
    std::vector<Position> recordStart_;
    std::vector<std::pair<int, Position>> recordEnds_;
    std::array<std::vector<Position>, kFieldCount> fieldStarts_;
    std::array<std::vector<Position>, kFieldCount> fieldEnds_;
};

// The field values of every record in record order, four to a record, each ending where
// `ends` says.
struct RecordFields {
    QByteArray bytes;
    std::vector<Position> ends;
};

// Cuts the records' fields out of the answer. Records that overlap share their text, so their
// values could add up to far more than the answer: once they would exceed the answer's length,
// a value that does not fit is left empty. Answers of records one after the other never come
// near that.
RecordFields cutOutFields(std::string_view text, int count) {
    const SearchAnswerIndex index(text, count);
    RecordFields fields;
    fields.ends.reserve(static_cast<std::size_t>(count) * kFieldCount);
    for (int n = 1; n <= count; ++n) {
        const std::pair<Position, Position> record = index.record(n);
        for (int field = 0; field < kFieldCount; ++field) {
            const std::string_view value = index.field(static_cast<Field>(field), record);
            if (static_cast<std::size_t>(fields.bytes.size()) + value.size() <= text.size()) {
                append(fields.bytes, value);
            }
            fields.ends.push_back(static_cast<Position>(fields.bytes.size()));
        }
    }
    return fields;
}

}  // namespace

QByteArray decode_entities(QByteArrayView text) {
    QByteArray decoded = decodeCharacterReferences(bytesOf(text));
    replaceAll(decoded, "&amp;", '&');
    replaceAll(decoded, "&quot;", '"');
    return decoded;
}

int parse_dvdlist(QByteArrayView response, std::vector<HitRow>& hits) {
    int count = 0;
    RecordFields fields;
    {
        const QByteArray decoded = decode_entities(response);
        // Positions in the index are 32 bits wide; the client reads answers of a few megabytes.
        const std::string_view text = bytesOf(decoded).substr(0, kNoPosition - 1);
        count = recordCount(text);
        if (count == 0) {
            return 0;
        }
        fields = cutOutFields(text, count);
    }
    // The decoded answer is gone before the rows' texts, the larger part, are made.
    hits.reserve(hits.size() + static_cast<std::size_t>(count));
    const std::string_view bytes = bytesOf(fields.bytes);
    std::size_t start = 0;
    for (std::size_t record = 0; record < fields.ends.size(); record += kFieldCount) {
        std::array<QString, kFieldCount> values;
        for (std::size_t field = 0; field < kFieldCount; ++field) {
            const std::size_t end = fields.ends[record + field];
            values[field] = textOf(bytes.substr(start, end - start));
            start = end;
        }
        hits.push_back(HitRow{std::move(values[Titel]), std::move(values[Dvdid]),
                              std::move(values[Herstellungsjahr]),
                              QStringLiteral("diese DVD kaufen"), std::move(values[Amazonlink])});
    }
    return count;
}

QString completeEan(const QString& ean) {
    if (ean.size() != 12) {
        return ean;
    }
    int sum = 0;
    for (qsizetype i = 0; i < ean.size(); ++i) {
        const char16_t c = ean[i].unicode();
        // Only digits have a check digit; other text stays as it came.
        if (c < u'0' || c > u'9') {
            return ean;
        }
        sum += (c - u'0') * (i % 2 == 0 ? 1 : 3);
    }
    return ean + QChar(u'0' + (10 - sum % 10) % 10);
}

DetailAnswer::DetailAnswer(QByteArrayView response) : decoded_(decode_entities(response)) {}

QString DetailAnswer::get_tag(const QString& name) const {
    const QByteArray tag = win1252::fromUnicode(name);
    const QByteArray opening = QByteArray("<") + tag + QByteArray(">");
    const QByteArray closing = QByteArray("</") + tag + QByteArray(">");
    const std::string_view text = bytesOf(decoded_);
    const std::size_t found = text.find(bytesOf(opening));
    if (found == npos) {
        return {};
    }
    const std::size_t value = found + static_cast<std::size_t>(opening.size());
    const std::size_t end = text.find(bytesOf(closing), value);
    if (end == npos) {
        return {};
    }
    const QString tagValue = textOf(text.substr(value, end - value));
    return name == u"EAN" ? completeEan(tagValue) : tagValue;
}
