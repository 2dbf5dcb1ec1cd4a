/*
 * Checks uploadLines, which turns an UploadedFilm into the list of lines sent for an upload.
 * film() gives every field a distinct value, so each expected line can be traced to its field. The
 * tests pin all twenty lines and their order, including the fields sent under another key (datum
 * as jahr, drehbuch as buch, effekte as visuelle_effekte). They also check that the extras and the
 * description's line breaks are sent as CRLF, and that the last line joins medienzahl and the
 * count without an equals sign. Empty or non-numeric counts become 1.
 */
#include "upload.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <ostream>
#include <string>

namespace {

UploadedFilm film() {
    UploadedFilm film;
    film.titel = QStringLiteral("Alien");
    film.darsteller = QStringLiteral("Weaver");
    film.regie = QStringLiteral("Scott");
    film.musik = QStringLiteral("Goldsmith");
    film.genre = QStringLiteral("Sci-Fi");
    film.datum = QStringLiteral("1979");
    film.laufzeit = QStringLiteral("112");
    // bildtyp and bildformat are numbers and are sent as their decimal text, bildtyp=1 and
    // bildformat=0.
    film.bildtyp = 1;
    film.bildformat = 0;
    film.beschreibung = QStringLiteral("Ein Raumschiff");
    film.drehbuch = QStringLiteral("O'Bannon");
    film.produzent = QStringLiteral("---");
    film.effekte = QStringLiteral("Giger");
    film.kostueme = QStringLiteral("Mollo");
    film.fsk = QStringLiteral("16");
    film.originaltitel = QStringLiteral("Alien");
    film.ean = QStringLiteral("5901234123457");
    film.region = QStringLiteral("2");
    film.dvdextras = {QStringLiteral("Trailer"), QStringLiteral("Making-of")};
    // The leading zero is dropped in the sent line: "01" gives medienzahl1.
    film.medienanzahl = QStringLiteral("01");
    return film;
}

TEST(UploadLinesTest, SendsTheTwentyLinesInTheirOrder) {
    const QStringList expected = {
        QStringLiteral("titel=Alien"),
        QStringLiteral("darsteller=Weaver"),
        QStringLiteral("regie=Scott"),
        QStringLiteral("musik=Goldsmith"),
        QStringLiteral("genre=Sci-Fi"),
        QStringLiteral("jahr=1979"),
        QStringLiteral("laufzeit=112"),
        QStringLiteral("bildtyp=1"),
        QStringLiteral("bildformat=0"),
        QStringLiteral("beschreibung=Ein Raumschiff"),
        QStringLiteral("buch=O'Bannon"),
        QStringLiteral("produzent=---"),
        QStringLiteral("visuelle_effekte=Giger"),
        QStringLiteral("kostueme=Mollo"),
        QStringLiteral("fsk=16"),
        QStringLiteral("originaltitel=Alien"),
        QStringLiteral("ean=5901234123457"),
        QStringLiteral("region=2"),
        QStringLiteral("dvdextras=Trailer\r\nMaking-of"),
        QStringLiteral("medienzahl1"),
    };
    EXPECT_EQ(uploadLines(film()), expected);
}

TEST(UploadLinesTest, SendsTheDescriptionsLineBreaksAsCrLf) {
    UploadedFilm twoLines = film();
    twoLines.beschreibung = QStringLiteral("Zeile eins\nZeile zwei\r\nZeile drei");
    // Index 9 is the description, the tenth line. A lone LF and an existing CRLF each come out as
    // one CRLF, so no CR is doubled.
    EXPECT_EQ(uploadLines(twoLines).at(9),
              QStringLiteral("beschreibung=Zeile eins\r\nZeile zwei\r\nZeile drei"));
}

TEST(UploadLinesTest, SendsNoExtrasAsAnEmptyValue) {
    UploadedFilm withoutExtras = film();
    withoutExtras.dvdextras.clear();
    // Index 18 is dvdextras: an empty list leaves nothing after the equals sign, but the line is
    // still sent.
    EXPECT_EQ(uploadLines(withoutExtras).at(18), QStringLiteral("dvdextras="));
}

struct CountCase {
    const char* name;
    QString medienanzahl;
    QString line;
};

void PrintTo(const CountCase& tested, std::ostream* out) {
    *out << tested.name;
}

class MediaCountLineTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(MediaCountLineTest, EndsWithTheCountWithoutEqualsSign) {
    UploadedFilm counted = film();
    counted.medienanzahl = GetParam().medienanzahl;
    const QStringList lines = uploadLines(counted);
    // Stops before lines.last() when the list is not the full twenty lines.
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines.last(), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, MediaCountLineTest,
    ::testing::Values(CountCase{"One", QStringLiteral("01"), QStringLiteral("medienzahl1")},
                      CountCase{"Three", QStringLiteral("03"), QStringLiteral("medienzahl3")},
                      CountCase{"Twelve", QStringLiteral("12"), QStringLiteral("medienzahl12")},
                      CountCase{"Empty", QString(), QStringLiteral("medienzahl1")},
                      CountCase{"NoNumber", QStringLiteral("zwei"), QStringLiteral("medienzahl1")}),
    [](const ::testing::TestParamInfo<CountCase>& tested) {
        // The case name becomes part of the test's name, so names must be unique.
        return std::string(tested.param.name);
    });

}  // namespace
