/*
 * Checks parse_dvdlist, which reads records numbered 1, 2, 3 and so on from a lookup answer and
 * appends one row per record to the given list, returning how many it added. The parameterized
 * cases pin down where tags are found and how entities and bytes are decoded. Each case also
 * confirms that lookupreference::hits, a separate reading of the same answer, gives the same rows.
 */
#include "lookupanswers.h"
#include "lookupreference.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Wraps fields in the record tags for number n; for example, n = 2 gives <DVD2>fields</DVD2>.
QByteArray record(int n, const QByteArray& fields) {
    const QByteArray number = QByteArray::number(n);
    return QByteArray("<DVD") + number + ">" + fields + "</DVD" + number + ">";
}

QByteArray fields(const QByteArray& title, const QByteArray& id, const QByteArray& year,
                  const QByteArray& link) {
    return QByteArray("<Titel>") + title + "</Titel><dvdid>" + id + "</dvdid><Herstellungsjahr>" +
           year + "</Herstellungsjahr><Amazonlink>" + link + "</Amazonlink>";
}

// Every parsed row carries the fixed caption "diese DVD kaufen" beside the four values read.
HitRow row(const QString& title, const QString& id, const QString& year, const QString& link) {
    return HitRow{title, id, year, QStringLiteral("diese DVD kaufen"), link};
}

// Starts from an empty list, so the returned count must equal the number of rows added; count,
// when given, receives that number.
std::vector<HitRow> parsed(const QByteArray& answer, int* count = nullptr) {
    std::vector<HitRow> hits;
    const int read = parse_dvdlist(answer, hits);
    EXPECT_EQ(static_cast<std::size_t>(read), hits.size());
    if (count != nullptr) {
        *count = read;
    }
    return hits;
}

// Text before, between and after the records is ignored.
TEST(ParseDvdlistTest, ReadsRecordsOneToThreeInOrder) {
    const QByteArray answer = "Treffer:\n" +
                              record(1, fields("Alien", "A1", "1979", "http://a/1")) + "\n" +
                              record(2, fields("Aliens", "A2", "1986", "http://a/2")) + "\n" +
                              record(3, fields("Alien 3", "A3", "1992", "http://a/3")) + "\nEnde";
    const std::vector<HitRow> expected = {
        row(QStringLiteral("Alien"), QStringLiteral("A1"), QStringLiteral("1979"),
            QStringLiteral("http://a/1")),
        row(QStringLiteral("Aliens"), QStringLiteral("A2"), QStringLiteral("1986"),
            QStringLiteral("http://a/2")),
        row(QStringLiteral("Alien 3"), QStringLiteral("A3"), QStringLiteral("1992"),
            QStringLiteral("http://a/3"))};
    EXPECT_EQ(parsed(answer), expected);
}

// Rows already in the list stay in front, and the return value counts only the new one.
TEST(ParseDvdlistTest, AppendsToTheRowsAlreadyListed) {
    std::vector<HitRow> hits = {row(QStringLiteral("Alt"), {}, {}, {})};
    EXPECT_EQ(parse_dvdlist(record(1, fields("Neu", "7", "2001", "")), hits), 1);
    ASSERT_EQ(hits.size(), 2U);
    EXPECT_EQ(hits[0].title, QStringLiteral("Alt"));
    EXPECT_EQ(hits[1].title, QStringLiteral("Neu"));
}

struct ListCase {
    const char* name;
    QByteArray answer;
    std::vector<HitRow> rows;
};

// Lets gtest print a case by its name rather than by its bytes in failure messages.
void PrintTo(const ListCase& tested, std::ostream* out) {
    *out << tested.name;
}

class ParseDvdlistCaseTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(ParseDvdlistCaseTest, ListsTheRowsOfTheAnswer) {
    EXPECT_EQ(parsed(GetParam().answer), GetParam().rows);
    // The literal reading of every record with searches of its own agrees.
    EXPECT_EQ(lookupreference::hits(GetParam().answer), GetParam().rows);
}

// The row given for a record that is found but none of whose fields are.
const HitRow kEmptyRow = row({}, {}, {}, {});

