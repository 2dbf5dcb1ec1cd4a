/*
 * Splits a comment's markup into tokens in one pass: text runs with character references decoded,
 * line breaks, pictures, link starts and ends, and starts and ends of bold, italic and underline.
 * CommentTokenizer walks the markup by position_. It sends each "<" to readMarkup, each "&" to
 * readText and everything else to readPlainText. Text gathers in text_ and becomes a single Text
 * token just before the next structural token, or at the end. Unknown tags vanish and keep only
 * their content, while <script> and <style> lose their content as well. Two flags, each cleared at
 * most once, make later "<" read as text or make quoted values stop at ">".
 */
#include "commentmarkuptokens.h"

#include "win1252.h"

#include <QLatin1StringView>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

bool isAsciiLetter(QChar character) {
    return (character >= u'a' && character <= u'z') || (character >= u'A' && character <= u'Z');
}

bool isHtmlSpace(QChar character) {
    return character == u' ' || character == u'\t' || character == u'\n' || character == u'\r' ||
           character == u'\f';
}

// HTML names compare without regard to case, but only for ASCII letters.
bool isName(QStringView text, QLatin1StringView name) {
    // The name must be given in lower case: "HREF" and "Href" match "href", while non-ASCII
    // letters are compared unchanged.
    if (text.size() != name.size()) {
        return false;
    }
    for (qsizetype index = 0; index < text.size(); ++index) {
        const char16_t character = text[index].unicode();
        const char16_t lower = character >= u'A' && character <= u'Z'
                                   ? char16_t(character + (u'a' - u'A'))
                                   : character;
        if (lower != char16_t(name[index].unicode())) {
            return false;
        }
    }
    return true;
}

struct Reference {
    QString text;
    qsizetype length;  // from "&" to ";"
};

QString characterOfCodePoint(char32_t codePoint) {
    if (codePoint >= 0x80 && codePoint <= 0x9F) {
        // Browsers read these as Windows-1252, which is what such comments were written in.
        return win1252::toUnicode(QByteArray(1, static_cast<char>(codePoint)));
    }
    // NUL, values past the Unicode range and surrogate halves become U+FFFD.
    if (codePoint == 0 || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return QString(QChar::ReplacementCharacter);
    }
    return QString::fromUcs4(&codePoint, 1);
}

// Digits beyond the base fail: "1F" is no decimal number, so "&#1F;" stays text. As readReference
// calls it, at most seven decimal or six hex digits arrive, so the value stays below 0x1000000 and
// cannot overflow.
std::optional<char32_t> numericValue(QStringView digits, int base) {
    if (digits.isEmpty()) {
        return std::nullopt;
    }
    char32_t value = 0;
    for (const QChar digit : digits) {
        const char16_t character = digit.unicode();
        int digitValue = -1;
        if (character >= u'0' && character <= u'9') {
            digitValue = character - u'0';
        } else if (character >= u'a' && character <= u'f') {
            digitValue = character - u'a' + 10;
        } else if (character >= u'A' && character <= u'F') {
            digitValue = character - u'A' + 10;
        }
        if (digitValue < 0 || digitValue >= base) {
            return std::nullopt;
        }
        value = value * static_cast<char32_t>(base) + static_cast<char32_t>(digitValue);
    }
    return value;
}

