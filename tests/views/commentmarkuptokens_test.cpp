/*
 * Checks tokenizeCommentMarkup against a table of markup strings and the token lists expected from
 * them, one parameterised test per case. The helpers text and token build the expected
 * CommentToken values from UTF-16 literals. The PrintTo overloads make gtest show a failing case
 * by its markup and each token by its kind number and value. The cases cover tag names in any
 * letter case, link and image attributes in every quoting style, entity decoding, unknown tags
 * that are dropped but keep their text, skipped script, style and comment contents, and stray "<"
 * characters that stay text.
 */
#include "commentmarkuptokens.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// Readable failures: kind number and value.
static void PrintTo(const CommentToken& token, std::ostream* out) {
    *out << "{" << static_cast<int>(token.kind) << ", \"" << token.value.toStdString() << "\"}";
}

namespace {

using Kind = CommentTokenKind;
using Tokens = std::vector<CommentToken>;

// Expected text is one token even when it comes from many pieces, so the tokenizer must merge
// adjacent text: the whole entity row yields a single Text token.
CommentToken text(const char16_t* value) {
    return {Kind::Text, QString::fromUtf16(value)};
}

// The value defaults to empty, both for kinds that carry none and for a link or image whose href
// or src is missing.
CommentToken token(Kind kind, const char16_t* value = u"") {
    return {kind, QString::fromUtf16(value)};
}

// The markup stays a raw UTF-16 literal and is converted for each run, so the case table can hold
// plain constants.
struct TokenCase {
    const char16_t* markup;
    Tokens tokens;
};

void PrintTo(const TokenCase& tokenCase, std::ostream* out) {
    *out << QString::fromUtf16(tokenCase.markup).toStdString();
}

class CommentMarkupTokensTest : public ::testing::TestWithParam<TokenCase> {};

TEST_P(CommentMarkupTokensTest, ReadsTheMarkupAsABrowserWould) {
    // GetParam is read twice; both reads give the same case for the running instance.
    EXPECT_EQ(tokenizeCommentMarkup(QString::fromUtf16(GetParam().markup)), GetParam().tokens);
}

// Among the expectations below, &#150; becomes U+2013 rather than the code point of that number,
// and &#x and &#X both read hex. References without a semicolon, unknown names, empty or
// non-numeric digits and numbers too large all stay literal text. Zero, a surrogate and values
// beyond U+10FFFF become U+FFFD. An unclosed script or comment swallows the rest of the input, so
// only "a" survives.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommentMarkupTokensTest,
    ::testing::Values(
        TokenCase{u"", {}},
        TokenCase{u"Nur Text\r\nzwei Zeilen", {text(u"Nur Text\r\nzwei Zeilen")}},
        TokenCase{u"<b>a</B><I>b</i><u\n>c</U>",
                  {token(Kind::BoldStart), text(u"a"), token(Kind::BoldEnd),
                   token(Kind::ItalicStart), text(u"b"), token(Kind::ItalicEnd),
                   token(Kind::UnderlineStart), text(u"c"), token(Kind::UnderlineEnd)}},
        // Double, single and no quotes; the first of repeated attributes counts.
        TokenCase{u"<a href=\"x y\">1</a><a title=t HREF='z'>2</a><A href=w href=v>3</a>",
                  {token(Kind::LinkStart, u"x y"), text(u"1"), token(Kind::LinkEnd),
                   token(Kind::LinkStart, u"z"), text(u"2"), token(Kind::LinkEnd),
                   token(Kind::LinkStart, u"w"), text(u"3"), token(Kind::LinkEnd)}},
        TokenCase{u"<a>ohne</a><a href=\"?a=1&amp;b=2\">mit</a>",
                  {token(Kind::LinkStart), text(u"ohne"), token(Kind::LinkEnd),
                   token(Kind::LinkStart, u"?a=1&b=2"), text(u"mit"), token(Kind::LinkEnd)}},
        // Quotes hide ">" in a value; spaces around "=" and the value do not count.
        TokenCase{
            u"<img alt=\"a>b\" src = \" /p/a.png \"><IMG SRC=/b.png ><img></img>",
            {token(Kind::Image, u"/p/a.png"), token(Kind::Image, u"/b.png"), token(Kind::Image)}},
        TokenCase{u"<br><BR/><br />a</br>",
                  {token(Kind::LineBreak), token(Kind::LineBreak), token(Kind::LineBreak),
                   text(u"a"), token(Kind::LineBreak)}},
        TokenCase{u"&lt;&gt;&amp;&quot;&#39;&nbsp;&#x4A;&#X4b;&#76;&#150;&#x1F3AC;",
                  {text(u"<>&\"'\u00A0JKL\u2013\U0001F3AC")}},
        TokenCase{u"& &amp &unknown; &#; &#x; &#12a; &#99999999999;",
                  {text(u"& &amp &unknown; &#; &#x; &#12a; &#99999999999;")}},
        TokenCase{u"&#0;&#xD800;&#x110000;", {text(u"\uFFFD\uFFFD\uFFFD")}},
        TokenCase{u"<p>a</p><font color=\"red\">b</font><div/>c<b\u00E4>d</b\u00E4>",
                  {text(u"abcd")}},
        TokenCase{u"a<script type='x'>if (a<b) alert('</b>')</script>b<STYLE>p{}</style >c"
                  u"<!-- <b> -->d<!---->e<!-->f<!doctype html>g<?xml?>h",
                  {text(u"abcdefgh")}},
        TokenCase{u"a<script>b<b>c", {text(u"a")}}, TokenCase{u"a<!-- b", {text(u"a")}},
        TokenCase{u"1 < 2, 3<4, a <= b, <>, < b>, </ >",
                  {text(u"1 < 2, 3<4, a <= b, <>, < b>, </ >")}},
        // No ">" follows: the "<" and the rest are text.
        TokenCase{u"a<b c", {text(u"a<b c")}},
        TokenCase{u"x<b>y<z", {text(u"x"), token(Kind::BoldStart), text(u"y<z")}},
        // A quote that never closes: from then on the tag ends at the next ">".
        TokenCase{u"<a href=\"x>Link</a> und <b>fett</b>",
                  {token(Kind::LinkStart, u"x"), text(u"Link"), token(Kind::LinkEnd),
                   text(u" und "), token(Kind::BoldStart), text(u"fett"), token(Kind::BoldEnd)}}));

}  // namespace
