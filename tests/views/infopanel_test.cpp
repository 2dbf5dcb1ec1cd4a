/*
 * Tests the info panel that shows one medium of a TestCollection: its heading and lines, cover
 * thumbnail, scrolling description, lending box, and the clicks, keys and menu that lead on from
 * it. SetUp stores two media. Medium 1 is not lent and has visible number 7; medium 2 is lent to
 * Anna and has visible number 123. Each test sets any further columns and then builds the panel
 * through openPanel, after which the accessors find its children by object name. Loads are counted
 * through the mediumShown signal: showing the medium already shown loads nothing until the panel
 * forgets it, is refreshed or is cleared.
 */
#include "infopanel.h"
#include "justifiedlabel.h"

#include "coverpicture.h"
#include "database.h"
#include "justifiedtext.h"
#include "namedchild.h"
#include "taskbox.h"
#include "testcollection.h"
#include "testpictures.h"
#include "textbutton.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Pixel height of the description box. openPanel sets it, and the scrolling test uses it to work
// out how far the text may move.
constexpr int kBoxHeight = 112;

class InfoPanelTest : public ::testing::Test {
protected:
    // Only these columns are stored up front; each test adds covers, thumbnails and descriptions
    // through set before it shows a medium.
    void SetUp() override {
        collection.addMedia({{{u"nummer"_s, 1},
                              {u"titel"_s, u"Matrix"_s},
                              {u"regie"_s, u"Wachowski"_s},
                              {u"visiblenr"_s, 7},
                              {u"laufzeit"_s, u"131"_s},
                              {u"verliehen"_s, u"Nein"_s},
                              {u"verliehen_an"_s, u""_s}},
                             {{u"nummer"_s, 2},
                              {u"titel"_s, u"Alien"_s},
                              {u"regie"_s, u"Scott"_s},
                              {u"visiblenr"_s, 123},
                              {u"laufzeit"_s, u"117"_s},
                              {u"verliehen"_s, u"Ja"_s},
                              {u"verliehen_an"_s, u"Anna"_s}}});
        set(1, "dvdtyp", QStringLiteral("DVD-9"));
        set(1, "mastering", QStringLiteral("Original-DVD"));
        set(1, "bildformat", QStringLiteral("0"));
        set(2, "dvdtyp", QStringLiteral("DVD-5"));
        set(2, "mastering", QStringLiteral("Kopie"));
        set(2, "bildformat", QStringLiteral("2"));
        set(2, "verliehen_datum", QStringLiteral("03.04.2024"));
        set(2, "verliehen_kommentar", QStringLiteral("bis Ostern"));
    }

    // Each call replaces any earlier panel. The description height is set before show.
    InfoPanel& openPanel() {
        panel_ = std::make_unique<InfoPanel>(collection.database);
        panel_->setDescriptionHeight(kBoxHeight);
        panel_->show();
        return *panel_;
    }

    // Passes the column name on as a QString to the collection's stored record of that medium.
    void set(int nummer, const char* column, const QVariant& value) {
        collection.set(nummer, QString::fromLatin1(column), value);
    }

    // Reads the thumbnail back from storage, which shows whether the panel wrote one.
    QByteArray storedThumbnail(int nummer) {
        return collection.stored(nummer, QStringLiteral("cover_thumb")).toByteArray();
    }

    // A line may be a label or a button, so a label of that name is tried first and the button of
    // that name is looked up otherwise.
    QString text(const char* objectName) {
        if (auto* label = panel_->findChild<QLabel*>(QString::fromLatin1(objectName))) {
            return label->text();
        }
        return child<QAbstractButton>(*panel_, objectName).text();
    }
    // Uses isHidden rather than isVisible, so the answer depends only on the widget's own hide
    // state and not on whether its parents are on screen.
    bool shown(const char* objectName) { return !child<QWidget>(*panel_, objectName).isHidden(); }
    CoverPicture& cover() { return child<CoverPicture>(*panel_, "coverPicture"); }
    QAction& preview() { return child<QAction>(*panel_, "previewAction"); }
    QAction& print() { return child<QAction>(*panel_, "printCoverAction"); }
    JustifiedLabel& description() { return child<JustifiedLabel>(*panel_, "descriptionText"); }

