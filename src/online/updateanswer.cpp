#include "updatecheck.h"

#include "win1252.h"

#include <QByteArrayView>

namespace {

// The text after the first "<name>" up to the first "</name>" after it; empty when either is
// missing.
QByteArrayView tagValue(QByteArrayView answer, QByteArrayView opening, QByteArrayView closing) {
    const qsizetype found = answer.indexOf(opening);
    if (found < 0) {
        return {};
    }
    const qsizetype value = found + opening.size();
    const qsizetype end = answer.indexOf(closing, value);
    if (end < 0) {
        return {};
    }
    return answer.sliced(value, end - value);
}

}  // namespace

UpdateAnswer readUpdateAnswer(const QByteArray& answer, bool answered) {
    UpdateAnswer update;
    update.answered = answered;
    if (!answered || win1252::toUnicode(answer) == u"Keine Updates verfügbar") {
        return update;
    }
    if (tagValue(answer, "<AVAIL>", "</AVAIL>") == "0") {
        return update;
    }
    // Anything else, an error page too, means that there is an update.
    update.available = true;
    update.text = win1252::toUnicode(tagValue(answer, "<TEXT>", "</TEXT>"));
    update.stopMark = answer.contains("<STOPEXEC>");
    return update;
}