// The character reference that starts with the "&" at `at`, if it is one of the few a comment
// uses. The window is short enough that no reference scan can make reading slow.
std::optional<Reference> readReference(QStringView text, qsizetype at) {
    constexpr qsizetype longestReference = 10;  // "&#x10FFFF;"
    // The semicolon must lie within ten characters of the "&". For "&#x10FFFF;" at 0, last is 9
    // and the semicolon is there; a longer reference has no semicolon in reach and stays text.
    const qsizetype last = std::min(text.size(), at + longestReference) - 1;
    qsizetype semicolon = -1;
    for (qsizetype index = at + 1; index <= last; ++index) {
        if (text[index] == u';') {
            semicolon = index;
            break;
        }
    }
    if (semicolon < 0) {
        return std::nullopt;
    }
    const QStringView name = text.sliced(at + 1, semicolon - at - 1);
    const qsizetype length = semicolon - at + 1;
    static constexpr std::pair<QLatin1StringView, char16_t> named[] = {
        {QLatin1StringView("amp"), u'&'},  {QLatin1StringView("lt"), u'<'},
        {QLatin1StringView("gt"), u'>'},   {QLatin1StringView("quot"), u'"'},
        {QLatin1StringView("nbsp"), 0xA0},
    };
    // Named references match case-sensitively, so "&AMP;" stays as it is. "&;", "&#;" and "&#x;"
    // have no name or digits and stay text too.
    for (const auto& [entity, character] : named) {
        if (name == entity) {
            return Reference{QString(QChar(character)), length};
        }
    }
    if (!name.startsWith(u'#')) {
        return std::nullopt;
    }
    const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
    const auto codePoint = numericValue(name.sliced(hex ? 2 : 1), hex ? 16 : 10);
    if (!codePoint) {
        return std::nullopt;
    }
    return Reference{characterOfCodePoint(*codePoint), length};
}

// Decodes references the same way as text outside tags does; attribute values pass through here,
// so href="a&amp;b" gives a&b.
QString decodeReferences(QStringView text) {
    QString decoded;
    decoded.reserve(text.size());
    for (qsizetype index = 0; index < text.size();) {
        if (text[index] == u'&') {
            if (const auto reference = readReference(text, index)) {
                decoded += reference->text;
                index += reference->length;
                continue;
            }
        }
        decoded += text[index];
        ++index;
    }
    return decoded;
}

// A Tag holds views into the markup, so it is only good while the markup it was read from lives.
struct Tag {
    QStringView name;
    bool closing = false;
    std::optional<QStringView> href;
    std::optional<QStringView> source;
    qsizetype end = 0;  // just after the ">"
};

class CommentTokenizer {
public:
    explicit CommentTokenizer(QStringView markup) : markup_(markup) {}

    std::vector<CommentToken> run() {
        while (position_ < markup_.size()) {
            const QChar character = markup_[position_];
            // Once tagEndsRemain_ is cleared, "<" goes to readPlainText and is kept as text.
            if (character == u'<' && tagEndsRemain_) {
                readMarkup();
            } else if (character == u'&') {
                readText();
            } else {
                readPlainText();
            }
        }
        flushText();
        return std::move(tokens_);
    }

private:
    // Past the end it reads a null character, so lookahead needs no bounds check.
    QChar at(qsizetype index) const { return index < markup_.size() ? markup_[index] : QChar(); }

    void readPlainText() {
        // Starting one past position_ always takes the current character, which may be a "<" that
        // reads as text.
        qsizetype end = position_ + 1;
        while (end < markup_.size() && markup_[end] != u'&' &&
               (markup_[end] != u'<' || !tagEndsRemain_)) {
            ++end;
        }
        text_ += markup_.sliced(position_, end - position_);
        position_ = end;
    }

    // At "&": a character reference, or the "&" as it stands.
    void readText() {
        if (const auto reference = readReference(markup_, position_)) {
            text_ += reference->text;
            position_ += reference->length;
        } else {
            text_ += u'&';
            ++position_;
        }
    }

    void readLessThanAsText() {
        text_ += u'<';
        ++position_;
    }

