#pragma once

#include "lookupanswers.h"
#include "win1252.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// The lookup readers written the slow, literal way: each search starts again from the text's
// beginning, each record and field is cut out with searches of its own. The fuzz targets and
// the tests compare the one-pass readers with these on small inputs.
namespace lookupreference {

inline int digitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

inline std::optional<std::uint32_t> number(QByteArray digits) {
    int base = 10;
    if (digits.startsWith('x') || digits.startsWith('X') || digits.startsWith('$')) {
        base = 16;
        digits.remove(0, 1);
    }
    if (digits.isEmpty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char c : digits) {
        const int digit = digitValue(c);
        if (digit < 0 || digit >= base) {
            return std::nullopt;
        }
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        if (value > 0xFFFFFFFFu) {
            return std::nullopt;
        }
    }
    return static_cast<std::uint32_t>(value);
}

// A reference that is no number stays as it is, and the search goes on after its ";".
inline QByteArray decode(QByteArray text) {
    qsizetype from = 0;
    for (qsizetype at = text.indexOf("&#", from); at >= 0; at = text.indexOf("&#", from)) {
        const qsizetype end = text.indexOf(';', at + 2);
        if (end < 0 || end == at + 2) {
            text.remove(at, 3);
            continue;
        }
        if (const std::optional<std::uint32_t> value = number(text.mid(at + 2, end - at - 2))) {
            text.replace(at, end - at + 1, QByteArray(1, static_cast<char>(*value & 0xFFu)));
        } else {
            from = end + 1;
        }
    }
    text.replace("&amp;", "&");
    text.replace("&quot;", "\"");
    return text;
}

inline QByteArray between(const QByteArray& text, const QByteArray& opening,
                          const QByteArray& closing) {
    const qsizetype found = text.indexOf(opening);
    if (found < 0) {
        return {};
    }
    const qsizetype value = found + opening.size();
    const qsizetype end = text.indexOf(closing, value);
    return end < 0 ? QByteArray() : text.mid(value, end - value);
}

// Values of overlapping records may add up to no more than the text's length; one that would
// go beyond is empty.
class FieldBudget {
public:
    explicit FieldBudget(qsizetype bytes) : left_(bytes) {}

    QString take(const QByteArray& record, const char* name) {
        const QByteArray value =
            between(record, QByteArray("<") + name + ">", QByteArray("</") + name + ">");
        if (value.size() > left_) {
            return {};
        }
        left_ -= value.size();
        return win1252::toUnicode(value);
    }

private:
    qsizetype left_;
};

inline std::vector<HitRow> hits(const QByteArray& response) {
    const QByteArray text = decode(response);
    FieldBudget budget(text.size());
    std::vector<HitRow> rows;
    for (int n = 1;; ++n) {
        const QByteArray number = QByteArray::number(n);
        if (!text.contains(QByteArray("DVD" + number))) {
            break;
        }
        const QByteArray record =
            between(text, QByteArray("<DVD") + number + ">", QByteArray("</DVD") + number + ">");
        QString title = budget.take(record, "Titel");
        QString id = budget.take(record, "dvdid");
        QString year = budget.take(record, "Herstellungsjahr");
        QString link = budget.take(record, "Amazonlink");
        rows.push_back(HitRow{title, id, year, QStringLiteral("diese DVD kaufen"), link});
    }
    return rows;
}

inline QString tag(const QByteArray& response, const QString& name) {
    const QByteArray bytes = win1252::fromUnicode(name);
    return win1252::toUnicode(
        between(decode(response), QByteArray("<") + bytes + ">", QByteArray("</") + bytes + ">"));
}

}  // namespace lookupreference
