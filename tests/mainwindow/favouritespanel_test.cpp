#include "adddialog.h"
#include "collectionlist.h"
#include "database.h"
#include "editdialog.h"
#include "favouritesstrip.h"
#include "hoverlink.h"
#include "mainwindow.h"
#include "mainwindowfixture.h"
#include "x11compositor.h"

#include <QAction>
#include <QDir>
#include <QHash>
#include <QItemSelectionModel>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <iostream>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// What the X server shows in the widget's place, read back from the screen itself: the fault
// this looks for lies in what the window system shows, which the widget's own painting into a
// picture of its own (QWidget::grab) never meets.
QImage shownOnScreen(const QWidget& widget) {
    QScreen& screen = *widget.screen();
    const QPoint place = widget.mapToGlobal(QPoint(0, 0)) - screen.geometry().topLeft();
    return screen.grabWindow(0, place.x(), place.y(), widget.width(), widget.height()).toImage();
}

QRgb mostCommonColour(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y) | 0xff000000];
        }
    }
    QRgb common = 0;
    int most = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        if (count.value() > most) {
            most = count.value();
            common = count.key();
        }
    }
    return common;
}

// Pixels of a link's blue text: clearly bluer than they are red, and darker than the light box.
int textPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour(image.pixel(x, y));
            if (colour.blue() - colour.red() > 60 && colour.lightness() < 200) {
                ++count;
            }
        }
    }
    return count;
}

// How the favourites panel of one window looks on the screen.
struct ShownPanel {
    QRgb paneColour = 0;
    QRgb panelColour = 0;
    QStringList entriesWithoutText;
    // The whole box content.
    QImage picture;

    bool looksRight() const {
        return qGray(paneColour) > 128 && panelColour == paneColour && entriesWithoutText.empty();
    }
};

ShownPanel shownPanel(const FavouritesStrip& strip) {
    const auto& area = *qobject_cast<const QScrollArea*>(strip.parentWidget()->parentWidget());
    // The box's content around the scroll area; its corner lies inside the box's padding.
    const QWidget& pane = *area.parentWidget();
    ShownPanel shown;
    shown.picture = shownOnScreen(pane);
    shown.paneColour = shown.picture.pixel(QPoint(4, 4) * pane.devicePixelRatio()) | 0xff000000;
    shown.panelColour = mostCommonColour(shownOnScreen(*area.viewport()));
    for (const HoverLink* entry : strip.entries()) {
        // The text, right of the entry's picture.
        const QImage link = shownOnScreen(*entry);
        const auto textStart =
            static_cast<int>((entry->iconSize().width() + 4) * link.devicePixelRatio());
        if (textPixels(link.copy(textStart, 0, link.width() - textStart, link.height())) < 10) {
            shown.entriesWithoutText.append(entry->text());
        }
    }
    return shown;
}

class FavouritesPanelTest : public MainWindowFixture, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        Database database;
        database.open(collectionPath);
        const auto add = [&](const char* window, int nummer, const QString& name) {
            database.execSQL(
                u"insert into favoriten (FormularNummer, Nummer, Name, Pfad, Symbol) "
                u"values (?, ?, ?, 'http://search.example/?q=%TITEL%', 'WEBLINK')"_s,
                {QString::fromLatin1(window), nummer, name});
        };
        add("0", 1, u"Filmsuche"_s);
        add("0", 2, u"Kinoprogramm"_s);
        add("1", 3, u"Neu-Suche"_s);
        add("2", 4, u"Bearbeiten-Suche"_s);
        database.close();
        if (GetParam()) {
            compositor.emplace();
            ASSERT_TRUE(compositor->waitUntilActive());
        }
    }

    void TearDown() override {
        MainWindowFixture::TearDown();
        compositor.reset();
    }

    // Waits until the window's favourites panel shows on the screen as it should; a compositing
    // manager puts the screen together a moment after the window painted. Keeps the screen's
    // picture of a panel that never does for a look.
    void expectShownRight(QWidget& window, const FavouritesStrip& strip, const QString& name) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << name.toStdString();
        ASSERT_FALSE(strip.entries().empty()) << name.toStdString();
        ShownPanel shown;
        const bool shownRight = QTest::qWaitFor([&] {
            shown = shownPanel(strip);
            return shown.looksRight();
        });
        EXPECT_GT(qGray(shown.paneColour), 128) << name.toStdString();
        EXPECT_EQ(QColor(shown.panelColour).name(), QColor(shown.paneColour).name())
            << name.toStdString();
        EXPECT_EQ(shown.entriesWithoutText, QStringList()) << name.toStdString();
        const QString screenshots = qEnvironmentVariable("ZELLUVO_SCREENSHOT_DIR");
        if (!shownRight || !screenshots.isEmpty()) {
            const QString file = QDir(screenshots.isEmpty() ? QDir::tempPath() : screenshots)
                                     .filePath(u"zelluvo-x11-favourites-%1%2-%3x.png"_s.arg(
                                         name, GetParam() ? u"-composited"_s : QString(),
                                         QString::number(window.devicePixelRatio())));
            shown.picture.save(file);
            std::cout << "The panel as the screen shows it: " << file.toStdString() << '\n';
        }
    }

    std::optional<X11Compositor> compositor;
};

TEST_P(FavouritesPanelTest, ThePanelsShowTheirBoxWithReadableEntries) {
    MainWindow& window = startShown();
    expectShownRight(window, window.favourites(), u"main"_s);

    child<QAction>(window, "newMediumAction").trigger();
    AddDialog& add = window.addDialog();
    expectShownRight(add, add.favourites(), u"add"_s);
    add.close();

    CollectionList& list = window.collectionList();
    list.selectionModel()->select(list.model()->index(0, 1),
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    child<QAction>(window, "editMediumAction").trigger();
    EditDialog& edit = window.editDialog();
    ASSERT_TRUE(edit.isVisible());
    expectShownRight(edit, edit.favourites(), u"edit"_s);
    edit.close();
}

INSTANTIATE_TEST_SUITE_P(X11, FavouritesPanelTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& testCase) {
                             return testCase.param ? "WithCompositor" : "WithoutCompositor";
                         });

}  // namespace
