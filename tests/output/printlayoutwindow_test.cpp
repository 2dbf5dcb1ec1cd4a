/*
 * Drives the print layout window through its widgets, the keyboard and the accessibility
 * interface, and checks the options it reports. The fixture builds the window with scripted
 * prompts and three callbacks. The colour callback records the colour it is offered and returns
 * nextColour_. The print callback records the options. The preview callback records them and
 * returns printedFromPreview_. Helpers find controls by object name or by radio button text and
 * read one table column. Profiles are saved and opened through scripted file choices in a
 * temporary folder.
 */
#include "printlayoutwindow.h"
#include "namedchild.h"
#include "pdfreading.h"
#include "rowcolours.h"
#include "scriptedprompts.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QPdfWriter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Gives one medium, then nothing on every later call.
class OneMedium : public PrintedMedia {
public:
    std::optional<PrintedMedium> next() override {
        if (given_) {
            return std::nullopt;
        }
        given_ = true;
        return PrintedMedium{u"7"_s, u"Heat"_s, u"Al Pacino"_s, u"Krimi"_s, u"171"_s, false};
    }

private:
    bool given_ = false;
};

class PrintLayoutWindowTest : public ::testing::Test {
protected:
    // Finds a radio button by its visible text; an unknown text throws, which fails the test
    // instead of letting it go on without a button.
    QRadioButton& radio(const QString& text) {
        for (QRadioButton* button : window_.findChildren<QRadioButton*>()) {
            if (button->text() == text) {
                return *button;
            }
        }
        throw std::runtime_error("no radio button " + text.toStdString());
    }
    QTableWidget& table() { return child<QTableWidget>(window_, "fieldTable"); }
    // The texts of one table column from top to bottom; the row count follows the orientation,
    // five fields in landscape and four in portrait.
    QStringList column(int index) {
        QStringList cells;
        for (int row = 0; row < table().rowCount(); ++row) {
            cells << table().item(row, index)->text();
        }
        return cells;
    }
    void clickLink(const char* name) {
        // Space activates a focused button as a click would, so the link is pressed through the
        // keyboard.
        QTest::keyClick(&child<QAbstractButton>(window_, name), Qt::Key_Space);
    }

    QTemporaryDir folder_;
    ScriptedPrompts prompts_;
    std::vector<QColor> offered_;
    std::optional<QColor> nextColour_;
    std::vector<ListPrintOptions> printed_;
    std::vector<ListPrintOptions> previewed_;
    bool printedFromPreview_ = false;
    // Declared last: its callbacks capture this and use the members above, and folder_ must
    // already exist to give its path.
    PrintLayoutWindow window_{
        prompts_,
        [this](const QColor& current, QWidget&) {
            offered_.push_back(current);
            return nextColour_;
        },
        [this](const ListPrintOptions& options) { printed_.push_back(options); },
        [this](const ListPrintOptions& options) {
            previewed_.push_back(options);
            return printedFromPreview_;
        },
        folder_.path()};
};

