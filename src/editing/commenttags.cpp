/*
 * Builds the six tags' data once, on the first call, in a static array. Each offset and length
 * selects a placeholder; for example, Hyperlink's 9 and 8 select "IHR LINK".
 */
#include "commenttags.h"

using namespace Qt::StringLiterals;

const std::array<CommentTag, 6>& commentTags() {
    static const std::array<CommentTag, 6> tags{{
        {u"Fett"_s, u"<b>IHR TEXT</b>"_s, 3, 8},
        {u"Unterstrichen"_s, u"<u>IHR TEXT</u>"_s, 3, 8},
        {u"Kursiv"_s, u"<i>IHR TEXT</i>"_s, 3, 8},
        {u"Hyperlink"_s, u"<a href=\"IHR LINK\">IHR TEXT</a>"_s, 9, 8},
        {u"Bild"_s, u"<img src=\"DATEI\">"_s, 10, 5},
        {u"Zeilenumbruch"_s, u"<br>"_s, 4, 0},
    }};
    return tags;
}
