/*
 * Tests the disc dialog: its fixed layout and texts, its tab order and accessible names, the
 * result each way of leaving it gives, and what it keeps between showings. DiscDialogTest reaches
 * controls by object name and runs the dialog modally through run(), which installs a
 * DiscDialogScript so the given action runs inside the dialog's own event loop once it is shown.
 * ScriptedPrompts takes the place of message boxes and file pickers: answers are queued
 * beforehand, and the messages and file requests it received are checked afterwards.
 */
#include "discdialog.h"

#include "discdialogscript.h"
#include "namedchild.h"
#include "scriptedprompts.h"
#include "testfont.h"
#include "wholetexts.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Information text expected when Hinzufügen is clicked with the lookup box ticked and the title
// field empty.
const QString kLookupWithoutTitle =
    u"MovieDB wurde ausgewählt, aber kein Titel eingegeben. Bitte füllen Sie das entsprechende "
    u"Feld aus oder entfernen Sie das Häkchen bei MovieDB um fortzufahren."_s;

// Reads the name given to assistive technology; for the line edits the tab test expects their
// label's text, such as "Titel:".
QString accessibleName(QWidget& widget) {
    return QAccessible::queryAccessibleInterface(&widget)->text(QAccessible::Name);
}

class DiscDialogTest : public testing::Test {
public:
    QLineEdit& titleField() { return child<QLineEdit>(dialog, u"titleEdit"_s); }
    QLineEdit& coverField() { return child<QLineEdit>(dialog, u"filenameedit"_s); }
    QCheckBox& lookup() { return child<QCheckBox>(dialog, u"lookupBox"_s); }
    QAbstractButton& addLink() { return child<QAbstractButton>(dialog, u"addLink"_s); }
    QAbstractButton& closeLink() { return child<QAbstractButton>(dialog, u"closeLink"_s); }
    // The index matches mastering(): 0 is Original-DVD, 1 is Kopie (1:1) and 2 is Kopie
    // (re-authered), in the order findChildren returns them.
    QRadioButton& masteringItem(int item) {
        return *child<QGroupBox>(dialog, u"masteringGroup"_s)
                    .findChildren<QRadioButton*>()
                    .at(item);
    }
    void tickLookup(bool checked) { lookup().setChecked(checked); }

    // Shows the dialog as the flow does and runs `act` in it; the dialog's result.
    int run(const QString& title, const DiscDialogScript::Action& act) {
        // prepare is the step that takes the title. The script must exist before exec, because it
        // reacts to the Show event; it dies when run returns, so each call has only its own
        // action.
        dialog.prepare(title);
        const DiscDialogScript script(dialog, act);
        return dialog.exec();
    }

    // Declared before dialog, so the prompts exist when the dialog is built with a reference to
    // them and are destroyed after it.
    ScriptedPrompts prompts;
    DiscDialog dialog{prompts};
};

TEST_F(DiscDialogTest, ShowsTheProposalWithItsControls) {
    EXPECT_EQ(dialog.objectName(), u"discDialog"_s);
    EXPECT_EQ(dialog.windowTitle(), u"DVD eingelegt"_s);
    // The fixed 440 by 177 size; equal minimum and maximum sizes mean the window cannot be
    // resized.
    EXPECT_EQ(dialog.size(), QSize(440, 177));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(child<QGroupBox>(dialog, u"discGroup"_s).title(), u"Neue DVD erkannt"_s);
    EXPECT_EQ(child<QGroupBox>(dialog, u"masteringGroup"_s).title(), u"Mastering"_s);
    QStringList items;
    // Three mastering items. Item 0 is ticked on a fresh dialog, so mastering() starts at 0.
    for (int item = 0; item < 3; ++item) {
        items << masteringItem(item).text();
    }
    EXPECT_EQ(items, (QStringList{u"Original-DVD"_s, u"Kopie (1:1)"_s, u"Kopie (re-authered)"_s}));
    EXPECT_TRUE(masteringItem(0).isChecked());
    EXPECT_EQ(dialog.mastering(), 0);
    EXPECT_EQ(lookup().text(), u"MovieDB"_s);
    EXPECT_TRUE(lookup().isChecked());
    EXPECT_TRUE(lookup().isEnabled());
    EXPECT_EQ(addLink().text(), u"Hinzufügen"_s);
    EXPECT_EQ(closeLink().text(), u"Schließen"_s);

    dialog.prepare(u"Der Film"_s);
    dialog.show();
    // Only the active window has a focus widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // While the dialog is shown and not yet left, its result reads kOpen.
    EXPECT_EQ(dialog.result(), DiscDialog::kOpen);
    EXPECT_EQ(QApplication::focusWidget(), &titleField());
    EXPECT_EQ(titleField().text(), u"Der Film"_s);
    EXPECT_EQ(coverField().text(), QString());
    // Two columns, filled from the top: the third item heads the second column.
    EXPECT_EQ(masteringItem(0).x(), masteringItem(1).x());
    EXPECT_LT(masteringItem(0).y(), masteringItem(1).y());
    EXPECT_GT(masteringItem(2).x(), masteringItem(0).x());
    EXPECT_EQ(masteringItem(2).y(), masteringItem(0).y());
    // Every control is inside the fixed size.
    for (QWidget* shown : dialog.findChildren<QWidget*>()) {
        if (shown->isVisible()) {
            // mapTo gives each control's top-left corner in dialog coordinates, so controls nested
            // in group boxes are checked against the dialog's own rectangle too.
            const QRect place(shown->mapTo(&dialog, QPoint()), shown->size());
            EXPECT_TRUE(dialog.rect().contains(place)) << shown->objectName().toStdString();
        }
    }

    // A screenshot is only written when the environment names a folder; the cover field is filled
    // first so the image shows it in use.
    const QString screenshots = qEnvironmentVariable("ZELLUVO_SCREENSHOT_DIR");
    if (!screenshots.isEmpty()) {
        coverField().setText(u"/home/anna/Cover/der-film.jpg"_s);
        ASSERT_TRUE(dialog.grab().save(QDir(screenshots).filePath(u"zelluvo-disc.png"_s)));
    }
    // reject hides the dialog shown with show() before the fixture destroys it.
    dialog.reject();
}