TEST_F(PrintLayoutWindowTest, StartsWithTheStandardColourLandscapeList) {
    EXPECT_EQ(window_.windowTitle(), u"Drucken"_s);
    EXPECT_EQ(window_.size(), QSize(816, 264));
    QStringList headers;
    for (int column = 0; column < table().columnCount(); ++column) {
        headers << table().horizontalHeaderItem(column)->text();
    }
    EXPECT_EQ(headers, (QStringList{u"Feld"_s, u"Größe"_s, u"Schrift-Style"_s, u"Zeilen"_s,
                                    u"Schriftfarbe"_s, u"Hintergrundfarbe"_s}));
    // The layout's widths, or wider where the caption needs it.
    EXPECT_GE(table().columnWidth(0), 90);
    EXPECT_GE(table().columnWidth(2), 90);
    EXPECT_GE(table().columnWidth(4), 70);
    EXPECT_GE(table().columnWidth(5), 100);
    // Each column must be at least as wide as its caption text, so no header is cut off.
    for (int column = 0; column < table().columnCount(); ++column) {
        EXPECT_GE(table().columnWidth(column), table().fontMetrics().horizontalAdvance(
                                                   table().horizontalHeaderItem(column)->text()))
            << column;
    }
    EXPECT_TRUE(table().showGrid());
    EXPECT_EQ(column(0),
              (QStringList{u"Nr"_s, u"Titel"_s, u"Darsteller"_s, u"Genre"_s, u"Laufzeit"_s}));
    // Backgrounds appear as "red, green, blue" text in the last column.
    EXPECT_EQ(column(5), (QStringList{u"153, 204, 255"_s, u"204, 255, 204"_s, u"255, 204, 153"_s,
                                      u"255, 255, 153"_s, u"255, 255, 153"_s}));
    // Rows alternate between two colours, starting with the even colour at row 0.
    EXPECT_EQ(table().item(0, 1)->background().color(), QColor(kEvenRowColour));
    EXPECT_EQ(table().item(1, 1)->background().color(), QColor(kOddRowColour));
    EXPECT_EQ(table().item(2, 1)->background().color(), QColor(kEvenRowColour));
    EXPECT_TRUE(radio(u"Landscape"_s).isChecked());
    EXPECT_TRUE(radio(u"Farbe"_s).isChecked());
    // Marking lent media starts off, and its colour button stays disabled while marking is off.
    EXPECT_FALSE(child<QCheckBox>(window_, "markLentBox").isChecked());
    EXPECT_FALSE(child<QToolButton>(window_, "lentColourButton").isEnabled());
    EXPECT_EQ(child<QSpinBox>(window_, "widthField").value(), 100);

    // Printed at once, it is the standard list.
    clickLink("printLink");
    ASSERT_EQ(printed_.size(), 1u);
    // A default-constructed ListPrintOptions is the standard list the window must report.
    const ListPrintOptions standard;
    EXPECT_EQ(printed_[0].orientation, standard.orientation);
    EXPECT_EQ(printed_[0].colour, standard.colour);
    EXPECT_EQ(printed_[0].markLent, standard.markLent);
    EXPECT_EQ(printed_[0].widthPercent, standard.widthPercent);
    EXPECT_EQ(printed_[0].captions, standard.captions);
    EXPECT_EQ(printed_[0].backgrounds, standard.backgrounds);
    // Printing accepts the dialog.
    EXPECT_EQ(window_.result(), QDialog::Accepted);
}

TEST_F(PrintLayoutWindowTest, PageFormatAndDesignChangeTheFieldsAndTheLentMarking) {
    auto& mark = child<QCheckBox>(window_, "markLentBox");
    auto& lentColour = child<QToolButton>(window_, "lentColourButton");
    // Marking is offered in the starting layout, colour landscape.
    EXPECT_TRUE(mark.isEnabled());
    mark.click();
    EXPECT_TRUE(lentColour.isEnabled());

    radio(u"Portrait"_s).click();
    EXPECT_EQ(window_.options().orientation, ListOrientation::Portrait);
    // Portrait has no running time row.
    EXPECT_EQ(column(0), (QStringList{u"Nr"_s, u"Titel"_s, u"Darsteller"_s, u"Genre"_s}));
    // Portrait lists mark no lent media.
    EXPECT_FALSE(mark.isEnabled());
    EXPECT_FALSE(lentColour.isEnabled());

    radio(u"Landscape"_s).click();
    // Landscape comes back first, so the disabled marking below is caused by greyscale alone.
    radio(u"Graustufen"_s).click();
    EXPECT_FALSE(window_.options().colour);
    // Every background shows as white in greyscale.
    EXPECT_EQ(column(5), QStringList(5, u"Weiß"_s));
    EXPECT_FALSE(mark.isEnabled());
    // Greyscale has no backgrounds to choose.
    table().setFocus();
    table().setCurrentCell(1, 0);
    // In colour, Return on a row opens the colour dialog; here offered_ must stay empty.
    QTest::keyClick(&table(), Qt::Key_Return);
    EXPECT_TRUE(offered_.empty());

    radio(u"Farbe"_s).click();
    // Marking stays checked from before, so both controls are enabled again in colour landscape.
    EXPECT_TRUE(mark.isEnabled());
    EXPECT_TRUE(lentColour.isEnabled());
}

