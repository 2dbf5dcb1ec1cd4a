#pragma once

#include <QImage>
#include <QString>

// Widest picture a comment shows: the comment pop-up's label is 289 pixels wide, less the text
// document's default margin of 4 pixels on either side.
inline constexpr int commentImageMaxWidth = 281;

// The picture an <img> of a comment names, scaled down to at most commentImageMaxWidth pixels
// wide; a null image unless the source is a local file, named by an absolute path or a file: URL
// without host, of at most 8 MB that decodes to at most 16 megapixels. Comments are outside
// input: nothing is ever fetched from a network or a network share.
QImage loadCommentImage(const QString& source);
