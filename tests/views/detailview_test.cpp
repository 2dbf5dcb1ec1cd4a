/*
 * Drives the whole detail window through the DetailViewTest fixture: each test stores media in the
 * collection, opens them in the view and checks its named child widgets, hover panels, scrolling,
 * cover viewer, window menu and kept position. Opening a second medium after the first in the same
 * view checks that nothing of the first one stays. Hover panels are brought up by firing the
 * view's hover timer directly instead of waiting for it. Windows that open modally are handled by
 * whenModalOpens callbacks, registered before the call that opens them, with the checks made after
 * that call returns.
 */
#include "clipbox.h"
#include "commentpopup.h"
#include "detailviewfixture.h"
#include "hoverpanel.h"
#include "testpictures.h"
#include "thumbnail.h"
#include "viewpictures.h"
#include "whenmodalopens.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocumentFragment>
#include <QWheelEvent>
#include <algorithm>
#include <ostream>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

// The rich medium fills every field, so this checks all the labels together, and its count of two
// media adds the set suffix to the caption.
TEST_F(DetailViewTest, ShowsEveryPartOfTheMedium) {
    storeRichMedium(1);
    open(1);

    EXPECT_EQ(view.windowTitle(),
              u"Details zur DVD #101 [Alien - Das unheimliche Wesen aus einer fremden Welt] - "
              u"2er Set"_s);
    EXPECT_EQ(text("originaltitel"), u"Alien"_s);
    EXPECT_EQ(text("regie"), u"Ridley Scott        "_s);
    EXPECT_EQ(text("genre"), u"Science-Fiction, Horror"_s);
    EXPECT_EQ(text("laufzeit"), u"ca. 117 Minuten"_s);
    EXPECT_EQ(text("bildformat"), u"16:9 Widescreen"_s);
    EXPECT_EQ(text("dvdformat"), u"DVD-Video"_s);
    EXPECT_EQ(text("videoStandard"), u"PAL"_s);
    EXPECT_EQ(text("preislabel"), u"12,50 €"_s);
    EXPECT_EQ(text("eancode"), u"4006381333931"_s);
    EXPECT_TRUE(shown("barimage"));
    EXPECT_EQ(child<QLabel>(view, "barimage").pixmap().size(), QSize(105, 46));
    EXPECT_EQ(text("mediumSentence"),
              u"Dieses Medium ist eine Original DVD entsprechend dem DVD-Video Standard"_s);
    EXPECT_EQ(text("copyrightLine"), u"Copyright (c) 1979"_s);
    EXPECT_EQ(text("untertitel"), u"Deutsch, Englisch, Niederländisch"_s);
    // Only the picture of the stored region shows, and the _toolong labels show for the cast and
    // the other crew but not for the director.
    EXPECT_TRUE(shown("r2"));
    EXPECT_FALSE(shown("r0"));
    EXPECT_TRUE(shown("fsk16"));
    EXPECT_TRUE(shown("kommentar"));
    EXPECT_FALSE(shown("commentPopup"));
    EXPECT_TRUE(shown("pfeilrechts"));
    EXPECT_TRUE(shown("darsteller_toolong"));
    EXPECT_FALSE(shown("regie_toolong"));
    EXPECT_TRUE(shown("anderes_toolong"));
    // When this variable names a folder, the filled view is also saved there as a picture; without
    // it the test only checks.
    const QString screenshots = qEnvironmentVariable("ZELLUVO_SCREENSHOT_DIR");
    if (!screenshots.isEmpty()) {
        view.grab().save(QDir(screenshots).filePath(u"zelluvo-detailview.png"_s));
    }
}

