#pragma once

#include <QString>

class QTextDocument;

// Fills the document with a comment's small HTML (see tokenizeCommentMarkup), replacing what it
// held, as a browser shows it: runs of white space, line breaks included, fold into one blank and
// vanish at the start and end of a line; <br> breaks the line; <b>, <i> and <u> format the text;
// a link is blue and underlined and keeps its address as the anchor, which nothing here follows;
// a picture is a local file (loadCommentImage) added to the document as a resource of its own,
// and any other picture shows as "[Bild]". Qt's own HTML reader is not used, since it would load
// pictures by itself; nothing is ever fetched. The document is for showing: its undo history is
// switched off.
void fillCommentDocument(QTextDocument& document, const QString& markup);
