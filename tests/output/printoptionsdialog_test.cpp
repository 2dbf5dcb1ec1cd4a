/*
 * Tests the print options dialog, which offers colour paper, black-and-white paper or an HTML
 * file, a layout profile for paper, and links to print, preview and close. The dialog gets a
 * shared options record and three callbacks. The print and preview callbacks receive the chosen
 * options, and the HTML callback reports whether a page was written. The tests check the fixed
 * layout in several fonts and how output and profile map onto orientation, colour and lent
 * marking. They also check when the profile controls give way to a note, when the dialog closes,
 * and that choices persist between openings. Mouse, keyboard and accessibility actions are each
 * expected to swap the profile the same way.
 */
#include "printoptionsdialog.h"
#include "namedchild.h"
#include "testfont.h"
#include "wholetexts.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Expects the widget to have an accessible interface and returns its Name text, the label a screen
// reader announces.
QString accessibleName(QWidget& widget) {
    return QAccessible::queryAccessibleInterface(&widget)->text(QAccessible::Name);
}

class PrintOptionsDialogTest : public ::testing::Test {
protected:
    // The preview callback returns printedFromPreview and the HTML callback returns htmlWritten at
    // call time, so a test can change them between clicks to decide whether the dialog closes.
    PrintOptionsDialogTest()
        : dialog(switches, {[this](const ListPrintOptions& options) { printed.push_back(options); },
                            [this](const ListPrintOptions& options) {
                                previewed.push_back(options);
                                return printedFromPreview;
                            },
                            [this] {
                                ++htmlRuns;
                                return htmlWritten;
                            }}) {}

    // Outputs are found by their visible label; the exception fails the test when no button
    // carries it.
    QRadioButton& output(const QString& text) {
        for (QRadioButton* button : dialog.findChildren<QRadioButton*>()) {
            if (button->text() == text) {
                return *button;
            }
        }
        throw std::runtime_error("no output " + text.toStdString());
    }
    QComboBox& profiles() { return child<QComboBox>(dialog, "profilePicker"); }
    QLabel& unavailable() { return child<QLabel>(dialog, "unavailableNote"); }
    void run() { child<QAbstractButton>(dialog, "printLink").click(); }
    QAbstractButton& previewLink() { return child<QAbstractButton>(dialog, "previewLink"); }
    // The profile's controls show, and the note does not, exactly for paper.
    void expectProfileShownForPaper(bool paper, const std::string& way) {
        EXPECT_EQ(profiles().isVisible(), paper) << way;
        EXPECT_EQ(child<QLabel>(dialog, "profileCaption").isVisible(), paper) << way;
        EXPECT_EQ(unavailable().isVisible(), !paper) << way;
        // Preview only applies to paper, so its link is disabled together with the hidden profile.
        EXPECT_EQ(previewLink().isEnabled(), paper) << way;
    }

    // Starts as portrait, colour off and lent marking on, yet the dialog opens on colour paper
    // with the landscape profile. The dialog writes each run's choices back into this record.
    ListPrintOptions switches{ListOrientation::Portrait, false, true};
    std::vector<ListPrintOptions> printed;
    std::vector<ListPrintOptions> previewed;
    bool printedFromPreview = false;
    int htmlRuns = 0;
    bool htmlWritten = true;
    // Declared last so the options record and the counters it captures exist before the dialog is
    // built.
    PrintOptionsDialog dialog;
};

