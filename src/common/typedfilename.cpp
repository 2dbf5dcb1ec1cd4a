/*
 * Checks a name the user typed and, when it cannot be used, reports the reason in an error box
 * through the given prompts.
 */
#include "typedfilename.h"

#include "prompts.h"

#include <algorithm>

using namespace Qt::StringLiterals;

std::optional<QString> typedFileNameFault(const QString& name) {
    if (name.trimmed().isEmpty()) {
        return u"Der Name darf nicht leer sein oder nur aus Leerzeichen bestehen."_s;
    }
    // Any "..", even one inside a longer name such as "a..b", counts, and so does either slash on
    // every platform.
    const bool leadsElsewhere =
        name.contains(u'/') || name.contains(u'\\') || name.contains(u".."_s);
    const bool control = std::any_of(name.begin(), name.end(), [](QChar character) {
        // This category includes tab and newline.
        return character.category() == QChar::Other_Control;
    });
    if (leadsElsewhere || control) {
        return u"Der Name darf die Zeichen / und \\ sowie .. und Steuerzeichen nicht enthalten."_s;
    }
    return std::nullopt;
}

bool refuseTypedFileName(const QString& name, Prompts& prompts) {
    const std::optional<QString> fault = typedFileNameFault(name);
    if (!fault) {
        return false;
    }
    prompts.message(MessageKind::Error, *fault);
    return true;
}
