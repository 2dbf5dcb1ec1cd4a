/*
 * Tests the strip of favourite links shown in a window. SetUp stores four favourites across
 * windows 0 to 2. strip() builds a fresh FavouritesStrip for one window, with a recording opener
 * and a title supplier that reads the fixture's title member when clicked. Tests check which
 * entries appear and in what order, their geometry, pictures and accessible names, what a click or
 * Return opens, and how wheel scrolling moves the entries.
 */
#include "favouritesstrip.h"

#include "errorhandler.h"
#include "favouritepictures.h"
#include "hoverlink.h"
#include "recordingurlopener.h"
#include "scriptedprompts.h"
#include "testcollection.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QScrollArea>
#include <QTest>
#include <QWheelEvent>

namespace {

class FavouritesStripTest : public testing::Test {
protected:
    void SetUp() override {
        Table& table = collection.tables.favoritendb;
        addFavourite(table, {0, QStringLiteral("Übersicht-Suche"),
                             QStringLiteral("http://example.org/find?q=%TITEL%")});
        addFavourite(table, {1, QStringLiteral("Neu-Suche"),
                             QStringLiteral("http://example.org/neu?q=%TITEL%")});
        addFavourite(table, {2, QStringLiteral("Bearbeiten-Suche"),
                             QStringLiteral("http://example.org/find?q=%TITEL%")});
        // The numbers run 1 to 4 in this order. The player path does not exist on disk, which the
        // picture and working-directory checks rely on.
        addFavourite(table, {2, QStringLiteral("Abspielen"), QStringLiteral("/opt/gone/player")});
    }

    FavouritesStrip& strip(FavouritesWindow window) {
        // Assigning strip_ destroys any previous strip, so one test can build strips for several
        // windows in turn.
        strip_ = std::make_unique<FavouritesStrip>(
            collection.tables.favoritendb, window, opener, [this] { return title; }, errors);
        // A fixed size that the geometry checks below depend on.
        strip_->resize(170, 200);
        strip_->show();
        // The entries are checked only after rebuild. A favourite removed later leaves its shown
        // entry in place, which one test relies on.
        strip_->rebuild();
        return *strip_;
    }

    static QStringList captions(const FavouritesStrip& strip) {
        QStringList texts;
        for (const HoverLink* entry : strip.entries()) {
            texts.append(entry->text());
        }
        return texts;
    }

    static void wheel(QWidget& target, int steps) {
        // The vertical delta is steps times one notch. A positive count turns the wheel away from
        // the user.
        QWheelEvent event(QPointF(20, 20), target.mapToGlobal(QPointF(20, 20)), QPoint(),
                          QPoint(0, steps * QWheelEvent::DefaultDeltasPerStep), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&target, &event);
    }

