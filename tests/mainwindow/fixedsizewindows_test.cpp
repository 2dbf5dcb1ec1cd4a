/*
 * Checks that nine windows of fixed design size keep the same size when the application font
 * changes, and that every text in them is still shown whole. `sizesIn` starts a new program under
 * one font, shows each window once, records its size and checks its texts. It ends the program
 * before returning, so each font is measured in a fresh program. The sizes measured under the
 * default font are the design that the other two fonts must match.
 */
#include "commenteditor.h"
#include "discdialog.h"
#include "excelexportdialog.h"
#include "genrepresetsdialog.h"
#include "lendingcommands.h"
#include "lendingdialog.h"
#include "mainwindow.h"
#include "mainwindowfixture.h"
#include "printlayoutwindow.h"
#include "printoptionsdialog.h"
#include "proxysetupdialog.h"
#include "testfont.h"
#include "viewsetupdialog.h"
#include "wholetexts.h"

#include <map>

using namespace Qt::StringLiterals;

namespace {

class FixedSizeWindowsTest : public MainWindowFixture {
protected:
    // The windows of fixed design size, by their class, as the started program has them.
    std::map<std::string, QWidget*> fixedWindows(MainWindow& window) {
        // Three of the windows are found with `findChild`, so they can be null. `sizesIn` reports
        // those by name instead of crashing.
        return {{"ViewSetupDialog", &window.viewSetupDialog()},
                {"GenrePresetsDialog", &window.genrePresetsDialog()},
                {"ProxySetupDialog", &window.proxySetupDialog()},
                {"PrintOptionsDialog", &window.printOptionsDialog()},
                {"PrintLayoutWindow", &window.printLayoutWindow()},
                {"LendingDialog", &window.lending().lendingDialog()},
                {"ExcelExportDialog", window.findChild<ExcelExportDialog*>()},
                {"DiscDialog", window.findChild<DiscDialog*>()},
                {"CommentEditor", window.findChild<CommentEditor*>()}};
    }

    std::map<std::string, QSize> sizesIn(const QFont& font) {
        // The program is started and measured while `desktop` is alive, so every window is built
        // in `font`.
        const ApplicationFont desktop(font);
        std::map<std::string, QSize> sizes;
        for (const auto& [name, shown] : fixedWindows(start())) {
            EXPECT_NE(shown, nullptr) << name;
            if (shown != nullptr) {
                // The window is shown so that its layout settles before the size is read, and
                // hidden again before the next one is shown.
                shown->show();
                sizes[name] = shown->size();
                expectTextsWhole(*shown);
                shown->hide();
            }
        }
        // Ending the program here means the next call builds every window anew in its own font.
        program.reset();
        return sizes;
    }
};

TEST_F(FixedSizeWindowsTest, KeepTheirSizesWithEveryTextWholeInAnotherFont) {
    const std::map<std::string, QSize> design = sizesIn(QGuiApplication::font());
    // Exactly nine entries shows that no window was missing before the sizes are compared under
    // the other fonts.
    ASSERT_EQ(design.size(), 9U);
    for (const QFont& font : {QFont(u"Liberation Sans"_s, 9), QFont(u"DejaVu Sans"_s, 10)}) {
        EXPECT_EQ(sizesIn(font), design) << font.family().toStdString();
    }
}

}  // namespace
