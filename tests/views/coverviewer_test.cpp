/*
 * Tests CoverViewer, a modal dialog that shows a cover picture sized to the desktop rectangle
 * passed to showCover. openCover uses whenModalOpens so that a callback runs on the shown dialog
 * inside its event loop, checks it, and rejects it, after which showCover returns. Test pictures
 * have a red left half and a blue right half, so a pixel taken near either edge tells whether the
 * whole width is in view or the natural size is clipped. The cases cover the window's fit on
 * opening, the scale-to-window action, free stretching on resize, the context menu, closing by
 * key, oversized and rotated JPEGs, and paths that are missing, unreadable or not files.
 */
#include "coverviewer.h"

#include "scriptedprompts.h"
#include "testpictures.h"
#include "whenmodalopens.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The desktop passed to showCover; the window is placed 40, 30 from its top left.
const QRect kDesktop(0, 0, 1024, 768);
const QColor kLeft(200, 30, 30);
const QColor kRight(30, 60, 200);

// Left half red, right half blue, so that a screenshot tells natural size from scaled.
QString writePicture(const QTemporaryDir& dir, const QSize& size, const char* format = "PNG") {
    // RGB32 has no alpha, so the grabbed pixels can be compared exactly with kLeft and kRight.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(kRight);
    // The temporary QPainter is destroyed at the end of this statement, which finishes the
    // painting before the picture is saved.
    QPainter(&picture).fillRect(0, 0, size.width() / 2, size.height(), kLeft);
    // Size and format go into the name, so pictures of different sizes in one test do not
    // overwrite each other; e.g. 400 x 560 PNG becomes "cover400x560.png".
    const QString path = dir.filePath(QStringLiteral("cover%1x%2.%3")
                                          .arg(size.width())
                                          .arg(size.height())
                                          .arg(QString::fromLatin1(format).toLower()));
    EXPECT_TRUE(picture.save(path, format));
    return path;
}

QLabel& pictureOf(CoverViewer& viewer) {
    return *viewer.findChild<QLabel*>(QStringLiteral("coverImage"));
}

QAction& scaleItem(CoverViewer& viewer) {
    return *viewer.findChild<QAction*>(QStringLiteral("scaleToWindowAction"));
}

QColor shownAt(CoverViewer& viewer, const QPoint& point) {
    // grab renders the widget itself, so the result is the client area without the frame, whatever
    // else covers it on screen.
    return viewer.grab().toImage().pixelColor(point);
}

void keepScreenshot(CoverViewer& viewer, const QString& name) {
    const QString screenshots = qEnvironmentVariable("ZELLUVO_SCREENSHOT_DIR");
    if (!screenshots.isEmpty()) {
        viewer.grab().save(QDir(screenshots).filePath(u"zelluvo-coverviewer-" + name + u".png"));
    }
}

// Opens the viewer modally, runs `whileOpen` on it and closes it again.
void openCover(CoverViewer& viewer, const QString& path, const QRect& desktop,
               std::function<void(CoverViewer&)> whileOpen) {
    // opened proves the callback ran; without it a viewer that never opened would pass every check
    // inside.
    bool opened = false;
    whenModalOpens<CoverViewer>([&](CoverViewer& shown) {
        opened = true;
        whileOpen(shown);
        // Rejecting ends the modal loop, so showCover returns and the test can go on.
        shown.reject();
    });
    viewer.showCover(path, desktop);
    ASSERT_TRUE(opened);
}

class CoverViewerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QTemporaryDir dir_;
    ScriptedPrompts prompts_;
    // Built after prompts_, which it receives by reference.
    CoverViewer viewer_{prompts_};
};

// client is the expected window size, which the picture label also fills.
struct OpeningCase {
    const char* name;
    QSize picture;
    QRect desktop;
    QSize client;
};