// The loop goes on while the text DVD<n> occurs anywhere, even outside a tag. So a missing DVD1
// yields no rows, plain-text DVD1 and DVD2 yield two empty ones, and DVD01 contains no DVD1.
// Fields are sought only between the first opening tag of a record and the next closing tag after
// it, with names matched case-sensitively; in the overlapping case, record 2 runs from <DVD2> to
// </DVD2>, so its first title is B. Character references are decoded before tags are sought, and
// other bytes read as Windows-1252.
INSTANTIATE_TEST_SUITE_P(
    Answers, ParseDvdlistCaseTest,
    ::testing::Values(
        ListCase{"NoRecords", "Keine Treffer", {}}, ListCase{"EmptyAnswer", "", {}},
        ListCase{"StartingAtTwoGivesNone", record(2, fields("B", "2", "2000", "l")), {}},
        ListCase{"MissingLinkIsEmpty",
                 record(1,
                        "<Titel>T</Titel><dvdid>9</dvdid><Herstellungsjahr>2003"
                        "</Herstellungsjahr>"),
                 {row(QStringLiteral("T"), QStringLiteral("9"), QStringLiteral("2003"), {})}},
        ListCase{"UnclosedRecordIsEmpty", "<DVD1><Titel>T</Titel><dvdid>1</dvdid>", {kEmptyRow}},
        ListCase{"UnclosedFieldIsEmpty",
                 record(1, "<Titel>T<dvdid>5</dvdid>"),
                 {row({}, QStringLiteral("5"), {}, {})}},
        ListCase{
            "FieldClosedOnlyAfterTheRecordIsEmpty", "<DVD1><Titel>T</DVD1></Titel>", {kEmptyRow}},
        ListCase{"FieldBeforeTheRecordIsNotRead",
                 "<Titel>Vorher</Titel>" + record(1, "<dvdid>3</dvdid>"),
                 {row({}, QStringLiteral("3"), {}, {})}},
        // DVD12 holds "DVD1", which keeps the loop going, but no record 1 tag.
        ListCase{"PrefixOfALargerNumberCountsAsPresent",
                 record(12, fields("Zwoelf", "12", "2012", "l")),
                 {kEmptyRow}},
        ListCase{
            "NumbersInPlainTextCount", "DVD1 und DVD2 sind vergriffen", {kEmptyRow, kEmptyRow}},
        ListCase{"LeadingZeroIsNoRecordTag", "<DVD01><Titel>N</Titel></DVD01>", {}},
        ListCase{"ClosingTagBeforeTheOpeningOneIsSkipped",
                 "</DVD1>" + record(1, "<Titel>Spaet</Titel>"),
                 {row(QStringLiteral("Spaet"), {}, {}, {})}},
        ListCase{"FirstOpeningTagCounts",
                 "<DVD1><Titel>Erster</Titel></DVD1><DVD1><Titel>Zweiter</Titel></DVD1>",
                 {row(QStringLiteral("Erster"), {}, {}, {})}},
        ListCase{
            "NestedRecordsShareTheirFields",
            "<DVD1><DVD2><Titel>Innen</Titel></DVD2></DVD1>",
            {row(QStringLiteral("Innen"), {}, {}, {}), row(QStringLiteral("Innen"), {}, {}, {})}},
        ListCase{"OverlappingRecords",
                 "<DVD1><Titel>A</Titel><DVD2></DVD1><Titel>B</Titel></DVD2>",
                 {row(QStringLiteral("A"), {}, {}, {}), row(QStringLiteral("B"), {}, {}, {})}},
        ListCase{"TagNamesKeepTheirCase",
                 record(1, "<titel>klein</titel><DVDID>1</DVDID>"),
                 {kEmptyRow}},
        ListCase{"EntitiesAreDecoded",
                 record(1, "<Titel>Tom &amp; Jerry &#252;ber &quot;alles&quot;</Titel>"),
                 {row(QString::fromUtf8("Tom & Jerry über \"alles\""), {}, {}, {})}},
        ListCase{"DecodedReferencesMakeTags",
                 "&#60;DVD1&#62;&#60;Titel>Kodiert</Titel>&#60;/DVD1&#62;",
                 {row(QStringLiteral("Kodiert"), {}, {}, {})}},
        ListCase{"ValuesAreWindows1252",
                 record(1, "<Titel>Caf\xE9 \x80</Titel>"),
                 {row(QString::fromUtf8("Café €"), {}, {}, {})}}),
    [](const ::testing::TestParamInfo<ListCase>& tested) {
        // Each case's name becomes the suffix of its test name.
        return std::string(tested.param.name);
    });

}  // namespace