    TestCollection collection;
    // Refers to the collection's own temporary folder, so files the tests write there live as long
    // as the collection.
    const QTemporaryDir& dir_ = collection.folder;
    // Held by pointer so each test can build the panel only after its data is stored.
    std::unique_ptr<InfoPanel> panel_;
};

TEST_F(InfoPanelTest, ShowsTheMediumsLinesAndKeepsTheListStatement) {
    collection.addTracks(1, 2);
    InfoPanel& panel = openPanel();
    // Taken before any load, so the last check shows that the panel's queries leave the statement
    // of the haupt list unchanged.
    const QStringList listStatement = collection.tables.haupt.sql();
    QSignalSpy loads(&panel, &InfoPanel::mediumShown);

    panel.showSelectedMedium(1);

    EXPECT_EQ(text("titleHeading"), QStringLiteral("Infos zur DVD #7"));
    EXPECT_EQ(text("typeLine"), QStringLiteral("Typ: DVD-9, Original-DVD"));
    EXPECT_EQ(text("pictureFormatLine"), QStringLiteral("Bildformat: 4:3 Full"));
    // addTracks(1, 2) gives the medium two tracks, so each line lists two entries.
    EXPECT_EQ(text("audioLine"), QStringLiteral("Sprachen: Deutsch, Deutsch"));
    EXPECT_EQ(text("subtitleLine"), QStringLiteral("Untertitel: Englisch, Englisch"));
    EXPECT_FALSE(shown("startPicture"));
    EXPECT_TRUE(shown("coverPicture"));
    EXPECT_FALSE(shown("lendingBox"));
    EXPECT_EQ(collection.tables.haupt.sql(), listStatement);
    ASSERT_EQ(loads.count(), 1);
    EXPECT_EQ(loads.first().at(0).toInt(), 1);

    // The same medium again loads nothing; after its record changed it loads.
    panel.showSelectedMedium(1);
    // Medium 1 is already shown, so no second load happens.
    EXPECT_EQ(loads.count(), 1);
    // After forgetShownMedium the same nummer counts as new and loads again.
    panel.forgetShownMedium();
    panel.showSelectedMedium(1);
    EXPECT_EQ(loads.count(), 2);

    panel.showSelectedMedium(2);
    EXPECT_EQ(text("pictureFormatLine"), QStringLiteral("Bildformat: 16:9 Wide"));
    // Medium 2 has no tracks, so the lines end at the colon with no trailing space, unlike the
    // empty panel below.
    EXPECT_EQ(text("audioLine"), QStringLiteral("Sprachen:"));
    EXPECT_EQ(text("subtitleLine"), QStringLiteral("Untertitel:"));

    // kNoMedium empties the panel: the heading loses its number and the start picture replaces the
    // cover.
    panel.showSelectedMedium(kNoMedium);
    EXPECT_EQ(text("titleHeading"), QStringLiteral("Infos zur DVD"));
    EXPECT_EQ(text("typeLine"), QStringLiteral("Typ: "));
    EXPECT_EQ(text("audioLine"), QStringLiteral("Sprachen: "));
    EXPECT_TRUE(shown("startPicture"));
    EXPECT_FALSE(shown("coverPicture"));
    EXPECT_FALSE(shown("descriptionText"));
}

TEST_F(InfoPanelTest, EditRefreshGivesLeadingZerosSelectionDoesNot) {
    InfoPanel& panel = openPanel();
    panel.refreshEditedMedium(1);
    // An edit refresh pads the visible number to three digits (7 gives #007), while a selection
    // shows it unpadded; 123 already has three digits and looks the same both ways.
    EXPECT_EQ(text("titleHeading"), QStringLiteral("Infos zur DVD #007"));
    panel.showSelectedMedium(2);
    EXPECT_EQ(text("titleHeading"), QStringLiteral("Infos zur DVD #123"));
    panel.refreshEditedMedium(2);
    EXPECT_EQ(text("titleHeading"), QStringLiteral("Infos zur DVD #123"));
    panel.showSelectedMedium(1);
    EXPECT_EQ(text("titleHeading"), QStringLiteral("Infos zur DVD #7"));
    // After the refresh the selection loads again, though it selects the same medium.
    panel.refreshEditedMedium(1);
    // The refresh made the panel forget medium 1, so this selection loads it again and the heading
    // goes back to #7.
    panel.showSelectedMedium(1);
    EXPECT_EQ(text("titleHeading"), QStringLiteral("Infos zur DVD #7"));

    panel.refreshEditedMedium(kNoMedium);
    EXPECT_EQ(text("titleHeading"), QStringLiteral("Infos zur DVD"));
    EXPECT_TRUE(shown("startPicture"));
}