TEST_F(PrintOptionsDialogTest, OffersColourPaperInLandscapeAtFirst) {
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), u"Druckoptionen"_s);
    EXPECT_EQ(dialog.objectName(), u"printOptionsDialog"_s);
    // The dialog has a fixed size of 384 x 197 pixels in the default font.
    EXPECT_EQ(dialog.size(), QSize(384, 197));
    EXPECT_TRUE(output(u"Papier (Farbe)"_s).isChecked());
    EXPECT_EQ(profiles().currentText(), u"Querformat (intern)"_s);
    EXPECT_EQ(profiles().count(), 3);
    EXPECT_TRUE(profiles().isVisible());
    EXPECT_TRUE(child<QLabel>(dialog, "profileCaption").isVisible());
    EXPECT_FALSE(unavailable().isVisible());
    EXPECT_EQ(unavailable().text(), u"für dieses Ausgabeziel nicht verfügbar"_s);
    // The links show whole within the fixed size, "Vorschau" right below "Drucken".
    for (const char* name : {"printLink", "previewLink", "closeLink"}) {
        auto& link = child<QAbstractButton>(dialog, name);
        EXPECT_TRUE(dialog.rect().contains(QRect(link.mapTo(&dialog, QPoint()), link.size())))
            << name;
        // A link at least as large as its size hint does not clip its text.
        EXPECT_GE(link.width(), link.sizeHint().width()) << name;
        EXPECT_GE(link.height(), link.sizeHint().height()) << name;
    }
    EXPECT_GT(previewLink().y(), child<QAbstractButton>(dialog, "printLink").y());
    EXPECT_LT(previewLink().y(), child<QAbstractButton>(dialog, "closeLink").y());

    // Saves a screenshot only when the environment variable names a folder.
    const QString screenshots = qEnvironmentVariable("ZELLUVO_SCREENSHOT_DIR");
    if (!screenshots.isEmpty()) {
        ASSERT_TRUE(dialog.grab().save(QDir(screenshots).filePath(u"zelluvo-druckoptionen.png"_s)));
    }
    dialog.reject();
}

TEST(PrintOptionsFontTest, KeepsItsSizeAndEveryTextWholeInOtherFonts) {
    // Each entry pairs a font with whether the dialog is expected to keep its 384 x 197 size in
    // it.
    for (const auto& [font, keepsSize] : otherDesktopFonts()) {
        SCOPED_TRACE(font.family().toStdString());
        const ApplicationFont desktop(font);
        ListPrintOptions switches{ListOrientation::Landscape, true, false};
        PrintOptionsDialog dialog(
            switches, {[](const ListPrintOptions&) {},
                       [](const ListPrintOptions&) { return false; }, [] { return true; }});
        dialog.show();
        expectSizeInFont(dialog, QSize(384, 197), keepsSize);
        expectTextsWhole(dialog);
        // The note that replaces the profile for the HTML page fits as well.
        for (QRadioButton* button : dialog.findChildren<QRadioButton*>()) {
            if (button->text() == u"Html-Datei"_s) {
                button->click();
            }
        }
        expectTextsWhole(dialog);
        dialog.reject();
    }
}

struct RunCase {
    QString output;
    QString profile;
    ListOrientation orientation;
    bool colour;
    bool markLent;
};

class PrintOptionsRun : public PrintOptionsDialogTest,
                        public ::testing::WithParamInterface<RunCase> {};

// The profile decides orientation and lent marking (the lent profile is landscape with marking
// on), the output decides colour, and the lent colour is always (196, 200, 225).
TEST_P(PrintOptionsRun, SetsTheSwitchesPrintsAndCloses) {
    const RunCase& run = GetParam();
    dialog.show();
    output(run.output).click();
    profiles().setCurrentText(run.profile);
    this->run();
    ASSERT_EQ(printed.size(), 1U);
    EXPECT_EQ(printed[0].orientation, run.orientation);
    EXPECT_EQ(printed[0].colour, run.colour);
    EXPECT_EQ(printed[0].markLent, run.markLent);
    EXPECT_EQ(printed[0].lentColour, QColor(196, 200, 225));
    // The switches keep what this print used.
    EXPECT_EQ(switches.colour, run.colour);
    EXPECT_EQ(switches.markLent, run.markLent);
    // A paper print never calls the HTML callback.
    EXPECT_EQ(htmlRuns, 0);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintOptionsRun,
                         ::testing::Values(RunCase{u"Papier (Farbe)"_s, u"Querformat (intern)"_s,
                                                   ListOrientation::Landscape, true, false},
                                           RunCase{u"Papier (S/W)"_s, u"Querformat (intern)"_s,
                                                   ListOrientation::Landscape, false, false},
                                           RunCase{u"Papier (Farbe)"_s, u"Hochformat (intern)"_s,
                                                   ListOrientation::Portrait, true, false},
                                           RunCase{u"Papier (S/W)"_s, u"Hochformat (intern)"_s,
                                                   ListOrientation::Portrait, false, false},
                                           RunCase{u"Papier (Farbe)"_s, u"Verleih (intern)"_s,
                                                   ListOrientation::Landscape, true, true},
                                           RunCase{u"Papier (S/W)"_s, u"Verleih (intern)"_s,
                                                   ListOrientation::Landscape, false, true}));