TEST_F(PrintLayoutWindowTest, PageFormatAndDesignFollowTheKeyboardAndScreenReaders) {
    window_.show();
    // Keyboard focus needs the window to be shown and active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    // The arrow keys move within a group and choose.
    radio(u"Landscape"_s).setFocus();
    // Up from Landscape lands on Portrait and checks it, which drops the running time row.
    QTest::keyClick(&radio(u"Landscape"_s), Qt::Key_Up);
    EXPECT_EQ(window_.options().orientation, ListOrientation::Portrait);
    EXPECT_EQ(table().rowCount(), 4);
    // A screen reader toggles without a click.
    QAccessible::queryAccessibleInterface(&radio(u"Graustufen"_s))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(window_.options().colour);
    EXPECT_EQ(column(5), QStringList(4, u"Weiß"_s));
    // setChecked sends no click, so the window must follow the buttons' toggled state.
    radio(u"Landscape"_s).setChecked(true);
    radio(u"Farbe"_s).setChecked(true);
    EXPECT_EQ(window_.options().orientation, ListOrientation::Landscape);
    EXPECT_TRUE(window_.options().colour);
    EXPECT_EQ(table().rowCount(), 5);
    window_.reject();
}

TEST_F(PrintLayoutWindowTest, VorschauShowsTheLayoutAndClosesOnlyWhenPrintedFromThere) {
    window_.show();
    radio(u"Portrait"_s).click();
    auto& preview = child<QAbstractButton>(window_, "previewLink");
    EXPECT_EQ(preview.text(), u"Vorschau"_s);
    // The preview callback returns false, meaning nothing was printed, so the window stays open.
    clickLink("previewLink");
    ASSERT_EQ(previewed_.size(), 1u);
    EXPECT_EQ(previewed_[0].orientation, ListOrientation::Portrait);
    EXPECT_TRUE(window_.isVisible());

    printedFromPreview_ = true;
    // Now the preview reports printing, which closes and accepts the window.
    clickLink("previewLink");
    EXPECT_EQ(previewed_.size(), 2u);
    EXPECT_FALSE(window_.isVisible());
    EXPECT_EQ(window_.result(), QDialog::Accepted);
    // The print callback is not called because the preview already printed.
    EXPECT_TRUE(printed_.empty());
}

TEST_F(PrintLayoutWindowTest, ColourChoicesGoToTheLentMediaAndTheActivatedField) {
    child<QCheckBox>(window_, "markLentBox").click();
    nextColour_ = QColor(250, 120, 10);
    child<QToolButton>(window_, "lentColourButton").click();
    ASSERT_EQ(offered_.size(), 1u);
    // The dialog opens on the current lent colour, here the start value.
    EXPECT_EQ(offered_[0], QColor(196, 200, 225));
    EXPECT_EQ(window_.options().lentColour, QColor(250, 120, 10));
    EXPECT_TRUE(window_.options().markLent);

    // Enter on the title's row chooses its background.
    nextColour_ = QColor(20, 160, 90);
    table().setFocus();
    // Row 1 is the title field; Return activates it and asks for its background.
    table().setCurrentCell(1, 0);
    QTest::keyClick(&table(), Qt::Key_Return);
    ASSERT_EQ(offered_.size(), 2u);
    // Offered the title's standard background, the second entry of the start column.
    EXPECT_EQ(offered_[1], QColor(204, 255, 204));
    EXPECT_EQ(window_.options().backgrounds[1], QColor(20, 160, 90));
    // The table shows the new colour as text at once.
    EXPECT_EQ(table().item(1, 5)->text(), u"20, 160, 90"_s);

    // Cancelling the colour dialog keeps the colour.
    nextColour_.reset();
    QTest::keyClick(&table(), Qt::Key_Return);
    EXPECT_EQ(window_.options().backgrounds[1], QColor(20, 160, 90));
}

