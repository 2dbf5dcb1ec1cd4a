/*
 * Exercises the cover field: a clickable label that shows a prompt or the chosen path, with a
 * remove image beside it. Each fixture builds a shown field for the add or edit dialog on scripted
 * prompts, which record file requests and hand back a path or a cancel set before the click, while
 * signal spies count coverChosen and coverRemoved. The tests cover the shown text and tooltip, the
 * file filter for each dialog, which extensions are taken, keyboard and Tab use, and what
 * accessibility clients see.
 */
#include "coverfield.h"

#include "scriptedprompts.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <ostream>

namespace {

// A path with spaces and parentheses, expected verbatim as the label text and tooltip.
const QString kPath = QStringLiteral("/home/nutzer/Bilder/Cover/Metropolis (1927).jpg");

class CoverFieldTest : public ::testing::Test {
protected:
    // The dialog kind picks the file filter; the filter test passes it in, the others use Add.
    explicit CoverFieldTest(CoverDialog dialog = CoverDialog::Add) : field(prompts, dialog) {
        field.show();
    }

    // Checked in SetUp because a fatal assertion there skips the test body, so the helpers below
    // never dereference a missing child.
    void SetUp() override {
        ASSERT_NE(field.findChild<QLabel*>(QStringLiteral("cover")), nullptr);
        ASSERT_NE(field.findChild<QToolButton*>(QStringLiteral("coverentfernen")), nullptr);
    }

    QLabel& cover() { return *field.findChild<QLabel*>(QStringLiteral("cover")); }
    QToolButton& coverentfernen() {
        return *field.findChild<QToolButton*>(QStringLiteral("coverentfernen"));
    }

    void clickCover() { QTest::mouseClick(&cover(), Qt::LeftButton); }

    // Checks what the label and the remove image show, and that the hint follows the text.
    void expectShown(const QString& text, bool removable) {
        EXPECT_EQ(cover().text(), text);
        EXPECT_EQ(cover().toolTip(), text);
        EXPECT_EQ(coverentfernen().isVisibleTo(&field), removable);
    }

