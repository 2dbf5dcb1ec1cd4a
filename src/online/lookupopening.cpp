/*
 * Checks the title field's text before a lookup: an empty or, once trimmed, too short title is
 * reported to the user as information and yields nothing, and any other text is returned
 * unchanged.
 */
#include "lookupopening.h"

#include "prompts.h"

namespace {

constexpr int kShortestSearchTerm = 3;

}  // namespace

std::optional<QString> lookupSearchTerm(const QString& title, Prompts& prompts) {
    if (title.isEmpty()) {
        prompts.message(MessageKind::Information,
                        QStringLiteral("Bitte füllen Sie das Feld TITEL aus."));
        return std::nullopt;
    }
    // Blanks count only inside the title: "  ab  " trims to 2 characters and is refused, while "
    // abc " passes and keeps its blanks.
    if (title.trimmed().size() < kShortestSearchTerm) {
        prompts.message(MessageKind::Information,
                        QStringLiteral("Der Suchbegriff ist zu kurz. Geben Sie mindestens 3 "
                                       "Zeichen ein. Auch der Originaltitel oder der EAN-Code "
                                       "werden als Eingabe akzeptiert."));
        return std::nullopt;
    }
    return title;
}