    // At "<": an HTML comment, a declaration, a tag, or a "<" that is text.
    void readMarkup() {
        if (markup_.sliced(position_).startsWith(u"<!--")) {
            // Searching from the "--" lets "<!-->" end itself, as in HTML.
            const qsizetype end = markup_.indexOf(u"-->", position_ + 2);
            // An unclosed comment swallows the rest of the markup.
            position_ = end < 0 ? markup_.size() : end + 3;
            return;
        }
        const QChar next = at(position_ + 1);
        if (next == u'!' || next == u'?') {
            const qsizetype end = markup_.indexOf(u'>', position_);
            // With no ">" anywhere after this point, no later "<" can open a tag either.
            if (end < 0) {
                tagEndsRemain_ = false;
                readLessThanAsText();
            } else {
                position_ = end + 1;
            }
            return;
        }
        // A "<" opens a tag only before a letter, or before "/" and a letter; "a < b", "<3" and
        // "</>" stay text.
        if (!isAsciiLetter(next) && !(next == u'/' && isAsciiLetter(at(position_ + 2)))) {
            readLessThanAsText();
            return;
        }
        auto tag = readTag();
        // The first attempt lets quoted values hide ">". If a quote never closes, the flag is
        // cleared for good and the tag is read again with quotes ending at ">".
        if (!tag && quotesHideTagEnd_) {
            quotesHideTagEnd_ = false;
            tag = readTag();
        }
        if (!tag) {
            // Without quotes hiding it, a failed tag means no ">" follows at all.
            tagEndsRemain_ = false;
            readLessThanAsText();
            return;
        }
        position_ = tag->end;
        takeTag(*tag);
    }

    // The tag at the current "<", or nullopt when it does not end: when the markup ends first,
    // or (while quotes hide ">") a quoted value never closes.
    std::optional<Tag> readTag() const {
        const qsizetype size = markup_.size();
        Tag tag;
        qsizetype index = position_ + 1;
        // readMarkup calls this only with a letter, or "/" and a letter, after the "<", so index
        // is in range and the name is never empty.
        if (markup_[index] == u'/') {
            tag.closing = true;
            ++index;
        }
        const qsizetype nameStart = index;
        while (index < size && !isHtmlSpace(markup_[index]) && markup_[index] != u'/' &&
               markup_[index] != u'>') {
            ++index;
        }
        // The name ends at a blank, "/" or ">", so "<br/>" gives br.
        tag.name = markup_.sliced(nameStart, index - nameStart);

        while (true) {
            while (index < size && (isHtmlSpace(markup_[index]) || markup_[index] == u'/')) {
                ++index;
            }
            if (index >= size) {
                return std::nullopt;
            }
            if (markup_[index] == u'>') {
                tag.end = index + 1;
                return tag;
            }
            // A name takes at least one character, even "=", so that every round moves on.
            const qsizetype attributeStart = index++;
            while (index < size && !isHtmlSpace(markup_[index]) && markup_[index] != u'/' &&
                   markup_[index] != u'>' && markup_[index] != u'=') {
                ++index;
            }
            const QStringView attribute = markup_.sliced(attributeStart, index - attributeStart);
            while (index < size && isHtmlSpace(markup_[index])) {
                ++index;
            }
            QStringView value;
            // An attribute without "=" gets an empty value: <a href> starts a link with no
            // address.
            if (index < size && markup_[index] == u'=') {
                ++index;
                while (index < size && isHtmlSpace(markup_[index])) {
                    ++index;
                }
                const QChar quote = at(index);
                if (quote == u'"' || quote == u'\'') {
                    qsizetype close = index + 1;
                    if (quotesHideTagEnd_) {
                        close = markup_.indexOf(quote, close);
                        if (close < 0) {
                            return std::nullopt;
                        }
                    } else {
                        // Without quote hiding, an unclosed value stops at ">", so <a href="x>y
                        // ends the tag there and y is text.
                        while (close < size && markup_[close] != quote && markup_[close] != u'>') {
                            ++close;
                        }
                    }
                    value = markup_.sliced(index + 1, close - index - 1);
                    // The closing quote is skipped only when it is there; otherwise index stays on
                    // the ">" or at the end.
                    index = close < size && markup_[close] == quote ? close + 1 : close;
                } else {
                    const qsizetype valueStart = index;
                    while (index < size && !isHtmlSpace(markup_[index]) && markup_[index] != u'>') {
                        ++index;
                    }
                    value = markup_.sliced(valueStart, index - valueStart);
                }
            }
            // The first of repeated attributes counts, as in HTML.
            if (!tag.href && isName(attribute, QLatin1StringView("href"))) {
                tag.href = value;
            } else if (!tag.source && isName(attribute, QLatin1StringView("src"))) {
                tag.source = value;
            }
        }
    }