TEST_F(PrintLayoutWindowTest, CaptionAndWidthApplyToThePrintedList) {
    auto& caption = child<QComboBox>(window_, "captionPicker");
    // Row 4 is the running time, and the caption picker follows the current row.
    table().setCurrentCell(4, 0);
    QStringList offered;
    for (int item = 0; item < caption.count(); ++item) {
        offered << caption.itemText(item);
    }
    // The picker offers the field's captions to choose from, with the current one selected.
    EXPECT_EQ(offered, (QStringList{u"Laufzeit"_s, u"Spieldauer"_s}));
    EXPECT_EQ(caption.currentText(), u"Laufzeit"_s);
    // Choosing from the list renames the table cell at once.
    caption.setCurrentIndex(1);
    EXPECT_EQ(table().item(4, 0)->text(), u"Spieldauer"_s);
    table().setCurrentCell(1, 0);
    EXPECT_EQ(caption.currentText(), u"Titel"_s);
    // A typed caption becomes the field's own caption.
    caption.setEditText(u"Filmtitel"_s);
    // Back to the layout's own caption, the field keeps none of its own.
    table().setCurrentCell(0, 0);
    caption.setEditText(u"Nr"_s);
    auto& width = child<QSpinBox>(window_, "widthField");
    width.setValue(50);
    // The width can go no lower than half and no higher than full.
    EXPECT_EQ(width.minimum(), 50);
    EXPECT_EQ(width.maximum(), 100);

    const ListPrintOptions& options = window_.options();
    // Empty entries mean the layout's own caption: Nr was typed back, and the cast and genre were
    // never changed.
    EXPECT_EQ(options.captions,
              (std::array<QString, kListFieldCount>{QString(), u"Filmtitel"_s, QString(), QString(),
                                                    u"Spieldauer"_s}));
    EXPECT_EQ(options.widthPercent, 50);

    // The list these choices print.
    const QString file = folder_.filePath(u"liste.pdf"_s);
    {
        // Scoped so that the writer is destroyed, and the PDF finished, before pdftotext reads it.
        QPdfWriter pdf(file);
        OneMedium media;
        ASSERT_TRUE(printMediaList(pdf, {}, media, options));
    }
    const QString text = pdfPageText(file, 1);
    EXPECT_TRUE(text.contains(u"Spieldauer"_s));
    EXPECT_TRUE(text.contains(u"Filmtitel"_s));
    EXPECT_FALSE(text.contains(u"Laufzeit"_s));
}

