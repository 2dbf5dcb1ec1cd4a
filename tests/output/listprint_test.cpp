/*
 * Prints lists of media onto an A4 PDF with printMediaList and checks the output through
 * PDF-reading helpers: page count and title, extracted text, word boxes in millimetres, and cell
 * colours of a rendered page picture. MediaRows hands the test's media to the printer one by one.
 * print sets up the writer at 600 dpi without margins, so measured positions are page millimetres.
 * fittedText and runningTimeX are also tested directly.
 */
#include "listprint.h"
#include "pdfreading.h"
#include "printcolours.h"

#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// At 254 dpi a millimetre is ten pixels of the page picture.
constexpr int kPictureDpi = 254;
constexpr int kPixelsPerMm = 10;

// Background of a lent medium's cells when the options give no mark colour of their own.
const QColor kLent(196, 200, 225);
// Header cells are all kBlue. A data row's cells run kBlue, kGreen, kOrange, kYellow, kYellow from
// left to right.
const QColor kBlue(153, 204, 255);
const QColor kGreen(204, 255, 204);
const QColor kOrange(255, 204, 153);
const QColor kYellow(255, 255, 153);

// Media straight from the test.
class MediaRows : public PrintedMedia {
public:
    explicit MediaRows(std::vector<PrintedMedium> media) : media_(std::move(media)) {}

    // Returns each medium once, in order, then nullopt. The position is never reset, so a
    // MediaRows serves one print.
    std::optional<PrintedMedium> next() override {
        if (position_ >= media_.size()) {
            return std::nullopt;
        }
        return media_[position_++];
    }

private:
    std::vector<PrintedMedium> media_;
    size_t position_ = 0;
};

PrintedMedium medium(const QString& visiblenr, const QString& titel,
                     const QString& laufzeit = u"95"_s, bool lent = false) {
    // The genre is always Drama, which the position tests look up as a word.
    return {visiblenr, titel, u"Darsteller " + titel, u"Drama"_s, laufzeit, lent};
}

std::vector<PrintedMedium> numberedMedia(int count) {
    std::vector<PrintedMedium> media;
    for (int i = 1; i <= count; ++i) {
        media.push_back(medium(QString::number(i), u"Film%1"_s.arg(i)));
    }
    return media;
}

// The word's box: its left edge and top in millimetres.
const PdfWord* findWord(const std::vector<PdfWord>& words, const QString& text,
                        int occurrence = 0) {
    // occurrence counts down on every match, so 0 gives the first match and 1 the second. nullptr
    // means there were fewer matches.
    for (const PdfWord& word : words) {
        if (word.text == text && occurrence-- == 0) {
            return &word;
        }
    }
    return nullptr;
}

// Truncates to whole pixels: 9.5 mm at 10 px per mm is pixel 95.
QColor colourAt(const QImage& page, double xMm, double yMm) {
    return page.pixelColor(static_cast<int>(xMm * kPixelsPerMm),
                           static_cast<int>(yMm * kPixelsPerMm));
}

class ListPrintTest : public ::testing::Test {
protected:
    // Prints the media on an A4 PDF without margins.
    void print(std::vector<PrintedMedium> media, const ListPrintOptions& options) {
        QPdfWriter pdf(file());
        pdf.setResolution(600);
        // The writer starts in portrait. The landscape tests later find the page picture wider
        // than tall, so the orientation comes from the options.
        pdf.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        MediaRows rows(std::move(media));
        // The title callback lets the printer name the document, and the page-break test reads it
        // back as the PDF title.
        ASSERT_TRUE(printMediaList(
            pdf, [&pdf](const QString& title) { pdf.setTitle(title); }, rows, options));
    }

    QString file() const { return folder_.filePath(u"liste.pdf"_s); }