    void takeTag(const Tag& tag) {
        const auto is = [&tag](const char* name) {
            return isName(tag.name, QLatin1StringView(name));
        };
        // Other tags, known or not, are dropped and only their content is kept. A closing script
        // or style tag on its own does nothing.
        if (is("script") || is("style")) {
            if (!tag.closing) {
                skipRawText(tag.name);
            }
        } else if (is("br")) {
            // "</br>" breaks the line in browsers too.
            push(CommentTokenKind::LineBreak);
        } else if (is("b")) {
            push(tag.closing ? CommentTokenKind::BoldEnd : CommentTokenKind::BoldStart);
        } else if (is("i")) {
            push(tag.closing ? CommentTokenKind::ItalicEnd : CommentTokenKind::ItalicStart);
        } else if (is("u")) {
            push(tag.closing ? CommentTokenKind::UnderlineEnd : CommentTokenKind::UnderlineStart);
        } else if (is("a")) {
            if (tag.closing) {
                push(CommentTokenKind::LinkEnd);
            } else {
                push(CommentTokenKind::LinkStart, attributeText(tag.href));
            }
        } else if (is("img") && !tag.closing) {
            push(CommentTokenKind::Image, attributeText(tag.source));
        }
    }

    static QString attributeText(std::optional<QStringView> value) {
        // A missing attribute and an empty one both give empty text. References are decoded before
        // trimming, so " a&amp;b " gives a&b.
        return value ? decodeReferences(*value).trimmed() : QString();
    }

    // Drops everything up to and with the closing tag of a <script> or <style>, or to the end.
    void skipRawText(QStringView name) {
        const QString closing = QStringLiteral("</") + name;
        qsizetype from = position_;
        while (true) {
            // The search ignores case, so <SCRIPT> is ended by </script>.
            const qsizetype found = markup_.indexOf(closing, from, Qt::CaseInsensitive);
            if (found < 0) {
                position_ = markup_.size();
                return;
            }
            // The match must end the name: inside <script>, "</scripts" is passed over and the
            // search goes on one character later.
            const QChar after = at(found + closing.size());
            if (after.isNull() || isHtmlSpace(after) || after == u'/' || after == u'>') {
                // Without a ">" after the closing name, the rest of the markup is dropped.
                const qsizetype end = markup_.indexOf(u'>', found);
                position_ = end < 0 ? markup_.size() : end + 1;
                return;
            }
            from = found + 1;
        }
    }

    void flushText() {
        if (!text_.isEmpty()) {
            tokens_.push_back({CommentTokenKind::Text, text_});
            text_.clear();
        }
    }

    void push(CommentTokenKind kind, QString value = {}) {
        // Text gathered so far goes out first, so the tokens keep the markup's order and the text
        // between two tags is one Text token.
        flushText();
        tokens_.push_back({kind, std::move(value)});
    }

    QStringView markup_;
    qsizetype position_ = 0;
    QString text_;
    std::vector<CommentToken> tokens_;
    // Cleared once a "<" is known to have no ">" after it; from then on every "<" is text.
    bool tagEndsRemain_ = true;
    // Cleared at the first quoted value that does not close.
    bool quotesHideTagEnd_ = true;
};

}  // namespace

std::vector<CommentToken> tokenizeCommentMarkup(QStringView markup) {
    // The tokens own copies of their text, so they outlive the markup view.
    return CommentTokenizer(markup).run();
}