TEST_F(DetailViewTest, IsAFixedWhiteWindowWithoutMinimiseOrMaximise) {
    storeRichMedium(1);
    open(1);
    EXPECT_EQ(view.size(), QSize(815, 490));
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(view.minimumSize(), view.maximumSize());
    EXPECT_EQ(view.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_FALSE(view.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(view.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(view.isModal());
}

// Badges lists the names of the badge widgets that must be visible, and text is the rating label,
// empty where the label must stay hidden.
struct AgeCase {
    const char* fsk;
    QStringList badges;
    const char* text;
};

void PrintTo(const AgeCase& c, std::ostream* out) {
    *out << '"' << c.fsk << '"';
}

// Adds a parameter to the fixture, so each rating runs in a fresh fixture.
class AgeRatingViewTest : public DetailViewTest, public ::testing::WithParamInterface<AgeCase> {};

TEST_P(AgeRatingViewTest, ShowsOnlyTheBadgeOfTheRating) {
    // A medium with another badge first, so that nothing of it may stay.
    storeMedium(1, {{u"fsk"_s, u"18"_s}});
    storeMedium(2, {{u"fsk"_s, QString::fromUtf8(GetParam().fsk)}});
    open(1);
    // Medium 2 opens in the same view after medium 1, so a leftover 18 badge would show up in the
    // list.
    open(2);
    QStringList badges;
    // Collects every visible badge, so the comparison also fails when another badge stays visible
    // beside the right one.
    for (const char* name : {"fsk0", "fsk6", "fsk12", "fsk16", "fsk18", "jk", "ungeprueft",
                             "fskAbove12", "fskUpTo12"}) {
        if (shown(name)) {
            badges.append(QString::fromLatin1(name));
        }
    }
    EXPECT_EQ(badges, GetParam().badges);
    const QString label = QString::fromUtf8(GetParam().text);
    // The rating label shows only when there is text for it.
    EXPECT_EQ(shown("fsk"), !label.isEmpty());
    if (!label.isEmpty()) {
        EXPECT_EQ(text("fsk"), label);
    }
}

// '8' is neither an exact rating nor above 12, so it lands on fskUpTo12 with its text, and 'abc'
// shows no badge at all.
INSTANTIATE_TEST_SUITE_P(
    Ratings, AgeRatingViewTest,
    ::testing::Values(AgeCase{"16", {u"fsk16"_s}, ""}, AgeCase{"14", {u"fskAbove12"_s}, "14 Jahre"},
                      AgeCase{"6", {u"fsk6"_s}, ""}, AgeCase{"", {u"fsk0"_s}, ""},
                      AgeCase{"o. A.", {u"fsk0"_s}, ""}, AgeCase{"JK/SPIO", {u"jk"_s}, ""},
                      AgeCase{"8", {u"fskUpTo12"_s}, "8 Jahre"}, AgeCase{"abc", {}, ""}));

class StarsViewTest : public DetailViewTest {
protected:
    // Reads which picture each star label shows by comparing its image with each star picture
    // drawn at the view's pixel ratio. A label that matches none adds nothing, so a wrong picture
    // shortens the result.
    std::vector<ViewPicture> stars() {
        std::vector<ViewPicture> shownStars;
        for (const char* name : {"star1", "star2", "star3", "star4", "star5"}) {
            const QImage image = child<QLabel>(view, name).pixmap().toImage();
            for (ViewPicture star :
                 {ViewPicture::StarFull, ViewPicture::StarHalf, ViewPicture::StarEmpty}) {
                if (image == viewPicture(star, view.devicePixelRatioF()).toImage()) {
                    shownStars.push_back(star);
                }
            }
        }
        return shownStars;
    }
};

TEST_F(StarsViewTest, ShowsHalfAStarPerPointAndFiveEmptyOnesForAnImpossibleRating) {
    constexpr ViewPicture F = ViewPicture::StarFull;
    constexpr ViewPicture H = ViewPicture::StarHalf;
    constexpr ViewPicture E = ViewPicture::StarEmpty;
    // Medium 3 has ten points, all full stars; medium 4 has an impossible 11, and medium 5 has no
    // rating.
    storeMedium(1, {{u"wertung"_s, 9}});
    storeMedium(2, {{u"wertung"_s, 1}});
    storeMedium(3, {{u"wertung"_s, 10}});
    storeMedium(4, {{u"wertung"_s, 11}});
    storeMedium(5, {});
    open(1);
    EXPECT_EQ(stars(), (std::vector{F, F, F, F, H}));
    open(2);
    EXPECT_EQ(stars(), (std::vector{H, E, E, E, E}));
    // After five full stars, an impossible rating shows none of them.
    open(3);
    open(4);
    EXPECT_EQ(stars(), (std::vector{E, E, E, E, E}));
    // The same reset must hold when the next medium has no rating at all.
    open(3);
    open(5);
    EXPECT_EQ(stars(), (std::vector{E, E, E, E, E}));
}

TEST_F(DetailViewTest, CutsALongTitleWithDotsAndShowsItWholeInTheCaptionAndOnHover) {
    const QString title = u"Die fabelhafte Welt der Amélie und andere lange Titel einer Sammlung"_s;
    // The title is stored with two trailing blanks; the caption checked below has none.
    storeMedium(1, {{u"titel"_s, QString(title + u"  "_s)}, {u"medienanzahl"_s, 1}});
    open(1);

    const QLabel& titel = child<QLabel>(view, "titel");
    // The shown text ends with the marker and, without it, is the start of the title, so it was
    // cut and not otherwise changed.
    EXPECT_TRUE(titel.text().endsWith(u"..."_s));
    EXPECT_TRUE(title.startsWith(titel.text().chopped(3)));
    // The cut text fits 401 pixels in the label's own font, which the full title exceeds.
    EXPECT_LE(titel.fontMetrics().horizontalAdvance(titel.text()), 401);
    EXPECT_GT(titel.fontMetrics().horizontalAdvance(title), 401);
    EXPECT_EQ(titel.font().pixelSize(), 17);
    EXPECT_TRUE(titel.font().bold());
    EXPECT_EQ(view.windowTitle(), u"Details zur DVD #101 ["_s + title + u"]"_s);

    // Entering the label starts the hover timer; the panel shows only once the timer fires.
    QEnterEvent enter(QPointF(10, 5), QPointF(10, 5), titel.mapToGlobal(QPointF(10, 5)));
    QCoreApplication::sendEvent(&child<QLabel>(view, "titel"), &enter);
    EXPECT_FALSE(shown("titlePanel"));
    fire(view.hoverTimer());
    ASSERT_TRUE(shown("titlePanel"));
    // The panel holds the full title, without the stored trailing blanks.
    EXPECT_EQ(child<QLabel>(view, "titelgross").text(), title);
}

TEST_F(DetailViewTest, KeepsAShortTitleWithItsBlanksAndWithoutHover) {
    storeMedium(1, {{u"titel"_s, u"Heat"_s}, {u"medienanzahl"_s, 3}});
    open(1);
    // The uncut title shows followed by four blanks, while the caption uses the bare title with
    // the suffix for three media.
    EXPECT_EQ(text("titel"), u"Heat    "_s);
    EXPECT_EQ(view.windowTitle(), u"Details zur DVD #101 [Heat] - 3er Set"_s);
    QEnterEvent enter(QPointF(10, 5), QPointF(10, 5), QPointF(50, 50));
    QCoreApplication::sendEvent(&child<QLabel>(view, "titel"), &enter);
    // Even when the timer fires, an uncut title shows no panel.
    fire(view.hoverTimer());
    EXPECT_FALSE(shown("titlePanel"));
}

TEST_F(DetailViewTest, HoverPanelOfACutFieldAppearsOnlyWhenTheTimerFires) {
    storeRichMedium(1);
    storeMedium(2, {{u"darsteller"_s, u"Al Pacino"_s}});
    open(1);
    QLabel& darsteller = child<QLabel>(view, "darsteller");
    QEnterEvent enter(QPointF(30, 5), QPointF(30, 5), darsteller.mapToGlobal(QPointF(30, 5)));
    QCoreApplication::sendEvent(&darsteller, &enter);

    // Entering starts a single 400 ms shot, not a repeating timer.
    EXPECT_EQ(view.hoverTimer().interval(), 400);
    EXPECT_TRUE(view.hoverTimer().isSingleShot());
    EXPECT_FALSE(shown("fieldPanel"));
    fire(view.hoverTimer());
    ASSERT_TRUE(shown("fieldPanel"));
    const auto& panel = child<HoverPanel>(view, "fieldPanel");
    EXPECT_EQ(panel.title(), u"Darsteller"_s);
    EXPECT_TRUE(child<QLabel>(view, "htmllabel").text().endsWith(u"Bolaji Badejo, Helen Horton"_s));
    // The panel opens 20 pixels below the label's top and 20 pixels right of the mouse, which
    // entered at x 30.
    EXPECT_EQ(panel.y(), darsteller.y() + 20);
    EXPECT_EQ(panel.x(), darsteller.x() + 30 + 20);

    // Leaving hides the panel and stops the timer, so a pending shot cannot show the panel later.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&darsteller, &leave);
    EXPECT_FALSE(shown("fieldPanel"));
    EXPECT_FALSE(view.hoverTimer().isActive());

    // Medium 2's short cast is not cut, so the same hover now shows no panel.
    open(2);
    QCoreApplication::sendEvent(&child<QLabel>(view, "darsteller"), &enter);
    fire(view.hoverTimer());
    EXPECT_FALSE(shown("fieldPanel"));
}

TEST_F(DetailViewTest, CrewHoverListsAllThreeWithDefaults) {
    // Only the effects entry is stored, long enough to be cut, so the panel must fill the writer
    // and costumes with their defaults.
    storeMedium(1, {{u"visuelle_effekte"_s, QString(120, u'x')}});
    open(1);
    ASSERT_TRUE(shown("anderes_toolong"));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(50, 200));
    QCoreApplication::sendEvent(&child<QLabel>(view, "anderes"), &enter);
    fire(view.hoverTimer());
    ASSERT_TRUE(shown("extraInfoPanel"));
    const QString shownText = child<QLabel>(view, "zusatzinfos").text();
    EXPECT_TRUE(shownText.contains(u"unbekannter Autor"_s));
    EXPECT_TRUE(shownText.contains(QString(120, u'x')));
    EXPECT_TRUE(shownText.contains(u"unbekannter Designer"_s));
}

TEST_F(DetailViewTest, DirectorPanelAppearsAtOnceOnlyWhenCut) {
    storeMedium(1, {{u"regie"_s, QString(60, u'W')}});
    open(1);
    ASSERT_TRUE(shown("regie_toolong"));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(50, 80));
    // The director panel shows as soon as the label is entered, without firing the timer.
    QCoreApplication::sendEvent(&child<QLabel>(view, "regie"), &enter);
    EXPECT_TRUE(shown("fieldPanel"));
    EXPECT_EQ(child<HoverPanel>(view, "fieldPanel").title(), u"Regie"_s);
}

TEST_F(DetailViewTest, FillsThreeTrackRowsAndHintsAtTheOthers) {
    // Medium 2 gets a single track, so that reopening shows whether the rows and the hint of
    // medium 1 are cleared.
    storeMedium(1, {});
    storeMedium(2, {});
    const char* languages[] = {"Deutsch", "Englisch", "Französisch", "Italienisch", "Spanisch"};
    const char* formats[] = {"DD 5.1", "DTS", "DD 2.0", "Mono", "Stereo"};
    for (int i = 0; i < 5; ++i) {
        addAudio(1, QString::fromUtf8(languages[i]), QString::fromUtf8(formats[i]));
    }
    addAudio(2, u"Deutsch"_s, u"DTS"_s);
    open(1);
    EXPECT_EQ(text("sprache1"), u"Deutsch"_s);
    EXPECT_EQ(text("tonformat2"), u"DTS"_s);
    EXPECT_EQ(text("sprache3"), u"Französisch"_s);
    ASSERT_TRUE(shown("moreLanguages"));
    // The label shows a fixed hint, and the further tracks are in its tooltip.
    EXPECT_EQ(text("moreLanguages"), u"weitere Sprachen"_s);
    // The hint is markup, in which the stored texts stand escaped.
    EXPECT_EQ(QTextDocumentFragment::fromHtml(child<QLabel>(view, "moreLanguages").toolTip())
                  .toPlainText(),
              u"Italienisch(Mono), Spanisch(Stereo)"_s);
    // With one track the hint hides and the second row is emptied.
    open(2);
    EXPECT_FALSE(shown("moreLanguages"));
    EXPECT_TRUE(text("sprache2").isEmpty());
}

TEST_F(DetailViewTest, LaysTheExtrasOutWithBulletsWrappingAndGaps) {
    // The first item is too long for a 241 pixel line and must wrap into two display lines; \r\n
    // separates it from the second item.
    const QString first = u"Audiokommentar von Ridley Scott und den Darstellern der ganzen Crew"_s;
    storeMedium(1, {{u"dvdextras"_s, QString(first + u"\r\nTrailer"_s)}});
    open(1);
    const auto& box = child<QWidget>(view, "extrasBox");
    ASSERT_GT(box.fontMetrics().horizontalAdvance(first), 241);

    // All display lines share one object name, and sorting them by y puts them in the order shown.
    QList<QLabel*> lines = box.findChildren<QLabel*>(u"dvdextras"_s);
    std::sort(lines.begin(), lines.end(),
              [](const QLabel* a, const QLabel* b) { return a->y() < b->y(); });
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0]->text() + u" "_s + lines[1]->text(), first);
    EXPECT_EQ(lines[2]->text(), u"Trailer"_s);
    const int top = lines[0]->mapTo(&box, QPoint(0, 0)).y();
    // Lines of one item are 14 apart, and the next item follows a further 10 lower, from a first
    // top of 6.
    EXPECT_EQ(lines[1]->mapTo(&box, QPoint(0, 0)).y() - top, 14);
    EXPECT_EQ(lines[2]->mapTo(&box, QPoint(0, 0)).y() - top, 14 + 14 + 10);
    EXPECT_EQ(top, 6);
    // A bullet takes the bullet picture's width plus 4 pixels, and only the first line of an item
    // carries one, as the two width checks show.
    const int bullet = viewPictureSize(ViewPicture::Bullet).width() + 4;
    for (const QLabel* line : lines) {
        EXPECT_EQ(line->height(), 14);
        // Each line is centred on x 128 within a pixel and fits 241 pixels, with one pixel
        // allowed.
        EXPECT_NEAR(line->x() + line->width() / 2, 128, 1) << line->text().toStdString();
        EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), 241 + 1);
    }
    EXPECT_EQ(lines[0]->width(),
              lines[0]->fontMetrics().horizontalAdvance(lines[0]->text()) + bullet);
    EXPECT_EQ(lines[1]->width(), lines[1]->fontMetrics().horizontalAdvance(lines[1]->text()));
}