    // Fields in brace order: orientation, colour, markLent. The colour test adds a fourth, the
    // lent mark colour.
    static ListPrintOptions landscape(bool colour = true, bool markLent = false) {
        return {ListOrientation::Landscape, colour, markLent};
    }
    static ListPrintOptions portrait(bool colour = true) {
        return {ListOrientation::Portrait, colour, false};
    }

    QTemporaryDir folder_;
};

struct PageCase {
    ListOrientation orientation;
    int media;
    int pages;
};

class ListPageBreaks : public ListPrintTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(ListPageBreaks, FillsPagesAndRepeatsTheHeader) {
    const PageCase& page = GetParam();
    print(numberedMedia(page.media), {page.orientation, true, false});
    ASSERT_EQ(pdfPageCount(file()), page.pages);
    EXPECT_EQ(pdfTitle(file()), u"Zelluvo Movie List"_s);
    // Rows per page. 37 landscape media need two pages, and 73 need three (36 + 36 + 1).
    const int perPage = page.orientation == ListOrientation::Landscape ? 36 : 53;
    for (int p = 1; p <= page.pages; ++p) {
        const QString text = pdfPageText(file(), p);
        // Every page, even one without media, begins with the header row.
        EXPECT_TRUE(text.contains(QRegularExpression(u"^\\s*Nr\\s+Titel\\s+Darsteller\\s+Genre"_s)))
            << text.left(200).toStdString();
        const int first = (p - 1) * perPage + 1;
        const int last = std::min(page.media, p * perPage);
        if (page.media > 0) {
            // The trailing space keeps Film1 from matching Film10 and the like.
            EXPECT_TRUE(text.contains(u"Film%1 "_s.arg(first))) << p;
            EXPECT_TRUE(text.contains(u"Film%1 "_s.arg(last))) << p;
            // last + 1 belongs to the next page, or is past the end of the list on the last page.
            EXPECT_FALSE(text.contains(u"Film%1 "_s.arg(last + 1))) << p;
        }
    }
}

// No media still give one page. 36 and 53 fill a single page, and one more starts a second.
INSTANTIATE_TEST_SUITE_P(Cases, ListPageBreaks,
                         ::testing::Values(PageCase{ListOrientation::Landscape, 0, 1},
                                           PageCase{ListOrientation::Landscape, 36, 1},
                                           PageCase{ListOrientation::Landscape, 37, 2},
                                           PageCase{ListOrientation::Landscape, 73, 3},
                                           PageCase{ListOrientation::Portrait, 53, 1},
                                           PageCase{ListOrientation::Portrait, 54, 2}));

TEST_F(ListPrintTest, PrintsTheLandscapeRowsInListOrder) {
    print({medium(u"12"_s, u"Alien"_s), medium(u"3"_s, u"Brazil"_s, u"120"_s),
           medium(u"7"_s, u"Casablanca"_s, QString())},
          landscape());
    // Empty lines are dropped, so index 0 is the header.
    const QStringList lines = pdfPageText(file(), 1).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 4);
    const QStringList expected{u"Nr Titel Darsteller Genre Laufzeit"_s,
                               u"12 Alien Darsteller Alien Drama 95 min."_s,
                               u"3 Brazil Darsteller Brazil Drama 120 min."_s,
                               u"7 Casablanca Darsteller Casablanca Drama min."_s};
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(lines[i].simplified(), expected[i]);
    }
}

