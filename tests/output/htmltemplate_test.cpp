/*
 * Pins the built-in page template line by line, blank lines and leading spaces included. It also
 * checks that the repeat line's count of ten reaches back exactly over the one data row. The
 * export's line counts and the page tests' dataRows rely on this shape.
 */
#include "htmltemplate.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kFont = u"<font size=\"-1\" face=\"Arial, Helvetica, sans-serif\">"_s;

// Header cells put the caption inside strong. Data cells hold a placeholder instead.
QString headerCell(const QString& width, const QString& caption) {
    return u"               <td width=\""_s + width + u"\"> <div align=\"left\"><strong>"_s +
           kFont + caption + u"</font></strong></div></td>"_s;
}

QString dataCell(const QString& width, const QString& placeholder) {
    return u"               <td width=\""_s + width + u"\"> <div align=\"left\">"_s + kFont +
           placeholder + u"</font></div></td>"_s;
}

TEST(HtmlTemplateTest, HoldsThePageLineByLine) {
    const QStringList expected{
        u"<html>"_s,
        u""_s,
        u"<head>"_s,
        u""_s,
        u"<title>Meine Film-Sammlung</title>"_s,
        u""_s,
        u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">"_s,
        u""_s,
        u"</head>"_s,
        u""_s,
        u"<body>"_s,
        u""_s,
        u"<div align=\"center\"> "_s,
        u""_s,
        u"  <table width = 100% border=\"1\">"_s,
        u""_s,
        u"    <tr height = 25>"_s,
        u""_s,
        headerCell(u"7%"_s, u"Nummer"_s),
        headerCell(u"30%"_s, u"Titel"_s),
        headerCell(u"43%"_s, u"Darsteller"_s),
        headerCell(u"14%"_s, u"Genre"_s),
        headerCell(u"6%"_s, u"Laufzeit"_s),
        u""_s,
        u"    </tr>"_s,
        u""_s,
        u"    <tr>"_s,
        u""_s,
        dataCell(u"7%"_s, u"%%NUMMER%%%"_s),
        dataCell(u"30%"_s, u"%%TITEL%%%"_s),
        dataCell(u"43%"_s, u"%%DARSTELLER%%%"_s),
        dataCell(u"14%"_s, u"%%GENRE%%%"_s),
        dataCell(u"6%"_s, u"%%LAUFZEIT%%% min."_s),
        u""_s,
        u"    </tr>"_s,
        u""_s,
        u"    %%REPEAT_NEXT-10%%%"_s,
        u""_s,
        u"  </table>"_s,
        u""_s,
        u"</div>"_s,
        u""_s,
        u"</body>"_s,
        u"</html>"_s,
    };
    const QStringList lines = builtInHtmlTemplate();
    ASSERT_EQ(lines.size(), expected.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Compared as std::string so a mismatch shows both texts, with the index in the message.
        EXPECT_EQ(lines[i].toStdString(), expected[i].toStdString()) << "Zeile " << i;
    }
}

// REPEAT_NEXT-10 must count back to the row's <tr>, taking in </tr> and the blank line after it. A
// single <tr> means only this row is repeated.
TEST(HtmlTemplateTest, TheRepeatedRowIsTheTenLinesAboveTheRepeatLine) {
    const QStringList lines = builtInHtmlTemplate();
    const qsizetype repeat = lines.indexOf(u"    %%REPEAT_NEXT-10%%%"_s);
    ASSERT_GE(repeat, 10);
    EXPECT_EQ(lines[repeat - 10], u"    <tr>"_s);
    EXPECT_EQ(lines[repeat - 2], u"    </tr>"_s);
    EXPECT_EQ(lines[repeat - 1], u""_s);
    EXPECT_EQ(lines.count(u"    <tr>"_s), 1);
}

}  // namespace