// For each alternative desktop font, builds a fresh dialog with a long title containing a dash and
// umlauts. keepsSize is handed to expectSizeInFont for that font.
TEST(DiscDialogFontTest, KeepsItsSizeAndEveryTextWholeInOtherFonts) {
    for (const auto& [font, keepsSize] : otherDesktopFonts()) {
        SCOPED_TRACE(font.family().toStdString());
        const ApplicationFont desktop(font);
        ScriptedPrompts prompts;
        DiscDialog dialog(prompts);
        dialog.prepare(u"Der Herr der Ringe – Die Gefährten"_s);
        dialog.show();
        expectSizeInFont(dialog, QSize(440, 177), keepsSize);
        expectTextsWhole(dialog);
        dialog.reject();
    }
}

TEST_F(DiscDialogTest, EveryControlIsReachedByTabAndNamedByItsText) {
    dialog.prepare(u"Der Film"_s);
    dialog.show();
    // Only the active window has a focus widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QStringList reached;
    // Each of the eight steps records objectName=accessible name and then presses Tab. Only one
    // radio button shows up in the list, so the mastering group takes a single tab stop.
    for (int step = 0; step < 8; ++step) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        reached << focused->objectName() + u'=' + accessibleName(*focused);
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    EXPECT_EQ(reached,
              (QStringList{u"titleEdit=Titel:"_s, u"=Original-DVD"_s, u"filenameedit=Cover:"_s,
                           u"filenameeditButton=Cover suchen"_s, u"lookupBox=MovieDB"_s,
                           u"addLink=Hinzufügen"_s, u"closeLink=Schließen"_s, u"=Aufgaben"_s}));
    // The arrow keys move between the mastering items.
    masteringItem(0).setFocus();
    QTest::keyClick(&masteringItem(0), Qt::Key_Down);
    // Down from item 0 checks item 1, so mastering() follows the keyboard without a click.
    EXPECT_EQ(dialog.mastering(), 1);
    dialog.reject();
}

TEST_F(DiscDialogTest, GivesTheResultOfTheWayItWasLeft) {
    // Each case ticks or clears the lookup box, leaves the dialog one way, and gives the result
    // exec must return.
    const struct {
        const char* way;
        bool lookupTicked;
        std::function<void(DiscDialogTest&)> leave;
        int result;
    } cases[] = {
        {"Hinzufügen", false, [](DiscDialogTest& t) { t.addLink().click(); }, DiscDialog::kAdd},
        {"Hinzufügen with MovieDB", true, [](DiscDialogTest& t) { t.addLink().click(); },
         DiscDialog::kAddAndLookUp},
        {"Hinzufügen by keyboard", false,
         [](DiscDialogTest& t) { QTest::keyClick(&t.addLink(), Qt::Key_Space); }, DiscDialog::kAdd},
        {"Schließen", true, [](DiscDialogTest& t) { t.closeLink().click(); }, 0},
        {"the window's close button", false, [](DiscDialogTest& t) { t.dialog.close(); }, 0},
        {"Escape", false,
         [](DiscDialogTest& t) { QTest::keyClick(&t.titleField(), Qt::Key_Escape); }, 0},
    };
    // All cases reuse one dialog, so each also checks that exec returns the new result and that
    // result() agrees with it afterwards.
    for (const auto& c : cases) {
        tickLookup(c.lookupTicked);
        EXPECT_EQ(run(u"Der Film"_s, [&](DiscDialog&) { c.leave(*this); }), c.result) << c.way;
        EXPECT_EQ(dialog.result(), c.result) << c.way;
    }
    // Every case has the title "Der Film", so no message appears even with the lookup box ticked.
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(DiscDialogTest, ALookupWithoutATitleIsRefusedAndTheDialogStays) {
    int resultAfterRefusal = 0;
    bool openAfterRefusal = false;
    // The refused click shows one information message. The queued Ok answers it, so the action can
    // go on.
    prompts.answer(Answer::Ok);
    // Empty title with the lookup box ticked, as on a fresh dialog. The first click is refused;
    // then the title is typed and the second click adds with lookup.
    const int result = run(QString(), [&](DiscDialog& shown) {
        addLink().click();
        // Read straight after the refused click: the dialog is still visible and its result is
        // still kOpen.
        resultAfterRefusal = shown.result();
        openAfterRefusal = shown.isVisible();
        QTest::keyClicks(&titleField(), u"Der Film"_s);
        addLink().click();
    });
    EXPECT_EQ(resultAfterRefusal, DiscDialog::kOpen);
    EXPECT_TRUE(openAfterRefusal);
    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Information);
    EXPECT_EQ(prompts.messages()[0].text, kLookupWithoutTitle);
    EXPECT_EQ(result, DiscDialog::kAddAndLookUp);
    EXPECT_EQ(dialog.title(), u"Der Film"_s);
}

