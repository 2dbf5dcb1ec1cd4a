/*
 * Tests fillHtmlTemplate and placeholderValue. filled runs a template over a MediaList and
 * collects each line the callback is given, and dataRows cuts the ten-line data rows out of a
 * filled built-in page. Placeholders are written %%KEY%%%, and %%REPEAT_NEXT-n%%% repeats the n
 * lines above it for each further medium. The cases cover line counts, row content and order,
 * escaping, unknown keys, repeat lines and text that only looks like a placeholder.
 */
#include "htmlpage.h"
#include "htmltemplate.h"
#include "medialist.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList filled(const QStringList& templateLines, std::vector<HtmlMedium> media) {
    // The callback appends lines in the order the filler emits them.
    MediaList list(std::move(media));
    QStringList lines;
    fillHtmlTemplate(templateLines, list, [&lines](const QString& line) { lines << line; });
    return lines;
}

// The actor and genre cells are built from the title, so each row's cells can be told apart.
HtmlMedium medium(qint64 visiblenr, const QString& titel, const QString& laufzeit = u"90"_s) {
    return {visiblenr, titel, u"Darsteller "_s + titel, u"Genre "_s + titel, laufzeit};
}

// The lines of the built-in page's data rows: from each "    <tr>" through the empty line
// after its "    </tr>".
std::vector<QStringList> dataRows(const QStringList& page) {
    std::vector<QStringList> rows;
    for (qsizetype i = 0; i < page.size(); ++i) {
        if (page[i] == u"    <tr>"_s) {
            // mid takes the ten lines of a row and returns fewer if the page ends sooner.
            rows.push_back(page.mid(i, 10));
        }
    }
    return rows;
}

QString dataCell(const QString& width, const QString& value) {
    return u"               <td width=\""_s + width +
           u"\"> <div align=\"left\"><font size=\"-1\" face=\"Arial, Helvetica, sans-serif\">"_s +
           value + u"</font></div></td>"_s;
}

QStringList expectedRow(const QString& nummer, const QString& titel, const QString& darsteller,
                        const QString& genre, const QString& laufzeit) {
    // The row exactly as the template writes it, blank lines included, with " min." after the
    // running time.
    return {u"    <tr>"_s,
            QString(),
            dataCell(u"7%"_s, nummer),
            dataCell(u"30%"_s, titel),
            dataCell(u"43%"_s, darsteller),
            dataCell(u"14%"_s, genre),
            dataCell(u"6%"_s, laufzeit + u" min."_s),
            QString(),
            u"    </tr>"_s,
            QString()};
}

struct CountCase {
    int media;
    qsizetype lines;
    size_t dataRows;
};

TEST(HtmlPageTest, EveryMediumHasOneRowOfTenLinesUnderOneHeaderRow) {
    const QStringList page = builtInHtmlTemplate();
    // The template without its repeat line, plus ten lines for each medium after the first.
    for (const CountCase& count : {CountCase{0, 43, 1}, CountCase{1, 43, 1}, CountCase{3, 63, 3}}) {
        SCOPED_TRACE(count.media);
        std::vector<HtmlMedium> media;
        for (int i = 1; i <= count.media; ++i) {
            media.push_back(medium(i, u"Film %1"_s.arg(i)));
        }
        // With 0 or 1 media, the 44 template lines lose the repeat line, giving 43. With 3 media,
        // two more rows of ten give 63.
        const QStringList lines = filled(page, media);
        EXPECT_EQ(lines.size(), count.lines);
        EXPECT_EQ(dataRows(lines).size(), count.dataRows);
        // The header row appears once however many media there are.
        EXPECT_EQ(lines.count(u"    <tr height = 25>"_s), 1);
        EXPECT_EQ(lines.filter(u"REPEAT_NEXT"_s).size(), 0);
        EXPECT_EQ(lines.first(), u"<html>"_s);
        EXPECT_EQ(lines.last(), u"</html>"_s);
    }
}

TEST(HtmlPageTest, RowsFollowTheMediaInTheirOrder) {
    const QStringList lines = filled(
        builtInHtmlTemplate(), {medium(12, u"Matrix"_s, u"131"_s), medium(3, u"Alien"_s, u""_s),
                                medium(7, u"Heat"_s, u"170"_s)});
    const std::vector<QStringList> rows = dataRows(lines);
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0], expectedRow(u"12"_s, u"Matrix"_s, u"Darsteller Matrix"_s, u"Genre Matrix"_s,
                                   u"131"_s));
    // Without a running time the cell holds " min." only.
    EXPECT_EQ(rows[1],
              expectedRow(u"3"_s, u"Alien"_s, u"Darsteller Alien"_s, u"Genre Alien"_s, u""_s));
    EXPECT_EQ(rows[2],
              expectedRow(u"7"_s, u"Heat"_s, u"Darsteller Heat"_s, u"Genre Heat"_s, u"170"_s));
    // The page goes on after the last row.
    const qsizetype afterRows = lines.indexOf(rows[2][0], 40) + 10;
    EXPECT_EQ(lines.mid(afterRows), (QStringList{QString(), u"  </table>"_s, QString(), u"</div>"_s,
                                                 QString(), u"</body>"_s, u"</html>"_s}));
}

