/*
 * Drives the main window's info panel through clicks in the collection list, modifier keys and
 * keyboard events sent straight to the list. It checks which medium the panel shows and how often
 * `mediumShown` fires. Helpers find the panel and its labels by object name. `mediaWithThumbnail`
 * reads the collection file separately to see which media have had a thumbnail written.
 * `HeldArrowTest` replaces the collection with 300 media to check that holding the down arrow
 * loads the panel only once, when the key is released.
 */
#include "collectionlist.h"
#include "collectionsearch.h"
#include "coverviewer.h"
#include "database.h"
#include "detailview.h"
#include "infopanel.h"
#include "mainwindow.h"
#include "mainwindowfixture.h"
#include "table.h"
#include "whenmodalopens.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

namespace {

class InfoPanelWiringTest : public MainWindowFixture {
protected:
    CollectionList& list() { return program->mainWindow()->collectionList(); }
    InfoPanel& panel() { return child<InfoPanel>(*program->mainWindow(), "InfoPanel"); }
    QString heading() { return child<QLabel>(panel(), "titleHeading").text(); }
    QString line(const char* name) { return child<QAbstractButton>(panel(), name).text(); }

    // Clicks the centre of the row's column 1 cell in viewport coordinates, so the click goes
    // through the view's own mouse handling. `modifiers` allows Ctrl-clicks.
    void clickRow(int row, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(list().viewport(), Qt::LeftButton, modifiers,
                          list().visualRect(list().model()->index(row, 1)).center());
    }
    // Maps a list row to the medium's database number. Rows and numbers differ, because the list
    // is sorted.
    int nummerAt(int row) { return list().collectionModel().nummerAt(row); }