TEST_F(InfoPanelTest, ThumbnailIsDrawnIntoTheCanvasKeepingItsShape) {
    set(1, "cover_thumb", plainJpeg({265, 169}, Qt::darkBlue));
    set(2, "cover_thumb", plainJpeg({120, 169}, Qt::darkBlue));
    InfoPanel& panel = openPanel();

    panel.showSelectedMedium(1);
    // The expected rects imply a 217 by 144 canvas. The wide 265x169 thumbnail takes the full
    // width 217 and a height of 169 * 217 / 265 = 138.4, so 138, and sits (144 - 138) / 2 = 3
    // pixels down.
    EXPECT_EQ(cover().thumbnailRect(), QRect(0, 3, 217, 138));
    const QImage drawn = cover().grab().toImage();
    // Row 1 lies in the 3-pixel margin above the picture, so it stays white; row 72 is inside it.
    EXPECT_EQ(drawn.pixelColor(108, 1), QColor(Qt::white));
    EXPECT_NE(drawn.pixelColor(108, 72), QColor(Qt::white));

    panel.showSelectedMedium(2);
    // The narrow 120x169 thumbnail takes the full height 144 and a width of 120 * 144 / 169 =
    // 102.2, so 102, and sits (217 - 102) / 2 = 57 pixels in.
    EXPECT_EQ(cover().thumbnailRect(), QRect(57, 0, 102, 144));
    const QImage narrow = cover().grab().toImage();
    // Column 20 lies left of the picture's start at 57, so it stays white.
    EXPECT_EQ(narrow.pixelColor(20, 72), QColor(Qt::white));
    EXPECT_NE(narrow.pixelColor(108, 72), QColor(Qt::white));
}

TEST_F(InfoPanelTest, ThumbnailThatIsNoPictureShowsTheNoCoverPicture) {
    set(1, "cover_thumb", QByteArrayLiteral("GIF89a, or rather not"));
    set(2, "cover_thumb", QByteArrayLiteral("\xFF\xD8\xFF\xE0 cut short"));
    // Neither stored value decodes as a picture, so the cover widget shows but has no thumbnail
    // rect, and both cover actions stay disabled.
    InfoPanel& panel = openPanel();
    for (const int nummer : {1, 2}) {
        panel.showSelectedMedium(nummer);
        EXPECT_TRUE(shown("coverPicture"));
        EXPECT_FALSE(shown("startPicture"));
        EXPECT_TRUE(cover().thumbnailRect().isEmpty());
        EXPECT_FALSE(preview().isEnabled());
        EXPECT_FALSE(print().isEnabled());
    }
}

TEST_F(InfoPanelTest, CoverMovedToTheCoverFolderGetsItsThumbnailMadeFromThere) {
    const QString folder = dir_.filePath(QStringLiteral("cover"));
    QDir(dir_.path()).mkdir(QStringLiteral("cover"));
    ASSERT_TRUE(writePlainJpeg(QDir(folder).filePath(QStringLiteral("matrix.jpg")), {400, 600},
                               Qt::darkRed));
    set(1, "cover", QStringLiteral("C:\\Filme\\Cover\\matrix.jpg"));
    InfoPanel& panel = openPanel();
    // The stored path names a folder that does not exist here; the expectations below show that
    // the panel finds matrix.jpg in this cover folder by its file name alone.
    panel.setCoverFolder(folder);
    QSignalSpy previews(&panel, &InfoPanel::previewRequested);

    panel.showSelectedMedium(1);

    const QByteArray stored = storedThumbnail(1);
    ASSERT_FALSE(stored.isEmpty());
    // The 400x600 cover is scaled to height 169: 400 * 169 / 600 = 112.7, so 113 wide, and this
    // thumbnail is written back to the record.
    EXPECT_EQ(QImage::fromData(stored, "JPEG").size(), QSize(113, 169));
    // Drawn at height 144: 113 * 144 / 169 = 96.3, so 96 wide, at (217 - 96) / 2 = 60.
    EXPECT_EQ(cover().thumbnailRect(), QRect(60, 0, 96, 144));
    ASSERT_TRUE(preview().isEnabled());
    ASSERT_TRUE(print().isEnabled());
    QSignalSpy prints(&panel, &InfoPanel::printRequested);
    preview().trigger();
    print().trigger();
    ASSERT_EQ(previews.count(), 1);
    // Preview and print both get the path inside the cover folder, not the stored path.
    EXPECT_EQ(previews.first().at(0).toString(),
              QDir(folder).filePath(QStringLiteral("matrix.jpg")));
    ASSERT_EQ(prints.count(), 1);
    EXPECT_EQ(prints.first().at(0).toString(), previews.first().at(0).toString());

    // The edit dialog's refresh makes a thumbnail only from the stored path itself.
    set(1, "cover_thumb", QByteArray());
    // With the thumbnail cleared, the refresh looks only at the stored path, which does not exist,
    // so no thumbnail is made or drawn.
    panel.refreshEditedMedium(1);
    EXPECT_TRUE(storedThumbnail(1).isEmpty());
    EXPECT_TRUE(cover().thumbnailRect().isEmpty());
}

