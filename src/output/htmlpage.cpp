#include "htmlpage.h"

#include "htmlencoding.h"

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString kOpening = u"%%"_s;
const QString kClosing = u"%%%"_s;
const QString kRepeat = u"REPEAT_NEXT"_s;
// The repeat count follows "REPEAT_NEXT-".
constexpr qsizetype kRepeatCountStart = 12;

// The line with its placeholders replaced; a repeat placeholder turns it into the repeat
// count, set in `repeat`. Inserted values are not searched again, so a title holding "%%"
// stays as it is and cannot make the line grow for ever.
QString filledLine(const QString& line, const HtmlMedium* medium, std::optional<int>& repeat) {
    QString filled;
    qsizetype from = 0;
    while (true) {
        const qsizetype opening = line.indexOf(kOpening, from);
        const qsizetype closing =
            opening < 0 ? -1 : line.indexOf(kClosing, opening + kOpening.size());
        if (closing < 0) {
            break;
        }
        if (from == 0) {
            filled.reserve(line.size() + 64);
        }
        const QString key =
            line.mid(opening + kOpening.size(), closing - opening - kOpening.size());
        if (key.startsWith(kRepeat)) {
            repeat = key.mid(kRepeatCountStart).toInt();
            return {};
        }
        filled += QStringView(line).mid(from, opening - from);
        filled += placeholderValue(key, medium);
        from = closing + kClosing.size();
    }
    if (from == 0) {
        return line;
    }
    filled += QStringView(line).mid(from);
    return filled;
}

}  // namespace

QString placeholderValue(const QString& key, const HtmlMedium* medium) {
    const auto field = [medium](QString HtmlMedium::*member) {
        return medium == nullptr ? QString() : htmlEscaped(medium->*member);
    };
    if (key == u"NUMMER"_s) {
        return medium == nullptr ? QString() : QString::number(medium->visiblenr);
    }
    if (key == u"TITEL"_s) {
        return field(&HtmlMedium::titel);
    }
    if (key == u"DARSTELLER"_s) {
        return field(&HtmlMedium::darsteller);
    }
    if (key == u"GENRE"_s) {
        return field(&HtmlMedium::genre);
    }
    if (key == u"LAUFZEIT"_s) {
        return field(&HtmlMedium::laufzeit);
    }
    return key;
}

void fillHtmlTemplate(const QStringList& templateLines, HtmlMediaCursor& media,
                      const std::function<void(const QString&)>& writeLine) {
    for (qsizetype i = 0; i < templateLines.size(); ++i) {
        std::optional<int> repeat;
        const QString line = filledLine(templateLines[i], media.current(), repeat);
        if (!repeat) {
            writeLine(line);
            continue;
        }
        if (media.current() == nullptr) {
            continue;
        }
        media.next();
        if (media.current() != nullptr) {
            // The next line is the first of the n lines above; never before the first line.
            // Each repeat takes a medium, so the walk ends.
            i = std::max<qsizetype>(i - *repeat - 1, -1);
        }
    }
}
