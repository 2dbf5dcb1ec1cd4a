/*
 * Tests the print layout options: saving and reading them as a profile file, and how captions,
 * backgrounds, the lent-row colour and the width change a printed list. Each print goes into a PDF
 * with a fixed page setup and two media. The page is then read back as text, as positioned words,
 * or as a picture at 254 dpi, whose pixel colours are compared with the expected ones within a
 * small rounding margin.
 */
#include "listprint.h"
#include "pdfreading.h"
#include "printcolours.h"
#include "printlayoutprofile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// At 254 dpi a millimetre is ten pixels of the page picture.
constexpr int kPictureDpi = 254;
constexpr int kPixelsPerMm = 10;
const QColor kYellow(255, 255, 153);

class TwoMedia : public PrintedMedia {
public:
    // Gives media "1" and "2", both Alien, then nothing; only the second is lent, which the
    // lent-row test relies on.
    std::optional<PrintedMedium> next() override {
        if (given_ == 2) {
            return std::nullopt;
        }
        ++given_;
        return PrintedMedium{QString::number(given_),
                             u"Alien"_s,
                             u"Sigourney Weaver"_s,
                             u"Horror"_s,
                             u"117"_s,
                             given_ == 2};
    }

private:
    int given_ = 0;
};

// colourAt(page, 100, 17) reads pixel (1000, 170).
QColor colourAt(const QImage& page, double xMm, double yMm) {
    return page.pixelColor(static_cast<int>(xMm * kPixelsPerMm),
                           static_cast<int>(yMm * kPixelsPerMm));
}

// Every choice of the print layout window away from its start.
ListPrintOptions changedOptions() {
    ListPrintOptions options;
    options.orientation = ListOrientation::Portrait;
    options.colour = false;
    options.markLent = true;
    options.lentColour = QColor(1, 2, 3);
    options.widthPercent = 73;
    options.captions = {u"Nummer"_s, u"Filmtitel"_s, u"Schauspieler"_s, u"Art"_s,
                        u"Spieldauer (Min.)"_s};
    // An invalid QColor is among them, so reading the profile back must also give a background
    // left unset.
    options.backgrounds = {QColor(10, 20, 30), QColor(), QColor(255, 0, 0), QColor(0, 0, 0),
                           QColor(40, 50, 60)};
    return options;
}

// Compares field by field, so a failure names the option that differs.
void expectSame(const ListPrintOptions& actual, const ListPrintOptions& expected) {
    EXPECT_EQ(actual.orientation, expected.orientation);
    EXPECT_EQ(actual.colour, expected.colour);
    EXPECT_EQ(actual.markLent, expected.markLent);
    EXPECT_EQ(actual.lentColour, expected.lentColour);
    EXPECT_EQ(actual.widthPercent, expected.widthPercent);
    EXPECT_EQ(actual.captions, expected.captions);
    EXPECT_EQ(actual.backgrounds, expected.backgrounds);
}

class PrintLayoutTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return folder_.filePath(name); }

    // Every print uses the same page setup (A4 portrait, no margins, 600 dpi), so the pictures of
    // two prints can be compared pixel for pixel.
    QString print(const ListPrintOptions& options) {
        const QString file = path(u"liste.pdf"_s);
        QPdfWriter pdf(file);
        pdf.setResolution(600);
        pdf.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        TwoMedia media;
        // A failed print marks the test failed but still returns the path.
        EXPECT_TRUE(printMediaList(pdf, {}, media, options));
        return file;
    }

    QTemporaryDir folder_;
};

TEST_F(PrintLayoutTest, ProfileKeepsEveryChoiceInWindows1252WithCrLf) {
    const QString file = path(u"profil.dpf"_s);
    ListPrintOptions options = changedOptions();
    // A caption outside ASCII shows which encoding the file is written in.
    options.captions[2] = u"Größe"_s;
    ASSERT_TRUE(writePrintLayoutProfile(file, options));

    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_TRUE(bytes.startsWith("Seitenformat=Portrait\r\nGestaltung=Graustufen\r\n"));
    EXPECT_TRUE(
        bytes.contains("Feld3=Gr\xF6\xDF"
                       "e\r\n"));
    // Equal counts mean every line ends in CR LF and none in a bare LF.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));

    const std::optional<ListPrintOptions> read = readPrintLayoutProfile(file);
    ASSERT_TRUE(read.has_value());
    expectSame(*read, options);
}

TEST_F(PrintLayoutTest, DamagedProfileGivesWhatItHoldsAndTheStartForTheRest) {
    // Bare CR line ends, an unknown page format, a line without '=', an empty key, numbers that
    // are not numbers or out of range, field numbers outside the fields, colours with four parts
    // or above 255, and stray bytes must all be skipped.
    QByteArray bytes =
        "Seitenformat=Quer\rGestaltung=Graustufen\rkein Gleichheitszeichen\r=leer\r"
        "Platzbedarf=300\rPlatzbedarf=abc\rMarkieren=ja\rVerliehen=1,2\r"
        "Feld0=X\rFeld6=Y\rFeld2=Titel des Films\rHintergrund1=1,2,3,4\r"
        "Hintergrund4=0,255,0\rHintergrund5=256,0,0\r\xFF\xFE\x00\x01\r";
    // Ten thousand more width lines, each between 50 and 100; the last one wins.
    for (int line = 0; line < 10000; ++line) {
        bytes += "Platzbedarf=" + QByteArray::number(50 + line % 51) + "\r\n";
    }
    const QString file = path(u"kaputt.dpf"_s);
    QFile damaged(file);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(bytes);
    damaged.close();

    const std::optional<ListPrintOptions> read = readPrintLayoutProfile(file);
    ASSERT_TRUE(read.has_value());
    ListPrintOptions expected;
    // Only the readable lines change the start values: greyscale, the caption of file field 2 and
    // the background of file field 4, each one index lower in the arrays.
    expected.colour = false;
    expected.captions[1] = u"Titel des Films"_s;
    expected.backgrounds[3] = QColor(0, 255, 0);
    // The last of the 10,000 lines: 50 + 9999 % 51.
    expected.widthPercent = 50 + 9999 % 51;
    expectSame(*read, expected);

    // A missing file gives no options at all, not the start values.
    EXPECT_FALSE(readPrintLayoutProfile(path(u"fehlt.dpf"_s)).has_value());
}