TEST_F(ListPrintTest, PlacesTheLandscapeTextsAtTheirMillimetres) {
    print({medium(u"7"_s, u"Alien"_s, u"95"_s), medium(u"1234"_s, u"Brazil"_s, u"120"_s),
           medium(u"88"_s, u"Casablanca"_s, QString())},
          landscape());
    const std::vector<PdfWord> words = pdfWords(file(), 1);
    // A missing word gives -1, which fails every EXPECT_NEAR instead of being dereferenced.
    const auto leftOf = [&words](const QString& text, int occurrence = 0) {
        const PdfWord* word = findWord(words, text, occurrence);
        return word != nullptr ? word->box.left() : -1.0;
    };
    const auto topOf = [&words](const QString& text) {
        const PdfWord* word = findWord(words, text);
        return word != nullptr ? word->box.top() : -1.0;
    };
    constexpr double kTolerance = 0.25;
    // Landscape header columns start at 11, 19, 109, 211 and 260 mm. A row's title, actor and
    // genre texts start 1 mm further right.
    EXPECT_NEAR(leftOf(u"Nr"_s), 11, kTolerance);
    EXPECT_NEAR(leftOf(u"Titel"_s), 19, kTolerance);
    EXPECT_NEAR(leftOf(u"Darsteller"_s), 109, kTolerance);
    EXPECT_NEAR(leftOf(u"Genre"_s), 211, kTolerance);
    EXPECT_NEAR(leftOf(u"Laufzeit"_s), 260, kTolerance);
    EXPECT_NEAR(topOf(u"Nr"_s), 10, kTolerance);
    // Centred on 14 mm to the whole millimetre: a digit of Arial 8 is 1.57 mm wide.
    EXPECT_NEAR(leftOf(u"7"_s), 13, kTolerance);
    // 1234 is 4 × 1.57 = 6.28 mm wide: 14 − 3.14 = 10.86, rounded to 11. 88 gives 14 − 1.57 =
    // 12.43, rounded to 12. 7 gives 13.2, rounded to 13.
    EXPECT_NEAR(leftOf(u"1234"_s), 11, kTolerance);
    EXPECT_NEAR(leftOf(u"88"_s), 12, kTolerance);
    EXPECT_NEAR(leftOf(u"Alien"_s), 20, kTolerance);
    // The header top is at 10 mm, and rows follow 5 mm apart from 17: 17, 22, 27.
    EXPECT_NEAR(topOf(u"Alien"_s), 17, kTolerance);
    EXPECT_NEAR(topOf(u"Brazil"_s), 22, kTolerance);
    EXPECT_NEAR(topOf(u"Casablanca"_s), 27, kTolerance);
    EXPECT_NEAR(leftOf(u"Darsteller"_s, 1), 110, kTolerance);
    EXPECT_NEAR(leftOf(u"Drama"_s), 212, kTolerance);
    // Running time: below 100 at 265, else at 264, and " min." alone at 264 with its blank.
    EXPECT_NEAR(leftOf(u"95"_s), 265, kTolerance);
    EXPECT_NEAR(leftOf(u"120"_s), 264, kTolerance);
    // The blank's width is 0.278 of the 8 pt size, converted at 25.4 mm per 72 pt: about 0.78 mm.
    const double blank = 0.278 * 8 * 25.4 / 72;
    // Occurrence 2 is the third "min.", Casablanca's, whose running time is empty.
    EXPECT_NEAR(leftOf(u"min."_s, 2), 264 + blank, kTolerance);
}

TEST_F(ListPrintTest, PlacesThePortraitTextsAtTheirMillimetres) {
    print({medium(u"1234"_s, u"Alien"_s)}, portrait());
    const std::vector<PdfWord> words = pdfWords(file(), 1);
    const auto leftOf = [&words](const QString& text, int occurrence = 0) {
        const PdfWord* word = findWord(words, text, occurrence);
        return word != nullptr ? word->box.left() : -1.0;
    };
    constexpr double kTolerance = 0.25;
    // Portrait header columns start at 11, 30, 100 and 170 mm. Row texts start at the same x, and
    // the number is centred as in landscape.
    EXPECT_NEAR(leftOf(u"Nr"_s), 11, kTolerance);
    EXPECT_NEAR(leftOf(u"Titel"_s), 30, kTolerance);
    EXPECT_NEAR(leftOf(u"Darsteller"_s), 100, kTolerance);
    EXPECT_NEAR(leftOf(u"Genre"_s), 170, kTolerance);
    EXPECT_NEAR(leftOf(u"1234"_s), 13, kTolerance);
    EXPECT_NEAR(leftOf(u"Alien"_s), 30, kTolerance);
    EXPECT_NEAR(leftOf(u"Darsteller"_s, 1), 100, kTolerance);
    EXPECT_NEAR(leftOf(u"Drama"_s), 170, kTolerance);
    // Portrait prints no running time column at all.
    EXPECT_EQ(findWord(words, u"min."_s), nullptr);
    EXPECT_EQ(findWord(words, u"95"_s), nullptr);
}