    ScriptedPrompts prompts;
    CoverField field;
    // The spies are declared after field, so they attach to a widget that is already built.
    QSignalSpy chosen{&field, &CoverField::coverChosen};
    QSignalSpy removed{&field, &CoverField::coverRemoved};
};

TEST_F(CoverFieldTest, StartsWithTheEmptyRecordsPrompt) {
    expectShown(QStringLiteral("Cover durch Klicken hinzufügen"), false);
    EXPECT_TRUE(field.path().isEmpty());
    EXPECT_EQ(cover().width(), 201);
    EXPECT_TRUE(cover().wordWrap());
    EXPECT_EQ(cover().cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(coverentfernen().size(), QSize(24, 24));
}

TEST_F(CoverFieldTest, ShowsTheOtherPromptWithoutAPath) {
    field.setPath(kPath);

    // showPrompt clears a set path as well as changing the text.
    field.showPrompt(QStringLiteral("Cover hinzufügen - hier klicken"));

    expectShown(QStringLiteral("Cover hinzufügen - hier klicken"), false);
    EXPECT_TRUE(field.path().isEmpty());
}

TEST_F(CoverFieldTest, ShowsASetPathWithTheRemoveImage) {
    field.setPath(kPath);

    expectShown(kPath, true);
    EXPECT_EQ(field.path(), kPath);
}

TEST_F(CoverFieldTest, AnEmptyPathShowsTheEmptyRecordsPrompt) {
    field.setPath(kPath);

    // An empty path brings back the prompt of a fresh field, not the other one.
    field.setPath(QString());

    expectShown(CoverField::clickToAddPrompt(), false);
    EXPECT_TRUE(field.path().isEmpty());
}

TEST_F(CoverFieldTest, ALongFileNameWrapsInsteadOfBeingCut) {
    const QString name =
        QStringLiteral("Metropolis_1927_Restaurierte_Fassung_mit_Bonusmaterial.jpg");
    field.setPath(name);
    const QFontMetrics metrics = cover().fontMetrics();
    // Estimated line count: the name's width over the label's inner width, plus one for the
    // partial last line; requiring at least 2 makes sure the name really is too long for one line.
    const int lines = metrics.horizontalAdvance(name) / cover().contentsRect().width() + 1;

    ASSERT_GE(lines, 2);
    EXPECT_GE(cover().heightForWidth(cover().width()), lines * metrics.height());
    // sizeHint must follow heightForWidth, or a layout would give the label one line's height and
    // cut the text.
    EXPECT_EQ(cover().sizeHint().height(), cover().heightForWidth(cover().width()));
}

TEST_F(CoverFieldTest, ACancelledFileDialogChangesNothing) {
    field.setPath(kPath);
    // nullopt scripts a cancelled file dialog.
    prompts.chooseFile(std::nullopt);

    clickCover();

    ASSERT_EQ(prompts.fileRequests().size(), 1u);
    expectShown(kPath, true);
    EXPECT_EQ(chosen.count(), 0);
}

struct FilterCase {
    const char* name;
    CoverDialog dialog;
    const char* filter;
};

// gtest prints the parameter through this overload, so failures name the case instead of dumping
// raw bytes.
void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << c.name;
}

class CoverFileDialogTest : public CoverFieldTest,
                            public ::testing::WithParamInterface<FilterCase> {
protected:
    // GetParam is usable in the fixture's constructor, so the base is built with the dialog under
    // test.
    CoverFileDialogTest() : CoverFieldTest(GetParam().dialog) {}
};

TEST_P(CoverFileDialogTest, ClickAsksForACoverWithTheDialogsFilters) {
    prompts.chooseFile(std::nullopt);

    clickCover();

    ASSERT_EQ(prompts.fileRequests().size(), 1u);
    EXPECT_EQ(prompts.fileRequests().front().title, QStringLiteral("Cover suchen"));
    EXPECT_EQ(prompts.fileRequests().front().filter, QString::fromUtf8(GetParam().filter));
}

// The filter strings are compared exactly, so each dialog keeps its own spelling and separators.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, CoverFileDialogTest,
    ::testing::Values(FilterCase{"Add", CoverDialog::Add,
                                 "Jpeg-Dateien (*.jpg, *.jpeg)|*.jpg;*.jpeg|"
                                 "Bitmap-Dateien (*.bmp)|*.bmp|"
                                 "Alle Bilddateien (*.jpg,*.bmp)|*.jpg;*.jpeg;*.bmp"},
                      FilterCase{"Edit", CoverDialog::Edit,
                                 "Jpeg-Dateien (*.jpg; *,jpeg)|*.jpg; *.jpeg|"
                                 "Bitmap-Dateien (*.bmp)|*.bmp|"
                                 "Alle Bilddateien (*.jpg, *,bmp)|*.jpg; *.jpeg; *.bmp"}));