TEST_F(PrintLayoutTest, ExplicitStandardChoicesPrintTheStandardListExactly) {
    for (const ListOrientation orientation :
         {ListOrientation::Landscape, ListOrientation::Portrait}) {
        ListPrintOptions standard;
        standard.orientation = orientation;
        standard.markLent = true;
        const QImage plain = pdfPageImage(print(standard), 1, kPictureDpi);
        ListPrintOptions spelledOut = standard;
        for (int field = 0; field < kListFieldCount; ++field) {
            // Writing out the standard captions and backgrounds, with width 100, must change no
            // pixel, so the start values must mean exactly these.
            spelledOut.captions.at(field) = standardCaption(static_cast<ListField>(field));
            spelledOut.backgrounds.at(field) = standardBackground(static_cast<ListField>(field));
        }
        spelledOut.widthPercent = 100;
        ASSERT_FALSE(plain.isNull());
        EXPECT_EQ(pdfPageImage(print(spelledOut), 1, kPictureDpi), plain);
    }
}

TEST_F(PrintLayoutTest, CaptionsNameTheFieldsInTheHeader) {
    ListPrintOptions options;
    // Only the running time and the number get captions of their own; the title keeps its standard
    // one.
    options.captions[static_cast<int>(ListField::RunningTime)] = u"Spieldauer"_s;
    options.captions[static_cast<int>(ListField::Number)] = u"Nummer"_s;
    const QString text = pdfPageText(print(options), 1);
    EXPECT_TRUE(text.contains(u"Spieldauer"_s));
    EXPECT_TRUE(text.contains(u"Nummer"_s));
    EXPECT_FALSE(text.contains(u"Laufzeit"_s));
    EXPECT_TRUE(text.contains(u"Titel"_s));
}

TEST_F(PrintLayoutTest, BackgroundsColourTheirColumnOnlyInColour) {
    const QColor chosen(20, 160, 90);
    ListPrintOptions options;
    options.backgrounds[static_cast<int>(ListField::Title)] = chosen;
    const QImage colour = pdfPageImage(print(options), 1, kPictureDpi);
    // The first row: 16 to 21 mm; the title cell from 18 to 108 mm, its text from 20.
    EXPECT_TRUE(closeTo(colourAt(colour, 100, 17), chosen));
    // At 200 mm the cast column keeps its standard background.
    EXPECT_TRUE(closeTo(colourAt(colour, 200, 17), QColor(255, 204, 153)));

    options.colour = false;
    const QImage grey = pdfPageImage(print(options), 1, kPictureDpi);
    // In greyscale the chosen background is not printed and the cell stays white.
    EXPECT_TRUE(closeTo(colourAt(grey, 100, 17), Qt::white));
}

TEST_F(PrintLayoutTest, LentColourMarksTheLentRow) {
    ListPrintOptions options;
    options.markLent = true;
    options.lentColour = QColor(250, 120, 10);
    const QImage page = pdfPageImage(print(options), 1, kPictureDpi);
    // The second medium is lent: its row from 21 to 26 mm.
    EXPECT_TRUE(closeTo(colourAt(page, 100, 25), options.lentColour));
    // The first row is not lent and keeps the title's standard background.
    EXPECT_TRUE(closeTo(colourAt(page, 100, 17), QColor(204, 255, 204)));
}

TEST_F(PrintLayoutTest, WidthNarrowsEveryColumnFromTheTablesLeftEdge) {
    ListPrintOptions options;
    options.widthPercent = 50;
    const QString file = print(options);
    // "Darsteller" stands at 109 mm, half as far from 10 mm: 59.5, halves to even, 60.
    const std::vector<PdfWord> words = pdfWords(file, 1);
    const auto cast = std::find_if(words.begin(), words.end(),
                                   [](const PdfWord& word) { return word.text == u"Darsteller"; });
    ASSERT_NE(cast, words.end());
    EXPECT_NEAR(cast->box.left(), 60, 0.6);
    // The table ends at 10 + 268 / 2 = 144 mm; the running time's cell is yellow up to there.
    const QImage page = pdfPageImage(file, 1, kPictureDpi);
    // 142 mm lies just inside the table's end, and 146 mm just outside it.
    EXPECT_TRUE(closeTo(colourAt(page, 142, 17), kYellow));
    EXPECT_TRUE(closeTo(colourAt(page, 146, 17), Qt::white));
    // Running time 117 at 264 mm: 10 + 127 = 137 mm.
    const auto minutes = std::find_if(words.begin(), words.end(),
                                      [](const PdfWord& word) { return word.text == u"117"; });
    ASSERT_NE(minutes, words.end());
    EXPECT_NEAR(minutes->box.left(), 137, 0.6);
}

}  // namespace
