// Feeds arbitrary bytes, read as UTF-8 like a comment from a collection file, through the
// comment's tokenizer and through the whole filling of a document. The normal tests replay the
// kept corpus through this same entry point.

#include "commentmarkup.h"
#include "commentmarkuptokens.h"

#include <QString>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// What every token list must satisfy, whatever the input.
void checkTokens(const QString& markup, const std::vector<CommentToken>& tokens) {
    bool previousWasText = false;
    for (const CommentToken& token : tokens) {
        const bool text = token.kind == CommentTokenKind::Text;
        if (text && (token.value.isEmpty() || previousWasText)) {
            std::abort();
        }
        previousWasText = text;
    }
    // Without tags or references, the markup is its own text.
    if (!markup.contains(u'<') && !markup.contains(u'&')) {
        const bool same =
            markup.isEmpty() ? tokens.empty() : tokens.size() == 1 && tokens[0].value == markup;
        if (!same) {
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString markup =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    checkTokens(markup, tokenizeCommentMarkup(markup));
    QTextDocument document;
    fillCommentDocument(document, markup);
    return 0;
}
