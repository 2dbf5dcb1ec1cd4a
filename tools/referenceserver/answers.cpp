/*
 * Builds the byte answers of the service scripts and the error page in Windows-1252. Each value
 * goes through answerText, which escapes ampersands and double quotes and, when the film asks for
 * references, writes each byte from 0x80 up as a decimal character reference. appendTag then wraps
 * the escaped bytes in an opening and a closing tag. searchAnswer numbers its records in hit
 * order. detailAnswer walks a film's details in their stored order. updateAnswer builds the
 * critical answer on top of the available one.
 */
#include "answers.h"

#include "win1252.h"

namespace referenceserver {
namespace {

constexpr int kYearLength = 4;

// The tag name is converted but not escaped, and the value is added as given, so callers pass a
// value that answerText has already escaped.
void appendTag(QByteArray& answer, QStringView tag, const QByteArray& value) {
    const QByteArray name = win1252::fromUnicode(tag);
    answer += '<' + name + '>' + value + "</" + name + '>';
}

}  // namespace

QByteArray answerText(QStringView text, bool references) {
    const QByteArray bytes = win1252::fromUnicode(text);
    QByteArray written;
    written.reserve(bytes.size());
    for (const char byte : bytes) {
        // The test uses the unsigned value because char may be signed, and then a byte such as
        // 0xE4 would read as negative and miss the 0x80 test; with references, "ä" (0xE4) comes
        // out as "&#228;".
        const auto value = static_cast<unsigned char>(byte);
        if (byte == '&') {
            written += "&amp;";
        } else if (byte == '"') {
            written += "&quot;";
        } else if (value >= 0x80 && references) {
            written += "&#" + QByteArray::number(value) + ';';
        } else {
            written += byte;
        }
    }
    return written;
}

QByteArray searchAnswer(const QList<const Film*>& hits) {
    QByteArray answer;
    for (qsizetype i = 0; i < hits.size(); ++i) {
        const Film& film = *hits[i];
        // Records count from one, so the first hit is DVD1 and the second DVD2.
        const QByteArray record = "DVD" + QByteArray::number(i + 1);
        // The hit list shows the year alone, the last four characters of the production date.
        const QString produced = film.detail(u"Herstellungsjahr");
        answer += '<' + record + '>';
        appendTag(answer, u"Titel", answerText(film.detail(u"Filmtitel"), film.references));
        appendTag(answer, u"dvdid", answerText(film.dvdid, film.references));
        appendTag(answer, u"Herstellungsjahr",
                  answerText(produced.right(kYearLength), film.references));
        appendTag(answer, u"Amazonlink", answerText(film.detail(u"Amazonlink"), film.references));
        answer += "</" + record + ">\n";
    }
    return answer;
}

QByteArray detailAnswer(const Film* film) {
    QByteArray answer;
    if (film == nullptr) {
        return answer;
    }
    for (const auto& [tag, value] : film->details) {
        appendTag(answer, tag, answerText(value, film->references));
        answer += '\n';
    }
    return answer;
}

QByteArray updateAnswer(UpdateMode mode) {
    switch (mode) {
        case UpdateMode::None:
            return "<AVAIL>0</AVAIL>";
        case UpdateMode::Available:
            return "<AVAIL>1</AVAIL><TEXT>" + win1252::fromUnicode(u"Version 2.30 ist verfügbar.") +
                   "</TEXT>";
        case UpdateMode::Critical:
            // The critical answer is the available answer with the "<STOPEXEC>" marker after it,
            // so both carry the same text.
            return updateAnswer(UpdateMode::Available) + "<STOPEXEC>";
    }
    // This is reached only for a value outside the three enumerators, and it gives empty bytes.
    return {};
}

QByteArray uploadAnswer() {
    return "OK";
}

QByteArray errorPage() {
    return "<html><head><title>500 Internal Server Error</title></head><body>\n"
           "<h1>Internal Server Error</h1>\n"
           "<p>The server encountered an internal error and was unable to complete your "
           "request.</p>\n"
           "</body></html>\n";
}

}  // namespace referenceserver
