/*
 * Supplies German names for the key names Qt spells out in shortcut texts, answering only in the
 * "QShortcut" context.
 */
#include "shortcutnames.h"

#include <cstring>

QString GermanShortcutNames::translate(const char* context, const char* sourceText, const char*,
                                       int) const {
    // An empty result means no translation, so Qt keeps its English text for other contexts and
    // missing arguments.
    if (context == nullptr || sourceText == nullptr || std::strcmp(context, "QShortcut") != 0) {
        return QString();
    }
    struct Name {
        const char* english;
        const char* german;
    };
    static const Name names[] = {
        {"Ctrl", "Strg"}, {"Shift", "Umschalt"}, {"Del", "Entf"}, {"Ins", "Einfg"}};
    // Whole-string match: only a single key name such as "Ctrl" is translated, never a full
    // sequence.
    for (const Name& name : names) {
        if (std::strcmp(sourceText, name.english) == 0) {
            return QString::fromUtf8(name.german);
        }
    }
    return QString();
}