TEST_F(InfoPanelTest, APhonePhotoGetsAnUprightThumbnail) {
    // Stored lying on its side, marked to be turned a quarter clockwise.
    const QString photo = dir_.filePath(QStringLiteral("handy.jpg"));
    QFile file(photo);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(withExifOrientation(
        jpegInQuarters({1420, 1000}, {Qt::red, Qt::green, Qt::blue, Qt::yellow}), 6));
    file.close();
    set(1, "cover", photo);
    InfoPanel& panel = openPanel();

    panel.showSelectedMedium(1);

    // The 1420x1000 photo turned a quarter becomes 1000x1420; scaled to height 169 that is 1000 *
    // 169 / 1420 = 119.0, so 119 wide.
    EXPECT_EQ(QImage::fromData(storedThumbnail(1), "JPEG").size(), QSize(119, 169));
    const QRect drawnAt = cover().thumbnailRect();
    // At height 144 the width is 1000 * 144 / 1420 = 101.4, so 101.
    ASSERT_EQ(drawnAt.size(), QSize(101, 144));
    const QImage drawn = cover().grab().toImage();
    // The corners are pulled inward to keep clear of blurred edges; nearColour allows for the
    // colour drift of JPEG.
    const QRect inside = drawnAt.adjusted(3, 3, -4, -4);
    EXPECT_TRUE(nearColour(drawn.pixelColor(inside.topLeft()), Qt::blue));
    EXPECT_TRUE(nearColour(drawn.pixelColor(inside.topRight()), Qt::red));
    EXPECT_TRUE(nearColour(drawn.pixelColor(inside.bottomLeft()), Qt::yellow));
    EXPECT_TRUE(nearColour(drawn.pixelColor(inside.bottomRight()), Qt::green));
}

TEST_F(InfoPanelTest, PreviewOnlyForACoverFileThatIsThere) {
    const QString coverFile = dir_.filePath(QStringLiteral("heat.jpg"));
    ASSERT_TRUE(writePlainJpeg(coverFile, {100, 100}, Qt::gray));
    set(1, "cover", coverFile);
    set(1, "cover_thumb", plainJpeg({169, 169}, Qt::darkBlue));
    set(2, "cover", dir_.filePath(QStringLiteral("weg.jpg")));
    set(2, "cover_thumb", plainJpeg({169, 169}, Qt::darkBlue));
    InfoPanel& panel = openPanel();
    QSignalSpy previews(&panel, &InfoPanel::previewRequested);
    panel.showSelectedMedium(1);
    ASSERT_TRUE(preview().isEnabled());
    preview().trigger();
    ASSERT_EQ(previews.count(), 1);
    EXPECT_EQ(previews.first().at(0).toString(), coverFile);
    EXPECT_TRUE(print().isEnabled());
    panel.showSelectedMedium(2);
    // The cover file of medium 2 does not exist, so preview and print are off while the stored
    // thumbnail is still drawn.
    EXPECT_FALSE(preview().isEnabled());
    EXPECT_FALSE(print().isEnabled());
    EXPECT_FALSE(cover().thumbnailRect().isEmpty());
}