TEST_F(PrintLayoutWindowTest, ProfilesSaveAndOpenTheWholeLayout) {
    radio(u"Portrait"_s).click();
    radio(u"Graustufen"_s).click();
    child<QSpinBox>(window_, "widthField").setValue(80);
    table().setCurrentCell(2, 0);
    child<QComboBox>(window_, "captionPicker").setEditText(u"Schauspieler"_s);
    // Given without an extension; saving adds .dpf, as the check below shows.
    const QString file = folder_.filePath(u"meins"_s);
    prompts_.chooseFile(file);
    clickLink("saveProfileLink");
    ASSERT_EQ(prompts_.fileRequests().size(), 1u);
    EXPECT_EQ(prompts_.fileRequests()[0].title, u"Druckprofil speichern"_s);
    // The save dialog opens in the folder the window was given.
    EXPECT_EQ(prompts_.fileRequests()[0].folder, folder_.path());
    ASSERT_TRUE(QFile::exists(file + u".dpf"_s));

    ScriptedPrompts otherPrompts;
    // A second window with no callbacks, so nothing carries over except what the file holds.
    PrintLayoutWindow other(otherPrompts, {}, {}, {}, folder_.path());
    otherPrompts.chooseFile(file + u".dpf"_s);
    QTest::keyClick(other.findChild<QAbstractButton*>(u"openProfileLink"_s), Qt::Key_Space);
    EXPECT_EQ(other.options().orientation, ListOrientation::Portrait);
    EXPECT_FALSE(other.options().colour);
    EXPECT_EQ(other.options().widthPercent, 80);
    EXPECT_EQ(other.options().captions[2], u"Schauspieler"_s);
    EXPECT_EQ(other.findChild<QSpinBox*>(u"widthField"_s)->value(), 80);
    // Four rows, because the profile holds portrait.
    EXPECT_EQ(other.findChild<QTableWidget*>(u"fieldTable"_s)->rowCount(), 4);
    EXPECT_EQ(other.findChild<QTableWidget*>(u"fieldTable"_s)->item(2, 0)->text(),
              u"Schauspieler"_s);

    // A file that cannot be read is reported; cancelling either dialog changes nothing.
    otherPrompts.chooseFile(folder_.filePath(u"fehlt.dpf"_s));
    // Acknowledges the error message about the missing profile.
    otherPrompts.answer(Answer::Ok);
    QTest::keyClick(other.findChild<QAbstractButton*>(u"openProfileLink"_s), Qt::Key_Space);
    EXPECT_EQ(otherPrompts.lastText(), u"Das Druckprofil "_s + folder_.filePath(u"fehlt.dpf"_s) +
                                           u" konnte nicht gelesen werden."_s);
    // No file chosen stands for a cancelled dialog; the options read before stay.
    otherPrompts.chooseFile(std::nullopt);
    QTest::keyClick(other.findChild<QAbstractButton*>(u"openProfileLink"_s), Qt::Key_Space);
    EXPECT_EQ(other.options().widthPercent, 80);
}

TEST_F(PrintLayoutWindowTest, EveryControlIsReachedByTabAndNamed) {
    // "..." takes part while lent media are marked.
    child<QCheckBox>(window_, "markLentBox").click();
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    std::vector<QWidget*> reached;
    QWidget* first = QApplication::focusWidget();
    ASSERT_NE(first, nullptr);
    // Presses Tab until focus returns to a control already reached, one full cycle; the 40 presses
    // bound the loop if focus never cycles.
    for (int press = 0; press < 40; ++press) {
        QWidget* focused = QApplication::focusWidget();
        if (std::find(reached.begin(), reached.end(), focused) != reached.end()) {
            break;
        }
        reached.push_back(focused);
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    for (const char* name :
         {"fieldTable", "markLentBox", "lentColourButton", "widthField", "printLink", "previewLink",
          "openProfileLink", "saveProfileLink", "closeLink"}) {
        QWidget* wanted = &child<QWidget>(window_, name);
        EXPECT_NE(std::find(reached.begin(), reached.end(), wanted), reached.end()) << name;
    }
    // Radio groups take one stop each; the arrow keys choose within.
    const auto reachedOneOf = [&reached](QWidget* one, QWidget* other) {
        return std::count(reached.begin(), reached.end(), one) +
                   std::count(reached.begin(), reached.end(), other) ==
               1;
    };
    EXPECT_TRUE(reachedOneOf(&radio(u"Portrait"_s), &radio(u"Landscape"_s)));
    EXPECT_TRUE(reachedOneOf(&radio(u"Graustufen"_s), &radio(u"Farbe"_s)));
    // The "..." button, the spin box and the combo box must each give a screen reader a non-empty
    // name.
    for (const char* name : {"lentColourButton", "widthField", "captionPicker"}) {
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(&child<QWidget>(window_, name));
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << name;
    }
    // When the variable names a folder, a picture of the window is saved there; otherwise nothing
    // is written.
    const QString screenshots = qEnvironmentVariable("ZELLUVO_SCREENSHOT_DIR");
    if (!screenshots.isEmpty()) {
        window_.grab().save(screenshots + u"/zelluvo-printlayoutwindow.png"_s);
    }
    // Close hides the window and prints nothing.
    clickLink("closeLink");
    EXPECT_FALSE(window_.isVisible());
    EXPECT_TRUE(printed_.empty());
}

}  // namespace