struct ChoiceCase {
    const char* name;
    const char* path;
    bool accepted;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class CoverChoiceTest : public CoverFieldTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(CoverChoiceTest, TakesOnlyJpegAndBitmapFiles) {
    const QString path = QString::fromUtf8(GetParam().path);
    // The other prompt is shown first, so a rejected file visibly leaves it in place instead of
    // resetting to the empty-record prompt.
    field.showPrompt(CoverField::addHerePrompt());
    prompts.chooseFile(path);

    clickCover();

    if (GetParam().accepted) {
        expectShown(path, true);
        EXPECT_EQ(field.path(), path);
        ASSERT_EQ(chosen.count(), 1);
        EXPECT_EQ(chosen.front().front().toString(), path);
    } else {
        expectShown(CoverField::addHerePrompt(), false);
        EXPECT_TRUE(field.path().isEmpty());
        EXPECT_EQ(chosen.count(), 0);
    }
    // Rejection is silent: no message is asked in either branch.
    EXPECT_TRUE(prompts.messages().empty());
}

// Only the final extension of the last path component counts, in any letter case:
// "/bilder.png/cover.jpeg" is taken, while "/bilder/cover.jpg.txt" and "/bilder.jpg/cover" are
// not; the markup-like name is taken and shown as it is.
INSTANTIATE_TEST_SUITE_P(
    Files, CoverChoiceTest,
    ::testing::Values(ChoiceCase{"LowerJpg", "/bilder/cover.jpg", true},
                      ChoiceCase{"UpperJpeg", "/bilder/cover.JPEG", true},
                      ChoiceCase{"MixedBmp", "/bilder/cover.Bmp", true},
                      ChoiceCase{"DotInFolder", "/bilder.png/cover.jpeg", true},
                      ChoiceCase{"LooksLikeMarkup", "/bilder/<b>fett</b>.jpg", true},
                      ChoiceCase{"Png", "/bilder/cover.png", false},
                      ChoiceCase{"Gif", "/bilder/cover.gif", false},
                      ChoiceCase{"JpgNotLast", "/bilder/cover.jpg.txt", false},
                      ChoiceCase{"NoExtension", "/bilder.jpg/cover", false}));

TEST_F(CoverFieldTest, AnIgnoredFileKeepsTheChosenCover) {
    field.setPath(kPath);
    prompts.chooseFile(QStringLiteral("/bilder/cover.gif"));

    clickCover();

    // A rejected file leaves the previously chosen path and remove image as they were.
    expectShown(kPath, true);
}

TEST_F(CoverFieldTest, RemovingGoesBackToTheEmptyRecordsPrompt) {
    field.setPath(kPath);

    QTest::mouseClick(&coverentfernen(), Qt::LeftButton);

    expectShown(CoverField::clickToAddPrompt(), false);
    EXPECT_TRUE(field.path().isEmpty());
    EXPECT_EQ(removed.count(), 1);
}

struct KeyCase {
    const char* name;
    Qt::Key key;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class CoverKeyTest : public CoverFieldTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(CoverKeyTest, KeyOnTheLabelAsksForACoverOnce) {
    prompts.chooseFile(kPath);

    QTest::keyClick(&cover(), GetParam().key);

    // Exactly one request per key click, so press and release together ask only once.
    EXPECT_EQ(prompts.fileRequests().size(), 1u);
    EXPECT_EQ(field.path(), kPath);
}

INSTANTIATE_TEST_SUITE_P(Keys, CoverKeyTest,
                         ::testing::Values(KeyCase{"Space", Qt::Key_Space},
                                           KeyCase{"Return", Qt::Key_Return},
                                           KeyCase{"Enter", Qt::Key_Enter}));

TEST_F(CoverFieldTest, OtherKeysDoNotAskForACover) {
    QTest::keyClick(&cover(), Qt::Key_A);

    EXPECT_TRUE(prompts.fileRequests().empty());
}

TEST_F(CoverFieldTest, TabReachesTheLabelAndTheRemoveImage) {
    field.setPath(kPath);
    field.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&field));
    cover().setFocus();
    ASSERT_TRUE(cover().hasFocus());

    QTest::keyClick(&cover(), Qt::Key_Tab);

    EXPECT_TRUE(coverentfernen().hasFocus());
    QTest::keyClick(&coverentfernen(), Qt::Key_Space);
    EXPECT_EQ(removed.count(), 1);
    // Removing hides the image that had focus, and focus is expected back on the label.
    EXPECT_TRUE(cover().hasFocus());
}

TEST_F(CoverFieldTest, TheLabelIsAButtonNamedByItsTextForAccessibility) {
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(&cover());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->role(), QAccessible::Button);
    EXPECT_EQ(label->text(QAccessible::Name), CoverField::clickToAddPrompt());
    EXPECT_TRUE(label->state().focusable);

    field.setPath(kPath);
    EXPECT_EQ(label->text(QAccessible::Name), kPath);

    prompts.chooseFile(std::nullopt);
    ASSERT_NE(label->actionInterface(), nullptr);
    // The press action must open the file dialog just like a click; the cancel scripted above
    // leaves the path unchanged.
    label->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(prompts.fileRequests().size(), 1u);
}

TEST_F(CoverFieldTest, TheRemoveImageIsAButtonNamedCoverEntfernen) {
    field.setPath(kPath);

    QAccessibleInterface* image = QAccessible::queryAccessibleInterface(&coverentfernen());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->role(), QAccessible::Button);
    EXPECT_EQ(image->text(QAccessible::Name), QStringLiteral("Cover entfernen"));
    ASSERT_NE(image->actionInterface(), nullptr);
    // The remove image's press action must remove the cover just like a click does.
    image->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(removed.count(), 1);
}

}  // namespace