TEST_F(InfoPanelTest, DescriptionArrowsAndScrollingStopAtTheLimit) {
    set(1, "beschreibung", QStringLiteral("Ein kurzer Text."));
    QString longText;
    for (int i = 0; i < 60; ++i) {
        longText += QStringLiteral("Ein Hacker erfährt, dass seine Welt nur simuliert ist. ");
    }
    set(2, "beschreibung", longText);
    InfoPanel& panel = openPanel();
    auto& down = child<QToolButton>(panel, "pfeilunten");
    auto& up = child<QToolButton>(panel, "pfeiloben");

    panel.showSelectedMedium(1);
    EXPECT_TRUE(shown("descriptionText"));
    EXPECT_FALSE(shown("pfeilunten"));
    EXPECT_FALSE(shown("pfeiloben"));

    panel.showSelectedMedium(2);
    ASSERT_TRUE(shown("pfeilunten"));
    EXPECT_TRUE(shown("pfeiloben"));
    const int textHeight = justifiedTextHeight(description().font(), 217, longText);
    // The text widget is 60 pixels taller than the justified text itself at width 217.
    EXPECT_EQ(description().height(), textHeight + 60);
    // How far the text's top may move up before its bottom meets the bottom of the box: textHeight
    // + 60 - 112.
    const int limit = textHeight - kBoxHeight + 60;
    int lastTop = 0;
    // Each press of the down arrow moves the text up by exactly 14 pixels; the loop stops at 1000
    // presses so a text that never reaches the limit cannot hang the test.
    for (int press = 0; press < 1000 && description().y() > -limit; ++press) {
        QTest::mouseClick(&down, Qt::LeftButton);
        ASSERT_EQ(description().y(), lastTop - 14);
        lastTop = description().y();
    }
    // At the limit, or one step beyond it, the text stops.
    EXPECT_LE(description().y(), -limit);
    EXPECT_GT(description().y(), -limit - 14);
    QTest::mouseClick(&down, Qt::LeftButton);
    // Once past the limit, a further press leaves the text where it is.
    EXPECT_EQ(description().y(), lastTop);
    QTest::mouseClick(&up, Qt::LeftButton);
    EXPECT_EQ(description().y(), lastTop + 14);

    // A new box height fits the text again from the top.
    panel.setDescriptionHeight(kBoxHeight + 14 * 200);
    // The new height of 112 + 2800 pixels is expected to hold the whole text, so it moves back to
    // the top and the down arrow hides.
    EXPECT_EQ(description().y(), 0);
    EXPECT_FALSE(shown("pfeilunten"));
}

TEST_F(InfoPanelTest, HugeDescriptionIsShownWhole) {
    QString huge;
    // Builds at least 200 KiB of text from numbered words, so no two words are alike.
    while (huge.size() < 200 * 1024) {
        huge += QStringLiteral("Wort ") + QString::number(huge.size()) + QLatin1Char(' ');
    }
    set(1, "beschreibung", huge);
    InfoPanel& panel = openPanel();
    panel.showSelectedMedium(1);
    EXPECT_EQ(description().text(), huge);
    EXPECT_EQ(description().height(), justifiedTextHeight(description().font(), 217, huge) + 60);
    EXPECT_TRUE(shown("pfeilunten"));
    QTest::mouseClick(&child<QToolButton>(panel, "pfeilunten"), Qt::LeftButton);
    EXPECT_EQ(description().y(), -14);
    // Paints the whole panel once with the huge text laid out.
    panel.grab();
}

