#pragma once

#include <QString>
#include <array>

// A tag button of the comment editor: its caption, the HTML it inserts at the caret, and the
// placeholder inside it that ends up selected so that typing replaces it.
struct CommentTag {
    QString caption;
    QString insertion;
    // Where the selection starts, counted from the insertion point, and how long it is; a
    // length of 0 leaves the caret at that place.
    int selectionOffset = 0;
    int selectionLength = 0;
};

// "Fett", "Unterstrichen", "Kursiv", "Hyperlink", "Bild", "Zeilenumbruch", in this order.
const std::array<CommentTag, 6>& commentTags();