class CoverViewerOpeningTest : public CoverViewerTest,
                               public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(CoverViewerOpeningTest, FitsTheWindowToThePictureScaledToItsWidth) {
    const OpeningCase& c = GetParam();
    const QString path = writePicture(dir_, c.picture);

    openCover(viewer_, path, c.desktop, [&](CoverViewer& shown) {
        EXPECT_EQ(shown.windowTitle(), u"DVD Cover Betrachter"_qs);
        EXPECT_EQ(shown.pos(), c.desktop.topLeft() + QPoint(40, 30));
        EXPECT_EQ(shown.size(), c.client);
        EXPECT_EQ(pictureOf(shown).geometry(), QRect(QPoint(0, 0), c.client));
        EXPECT_TRUE(pictureOf(shown).hasScaledContents());
        EXPECT_TRUE(scaleItem(shown).isChecked());
        // The whole picture is in view: its right half reaches the window's right edge.
        EXPECT_EQ(shownAt(shown, {c.client.width() - 2, c.client.height() / 2}), kRight);
        EXPECT_EQ(shownAt(shown, {1, c.client.height() / 2}), kLeft);
        keepScreenshot(shown, QString::fromLatin1(c.name));
    });
}

// The width on offer is the desktop's less 80, e.g. 1024 - 80 = 944 and 1280 - 80 = 1200; the
// height follows the picture's shape unless it would reach below the screen. PortraitOnALowScreen:
// 734 high at 600 : 900 gives 489.3, so 489 wide.
INSTANTIATE_TEST_SUITE_P(
    Pictures, CoverViewerOpeningTest,
    ::testing::Values(
        // Smaller than the window: the window shrinks around it and scaling keeps it.
        OpeningCase{"Small", {400, 560}, kDesktop, {400, 560}},
        // Wider: scaled to the 944 pixels of the window, three quarters of that high.
        OpeningCase{"Wide", {2000, 1500}, kDesktop, {944, 708}},
        // 944 / 32 = 29.5 and 1200 / 96 = 12.5: halves go to the even neighbour.
        OpeningCase{"HalfUp", {3200, 100}, kDesktop, {944, 30}},
        OpeningCase{"HalfDownOnAnotherDesktop", {9600, 100}, {100, 50, 1280, 1024}, {1200, 12}},
        // Scaled to the width it would reach below the screen: fitted to the height that ends
        // on it, 738 pixels below the window's top at 30 less the frame's 4.
        OpeningCase{"TallerThanTheScreen", {2000, 1500}, {0, 0, 1366, 768}, {979, 734}},
        OpeningCase{"PortraitOnALowScreen", {600, 900}, {0, 0, 1366, 768}, {489, 734}}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(CoverViewerTest, ReadsAnyRegisteredPictureFormat) {
    // Saved under the format name "JPG" with the extension "jpg"; the viewer must still read it.
    const QString path = writePicture(dir_, {300, 200}, "JPG");

    openCover(viewer_, path, kDesktop,
              [](CoverViewer& shown) { EXPECT_EQ(shown.size(), QSize(300, 200)); });
}

TEST_F(CoverViewerTest, UncheckingShowsTheNaturalSizeClippedAndCheckingRefits) {
    const QString path = writePicture(dir_, {2000, 1500});

    openCover(viewer_, path, kDesktop, [](CoverViewer& shown) {
        // Triggering toggles the checked action off.
        scaleItem(shown).trigger();

        EXPECT_FALSE(scaleItem(shown).isChecked());
        EXPECT_FALSE(pictureOf(shown).hasScaledContents());
        EXPECT_EQ(pictureOf(shown).geometry(), QRect(0, 0, 2000, 1500));
        // The window keeps its size; the picture's left 944 pixels fill it.
        EXPECT_EQ(shown.size(), QSize(944, 708));
        EXPECT_EQ(shownAt(shown, {940, 354}), kLeft);
        EXPECT_EQ(pictureOf(shown).accessibleDescription(), u"in Originalgröße"_qs);

        // A resize leaves the natural size alone; scaling again fits the new width.
        shown.resize(800, 300);
        EXPECT_EQ(pictureOf(shown).size(), QSize(2000, 1500));
        scaleItem(shown).trigger();

        EXPECT_TRUE(pictureOf(shown).hasScaledContents());
        // Scaling fits the width of 800 and the window's height follows the picture's 4 : 3 shape,
        // 600.
        EXPECT_EQ(shown.size(), QSize(800, 600));
        EXPECT_EQ(pictureOf(shown).geometry(), QRect(0, 0, 800, 600));
        EXPECT_EQ(shownAt(shown, {798, 300}), kRight);
        EXPECT_EQ(pictureOf(shown).accessibleDescription(), u"auf Fenstergröße skaliert"_qs);
    });
}

TEST_F(CoverViewerTest, DraggingTheBorderStretchesThePictureWithoutKeepingItsShape) {
    const QString path = writePicture(dir_, {400, 560});

    openCover(viewer_, path, kDesktop, [](CoverViewer& shown) {
        // The picture follows the new size freely; 348 and 352 lie on either side of the middle at
        // 350.
        shown.resize(700, 250);

        EXPECT_EQ(pictureOf(shown).geometry(), QRect(0, 0, 700, 250));
        EXPECT_EQ(shownAt(shown, {348, 248}), kLeft);
        EXPECT_EQ(shownAt(shown, {352, 248}), kRight);
        EXPECT_EQ(shownAt(shown, {698, 1}), kRight);
    });
}

TEST_F(CoverViewerTest, ClosingEndsTheScaleModeAndTheNextOpeningStartsInIt) {
    const QString wide = writePicture(dir_, {2000, 1500});
    const QString small = writePicture(dir_, {400, 560});
    // The window is resized while open and then closed.
    openCover(viewer_, wide, kDesktop, [](CoverViewer& shown) { shown.resize(500, 200); });

    // After closing, the viewer keeps the natural size; the next opening must turn scaling back on
    // itself.
    EXPECT_FALSE(scaleItem(viewer_).isChecked());
    EXPECT_FALSE(pictureOf(viewer_).hasScaledContents());
    EXPECT_EQ(pictureOf(viewer_).size(), QSize(2000, 1500));

    openCover(viewer_, small, kDesktop, [](CoverViewer& shown) {
        EXPECT_EQ(shown.size(), QSize(400, 560));
        EXPECT_TRUE(scaleItem(shown).isChecked());
        // The label's accessible name carries the file name of the picture now shown.
        EXPECT_EQ(pictureOf(shown).accessibleName(), u"Cover cover400x560.png"_qs);
    });
}

TEST_F(CoverViewerTest, EscapeCloses) {
    const QString path = writePicture(dir_, {400, 560});
    bool closedByEscape = false;
    whenModalOpens<CoverViewer>([&](CoverViewer& shown) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // If Escape did not close it, the viewer is rejected here so that showCover still returns.
        closedByEscape = !shown.isVisible();
        if (!closedByEscape) {
            shown.reject();
        }
    });

    viewer_.showCover(path, kDesktop);

    EXPECT_TRUE(closedByEscape);
}

TEST_F(CoverViewerTest, TheMenuOffersScalingPrintingAndClosing) {
    const QString path = writePicture(dir_, {400, 560});
    bool closedFromMenu = false;
    whenModalOpens<CoverViewer>([&](CoverViewer& shown) {
        auto* menu = shown.findChild<QMenu*>(QStringLiteral("coverMenu"));
        QStringList entries;
        for (QAction* action : menu->actions()) {
            entries << (action->isSeparator() ? u"-"_qs : action->text());
        }
        EXPECT_EQ(entries, QStringList({u"auf Fenstergröße skalieren"_qs, u"Drucken"_qs, u"-"_qs,
                                        u"Schließen"_qs}));
        EXPECT_TRUE(menu->actions()[0]->isCheckable());
        // "Drucken" only emits printRequested with the path and leaves the viewer open, which the
        // keyboard checks below rely on.
        QSignalSpy prints(&shown, &CoverViewer::printRequested);
        menu->actions()[1]->trigger();
        ASSERT_EQ(prints.count(), 1);
        EXPECT_EQ(prints.first().at(0).toString(), path);

        // Shift+F10 on the picture opens it with the keyboard; Return on "Schließen" closes.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
        EXPECT_EQ(QApplication::focusWidget(), &pictureOf(shown));
        QTest::keyClick(&pictureOf(shown), Qt::Key_F10, Qt::ShiftModifier);
        EXPECT_TRUE(menu->isVisible());
        // Index 3 is "Schließen"; index 2 is the separator.
        menu->setActiveAction(menu->actions()[3]);
        QTest::keyClick(menu, Qt::Key_Return);
        closedFromMenu = !shown.isVisible();
        if (!closedFromMenu) {
            shown.reject();
        }
    });

    viewer_.showCover(path, kDesktop);

    EXPECT_TRUE(closedFromMenu);
}

TEST_F(CoverViewerTest, TheMenuKeyAndARightClickOnThePictureOpenTheMenu) {
    const QString path = writePicture(dir_, {400, 560});

    openCover(viewer_, path, kDesktop, [](CoverViewer& shown) {
        auto* menu = shown.findChild<QMenu*>(QStringLiteral("coverMenu"));
        // What the window system sends for the Menu key.
        QContextMenuEvent fromKey(QContextMenuEvent::Keyboard, {200, 280},
                                  pictureOf(shown).mapToGlobal(QPoint(200, 280)));
        QApplication::sendEvent(&pictureOf(shown), &fromKey);
        EXPECT_TRUE(menu->isVisible());
        // Opened by key, the menu highlights its first entry, the scale item.
        EXPECT_EQ(menu->activeAction(), &scaleItem(shown));
        menu->hide();

        QContextMenuEvent click(QContextMenuEvent::Mouse, {10, 10},
                                pictureOf(shown).mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(&pictureOf(shown), &click);
        EXPECT_TRUE(menu->isVisible());
        menu->hide();

        // Beside the picture at its natural size there is no menu.
        scaleItem(shown).trigger();
        // At natural size the picture is 400 x 560, so 500, 650 in a 600 x 700 window lies beside
        // it, on the white background.
        shown.resize(600, 700);
        QContextMenuEvent beside(QContextMenuEvent::Mouse, {500, 650},
                                 shown.mapToGlobal(QPoint(500, 650)));
        QApplication::sendEvent(&shown, &beside);
        EXPECT_FALSE(menu->isVisible());
        EXPECT_EQ(shownAt(shown, {500, 650}), QColor(Qt::white));
    });
}

// The picture as a user sees it on the screen: the window's client area.
QImage shownPicture(CoverViewer& viewer) {
    // The same grab as shownAt, taken once so that several pixels can be read from it.
    return viewer.grab().toImage();
}

TEST_F(CoverViewerTest, AScanTooLargeToDecodeWholeIsShownFittedIntoTheScreen) {
    const QString path = dir_.filePath(u"scan.jpg"_qs);
    ASSERT_TRUE(writeJpegInQuarters(path, {9000, 12000}, {kLeft, kRight, kRight, kLeft}));
    // Whole it would take 432 MB, more than the decoder allows.
    ASSERT_TRUE(QImageReader(path).read().isNull());
    const QRect desktop(0, 0, 1366, 768);

    openCover(viewer_, path, desktop, [&](CoverViewer& shown) {
        // Read for the screen: within twice its size, far below the scan's.
        const QSize read = pictureOf(shown).pixmap().size();
        // 1152 : 1536 keeps the scan's shape of 3 : 4.
        EXPECT_EQ(read, QSize(1152, 1536));
        EXPECT_TRUE(desktop.contains(shown.frameGeometry())) << shown.frameGeometry().height();
        // The window's frame ends exactly on the desktop's bottom edge.
        EXPECT_EQ(shown.frameGeometry().bottom(), desktop.bottom());
        // 9000 : 12000 at the 734 pixels of height that fit.
        EXPECT_EQ(shown.size(), QSize(550, 734));
        EXPECT_EQ(pictureOf(shown).geometry(), QRect(0, 0, 550, 734));
        const QImage picture = shownPicture(shown);
        // The four corner checks show the quarters in reading order: top left, top right, bottom
        // left, bottom right.
        EXPECT_TRUE(nearColour(picture.pixelColor(5, 5), kLeft));
        EXPECT_TRUE(nearColour(picture.pixelColor(544, 5), kRight));
        EXPECT_TRUE(nearColour(picture.pixelColor(5, 728), kRight));
        EXPECT_TRUE(nearColour(picture.pixelColor(544, 728), kLeft));
        keepScreenshot(shown, u"Scan"_qs);

        // At natural size the picture as read fills the window from its top left.
        scaleItem(shown).trigger();
        EXPECT_EQ(pictureOf(shown).size(), read);
        // At the natural 1152 x 1536, the point 540, 700 lies in the top-left quarter of 576 x
        // 768, so it shows kLeft.
        EXPECT_TRUE(nearColour(shownAt(shown, {540, 700}), kLeft));
    });
}

TEST_F(CoverViewerTest, APhonePhotoIsShownUpright) {
    // Stored lying on its side (left red, right blue), marked to be turned a quarter clockwise:
    // upright, red is on top.
    const QString path = dir_.filePath(u"phone.jpg"_qs);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(withExifOrientation(jpegInQuarters({600, 400}, {kLeft, kRight, kLeft, kRight}), 6));
    file.close();

    openCover(viewer_, path, kDesktop, [](CoverViewer& shown) {
        // Stored 600 x 400, shown turned to 400 x 600.
        EXPECT_EQ(shown.size(), QSize(400, 600));
        const QImage picture = shownPicture(shown);
        EXPECT_TRUE(nearColour(picture.pixelColor(200, 20), kLeft));
        EXPECT_TRUE(nearColour(picture.pixelColor(200, 580), kRight));
        keepScreenshot(shown, u"Phone"_qs);
    });
}

TEST_F(CoverViewerTest, AFileThatIsNoPictureIsReportedAndOpensNothing) {
    const QString path = dir_.filePath(u"text.jpg"_qs);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("kein Bild");
    file.close();
    // An Ok for the single error message expected below.
    prompts_.answer(Answer::Ok);

    viewer_.showCover(path, kDesktop);

    // The viewer never became visible, since the message came before any opening.
    EXPECT_FALSE(viewer_.isVisible());
    ASSERT_EQ(prompts_.messages().size(), 1u);
    EXPECT_EQ(prompts_.messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(prompts_.messages()[0].text,
              u"Die Datei "_qs + path +
                  u" ist kein lesbares Bild. Aus diesem Grund kann das Cover nicht angezeigt "
                  u"werden."_qs);
}

struct NothingCase {
    // An empty fileName stands for an empty path and "." for the temporary folder itself, a folder
    // rather than a file.
    const char* name;
    const char* fileName;
};

class CoverViewerNothingTest : public CoverViewerTest,
                               public ::testing::WithParamInterface<NothingCase> {};

TEST_P(CoverViewerNothingTest, OpensNothingAndSaysNothing) {
    const QString fileName = QString::fromLatin1(GetParam().fileName);
    const QString path = fileName.isEmpty() ? QString() : dir_.filePath(fileName);
    // Watches only while this test runs, so that no later window is taken for this one.
    bool opened = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() == &viewer_) {
            opened = true;
            // Rejecting lets showCover return even when the viewer opens by mistake, so the test
            // fails instead of hanging.
            viewer_.reject();
        }
    });
    watch.start(5);

    viewer_.showCover(path, kDesktop);

    EXPECT_FALSE(opened);
    EXPECT_FALSE(viewer_.isVisible());
    EXPECT_TRUE(prompts_.messages().empty());
}

// Each case must open no viewer and show no message, unlike an unreadable file, which is reported.
INSTANTIATE_TEST_SUITE_P(Files, CoverViewerNothingTest,
                         ::testing::Values(NothingCase{"Missing", "missing.jpg"},
                                           NothingCase{"Folder", "."},
                                           NothingCase{"EmptyPath", ""}),
                         [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