TEST_F(InfoPanelTest, LentMediumShowsItsMarkerAndLoan) {
    InfoPanel& panel = openPanel();
    panel.showSelectedMedium(2);
    EXPECT_TRUE(shown("lendingBox"));
    // The lending box shows collapsed, with its header enabled.
    EXPECT_TRUE(panel.lendingBox().isCollapsed());
    EXPECT_TRUE(panel.lendingBox().header()->isEnabled());
    EXPECT_EQ(text("dvd_verliehen"), QStringLiteral("[ *** DVD verliehen *** ]"));
    EXPECT_EQ(text("label_verliehen_an"), QStringLiteral("An: Anna"));
    EXPECT_EQ(text("label_datum"), QStringLiteral("03.04.2024"));
    EXPECT_EQ(text("label_kommentar"), QStringLiteral("bis Ostern"));

    panel.showSelectedMedium(1);
    EXPECT_FALSE(shown("lendingBox"));
    // For a medium that is not lent, the box hides and its header is disabled.
    EXPECT_FALSE(panel.lendingBox().header()->isEnabled());

    panel.showSelectedMedium(2);
    // showEmptyPanel clears the lending box and the track lines just as kNoMedium does.
    panel.showEmptyPanel();
    EXPECT_FALSE(shown("lendingBox"));
    EXPECT_TRUE(shown("startPicture"));
    EXPECT_EQ(text("subtitleLine"), QStringLiteral("Untertitel: "));
    // Cleared, the panel loads the same medium again.
    QSignalSpy loads(&panel, &InfoPanel::mediumShown);
    // The cleared panel no longer remembers medium 2, so selecting it loads once.
    panel.showSelectedMedium(2);
    EXPECT_EQ(loads.count(), 1);
}

TEST_F(InfoPanelTest, EveryPartLeadsToTheDetailView) {
    set(1, "beschreibung", QStringLiteral("Kurz."));
    InfoPanel& panel = openPanel();
    QSignalSpy requests(&panel, &InfoPanel::detailViewRequested);
    // The start picture leads to the detail view even before any medium is shown.
    QTest::mouseClick(&child<QLabel>(panel, "startPicture"), Qt::LeftButton);
    EXPECT_EQ(requests.count(), 1);
    panel.showSelectedMedium(1);
    int expected = 1;
    for (const char* name :
         {"coverPicture", "titleHeading", "typeLine", "pictureFormatLine", "audioLine",
          "subtitleLine", "descriptionHeading", "descriptionText", "descriptionBox"}) {
        QWidget& target = child<QWidget>(panel, name);
        // Inside the box but below the short description.
        const QPoint at = target.objectName() == QStringLiteral("descriptionBox")
                              ? QPoint(5, target.height() - 5)
                              : QPoint(5, 5);
        QTest::mouseClick(&target, Qt::LeftButton, {}, at);
        EXPECT_EQ(requests.count(), ++expected) << name;
    }
    // A right click is no doorway.
    QTest::mouseClick(&child<QWidget>(panel, "typeLine"), Qt::RightButton);
    EXPECT_EQ(requests.count(), expected);
}

TEST_F(InfoPanelTest, PictureAndLinesAreButtonsForKeysAndScreenReaders) {
    InfoPanel& panel = openPanel();
    panel.showSelectedMedium(1);
    QSignalSpy requests(&panel, &InfoPanel::detailViewRequested);
    for (const char* name :
         {"coverPicture", "typeLine", "pictureFormatLine", "audioLine", "subtitleLine"}) {
        auto& target = child<QAbstractButton>(panel, name);
        EXPECT_TRUE(target.focusPolicy() & Qt::TabFocus) << name;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&target);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::Button) << name;
        // The accessible name is the button's text, or its accessibleName when it has no text, as
        // the cover picture does.
        EXPECT_EQ(accessible->text(QAccessible::Name),
                  target.text().isEmpty() ? target.accessibleName() : target.text())
            << name;
        const int before = requests.count();
        // Return and Space each send one request, so every button adds two.
        QTest::keyClick(&target, Qt::Key_Return);
        QTest::keyClick(&target, Qt::Key_Space);
        EXPECT_EQ(requests.count(), before + 2) << name;
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&cover())->text(QAccessible::Name),
              QStringLiteral("Cover"));
}

TEST_F(InfoPanelTest, MenuKeyOpensTheCoverMenu) {
    set(1, "cover_thumb", plainJpeg({265, 169}, Qt::darkBlue));
    InfoPanel& panel = openPanel();
    panel.showSelectedMedium(1);
    auto& menu = child<QMenu>(panel, "coverMenu");
    // A keyboard context menu event at the origin, the kind the menu key sends.
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    QCoreApplication::sendEvent(&cover(), &key);
    ASSERT_TRUE(menu.isVisible());
    QStringList entries;
    for (const QAction* action : menu.actions()) {
        entries << action->text();
    }
    EXPECT_EQ(entries, (QStringList{"Vorschau", "Drucken"}));
    // Closes the popup so it does not stay open after the test.
    menu.close();
}

}  // namespace
