// Answers no service should send: huge, without tags, with tags that never close, with
// references that never end. Each must be read in about the time of reading it once.
#include "lookupanswers.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <vector>

namespace {

constexpr qsizetype kFiftyMegabytes = 50 * 1024 * 1024;

QByteArray repeatedTo(const QByteArray& piece, qsizetype size) {
    return piece.repeated(size / piece.size());
}

TEST(BadAnswersTest, FiftyMegabytesWithoutTagsGiveNothing) {
    const QByteArray answer = repeatedTo("Lorem ipsum dolor sit amet. ", kFiftyMegabytes);
    std::vector<HitRow> hits;
    EXPECT_EQ(parse_dvdlist(answer, hits), 0);
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(DetailAnswer(answer).get_tag(QStringLiteral("Filmtitel")), QString());
    EXPECT_EQ(decode_entities(answer), answer);
}

TEST(BadAnswersTest, FiftyMegabytesOfRecordsAreAllListed) {
    QByteArray answer;
    int records = 0;
    while (answer.size() < kFiftyMegabytes) {
        const QByteArray n = QByteArray::number(++records);
        answer += "<DVD" + n + "><Titel>Film &amp; " + n + "</Titel><dvdid>" + n +
                  "</dvdid><Herstellungsjahr>1999</Herstellungsjahr><Amazonlink>http://x/" + n +
                  "</Amazonlink></DVD" + n + ">\n";
    }
    std::vector<HitRow> hits;
    ASSERT_EQ(parse_dvdlist(answer, hits), records);
    EXPECT_EQ(hits.back().title, QStringLiteral("Film & ") + QString::number(records));
    EXPECT_EQ(hits.back().link, QStringLiteral("http://x/") + QString::number(records));
}

TEST(BadAnswersTest, TagsThatNeverCloseGiveEmptyValues) {
    const QByteArray records = "<DVD1>" + repeatedTo("<Titel><dvdid>", kFiftyMegabytes / 4);
    std::vector<HitRow> hits;
    ASSERT_EQ(parse_dvdlist(records, hits), 1);
    EXPECT_EQ(hits.front().title, QString());

    const QByteArray details = repeatedTo("<Filmtitel><EAN>", kFiftyMegabytes / 4);
    const DetailAnswer answer(details);
    EXPECT_EQ(answer.get_tag(QStringLiteral("Filmtitel")), QString());
    EXPECT_EQ(answer.get_tag(QStringLiteral("EAN")), QString());
}

// A hundred thousand records, each inside the one before, all closing at the end: one look per
// record at the whole text would take minutes.
TEST(BadAnswersTest, NestedRecordsAreReadOnce) {
    constexpr int kRecords = 100000;
    QByteArray answer;
    for (int n = 1; n <= kRecords; ++n) {
        answer += "<DVD" + QByteArray::number(n) + ">";
    }
    answer += "<Titel>Innen</Titel>";
    for (int n = kRecords; n >= 1; --n) {
        answer += "</DVD" + QByteArray::number(n) + ">";
    }
    std::vector<HitRow> hits;
    ASSERT_EQ(parse_dvdlist(answer, hits), kRecords);
    EXPECT_EQ(hits.front().title, QStringLiteral("Innen"));
    EXPECT_EQ(hits.back().title, QStringLiteral("Innen"));
}

// Records inside each other share their text; their titles may not add up to more than the
// answer, which would otherwise grow with the square of its length.
TEST(BadAnswersTest, OverlappingRecordsCannotMultiplyTheText) {
    constexpr int kRecords = 2000;
    const QByteArray title(1000, 'T');
    QByteArray answer;
    for (int n = 1; n <= kRecords; ++n) {
        answer += "<DVD" + QByteArray::number(n) + ">";
    }
    answer += "<Titel>" + title + "</Titel>";
    for (int n = kRecords; n >= 1; --n) {
        answer += "</DVD" + QByteArray::number(n) + ">";
    }
    std::vector<HitRow> hits;
    ASSERT_EQ(parse_dvdlist(answer, hits), kRecords);
    qsizetype characters = 0;
    for (const HitRow& hit : hits) {
        characters += hit.title.size();
    }
    EXPECT_LE(characters, answer.size());
    EXPECT_EQ(hits.front().title, QString::fromLatin1(title));
    EXPECT_EQ(hits.back().title, QString());
}

TEST(BadAnswersTest, ReferencesWithoutSemicolonGoWithTheirNextCharacter) {
    // Each "&#" goes with the "&" of the next one, whose "#" stays.
    const QByteArray hashes = decode_entities(repeatedTo("&#", kFiftyMegabytes));
    EXPECT_EQ(hashes, QByteArray(kFiftyMegabytes / 4, '#'));
    EXPECT_EQ(decode_entities(repeatedTo("&#1", kFiftyMegabytes)), QByteArray());
}

TEST(BadAnswersTest, HugeNumbersStayAsTheyAre) {
    const QByteArray reference = "&#" + QByteArray(kFiftyMegabytes, '9') + ";";
    EXPECT_EQ(decode_entities(reference), reference);
    const QByteArray garbage = "&#" + repeatedTo("&#x", kFiftyMegabytes) + ";&#65;";
    EXPECT_EQ(decode_entities(garbage), garbage.chopped(5) + "A");
}

TEST(BadAnswersTest, TenThousandTagsAreFound) {
    QByteArray answer;
    for (int n = 0; n < 10000; ++n) {
        const QByteArray name = "Tag" + QByteArray::number(n);
        answer += "<" + name + ">Wert " + QByteArray::number(n) + "</" + name + ">";
    }
    answer += "<EAN>590123412345</EAN>";
    const DetailAnswer details(answer);
    EXPECT_EQ(details.get_tag(QStringLiteral("Tag9999")), QStringLiteral("Wert 9999"));
    EXPECT_EQ(details.get_tag(QStringLiteral("EAN")), QStringLiteral("5901234123457"));
    EXPECT_EQ(details.get_tag(QStringLiteral("Tag10000")), QString());
}

}  // namespace