TEST_F(ListPrintTest, CutsTextWiderThanItsColumnWithDots) {
    const QString longTitle =
        u"Die unglaublich lange Geschichte vom Mann, der seinen Titel nie zu Ende sprechen konnte"_s;
    print({medium(u"1"_s, longTitle), medium(u"2"_s, u"Kurz"_s)}, landscape());
    const QString text = pdfPageText(file(), 1);
    EXPECT_FALSE(text.contains(longTitle));
    const QRegularExpressionMatch cut =
        QRegularExpression(u"1\\s+(Die unglaublich lange[^.]*\\.\\.\\.)"_s).match(text);
    ASSERT_TRUE(cut.hasMatch()) << text.toStdString();
    EXPECT_TRUE(longTitle.startsWith(cut.captured(1).chopped(3)));
    EXPECT_TRUE(QRegularExpression(u"2\\s+Kurz\\s"_s).match(text).hasMatch());
    // The cut title, dots included, stays inside its 86 mm from x 20.
    double right = 0;
    for (const PdfWord& word : pdfWords(file(), 1)) {
        // Words of the first row, whose tops lie between 16 and 21 mm, left of the actor column at
        // 108 mm.
        if (word.box.top() > 16 && word.box.top() < 21 && word.box.left() < 108) {
            right = std::max(right, word.box.right());
        }
    }
    EXPECT_GT(right, 100);
    // Past 100 mm shows that the cut title fills most of its column. 106.1 allows 0.1 mm over its
    // end at 20 + 86 = 106.
    EXPECT_LE(right, 106.1);
}

TEST_F(ListPrintTest, FittedTextTakesAsMuchAsFitsBeforeTheDots) {
    QPdfWriter pdf(file());
    pdf.setResolution(600);
    PrintModule module(pdf);
    module.setFont(u"Arial"_s, 8, false);
    const QString text = u"Spiel mir das Lied vom Tod"_s;
    const double whole = module.textWidthPixels(text);
    // At its full width the text is kept. One pixel less cuts it to the longest prefix that still
    // fits with "...", since one more character would not fit. Too narrow for any character leaves
    // just the dots.
    EXPECT_EQ(fittedText(module, text, whole), text);
    const QString cut = fittedText(module, text, whole - 1);
    ASSERT_TRUE(cut.endsWith(u"..."_s));
    const QString kept = cut.chopped(3);
    EXPECT_TRUE(text.startsWith(kept));
    EXPECT_LE(module.textWidthPixels(cut), whole - 1);
    EXPECT_GT(module.textWidthPixels(text.left(kept.size() + 1) + u"..."_s), whole - 1);
    EXPECT_EQ(fittedText(module, text, 1), u"..."_s);
}

struct RunningTimeCase {
    QString laufzeit;
    int x;
};

class RunningTimeX : public ::testing::TestWithParam<RunningTimeCase> {};

TEST_P(RunningTimeX, StartsWholeNumbersBelowAHundredOneMillimetreFurtherRight) {
    EXPECT_EQ(runningTimeX(GetParam().laufzeit), GetParam().x);
}

// Whole numbers below 100 start at 265 mm, everything else at 264. Empty text and text that is not
// a number, such as "ca. 90", count as not below 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunningTimeX,
    ::testing::Values(RunningTimeCase{u"95"_s, 265}, RunningTimeCase{u"99"_s, 265},
                      RunningTimeCase{u"0"_s, 265}, RunningTimeCase{u"100"_s, 264},
                      RunningTimeCase{u"120"_s, 264}, RunningTimeCase{QString(), 264},
                      RunningTimeCase{u"ca. 90"_s, 264}));