    TestCollection collection;
    ScriptedPrompts prompts;
    ErrorHandler errors{prompts};
    RecordingUrlOpener opener;
    QString title;
    std::unique_ptr<FavouritesStrip> strip_;
};

TEST_F(FavouritesStripTest, EachWindowListsOnlyItsOwnFavouritesInNameOrder) {
    EXPECT_EQ(captions(strip(FavouritesWindow::Main)),
              QStringList{QStringLiteral("Übersicht-Suche")});
    EXPECT_EQ(captions(strip(FavouritesWindow::Add)), QStringList{QStringLiteral("Neu-Suche")});
    // Edit lists both window 2 favourites, Abspielen before Bearbeiten-Suche by name.
    EXPECT_EQ(captions(strip(FavouritesWindow::Edit)),
              (QStringList{QStringLiteral("Abspielen"), QStringLiteral("Bearbeiten-Suche")}));
}

TEST_F(FavouritesStripTest, EntriesSitOneUnderTheOtherWithTheirPictures) {
    const FavouritesStrip& shown = strip(FavouritesWindow::Edit);
    ASSERT_EQ(shown.entries().size(), 2);
    // The first entry sits at x 14, y 8 and is 16 high. The next starts 24 pixels lower, at y 32.
    // A width of 154 fills the 170-wide strip after 14 on the left and 2 on the right.
    EXPECT_EQ(shown.entries()[0]->geometry(), QRect(14, 8, 154, 16));
    EXPECT_EQ(shown.entries()[1]->geometry(), QRect(14, 32, 154, 16));
    // Abspielen's path does not exist, so it gets the folder picture; the web link gets the
    // web-link picture.
    EXPECT_EQ(shown.entries()[0]->icon().pixmap(16, 16).toImage(), folderPicture().toImage());
    EXPECT_EQ(shown.entries()[1]->icon().pixmap(16, 16).toImage(), webLinkPicture().toImage());
    EXPECT_EQ(shown.entries()[0]->cursor().shape(), Qt::PointingHandCursor);
    // Entries are reachable by Tab and are named for screen readers by their caption.
    EXPECT_EQ(shown.entries()[0]->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    EXPECT_EQ(shown.entries()[0]->accessibleName(), QStringLiteral("Abspielen"));
}

TEST_F(FavouritesStripTest, AnEntryWithoutNameIsNamedByItsLinkForScreenReaders) {
    addFavourite(collection.tables.favoritendb, {0, QString(), QStringLiteral("/usr/bin/vlc")});
    const FavouritesStrip& shown = strip(FavouritesWindow::Main);
    ASSERT_EQ(shown.entries().size(), 2);
    // The unnamed entry sorts before Übersicht-Suche and shows no text.
    EXPECT_EQ(shown.entries()[0]->text(), QString());
    EXPECT_EQ(shown.entries()[0]->accessibleName(), QStringLiteral("/usr/bin/vlc"));
}

TEST_F(FavouritesStripTest, AnExistingFileShowsItsOwnIconInsteadOfTheFolder) {
    // A real file in the collection's temporary folder makes the entry take that file's own icon.
    const QString file = collection.folder.filePath(QStringLiteral("notes.txt"));
    QFile created(file);
    ASSERT_TRUE(created.open(QIODevice::WriteOnly));
    created.close();
    addFavourite(collection.tables.favoritendb, {0, QStringLiteral("Notizen"), file});
    const FavouritesStrip& shown = strip(FavouritesWindow::Main);
    ASSERT_EQ(shown.entries().size(), 2);
    EXPECT_NE(shown.entries()[0]->icon().pixmap(16, 16).toImage(), folderPicture().toImage());
}

TEST_F(FavouritesStripTest, ClickOpensTheLinkWithTheTitleOrWithoutIt) {
    FavouritesStrip& shown = strip(FavouritesWindow::Edit);
    // The first click opens with Alien, the second with an empty title. The third opens the player
    // path as a file, with its folder as the working directory.
    title = QStringLiteral("Alien");
    shown.entries()[1]->click();
    title.clear();
    shown.entries()[1]->click();
    shown.entries()[0]->click();
    EXPECT_EQ(opener.opened, (QList<QUrl>{QUrl(QStringLiteral("http://example.org/find?q=Alien")),
                                          QUrl(QStringLiteral("http://example.org/find?q="))}));
    EXPECT_EQ(opener.openedFiles,
              (QList<RecordingUrlOpener::OpenedFile>{
                  {QStringLiteral("/opt/gone/player"), QStringLiteral("/opt/gone")}}));
}

TEST_F(FavouritesStripTest, AnEntryWhoseFavouriteWasRemovedOpensNothing) {
    FavouritesStrip& shown = strip(FavouritesWindow::Main);
    // Main's only entry is favourite 1. It is removed after the strip was built, so the entry
    // remains but the click finds no link.
    removeFavourite(collection.tables.favoritendb, 1);
    shown.entries()[0]->click();
    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_TRUE(opener.openedFiles.isEmpty());
}

TEST_F(FavouritesStripTest, TheKeyboardOpensAnEntry) {
    FavouritesStrip& shown = strip(FavouritesWindow::Main);
    title = QStringLiteral("Alien");
    // Return on a focused entry opens it just as a click does.
    QTest::keyClick(shown.entries()[0], Qt::Key_Return);
    EXPECT_EQ(opener.opened, QList<QUrl>{QUrl(QStringLiteral("http://example.org/find?q=Alien"))});
}

TEST_F(FavouritesStripTest, TheWheelScrollsByTwoPixelsAStepNeverAboveTheStart) {
    FavouritesStrip& shown = strip(FavouritesWindow::Edit);
    shown.setWheelScrolling(true);
    // Wheeling up at the start stays at 0. Three steps down give 3 × 2 = 6, lifting the first
    // entry from y 8 to 2. Two steps up over an entry give 2, so an entry passes the wheel to the
    // strip. Five up stop at 0. After one step down, rebuild resets the offset to 0.
    wheel(shown, 1);
    EXPECT_EQ(shown.scrollOffset(), 0);
    wheel(shown, -3);
    EXPECT_EQ(shown.scrollOffset(), 6);
    EXPECT_EQ(shown.entries()[0]->y(), 2);
    wheel(*shown.entries()[1], 2);
    EXPECT_EQ(shown.scrollOffset(), 2);
    wheel(shown, 5);
    EXPECT_EQ(shown.scrollOffset(), 0);
    EXPECT_EQ(shown.entries()[0]->y(), 8);
    wheel(shown, -1);
    shown.rebuild();
    EXPECT_EQ(shown.scrollOffset(), 0);
}

TEST_F(FavouritesStripTest, WithoutWheelScrollingTheWheelIsLeftToTheScrollArea) {
    FavouritesStrip& shown = strip(FavouritesWindow::Edit);
    // Without setWheelScrolling the strip ignores the wheel, so the offset and the entry position
    // stay put.
    wheel(shown, -3);
    EXPECT_EQ(shown.scrollOffset(), 0);
    EXPECT_EQ(shown.entries()[0]->y(), 8);
}

}  // namespace