// Choosing HTML hides the profile and its caption and shows the note instead. The dialog stays
// open until the HTML callback reports a written page.
TEST_F(PrintOptionsDialogTest, HtmlHidesTheProfilesAndClosesOnlyAfterAPageWasWritten) {
    dialog.show();
    output(u"Html-Datei"_s).click();
    EXPECT_FALSE(profiles().isVisible());
    EXPECT_FALSE(child<QLabel>(dialog, "profileCaption").isVisible());
    EXPECT_TRUE(unavailable().isVisible());

    // The HTML callback reports that no page was written, so the dialog must stay open.
    htmlWritten = false;
    run();
    EXPECT_EQ(htmlRuns, 1);
    EXPECT_TRUE(dialog.isVisible());
    // Lent marking is off after any run; the colour stays as the last paper print left it.
    EXPECT_FALSE(switches.markLent);
    // No paper print happened, so colour keeps the off value the record started with.
    EXPECT_FALSE(switches.colour);

    htmlWritten = true;
    run();
    EXPECT_EQ(htmlRuns, 2);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(printed.empty());

    output(u"Papier (S/W)"_s).click();
    // The dialog is hidden after its accept, so visibility is checked relative to it rather than
    // on screen.
    EXPECT_TRUE(profiles().isVisibleTo(&dialog));
    EXPECT_FALSE(unavailable().isVisibleTo(&dialog));
}

TEST_F(PrintOptionsDialogTest, KeepsTheChoicesForTheNextOpening) {
    dialog.show();
    output(u"Papier (S/W)"_s).click();
    profiles().setCurrentText(u"Hochformat (intern)"_s);
    // Closing hides the dialog without printing, and the chosen output and profile are still set
    // when it opens again.
    child<QAbstractButton>(dialog, "closeLink").click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(printed.empty());
    dialog.show();
    EXPECT_TRUE(output(u"Papier (S/W)"_s).isChecked());
    EXPECT_EQ(profiles().currentText(), u"Hochformat (intern)"_s);
    dialog.reject();
}

TEST_F(PrintOptionsDialogTest, EveryControlIsReachedByTabAndNamedByItsText) {
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QStringList reached;
    // Six Tab presses record the accessible name of each focused widget, starting from the one
    // focused when the window becomes active.
    for (int step = 0; step < 6; ++step) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        reached << accessibleName(*focused);
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    // The outputs are one stop, entered at the first.
    EXPECT_EQ(reached, (QStringList{u"Aufgaben"_s, u"Drucken"_s, u"Vorschau"_s, u"Schließen"_s,
                                    u"Papier (S/W)"_s, u"Layoutprofil:"_s}));
    // The arrow keys move between the outputs and choose them.
    output(u"Papier (Farbe)"_s).setFocus();
    // Right arrow from colour paper reaches the HTML output and checks it, which shows the note.
    QTest::keyClick(&output(u"Papier (Farbe)"_s), Qt::Key_Right);
    EXPECT_TRUE(output(u"Html-Datei"_s).isChecked());
    EXPECT_TRUE(unavailable().isVisible());
    dialog.reject();
}

struct ChoosingWay {
    const char* name;
    // Makes `target` the chosen output; `current` is the one chosen before.
    std::function<void(QRadioButton& target, QRadioButton& current)> choose;
};

