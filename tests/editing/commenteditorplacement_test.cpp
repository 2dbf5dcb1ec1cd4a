/*
 * Checks the plain helpers behind the comment editor without any widgets: where the editor window
 * goes relative to its caller and the comment field, and the table of tag buttons with the text
 * each one inserts and the part it selects. The numbers here are the same rules the widget tests
 * depend on.
 */
#include "commenteditorplacement.h"
#include "commenttags.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct PlacementCase {
    QRect caller;
    QSize editor;
    QPoint anchor;
    QPoint expected;
};

// Expected x is caller left + caller width / 2 - editor width / 2, and y is anchor y - editor
// height - 40; the second case gives 300 - 201 - 40 = 59, and the third 10 + 150 - 280 = -120 and
// 180 - 200 - 40 = -60, with no clamping.
TEST(CommentEditorPlacementTest, CentresOnTheCallerAndEndsFortyPixelsAboveTheField) {
    const PlacementCase cases[] = {
        // 100 + 400 - 280 = 220; 600 - 200 - 40 = 360
        {QRect(100, 50, 800, 600), QSize(560, 200), QPoint(700, 600), QPoint(220, 360)},
        // Odd widths: 801 / 2 = 400 and 561 / 2 = 280, each rounded toward zero.
        {QRect(100, 50, 801, 600), QSize(561, 201), QPoint(0, 300), QPoint(220, 59)},
        // A caller narrower than the editor puts it further left than the caller.
        {QRect(10, 10, 300, 200), QSize(560, 200), QPoint(250, 180), QPoint(-120, -60)},
    };
    for (const PlacementCase& c : cases) {
        // The streamed width and anchor y tell which case failed.
        EXPECT_EQ(commentEditorPosition(c.caller, c.editor, c.anchor), c.expected)
            << c.caller.width() << " " << c.anchor.y();
    }
}

TEST(CommentEditorPlacementTest, MeasuresFromNearTheFieldsBottomRightCorner) {
    // For a 200 by 21 field the anchor is 5 pixels left of the right edge and 2 above the bottom.
    EXPECT_EQ(commentFieldAnchor(QSize(200, 21)), QPoint(195, 19));
}

TEST(CommentTagsTest, EachTagSelectsItsPlaceholder) {
    struct Expected {
        QString caption;
        QString insertion;
        QString selected;
    };
    const Expected expected[] = {
        {u"Fett"_s, u"<b>IHR TEXT</b>"_s, u"IHR TEXT"_s},
        {u"Unterstrichen"_s, u"<u>IHR TEXT</u>"_s, u"IHR TEXT"_s},
        {u"Kursiv"_s, u"<i>IHR TEXT</i>"_s, u"IHR TEXT"_s},
        {u"Hyperlink"_s, u"<a href=\"IHR LINK\">IHR TEXT</a>"_s, u"IHR LINK"_s},
        {u"Bild"_s, u"<img src=\"DATEI\">"_s, u"DATEI"_s},
        {u"Zeilenumbruch"_s, u"<br>"_s, QString()},
    };
    // The order is checked too, since captions are compared position by position.
    ASSERT_EQ(commentTags().size(), std::size(expected));
    for (std::size_t i = 0; i < commentTags().size(); ++i) {
        const CommentTag& tag = commentTags().at(i);
        EXPECT_EQ(tag.caption, expected[i].caption);
        EXPECT_EQ(tag.insertion, expected[i].insertion);
        // selectionOffset and selectionLength pick the placeholder out of the insertion: for the
        // link, offset 9 and length 8 give "IHR LINK"; for the line break the length is 0, and the
        // empty result equals QString().
        EXPECT_EQ(tag.insertion.mid(tag.selectionOffset, tag.selectionLength), expected[i].selected)
            << tag.caption.toStdString();
    }
    // The line break leaves the caret right after itself.
    EXPECT_EQ(commentTags().back().selectionOffset, 4);
}

}  // namespace
