/*
 * Turns the tokens from tokenizeCommentMarkup into formatted text in a QTextDocument, through one
 * QTextCursor. CommentDocumentBuilder keeps nesting counters for bold, italic and underline and a
 * stack of link addresses. After every formatting token it rebuilds the current character format
 * from them. Text goes through browser-style blank folding and then into a buffer that joins
 * neighbouring text of the same format into one insertion. The buffer is flushed before each
 * picture and at the end, so text and pictures keep their order.
 */
#include "commentmarkup.h"

#include "commentimage.h"
#include "commentmarkuptokens.h"

#include <QColor>
#include <QFont>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <vector>

namespace {

// Text in place of a picture that is not shown.
QString missingPictureText() {
    return QStringLiteral("[Bild]");
}

bool foldsIntoBlank(QChar character) {
    return character.isSpace() && character != QChar::Nbsp;
}

// Control characters have no business in a label, and the object marker would pose as a picture.
bool isInvisible(QChar character) {
    return character.category() == QChar::Other_Control ||
           character == QChar::ObjectReplacementCharacter;
}

class CommentDocumentBuilder {
public:
    explicit CommentDocumentBuilder(QTextDocument& document)
        : document_(document), cursor_(&document) {}

    void build(const std::vector<CommentToken>& tokens) {
        // All insertions form one edit block, which ends only after the final flush.
        cursor_.beginEditBlock();
        for (const CommentToken& token : tokens) {
            take(token);
        }
        flush();
        cursor_.endEditBlock();
    }

private:
    void take(const CommentToken& token) {
        switch (token.kind) {
            case CommentTokenKind::Text:
                addText(token.value);
                break;
            case CommentTokenKind::LineBreak:
                // A blank pending before the break is dropped, and lineStart_ drops any blanks
                // that follow it.
                spacePending_ = false;
                write(QString(QChar::LineSeparator), format_);
                lineStart_ = true;
                break;
            case CommentTokenKind::Image:
                addPicture(token.value);
                break;
            case CommentTokenKind::BoldStart:
            case CommentTokenKind::BoldEnd:
                count(bold_, token.kind == CommentTokenKind::BoldStart);
                break;
            case CommentTokenKind::ItalicStart:
            case CommentTokenKind::ItalicEnd:
                count(italic_, token.kind == CommentTokenKind::ItalicStart);
                break;
            case CommentTokenKind::UnderlineStart:
            case CommentTokenKind::UnderlineEnd:
                count(underline_, token.kind == CommentTokenKind::UnderlineStart);
                break;
            case CommentTokenKind::LinkStart:
                // Each <a> pushes its address, empty or not, so closing an inner link restores the
                // outer one.
                links_.push_back(token.value);
                updateFormat();
                break;
            case CommentTokenKind::LinkEnd:
                if (!links_.empty()) {
                    links_.pop_back();
                    updateFormat();
                }
                break;
        }
    }

    // Unclosed tags run to the end and stray closing tags do nothing, as in a browser.
    void count(int& depth, bool start) {
        depth = start ? depth + 1 : std::max(0, depth - 1);
        updateFormat();
    }

    // Builds the format afresh from the counters and the top link, so closing a tag needs no saved
    // format. An empty address on top hides any outer link: in <a href=x><a>y</a></a> the y is
    // plain.
    void updateFormat() {
        QTextCharFormat format;
        if (bold_ > 0) {
            format.setFontWeight(QFont::Bold);
        }
        if (italic_ > 0) {
            format.setFontItalic(true);
        }
        // An <a> without an address is no link.
        const bool link = !links_.empty() && !links_.back().isEmpty();
        if (underline_ > 0 || link) {
            format.setFontUnderline(true);
        }
        if (link) {
            format.setAnchor(true);
            format.setAnchorHref(links_.back());
            format.setForeground(QColor(Qt::blue));
        }
        format_ = format;
    }

    void addText(const QString& text) {
        QString run;
        for (const QChar character : text) {
            // A run of blanks becomes one pending blank that carries the format where the run
            // began, and it is written only when visible text follows. In <b>a </b>b the blank
            // between a and b is bold.
            if (foldsIntoBlank(character)) {
                if (!lineStart_ && !spacePending_) {
                    spacePending_ = true;
                    spaceFormat_ = format_;
                }
                continue;
            }
            if (isInvisible(character)) {
                continue;
            }
            // The text collected so far is written before the blank, so the blank lands between
            // the two runs.
            if (spacePending_) {
                write(run, format_);
                run.clear();
                writePendingSpace();
            }
            run += character;
            lineStart_ = false;
        }
        write(run, format_);
    }

    void addPicture(const QString& source) {
        // A picture counts as visible content: it takes any pending blank before it and ends the
        // line start.
        writePendingSpace();
        lineStart_ = false;
        const QImage picture = loadCommentImage(source);
        if (picture.isNull()) {
            write(missingPictureText(), format_);
            return;
        }
        // Buffered text must reach the document before the picture is inserted, or it would land
        // after the picture.
        flush();
        // The name is the document's own, never the source: the document must not load anything.
        const QString name = QStringLiteral("zelluvo-comment-image:%1").arg(++pictureCount_);
        // Each picture gets a new number, so pictures from one build never share a resource name.
        document_.addResource(QTextDocument::ImageResource, QUrl(name), QVariant(picture));
        QTextImageFormat pictureFormat;
        pictureFormat.merge(format_);
        pictureFormat.setName(name);
        pictureFormat.setWidth(picture.width());
        pictureFormat.setHeight(picture.height());
        cursor_.insertImage(pictureFormat);
    }

    void writePendingSpace() {
        if (spacePending_) {
            spacePending_ = false;
            write(QStringLiteral(" "), spaceFormat_);
        }
    }

    // Collects text of one format, so that the document gets few, long insertions.
    void write(const QString& text, const QTextCharFormat& format) {
        if (text.isEmpty()) {
            return;
        }
        // A change of format writes out the buffer in its old format before a new one begins.
        if (format != bufferFormat_) {
            flush();
            bufferFormat_ = format;
        }
        buffer_ += text;
    }

    void flush() {
        if (!buffer_.isEmpty()) {
            cursor_.insertText(buffer_, bufferFormat_);
            buffer_.clear();
        }
    }

    QTextDocument& document_;
    QTextCursor cursor_;
    int bold_ = 0;
    int italic_ = 0;
    int underline_ = 0;
    std::vector<QString> links_;
    QTextCharFormat format_;
    // True until visible text or a picture follows the start or a line break; blanks seen while it
    // is true are dropped.
    bool lineStart_ = true;
    bool spacePending_ = false;
    QTextCharFormat spaceFormat_;
    QString buffer_;
    QTextCharFormat bufferFormat_;
    int pictureCount_ = 0;
};

}  // namespace

void fillCommentDocument(QTextDocument& document, const QString& markup) {
    document.clear();
    document.setUndoRedoEnabled(false);
    CommentDocumentBuilder(document).build(tokenizeCommentMarkup(markup));
}
