#include "coverviewer.h"

#include "../common/whenmodalopens.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const QRect kDesktop(0, 0, 1024, 768);
const QColor kLeft(200, 30, 30);
const QColor kRight(30, 60, 200);

// Left half red, right half blue, so that a screenshot tells natural size from scaled.
QString writePicture(const QTemporaryDir& dir, const QSize& size, const char* format = "PNG") {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(kRight);
    QPainter(&picture).fillRect(0, 0, size.width() / 2, size.height(), kLeft);
    const QString path = dir.filePath(QStringLiteral("cover%1x%2.%3")
                                          .arg(size.width())
                                          .arg(size.height())
                                          .arg(QString::fromLatin1(format).toLower()));
    EXPECT_TRUE(picture.save(path, format));
    return path;
}

QLabel& pictureOf(CoverViewer& viewer) {
    return *viewer.findChild<QLabel*>(QStringLiteral("Image1"));
}

QAction& scaleItem(CoverViewer& viewer) {
    return *viewer.findChild<QAction*>(QStringLiteral("aufFenstergreskalieren1"));
}

QColor shownAt(CoverViewer& viewer, const QPoint& point) {
    return viewer.grab().toImage().pixelColor(point);
}

// Opens the viewer modally, runs `whileOpen` on it and closes it again.
void openCover(CoverViewer& viewer, const QString& path, const QRect& desktop,
               std::function<void(CoverViewer&)> whileOpen) {
    bool opened = false;
    whenModalOpens<CoverViewer>([&](CoverViewer& shown) {
        opened = true;
        whileOpen(shown);
        shown.reject();
    });
    viewer.showCover(path, desktop);
    ASSERT_TRUE(opened);
}

class CoverViewerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QTemporaryDir dir_;
    CoverViewer viewer_;
};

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
        const QString screenshots = qEnvironmentVariable("ZELLUVO_SCREENSHOT_DIR");
        if (!screenshots.isEmpty()) {
            shown.grab().save(
                QDir(screenshots)
                    .filePath(u"zelluvo-coverviewer-" + QString::fromLatin1(c.name) + u".png"));
        }
    });
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, CoverViewerOpeningTest,
    ::testing::Values(
        // Smaller than the window: the window shrinks around it and scaling keeps it.
        OpeningCase{"Small", {400, 560}, kDesktop, {400, 560}},
        // Wider: scaled to the 944 pixels of the window, three quarters of that high.
        OpeningCase{"Wide", {2000, 1500}, kDesktop, {944, 708}},
        // 944 / 32 = 29.5 and 1200 / 96 = 12.5: halves go to the even neighbour.
        OpeningCase{"HalfUp", {3200, 100}, kDesktop, {944, 30}},
        OpeningCase{"HalfDownOnAnotherDesktop", {9600, 100}, {100, 50, 1280, 1024}, {1200, 12}}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(CoverViewerTest, ReadsAnyRegisteredPictureFormat) {
    const QString path = writePicture(dir_, {300, 200}, "JPG");

    openCover(viewer_, path, kDesktop,
              [](CoverViewer& shown) { EXPECT_EQ(shown.size(), QSize(300, 200)); });
}

TEST_F(CoverViewerTest, UncheckingShowsTheNaturalSizeClippedAndCheckingRefits) {
    const QString path = writePicture(dir_, {2000, 1500});

    openCover(viewer_, path, kDesktop, [](CoverViewer& shown) {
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
        EXPECT_EQ(shown.size(), QSize(800, 600));
        EXPECT_EQ(pictureOf(shown).geometry(), QRect(0, 0, 800, 600));
        EXPECT_EQ(shownAt(shown, {798, 300}), kRight);
        EXPECT_EQ(pictureOf(shown).accessibleDescription(), u"auf Fenstergröße skaliert"_qs);
    });
}

TEST_F(CoverViewerTest, DraggingTheBorderStretchesThePictureWithoutKeepingItsShape) {
    const QString path = writePicture(dir_, {400, 560});

    openCover(viewer_, path, kDesktop, [](CoverViewer& shown) {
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
    openCover(viewer_, wide, kDesktop, [](CoverViewer& shown) { shown.resize(500, 200); });

    EXPECT_FALSE(scaleItem(viewer_).isChecked());
    EXPECT_FALSE(pictureOf(viewer_).hasScaledContents());
    EXPECT_EQ(pictureOf(viewer_).size(), QSize(2000, 1500));

    openCover(viewer_, small, kDesktop, [](CoverViewer& shown) {
        EXPECT_EQ(shown.size(), QSize(400, 560));
        EXPECT_TRUE(scaleItem(shown).isChecked());
        EXPECT_EQ(pictureOf(shown).accessibleName(), u"Cover cover400x560.png"_qs);
    });
}

TEST_F(CoverViewerTest, EscapeCloses) {
    const QString path = writePicture(dir_, {400, 560});
    bool closedByEscape = false;
    whenModalOpens<CoverViewer>([&](CoverViewer& shown) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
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
        auto* menu = shown.findChild<QMenu*>(QStringLiteral("PopupMenu1"));
        QStringList entries;
        for (QAction* action : menu->actions()) {
            entries << (action->isSeparator() ? u"-"_qs : action->text());
        }
        EXPECT_EQ(entries, QStringList({u"auf Fenstergröße skalieren"_qs, u"Drucken"_qs, u"-"_qs,
                                        u"Schließen"_qs}));
        EXPECT_TRUE(menu->actions()[0]->isCheckable());
        QSignalSpy prints(&shown, &CoverViewer::printRequested);
        menu->actions()[1]->trigger();
        ASSERT_EQ(prints.count(), 1);
        EXPECT_EQ(prints.first().at(0).toString(), path);

        // Shift+F10 on the picture opens it with the keyboard; Return on "Schließen" closes.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
        EXPECT_EQ(QApplication::focusWidget(), &pictureOf(shown));
        QTest::keyClick(&pictureOf(shown), Qt::Key_F10, Qt::ShiftModifier);
        EXPECT_TRUE(menu->isVisible());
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
        auto* menu = shown.findChild<QMenu*>(QStringLiteral("PopupMenu1"));
        // What the window system sends for the Menu key.
        QContextMenuEvent fromKey(QContextMenuEvent::Keyboard, {200, 280},
                                  pictureOf(shown).mapToGlobal(QPoint(200, 280)));
        QApplication::sendEvent(&pictureOf(shown), &fromKey);
        EXPECT_TRUE(menu->isVisible());
        EXPECT_EQ(menu->activeAction(), &scaleItem(shown));
        menu->hide();

        QContextMenuEvent click(QContextMenuEvent::Mouse, {10, 10},
                                pictureOf(shown).mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(&pictureOf(shown), &click);
        EXPECT_TRUE(menu->isVisible());
        menu->hide();

        // Beside the picture at its natural size there is no menu.
        scaleItem(shown).trigger();
        shown.resize(600, 700);
        QContextMenuEvent beside(QContextMenuEvent::Mouse, {500, 650},
                                 shown.mapToGlobal(QPoint(500, 650)));
        QApplication::sendEvent(&shown, &beside);
        EXPECT_FALSE(menu->isVisible());
        EXPECT_EQ(shownAt(shown, {500, 650}), QColor(Qt::white));
    });
}

struct NothingCase {
    const char* name;
    const char* fileName;
    QByteArray content;  // empty: no file at all
};

class CoverViewerNothingTest : public CoverViewerTest,
                               public ::testing::WithParamInterface<NothingCase> {};

TEST_P(CoverViewerNothingTest, OpensNothing) {
    const QString fileName = QString::fromLatin1(GetParam().fileName);
    const QString path = fileName.isEmpty() ? QString() : dir_.filePath(fileName);
    if (!GetParam().content.isEmpty()) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().content);
    }
    // Watches only while this test runs, so that no later window is taken for this one.
    bool opened = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() == &viewer_) {
            opened = true;
            viewer_.reject();
        }
    });
    watch.start(5);

    viewer_.showCover(path, kDesktop);

    EXPECT_FALSE(opened);
    EXPECT_FALSE(viewer_.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Files, CoverViewerNothingTest,
                         ::testing::Values(NothingCase{"Missing", "missing.jpg", {}},
                                           NothingCase{"NotAPicture", "text.jpg", "kein Bild"},
                                           NothingCase{"EmptyPath", "", {}}),
                         [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