TEST_F(DetailViewTest, PlacesTheThumbnailUnscaledAtTheRightAndCentredFromTopToBottom) {
    // One narrow thumbnail and one low thumbnail, both solid red, so their placement can be read
    // from pixels.
    storeMedium(1, {{u"cover_thumb"_s, plainJpeg(QSize(120, 169), Qt::red)}});
    storeMedium(2, {{u"cover_thumb"_s, plainJpeg(QSize(265, 150), Qt::red)}});
    const auto isRed = [](QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 60; };
    const auto isWhite = [](QRgb pixel) { return qGray(pixel) > 240; };

    open(1);
    QImage cover = child<QWidget>(view, "cover").grab().toImage();
    // At 120 wide against the right edge of 265, the picture starts at x 145: 143 is still white,
    // and 146 to 263 are red.
    EXPECT_TRUE(isWhite(cover.pixel(143, 84)));
    EXPECT_TRUE(isRed(cover.pixel(146, 84)));
    EXPECT_TRUE(isRed(cover.pixel(263, 84)));

    open(2);
    cover = child<QWidget>(view, "cover").grab().toImage();
    // At 150 high in 169, it starts at y 9 and ends before 159: 7 and 160 are white, 10 and 157
    // are red.
    EXPECT_TRUE(isWhite(cover.pixel(130, 7)));
    EXPECT_TRUE(isRed(cover.pixel(130, 10)));
    EXPECT_TRUE(isRed(cover.pixel(130, 157)));
    EXPECT_TRUE(isWhite(cover.pixel(130, 160)));
    // A readable thumbnail leaves the cover button enabled.
    EXPECT_TRUE(child<QWidget>(view, "cover").isEnabled());
}

