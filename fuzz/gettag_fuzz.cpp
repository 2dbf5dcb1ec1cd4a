// Reads arbitrary bytes as a detail answer: the first byte gives the length of a tag name taken
// from the bytes after it, the rest is the answer. That name and every name the lookup asks for
// must read what one search for the opening tag and one for the closing tag after it find, the
// EAN completed. The normal tests replay the kept corpus through this same entry point.

#include "lookupanswers.h"
#include "lookupreference.h"
#include "win1252.h"

#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(const DetailAnswer& answer, const QByteArray& response, const QString& name) {
    QString expected = lookupreference::tag(response, name);
    if (name == u"EAN") {
        expected = completeEan(expected);
    }
    if (answer.get_tag(name) != expected) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const auto* bytes = reinterpret_cast<const char*>(data);
    const std::size_t nameSize = std::min<std::size_t>(data[0], size - 1);
    const QString name =
        win1252::toUnicode(QByteArrayView(bytes + 1, static_cast<qsizetype>(nameSize)));
    const QByteArray response(bytes + 1 + nameSize, static_cast<qsizetype>(size - 1 - nameSize));

    const DetailAnswer answer(response);
    check(answer, response, name);
    const QStringList names = {QStringLiteral("Filmtitel"),      QStringLiteral("EAN"),
                               QStringLiteral(u"Kostüme"),       QStringLiteral("Darsteller"),
                               QStringLiteral("Darsteller_EXT"), QStringLiteral("Amazonpreis")};
    for (const QString& known : names) {
        check(answer, response, known);
    }
    return 0;
}
