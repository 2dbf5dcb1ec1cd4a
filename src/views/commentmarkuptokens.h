#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// The comment's small HTML as the comment editor writes it: <b>, <i>, <u>, <a href>, <img src>
// and <br>. Comments are outside input (typed, or from foreign collection files), so this reads
// any text without failing, in time proportional to its length.
enum class CommentTokenKind {
    Text,
    LineBreak,
    Image,
    BoldStart,
    BoldEnd,
    ItalicStart,
    ItalicEnd,
    UnderlineStart,
    UnderlineEnd,
    LinkStart,
    LinkEnd,
};

struct CommentToken {
    CommentTokenKind kind;
    // Text: the text with its character references decoded, white space as written (never
    // empty, and never two text tokens in a row); LinkStart: the address; Image: the source.
    QString value;

    bool operator==(const CommentToken&) const = default;
};

// The tokens of the markup. Tag and attribute names are case-insensitive, attribute values are
// double-quoted, single-quoted or bare. Other tags are dropped with their text kept; the contents
// of <script> and <style> and HTML comments are dropped entirely, as is an unfinished one of
// them at the end. A "<" that starts no tag is text, and so is the rest of the comment when no
// ">" follows. Once a quoted attribute value is left open, quotes no longer hide ">" for the rest
// of the comment, so a stray quote costs one tag, not the comment.
std::vector<CommentToken> tokenizeCommentMarkup(QStringView markup);
