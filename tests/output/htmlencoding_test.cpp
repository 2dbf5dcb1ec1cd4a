/*
 * Checks the two text steps of the HTML export. htmlPageBytes turns a page line into Windows-1252
 * bytes and writes a decimal character reference for each character the code page lacks.
 * htmlEscaped turns the markup characters of field text into entities and leaves other characters
 * alone.
 */
#include "htmlencoding.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct EncodingCase {
    const char* name;
    QString line;
    QByteArray bytes;
};

TEST(HtmlEncodingTest, LinesAreWindows1252WithReferencesForTheRest) {
    const EncodingCase cases[] = {
        {"ascii", u"<td>Alien</td>"_s, "<td>Alien</td>"},
        {"umlauts", u"Ärger é ß"_s, "\xC4rger \xE9 \xDF"},
        {"euro is in the code page", u"9 €"_s, "9 \x80"},
        {"typographic quotes", u"„Heat“"_s, "\x84Heat\x93"},
        {"polish l", u"Łódź"_s,
         "&#321;\xF3"
         "d&#378;"},
        {"chinese", u"花樣年華"_s, "&#33457;&#27171;&#24180;&#33775;"},
        {"outside the basic plane", u"a😀b"_s, "a&#128512;b"},
        {"question mark stays", u"Wer? Ich?"_s, "Wer? Ich?"},
    };
    // Each case's name goes into the failure message, so a failing row says which kind of text
    // broke.
    for (const EncodingCase& encoding : cases) {
        EXPECT_EQ(htmlPageBytes(encoding.line), encoding.bytes) << encoding.name;
    }
}

TEST(HtmlEncodingTest, MarkupCharactersOfFieldTextBecomeEntities) {
    EXPECT_EQ(htmlEscaped(u"Tom & Jerry <\"Ärger\">"_s),
              u"Tom &amp; Jerry &lt;&quot;Ärger&quot;&gt;"_s);
    // Escaping is applied once, without looking for existing entities, so an entity already in a
    // field comes out escaped again.
    EXPECT_EQ(htmlEscaped(u"&amp;"_s), u"&amp;amp;"_s);
    EXPECT_EQ(htmlEscaped(u"Rock 'n' Roll"_s), u"Rock 'n' Roll"_s);
    EXPECT_EQ(htmlEscaped(u""_s), u""_s);
}

}  // namespace