// Where the cells of a landscape row are sampled: near each cell's top left, clear of its text.
const std::vector<double> kLandscapeCells{10.5, 18.5, 108.5, 210.5, 258.5};

// Each case prints a plain and a lent medium and samples the header at 9.5 mm, the plain row at
// 16.5 and the lent row at 21.5, near each cell's top. With colour off, nothing is coloured, lent
// marks included. A given mark colour replaces kLent across the whole lent row.
TEST_F(ListPrintTest, ColoursTheCellsAndMarksLentMedia) {
    struct Case {
        ListPrintOptions options;
        std::vector<QColor> header;
        std::vector<QColor> plainRow;
        std::vector<QColor> lentRow;
    };
    const std::vector<QColor> colours{kBlue, kGreen, kOrange, kYellow, kYellow};
    const std::vector<QColor> white(5, Qt::white);
    const std::vector<QColor> lent(5, kLent);
    const std::vector<Case> cases{
        {landscape(true, true), std::vector<QColor>(5, kBlue), colours, lent},
        {landscape(true, false), std::vector<QColor>(5, kBlue), colours, colours},
        {landscape(false, true), white, white, white},
        {{ListOrientation::Landscape, true, true, QColor(255, 0, 0)},
         std::vector<QColor>(5, kBlue),
         colours,
         std::vector<QColor>(5, QColor(255, 0, 0))},
    };
    for (size_t c = 0; c < cases.size(); ++c) {
        print({medium(u"1"_s, u"Alien"_s), medium(u"2"_s, u"Brazil"_s, u"120"_s, true)},
              cases[c].options);
        const QImage page = pdfPageImage(file(), 1, kPictureDpi);
        ASSERT_FALSE(page.isNull());
        ASSERT_GT(page.width(), page.height()) << "landscape";
        for (size_t cell = 0; cell < kLandscapeCells.size(); ++cell) {
            const double x = kLandscapeCells[cell];
            EXPECT_TRUE(closeTo(colourAt(page, x, 9.5), cases[c].header[cell])) << c << cell;
            EXPECT_TRUE(closeTo(colourAt(page, x, 16.5), cases[c].plainRow[cell])) << c << cell;
            EXPECT_TRUE(closeTo(colourAt(page, x, 21.5), cases[c].lentRow[cell])) << c << cell;
        }
        // Below the last row the page stays white.
        EXPECT_TRUE(closeTo(colourAt(page, 50, 30), Qt::white)) << c;
    }
}

// Portrait has four cells. markLent is set, yet the lent medium's row keeps the column colours.
TEST_F(ListPrintTest, ColoursPortraitCellsAndDoesNotMarkLentMedia) {
    const std::vector<double> cells{10.5, 28.5, 98.5, 168.5};
    const std::vector<QColor> colours{kBlue, kGreen, kOrange, kYellow};
    for (const bool colour : {true, false}) {
        ListPrintOptions options = portrait(colour);
        options.markLent = true;
        print({medium(u"1"_s, u"Alien"_s, u"95"_s, true)}, options);
        const QImage page = pdfPageImage(file(), 1, kPictureDpi);
        ASSERT_LT(page.width(), page.height()) << "portrait";
        for (size_t cell = 0; cell < cells.size(); ++cell) {
            EXPECT_TRUE(closeTo(colourAt(page, cells[cell], 9.5), colour ? kBlue : Qt::white));
            EXPECT_TRUE(
                closeTo(colourAt(page, cells[cell], 16.5), colour ? colours[cell] : Qt::white));
        }
        // The portrait list ends at 198 mm.
        EXPECT_TRUE(closeTo(colourAt(page, 199, 16.5), Qt::white));
    }
}

}  // namespace