TEST_F(DiscDialogTest, WithoutTheLookupAnEmptyTitleIsAdded) {
    tickLookup(false);
    // With the lookup box clear, an empty title passes and kAdd comes back without any message.
    EXPECT_EQ(run(QString(), [&](DiscDialog&) { addLink().click(); }), DiscDialog::kAdd);
    EXPECT_EQ(dialog.title(), QString());
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(DiscDialogTest, KeepsMasteringAndLookupButNotTitleAndCoverBetweenShowings) {
    // The box is cleared here and clicked in the action, which ticks it again. The second showing
    // must keep the ticked state the first one ended with.
    tickLookup(false);
    run(u"Erster Film"_s, [&](DiscDialog& shown) {
        masteringItem(2).click();
        lookup().click();
        coverField().setText(u"/bilder/erster.jpg"_s);
        // Left by reject, so the mastering and lookup state set in a cancelled showing still
        // carries over.
        shown.reject();
    });

    QString titleShown;
    QString coverShown;
    const int result = run(u"Zweiter Film"_s, [&](DiscDialog&) {
        titleShown = titleField().text();
        coverShown = coverField().text();
        addLink().click();
    });
    // The title comes from the new prepare and the cover is empty again, while item 2 and the
    // ticked box carry over. The add therefore gives kAddAndLookUp.
    EXPECT_EQ(titleShown, u"Zweiter Film"_s);
    EXPECT_EQ(coverShown, QString());
    EXPECT_TRUE(masteringItem(2).isChecked());
    EXPECT_EQ(dialog.mastering(), 2);
    EXPECT_TRUE(lookup().isChecked());
    EXPECT_EQ(result, DiscDialog::kAddAndLookUp);
}

TEST_F(DiscDialogTest, TheBrowseButtonPutsTheChosenCoverIntoTheField) {
    auto& browse = child<QAbstractButton>(dialog, u"filenameeditButton"_s);
    // Two answers are queued in order: the first browse returns a path, and the second is a
    // cancelled choice (nullopt).
    prompts.chooseFile(u"/bilder/der film.jpg"_s);
    prompts.chooseFile(std::nullopt);
    QString afterChoice;
    QString afterCancel;
    run(u"Der Film"_s, [&](DiscDialog& shown) {
        browse.click();
        afterChoice = coverField().text();
        // Space on the button browses again; the cancelled choice leaves the field as it was.
        QTest::keyClick(&browse, Qt::Key_Space);
        afterCancel = coverField().text();
        // accept ends exec, after which coverPath reports the field's text.
        shown.accept();
    });
    EXPECT_EQ(afterChoice, u"/bilder/der film.jpg"_s);
    EXPECT_EQ(afterCancel, u"/bilder/der film.jpg"_s);
    EXPECT_EQ(dialog.coverPath(), u"/bilder/der film.jpg"_s);
    ASSERT_EQ(prompts.fileRequests().size(), 2U);
    EXPECT_EQ(prompts.fileRequests()[0].title, u"Cover suchen"_s);
    // Label|pattern pairs separated by pipes, with the patterns of one pair joined by semicolons.
    EXPECT_EQ(prompts.fileRequests()[0].filter,
              u"Bitmap-Dateien (*.bmp)|*.bmp|Jpg-Dateien (*.jpg,*.jpeg)|*.jpg;*.jpeg|"
              u"Alle Dateien (*.*)|*.*"_s);
}

}  // namespace