TEST(HtmlPageTest, WithoutMediaTheOneRowHasEmptyCells) {
    const std::vector<QStringList> rows = dataRows(filled(builtInHtmlTemplate(), {}));
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0], expectedRow(u""_s, u""_s, u""_s, u""_s, u""_s));
}

TEST(HtmlPageTest, FieldTextIsEscapedForHtml) {
    const HtmlMedium odd{5, u"Tom & Jerry <\"Ärger\"> é"_s, u"A&B"_s, u"<Genre>"_s, u"1<2"_s};
    // Only &, <, > and " become entities. é stays a character for the later byte encoding.
    EXPECT_EQ(placeholderValue(u"TITEL"_s, &odd), u"Tom &amp; Jerry &lt;&quot;Ärger&quot;&gt; é"_s);
    EXPECT_EQ(placeholderValue(u"DARSTELLER"_s, &odd), u"A&amp;B"_s);
    EXPECT_EQ(placeholderValue(u"GENRE"_s, &odd), u"&lt;Genre&gt;"_s);
    EXPECT_EQ(placeholderValue(u"LAUFZEIT"_s, &odd), u"1&lt;2"_s);
    EXPECT_EQ(placeholderValue(u"NUMMER"_s, &odd), u"5"_s);
}

TEST(HtmlPageTest, AnUnknownKeyIsReplacedByItsName) {
    const HtmlMedium alien = medium(3, u"Alien"_s);
    EXPECT_EQ(placeholderValue(u"REGIE"_s, &alien), u"REGIE"_s);
    // Keys match case-sensitively, and without a medium any key also gives its own name.
    EXPECT_EQ(placeholderValue(u"titel"_s, &alien), u"titel"_s);
    EXPECT_EQ(placeholderValue(u"REGIE"_s, nullptr), u"REGIE"_s);
    // Every placeholder in a line is replaced where it stands, and one medium needs no repeat
    // line.
    EXPECT_EQ(filled({u"<p>%%REGIE%%% von %%TITEL%%%, Nr. %%NUMMER%%%</p>"_s}, {alien}),
              QStringList{u"<p>REGIE von Alien, Nr. 3</p>"_s});
}

TEST(HtmlPageTest, TheRepeatLineRepeatsItsLinesUntilTheLastMedium) {
    const QStringList templateLines{u"Kopf"_s, u"a %%TITEL%%%"_s, u"b %%NUMMER%%%"_s,
                                    u"%%REPEAT_NEXT-2%%%"_s, u"Fuß %%TITEL%%%"_s};
    // The first medium fills the two lines above the repeat line. The repeat line then writes them
    // again for B and C, and the footer, reached after the last medium, gets an empty title.
    EXPECT_EQ(filled(templateLines, {medium(1, u"A"_s), medium(2, u"B"_s), medium(3, u"C"_s)}),
              (QStringList{u"Kopf"_s, u"a A"_s, u"b 1"_s, u"a B"_s, u"b 2"_s, u"a C"_s, u"b 3"_s,
                           u"Fuß "_s}));
    // A repeat line as the last line ends the page after the last medium.
    EXPECT_EQ(filled({u"x %%TITEL%%%"_s, u"%%REPEAT_NEXT-1%%%"_s},
                     {medium(1, u"A"_s), medium(2, u"B"_s)}),
              (QStringList{u"x A"_s, u"x B"_s}));
}

// Substituted text is not scanned again, so placeholders inside a title are written as they are
// and add no repeats.
TEST(HtmlPageTest, PlaceholdersInsideATitleStayText) {
    EXPECT_EQ(filled({u"x %%TITEL%%% y"_s, u"%%REPEAT_NEXT-1%%%"_s},
                     {medium(1, u"%%TITEL%%%"_s), medium(2, u"50%% %%REPEAT_NEXT-1%%%"_s)}),
              (QStringList{u"x %%TITEL%%% y"_s, u"x 50%% %%REPEAT_NEXT-1%%% y"_s}));
}

TEST(HtmlPageTest, OpeningMarksWithoutClosingMarkStayText) {
    // Without a closing %%%, the %% marks are copied as plain text.
    EXPECT_EQ(filled({u"100%% %%TITEL"_s}, {medium(1, u"A"_s)}), QStringList{u"100%% %%TITEL"_s});
}

}  // namespace