    // The media whose cover_thumb holds a thumbnail.
    std::vector<int> mediaWithThumbnail() {
        // A second connection on the same file. It only reads, and it sees what the program has
        // already written.
        Database database;
        database.open(collectionPath);
        // Ordered by `nummer`, so `found` comes out ascending, which the held-arrow test relies
        // on.
        Table haupt(database, {QStringLiteral("select *from haupt order by nummer")});
        std::vector<int> found;
        for (haupt.open(); !haupt.eof(); haupt.next()) {
            // An empty blob counts as no thumbnail.
            if (!haupt.field(QStringLiteral("cover_thumb")).asBlob().isEmpty()) {
                found.push_back(haupt.field(QStringLiteral("nummer")).asInteger());
            }
        }
        return found;
    }
};

TEST_F(InfoPanelWiringTest, SelectedRowIsShownWithTheListCount) {
    MainWindow& window = startShown();
    auto& count = child<QLabel>(window, "countPanel");
    // The label is cleared first, so its text afterwards shows that showing the row wrote it
    // again.
    count.clear();
    clickRow(0);
    // Alien, the first title, has the visible number 1 and is lent.
    EXPECT_EQ(heading(), QStringLiteral("Infos zur DVD #1"));
    EXPECT_EQ(count.text(), QStringLiteral("Datenbank: 3 Filme vorhanden"));
    // The first row's medium is lent, so its lending box is shown. The second row's medium is not,
    // and its box is hidden.
    EXPECT_FALSE(child<QWidget>(window, "lendingBox").isHidden());
    clickRow(1);
    EXPECT_EQ(heading(), QStringLiteral("Infos zur DVD #2"));
    EXPECT_TRUE(child<QWidget>(window, "lendingBox").isHidden());
}

TEST_F(InfoPanelWiringTest, CtrlSelectingASecondRowKeepsThePanel) {
    startShown();
    clickRow(0);
    // The spy starts after the first click, so it counts only the loads caused by the Ctrl-click.
    QSignalSpy loads(&panel(), &InfoPanel::mediumShown);
    clickRow(2, Qt::ControlModifier);
    ASSERT_EQ(list().selectedRowNumbers(), (std::vector<int>{0, 2}));
    EXPECT_EQ(heading(), QStringLiteral("Infos zur DVD #1"));
    EXPECT_EQ(loads.count(), 0);
    // While a Ctrl-click extends the selection, the test expects the list's selection handler to
    // stay detached, which is why the panel keeps the first medium.
    EXPECT_FALSE(list().isSelectionHandlerAttached());
    // A plain click selects one row and shows it.
    clickRow(2);
    EXPECT_EQ(heading(), QStringLiteral("Infos zur DVD #3"));
}

TEST_F(InfoPanelWiringTest, NothingFollowsWhileCtrlAndAltAreHeld) {
    startShown();
    // Focus on the list means the key events sent to it are handled as they would be while the
    // user types in the list.
    list().setFocus();
    clickRow(0);
    const auto send = [this](QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(type, key, modifiers);
        QApplication::sendEvent(&list(), &event);
    };
    // A modifier key's own event carries the modifiers held before it, as X11 sends them.
    send(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
    send(QEvent::KeyPress, Qt::Key_Alt, Qt::ControlModifier);
    ASSERT_TRUE(list().isCtrlAltHeld());
    // The selection changes while Ctrl and Alt are held, as a Ctrl+Alt click would change it.
    list().selectionModel()->select(
        list().model()->index(1, 1),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Releasing Alt runs the handler, which stays out of the way while Ctrl is still down.
    send(QEvent::KeyRelease, Qt::Key_Alt, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(heading(), QStringLiteral("Infos zur DVD #1"));
    // Only once Ctrl is released too does the panel follow the selection to row 1 (visible number
    // 2).
    send(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(heading(), QStringLiteral("Infos zur DVD #2"));
}

// Clicking the row that is already shown loads nothing. After the medium's `dvdtyp` is changed in
// the file, `refreshRow(3)` loads it exactly once, and the type line then starts with the new
// value.
TEST_F(InfoPanelWiringTest, EditedRowIsLoadedAgainReselectingItIsNot) {
    MainWindow& window = startShown();
    clickRow(1);
    ASSERT_EQ(nummerAt(1), 3);
    QSignalSpy loads(&panel(), &InfoPanel::mediumShown);
    clickRow(1);
    EXPECT_EQ(loads.count(), 0);

    setMediumField(collectionPath, 3, QStringLiteral("dvdtyp"), QStringLiteral("VHS"));
    window.refreshRow(3);
    ASSERT_EQ(loads.count(), 1);
    // Only the first eight characters are compared, because the line can go on after the type.
    EXPECT_EQ(line("typeLine").left(8), QStringLiteral("Typ: VHS"));
}

// The handler is registered again before each click, so each of the two openings is answered and
// closed. Both the format line and the description heading should open the details of the medium
// the panel shows.
TEST_F(InfoPanelWiringTest, PanelClicksOpenTheDetailViewOfTheShownMedium) {
    startShown();
    clickRow(0);
    QStringList opened;
    const auto closeWhenOpen = [&opened] {
        whenModalOpens<DetailView>([&opened](DetailView& view) {
            opened.append(view.windowTitle());
            view.reject();
        });
    };
    closeWhenOpen();
    child<QAbstractButton>(panel(), "pictureFormatLine").click();
    closeWhenOpen();
    QTest::mouseClick(&child<QWidget>(panel(), "descriptionHeading"), Qt::LeftButton);
    // Alien, the first title, has the visible number 1.
    EXPECT_EQ(opened, QStringList(2, QStringLiteral("Details zur DVD #1 [Alien]")));
}

// The medium gets a real JPEG cover, a long description and two tracks before the program starts,
// so the panel has everything to show. The screenshot is only taken when the screenshot folder is
// set. The preview must open the main window's own cover viewer and no other one.
TEST_F(InfoPanelWiringTest, PreviewShowsTheCoverInTheCoverViewer) {
    const QString cover = folder.filePath(QStringLiteral("alien.jpg"));
    QImage picture(300, 420, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(cover, "JPEG"));
    setMediumField(collectionPath, 2, QStringLiteral("cover"), cover);
    setMediumField(collectionPath, 2, QStringLiteral("beschreibung"),
                   QStringLiteral("Die Besatzung des Raumfrachters Nostromo empfängt auf dem "
                                  "Heimweg ein Notsignal von einem unbekannten Planeten. ")
                       .repeated(4));
    addTracks(collectionPath, 2, 2);
    MainWindow& window = startShown();
    clickRow(0);
    const QString screenshots = qEnvironmentVariable("ZELLUVO_SCREENSHOT_DIR");
    if (!screenshots.isEmpty()) {
        window.grab().save(QDir(screenshots).filePath(QStringLiteral("zelluvo-mainwindow.png")));
    }
    auto& preview = child<QAction>(panel(), "previewAction");
    ASSERT_TRUE(preview.isEnabled());
    bool shown = false;
    whenModalOpens<CoverViewer>([&](CoverViewer& viewer) {
        shown = &viewer == &window.coverViewer();
        viewer.reject();
    });
    preview.trigger();
    EXPECT_TRUE(shown);
}

TEST_F(InfoPanelWiringTest, SearchingEmptiesThePanel) {
    MainWindow& window = startShown();
    // A row is shown first, so the search really has a panel to empty.
    clickRow(0);
    auto& searchBox = child<QLineEdit>(window, "searchEdit");
    searchBox.setText(QStringLiteral("heat"));
    window.search().runSearch();
    // After a search the heading loses its number and the start picture shows again.
    EXPECT_EQ(heading(), QStringLiteral("Infos zur DVD"));
    EXPECT_FALSE(child<QWidget>(panel(), "startPicture").isHidden());
}

// A collection of many media, none with a thumbnail, all with a cover file.
class HeldArrowTest : public InfoPanelWiringTest {
protected:
    // Enough rows for the held arrow to pass over 250 of them and still have more below.
    static constexpr int kMedia = 300;

    void SetUp() override {
        InfoPanelWiringTest::SetUp();
        const QString cover = folder.filePath(QStringLiteral("cover.jpg"));
        QImage picture(300, 420, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(picture.save(cover, "JPEG"));
        // The fixture's collection is removed and a new one is written in its place, so no medium
        // starts with a thumbnail.
        ASSERT_TRUE(QFile::remove(collectionPath));
        std::vector<MediumValues> media;
        for (int nummer = 1; nummer <= kMedia; ++nummer) {
            // Titles are padded to four digits (7 gives "Film 0007"), so sorting by title keeps
            // the order of the numbers.
            media.push_back(listedMedium(
                nummer, QStringLiteral("Film %1").arg(nummer, 4, 10, QLatin1Char('0')), nummer));
        }
        createCollection(collectionPath, media);
        Database database;
        database.open(collectionPath);
        // Every medium points at the same cover file, so any medium whose cover was decoded would
        // show up with a thumbnail.
        database.execSQL(QStringLiteral("update haupt set cover = ?"), {cover});
    }

    void sendKey(QEvent::Type type, bool autoRepeat) {
        // `autoRepeat` marks the events of a held key. Only the first press and the last release
        // are sent as real ones.
        QKeyEvent event(type, Qt::Key_Down, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(&list(), &event);
    }
};

// Clicking row 0 gives only that medium a thumbnail. One real press and 249 repeated presses move
// the selection 250 rows down, to row 250. The panel must not load while the key is held. After
// the real release it loads once, for row 250, and only media 0 and 250 have thumbnails, so none
// of the rows passed over had its cover decoded.
TEST_F(HeldArrowTest, LoadsThePanelOnceOnReleaseAndDecodesNoPassedCover) {
    startShown();
    list().setFocus();
    clickRow(0);
    ASSERT_EQ(mediaWithThumbnail(), std::vector<int>{nummerAt(0)});
    QSignalSpy loads(&panel(), &InfoPanel::mediumShown);

    constexpr int kRepeats = 250;
    sendKey(QEvent::KeyPress, false);
    // A held key repeats as pairs of release and press, both marked as repeats.
    for (int repeat = 1; repeat < kRepeats; ++repeat) {
        sendKey(QEvent::KeyRelease, true);
        sendKey(QEvent::KeyPress, true);
    }
    EXPECT_EQ(loads.count(), 0);
    sendKey(QEvent::KeyRelease, false);

    ASSERT_EQ(list().selectedRowNumbers(), std::vector<int>{kRepeats});
    ASSERT_EQ(loads.count(), 1);
    EXPECT_EQ(loads.first().at(0).toInt(), nummerAt(kRepeats));
    std::vector<int> expected{nummerAt(0), nummerAt(kRepeats)};
    // Sorted because `mediaWithThumbnail` lists numbers in ascending order, whatever the rows'
    // order is.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(mediaWithThumbnail(), expected);
    EXPECT_EQ(heading(), QStringLiteral("Infos zur DVD #%1").arg(nummerAt(kRepeats)));
}

}  // namespace