// The ASSERT only leaves this helper; the test itself goes on and reports the failure.
void doAccessibleAction(QRadioButton& button, const QString& action) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    // Radio buttons offer "Toggle"; "Press" is done all the same when a screen reader asks.
    EXPECT_TRUE(accessible->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::toggleAction()));
    accessible->actionInterface()->doAction(action);
    // "Press" clicks as a shown click does: a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&button] { return button.isChecked(); }));
}

// Each way first resets to colour paper by a click, then switches to HTML and back, checking after
// every step that the profile, caption, note and preview link follow the output.
TEST_F(PrintOptionsDialogTest, TheOutputSwapsTheProfileByEveryWayOfChoosingIt) {
    const std::vector<ChoosingWay> ways{
        {"Mausklick",
         [](QRadioButton& target, QRadioButton&) { QTest::mouseClick(&target, Qt::LeftButton); }},
        {"Leertaste",
         [](QRadioButton& target, QRadioButton&) {
             target.setFocus();
             QTest::keyClick(&target, Qt::Key_Space);
         }},
        {"Pfeiltasten",
         [](QRadioButton& target, QRadioButton& current) {
             current.setFocus();
             // Right moves from paper to HTML and Left moves back.
             const bool right = target.text() == u"Html-Datei"_s;
             QTest::keyClick(&current, right ? Qt::Key_Right : Qt::Key_Left);
         }},
        {"Bildschirmleser: Drücken",
         [](QRadioButton& target, QRadioButton&) {
             doAccessibleAction(target, QAccessibleActionInterface::pressAction());
         }},
        {"Bildschirmleser: Umschalten",
         [](QRadioButton& target, QRadioButton&) {
             doAccessibleAction(target, QAccessibleActionInterface::toggleAction());
         }},
        {"setChecked", [](QRadioButton& target, QRadioButton&) { target.setChecked(true); }},
    };
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QRadioButton& colour = output(u"Papier (Farbe)"_s);
    QRadioButton& html = output(u"Html-Datei"_s);
    for (const ChoosingWay& way : ways) {
        colour.click();
        expectProfileShownForPaper(true, way.name);
        way.choose(html, colour);
        EXPECT_TRUE(html.isChecked()) << way.name;
        expectProfileShownForPaper(false, way.name);
        // Back from the HTML page to paper (the arrow keys reach the black-and-white paper).
        QRadioButton& paper =
            std::string(way.name) == "Pfeiltasten" ? output(u"Papier (S/W)"_s) : colour;
        way.choose(paper, html);
        EXPECT_TRUE(paper.isChecked()) << way.name;
        expectProfileShownForPaper(true, way.name);
    }
    dialog.reject();
}

// Preview passes the same options as printing: black-and-white with the lent profile gives
// landscape, colour off and marking on. It closes the dialog only when the callback reports
// printing from the preview.
TEST_F(PrintOptionsDialogTest, VorschauShowsThePaperChoiceAndClosesOnlyWhenPrintedFromThere) {
    dialog.show();
    EXPECT_EQ(previewLink().text(), u"Vorschau"_s);
    output(u"Papier (S/W)"_s).click();
    profiles().setCurrentText(u"Verleih (intern)"_s);
    previewLink().click();
    ASSERT_EQ(previewed.size(), 1U);
    EXPECT_EQ(previewed[0].orientation, ListOrientation::Landscape);
    EXPECT_FALSE(previewed[0].colour);
    EXPECT_TRUE(previewed[0].markLent);
    // Closed without printing: the choices stay open to change.
    EXPECT_TRUE(dialog.isVisible());

    profiles().setCurrentText(u"Hochformat (intern)"_s);
    printedFromPreview = true;
    // This time the preview callback reports printing, so the dialog is accepted without the print
    // callback running. Marking is off in both the options passed and the shared record.
    QTest::keyClick(&previewLink(), Qt::Key_Space);
    ASSERT_EQ(previewed.size(), 2U);
    EXPECT_EQ(previewed[1].orientation, ListOrientation::Portrait);
    EXPECT_FALSE(previewed[1].markLent);
    EXPECT_FALSE(switches.markLent);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(printed.empty());
    EXPECT_EQ(htmlRuns, 0);
}

}  // namespace