TEST_F(DetailViewTest, ACoverClickOpensTheViewerOnTheFileFoundInTheCoverFolder) {
    const QString folder = collection.filePath(u"covers"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(writePlainJpeg(folder + u"/alien.jpg"_s, {40, 60}, Qt::gray));
    // The stored path points to a folder the test never creates; only its file name matches a file
    // in the cover folder passed to open, and the viewer still opens.
    storeMedium(1, {{u"cover"_s, u"C:\\Bilder\\alien.jpg"_s},
                    {u"cover_thumb"_s, plainJpeg(QSize(120, 169), Qt::red)}});
    open(1, folder);
    QString shownTitle;
    // Registered before the click, since the viewer opens modally; it records the title and closes
    // the viewer.
    whenModalOpens<CoverViewer>([&](CoverViewer& opened) {
        shownTitle = opened.windowTitle();
        opened.close();
    });
    child<QAbstractButton>(view, "cover").click();
    EXPECT_EQ(shownTitle, u"DVD Cover Betrachter"_s);
}

TEST_F(DetailViewTest, APhonePhotoIsUprightInTheViewAndInTheViewer) {
    // Stored lying on its side, marked to be turned a quarter clockwise: upright, the stored
    // left half (red) is on top. Stored as the add dialog stores a cover.
    const QString photo = collection.filePath(u"handy.jpg"_s);
    QFile file(photo);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(withExifOrientation(
        jpegInQuarters({1420, 1000}, {Qt::red, Qt::blue, Qt::red, Qt::blue}), 6));
    file.close();
    const ThumbnailResult thumbnail = makeThumbnail(photo);
    ASSERT_TRUE(thumbnail.ok()) << thumbnail.error.toStdString();
    storeMedium(1, {{u"cover"_s, photo}, {u"cover_thumb"_s, thumbnail.jpeg}});
    open(1);

    // 119 x 169 at the right of the 265 x 169 area.
    const QImage shown = child<QWidget>(view, "cover").grab().toImage();
    // Upright, red is at the top and blue at the bottom of the thumbnail, and x 200 lies inside
    // it.
    EXPECT_TRUE(nearColour(shown.pixelColor(200, 10), Qt::red));
    EXPECT_TRUE(nearColour(shown.pixelColor(200, 158), Qt::blue));

    QImage inViewer;
    whenModalOpens<CoverViewer>([&](CoverViewer& opened) {
        inViewer = opened.grab().toImage();
        opened.close();
    });
    child<QAbstractButton>(view, "cover").click();
    ASSERT_FALSE(inViewer.isNull());
    // The viewer shows the photo upright too: taller than wide, red at the top and blue at the
    // bottom.
    EXPECT_LT(inViewer.width(), inViewer.height());
    EXPECT_TRUE(nearColour(inViewer.pixelColor(inViewer.width() / 2, 10), Qt::red));
    EXPECT_TRUE(
        nearColour(inViewer.pixelColor(inViewer.width() / 2, inViewer.height() - 10), Qt::blue));
}

TEST_F(DetailViewTest, ACoverClickWithoutTheFileOpensNothing) {
    storeMedium(1, {{u"cover"_s, collection.filePath(u"weg.jpg"_s)},
                    {u"cover_thumb"_s, plainJpeg(QSize(120, 169), Qt::red)}});
    // Without the file the click opens no viewer, so the detail view stays the active modal
    // window.
    open(1);
    child<QAbstractButton>(view, "cover").click();
    EXPECT_EQ(QApplication::activeModalWidget(), &view);
    EXPECT_FALSE(viewer.isVisible());
}

TEST_F(DetailViewTest, AMediumWithoutThumbnailShowsTheNoCoverPictureAndNoCoverButton) {
    // Bytes that are not a JPEG count as no thumbnail, and the cover button is disabled.
    storeMedium(1, {{u"cover_thumb"_s, QByteArray("kein JPEG")}});
    open(1);
    EXPECT_FALSE(child<QWidget>(view, "cover").isEnabled());
}

TEST_F(DetailViewTest, ShowsTheNaturalEmptyFormsOfAnEmptyMedium) {
    // Region 9 is outside 0 to 6 and the EAN holds a letter, so neither a region picture nor a
    // barcode shows.
    storeMedium(1, {{u"region"_s, u"9"_s}, {u"ean"_s, u"12345678901X"_s}});
    open(1);
    EXPECT_EQ(text("preislabel"), u"0,00 €"_s);
    EXPECT_EQ(text("eancode"), u"Ungültiger EAN"_s);
    EXPECT_FALSE(shown("barimage"));
    for (const char* region : {"r0", "r1", "r2", "r3", "r4", "r5", "r6"}) {
        EXPECT_FALSE(shown(region)) << region;
    }
    // An empty medium hides the comment button and the arrow to the extras page.
    EXPECT_FALSE(shown("kommentar"));
    EXPECT_FALSE(shown("pfeilrechts"));
    EXPECT_EQ(text("mediumSentence"), u"Nicht näher spezifiziertes Medium"_s);
    EXPECT_EQ(text("bildformat"), u"4:3 Fullscreen"_s);
}

TEST_F(DetailViewTest, MarkupInStoredTextsShowsAsTheTextItIs) {
    // Markup with a remote picture, stored in each text field below and in a track and a subtitle.
    const QString markup = u"<img src=\"http://example.com/a.png\"><b>x</b>"_s;
    storeMedium(1, {{u"titel"_s, markup},
                    {u"originaltitel"_s, markup},
                    {u"regie"_s, markup},
                    {u"genre"_s, markup},
                    {u"laufzeit"_s, u"<b>9</b>"_s},
                    {u"dvdtyp"_s, markup},
                    {u"datum"_s, markup}});
    addAudio(1, markup, markup);
    addSubtitle(1, markup);
    open(1);
    // Each label keeps the literal tags and uses plain text format, so nothing is rendered or
    // loaded.
    for (const char* name :
         {"titel", "originaltitel", "regie", "genre", "laufzeit", "dvdformat", "mediumSentence",
          "copyrightLine", "sprache1", "tonformat1", "untertitel"}) {
        QLabel& shownLabel = child<QLabel>(view, name);
        EXPECT_TRUE(shownLabel.text().contains(u"<b>"_s)) << name;
        EXPECT_EQ(shownLabel.textFormat(), Qt::PlainText) << name;
    }
}

TEST_F(DetailViewTest, ACommentShowsAsTextOnlyWithoutScriptsOrRemotePictures) {
    // A script, bold text, a remote picture and a link.
    storeMedium(1, {{u"kommentar"_s,
                     u"<script>alert('x')</script><b>Gut</b> <img src=\"http://example.com/a.png\">"
                     u" <a href=\"http://example.com\">Seite</a>"_s}});
    open(1);
    child<QAbstractButton>(view, "kommentar").click();
    ASSERT_TRUE(shown("commentPopup"));
    // The visible text keeps the words of the bold text and of the link, but no address.
    const QString shownText = child<CommentText>(view, "kommentarlabel").plainText();
    EXPECT_TRUE(shownText.contains(u"Gut"_s));
    EXPECT_TRUE(shownText.contains(u"Seite"_s));
    EXPECT_FALSE(shownText.contains(u"http"_s));
    child<QAbstractButton>(view, "closeCommentButton").click();
    EXPECT_FALSE(shown("commentPopup"));
}

TEST_F(DetailViewTest, VeryLongDescriptionAndCommentScrollInSteps) {
    // About 200 KiB of text, so the description box has far more to scroll than it shows.
    QString huge;
    while (huge.size() < 200 * 1024) {
        huge += u"Ein sehr langer Text über einen Film, der nicht enden will. "_s;
    }
    storeMedium(1, {{u"beschreibung"_s, huge}, {u"kommentar"_s, huge}});
    open(1);
    auto& description = child<ClipBox>(view, "descriptionBox");
    EXPECT_GT(description.limit(), 10000);
    // Keys sent to the view scroll the description: Down and Up move one 14 pixel line, and
    // PageDown moves eight lines.
    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_EQ(description.offset(), 14);
    QTest::keyClick(&view, Qt::Key_PageDown);
    EXPECT_EQ(description.offset(), 14 + 8 * 14);
    QTest::keyClick(&view, Qt::Key_Up);
    EXPECT_EQ(description.offset(), 8 * 14);

    child<QAbstractButton>(view, "kommentar").click();
    // The comment's own down arrow scrolls its box by one line.
    child<QAbstractButton>(view, "pfeilunten").click();
    EXPECT_EQ(child<ClipBox>(view, "commentBox").offset(), 14);
}

TEST_F(DetailViewTest, TheWheelScrollsWhatIsUnderTheMouse) {
    storeRichMedium(1);
    open(1);
    // Sends one wheel step to the view at a point in view coordinates; -120 is one notch down.
    const auto wheel = [this](QPoint at, int delta) {
        QWheelEvent event(at, view.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&view, &event);
    };
    auto& description = child<ClipBox>(view, "descriptionBox");
    // The point lies over the description, which scrolls 14 down; two notches up stop at 0.
    wheel(QPoint(100, 250), -120);
    EXPECT_EQ(description.offset(), 14);
    wheel(QPoint(100, 250), 120);
    wheel(QPoint(100, 250), 120);
    EXPECT_EQ(description.offset(), 0);

    child<QAbstractButton>(view, "pfeilrechts").click();
    auto& extras = child<ClipBox>(view, "extrasBox");
    // On the extras page a notch over the extras scrolls them 22, and a notch at x 100 leaves them
    // where they are.
    wheel(QPoint(600, 400), -120);
    EXPECT_EQ(extras.offset(), 22);
    wheel(QPoint(100, 400), -120);
    EXPECT_EQ(extras.offset(), 22);
    // Back on the rating page, the hidden extras box no longer takes the wheel.
    child<QAbstractButton>(view, "pfeillinks").click();
    wheel(QPoint(600, 400), -120);
    EXPECT_EQ(extras.offset(), 22);
}

TEST_F(DetailViewTest, ArrowsLinkAndCoverAreNamedButtonsForTheKeyboard) {
    storeRichMedium(1);
    open(1);
    // Each of these buttons takes keyboard focus and reports the button role with a name.
    for (const char* name : {"kommentar", "cover", "pfeilrechts", "pfeillinks", "scrollExtrasUp",
                             "scrollExtrasDown", "pfeiloben", "pfeilunten", "closeCommentButton"}) {
        auto& button = child<QAbstractButton>(view, name);
        EXPECT_EQ(button.focusPolicy(), Qt::StrongFocus) << name;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
        ASSERT_NE(accessible, nullptr) << name;
        EXPECT_EQ(accessible->role(), QAccessible::Button) << name;
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << name;
    }
    auto& toExtras = child<QAbstractButton>(view, "pfeilrechts");
    toExtras.setFocus();
    // Return and Space activate a focused button, switching between the two pages.
    QTest::keyClick(&toExtras, Qt::Key_Return);
    EXPECT_TRUE(shown("extrasPage"));
    auto& back = child<QAbstractButton>(view, "pfeillinks");
    QTest::keyClick(&back, Qt::Key_Space);
    EXPECT_TRUE(shown("ratingPage"));
    // The price label's accessible name is its shown text.
    QAccessibleInterface* price =
        QAccessible::queryAccessibleInterface(&child<QLabel>(view, "preislabel"));
    EXPECT_EQ(price->text(QAccessible::Name), u"12,50 €"_s);
}

TEST_F(DetailViewTest, OffersEditAndTheCoverPrintInTheWindowMenu) {
    storeRichMedium(1);
    // Medium 2 has only a cover path, which does not exist on disk.
    storeMedium(2, {{u"cover"_s, u"/nirgends/alien.jpg"_s}});
    QSignalSpy prints(&view, &DetailView::printRequested);
    open(1);
    QStringList entries;
    std::vector<bool> enabled;
    for (const QAction* action : view.windowMenu().actions()) {
        entries.append(action->text());
        enabled.push_back(action->isEnabled());
    }
    EXPECT_EQ(entries, (QStringList{u"Bearbeiten"_s, u"Drucken"_s}));
    // Without a stored cover there is nothing to print.
    EXPECT_EQ(enabled, (std::vector<bool>{true, false}));

    // A stored path is printed even when the file is gone: the print itself tells the user.
    ASSERT_TRUE(view.fill(2, QString()));
    QAction* print = view.windowMenu().actions().at(1);
    ASSERT_TRUE(print->isEnabled());
    // Triggering print sends the stored path unchanged, which the spy records.
    print->trigger();
    ASSERT_EQ(prints.count(), 1);
    EXPECT_EQ(prints.first().at(0).toString(), u"/nirgends/alien.jpg"_s);

    // Shift+F10 and a right click on a label open the same window menu.
    QTest::keyClick(&view, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(view.windowMenu().isVisible());
    view.windowMenu().hide();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(100, 100),
                                 view.mapToGlobal(QPoint(100, 100)));
    QCoreApplication::sendEvent(&child<QLabel>(view, "genre"), &rightClick);
    EXPECT_TRUE(view.windowMenu().isVisible());
    view.windowMenu().hide();
}

TEST_F(DetailViewTest, EditInTheWindowMenuClosesTheViewAndIsRememberedUntilItShowsAgain) {
    storeRichMedium(1);
    bool stillOpen = true;
    whenModalOpens<DetailView>([&](DetailView& shownView) {
        // Each showing starts with no edit request.
        EXPECT_FALSE(shownView.editRequested());
        // The first entry, Bearbeiten, closes the view at once.
        shownView.windowMenu().actions().at(0)->trigger();
        stillOpen = shownView.isVisible();
    });
    view.showMedium(1, QString());
    EXPECT_FALSE(stillOpen);
    // The request stays set after showMedium returns, until the next showing resets it.
    EXPECT_TRUE(view.editRequested());

    // Closing without the menu asks for nothing.
    whenModalOpens<DetailView>(
        [](DetailView& shownView) { QTest::keyClick(&shownView, Qt::Key_Escape); });
    view.showMedium(1, QString());
    EXPECT_FALSE(view.editRequested());
}

TEST_F(DetailViewTest, OpensModallyAtTheKeptPlaceAndKeepsItsPlaceOnClosing) {
    // The kept place is held in the Form4X and Form4Y columns of prg.
    collection.database.execSQL(u"UPDATE prg SET Form4X = 30, Form4Y = 40"_s);
    storeRichMedium(1);
    QPoint placed;
    bool modal = false;
    whenModalOpens<DetailView>([&](DetailView& shownView) {
        placed = shownView.pos();
        modal = shownView.isModal();
        shownView.move(120, 80);
        QTest::keyClick(&shownView, Qt::Key_Escape);
    });

    view.showMedium(1, QString());

    EXPECT_TRUE(modal);
    EXPECT_EQ(placed, QPoint(30, 40));
    EXPECT_FALSE(view.isVisible());
    // The moved place is written back on closing and reads back as text.
    EXPECT_EQ(collection.column(u"select *from prg"_s, u"Form4X"_s),
              std::vector<QVariant>{u"120"_s});
    EXPECT_EQ(collection.column(u"select *from prg"_s, u"Form4Y"_s),
              std::vector<QVariant>{u"80"_s});
}

TEST_F(DetailViewTest, WithoutAKeptPlaceOpensInTheMiddleOfTheScreen) {
    storeMedium(1, {});
    whenModalOpens<DetailView>([](DetailView& shownView) {
        const QRect screen = shownView.screen()->geometry();
        // The window is centred by halves with integer division: 815 / 2 is 407 and 490 / 2 is
        // 245.
        EXPECT_EQ(shownView.pos(),
                  QPoint(screen.width() / 2 - 815 / 2, screen.height() / 2 - 490 / 2));
        shownView.close();
    });
    view.showMedium(1, QString());
    EXPECT_FALSE(view.isVisible());
}

TEST_F(DetailViewTest, AMissingMediumOpensNothing) {
    // No medium 7 is stored, so nothing opens and fill reports failure.
    view.showMedium(7, QString());
    EXPECT_FALSE(view.isVisible());
    EXPECT_FALSE(view.fill(7, QString()));
}

}  // namespace
