/*
 * Drives GenrePresetsDialog with QTest against a test collection. ScriptedPrompts answers message
 * boxes from a queue and records each message that was shown. The helpers type into the new-entry
 * field, click buttons by object name, select rows by exact text, and read both the visible list
 * and the stored rows, so each test can check the widget and the database side by side. Several
 * tests also check that the shared genres table object keeps its statement and stays closed, and
 * the last test checks that an AddDialog picks up the changed presets the next time it is shown.
 */
#include "genrepresetsdialog.h"

#include "adddialog.h"
#include "errorhandler.h"
#include "fixedclock.h"
#include "recordform.h"
#include "scriptedprompts.h"
#include "table.h"
#include "testcollection.h"
#include "testonlineservices.h"
#include "testprinting.h"
#include "visiblenumbers.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The statement the collection's genres table object is expected to keep after the dialog has
// worked on the table.
const QStringList kGenresStatement{u"select *from genres order by genre_name"_s};

class GenrePresetsDialogTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the dialog is hidden while the collection it uses
    // still exists.
    ~GenrePresetsDialogTest() override { dialog.hide(); }

    // Key clicks and the focus checks depend on the dialog being the active window.
    void show() {
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    QStringList listed() const {
        QStringList names;
        for (int row = 0; row < dialog.list().rowCount(); ++row) {
            names << dialog.list().item(row, 0)->text();
        }
        return names;
    }
    // Counts rows in the database rather than in the list, with an exact, case-sensitive
    // comparison.
    int storedCount(const QString& name) {
        int count = 0;
        for (const QVariant& stored :
             collection.column(u"select *from genres"_s, u"genre_name"_s)) {
            count += stored.toString() == name ? 1 : 0;
        }
        return count;
    }
    void click(const QString& objectName) {
        QTest::mouseClick(dialog.findChild<QAbstractButton*>(objectName), Qt::LeftButton);
    }
    // Types a name into "Neuer Eintrag:" and presses Enter.
    void enter(const QString& name) {
        dialog.newEntry().setFocus();
        QTest::keyClicks(&dialog.newEntry(), name);
        QTest::keyClick(&dialog.newEntry(), Qt::Key_Return);
    }
    // Clears first, so after the call exactly the given names are selected. Each name must match
    // exactly one row.
    void select(const QStringList& names) {
        dialog.list().clearSelection();
        for (const QString& name : names) {
            const QList<QTableWidgetItem*> found = dialog.list().findItems(name, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1) << name.toStdString();
            found.front()->setSelected(true);
        }
    }

    // Declaration order is construction order: prompts and errors exist before the dialog that
    // takes references to them.
    TestCollection collection;
    ScriptedPrompts prompts;
    ErrorHandler errors{prompts};
    GenrePresetsDialog dialog{collection.database, prompts, errors};
};

TEST_F(GenrePresetsDialogTest, ShowsThePresetsSortedWithTheFocusInTheNewEntry) {
    // Inserted before show, so the list has 40 rows when it is read.
    collection.database.execSQL(u"INSERT INTO genres (genre_name) VALUES ('Agenten')"_s);
    show();

    EXPECT_EQ(dialog.windowTitle(), u"Vorgaben"_s);
    EXPECT_EQ(dialog.size(), QSize(402, 202));
    EXPECT_EQ(dialog.list().horizontalHeaderItem(0)->text(), u"Genre-Bezeichnung"_s);
    EXPECT_EQ(dialog.list().columnWidth(0), 200);
    EXPECT_EQ(dialog.list().selectionMode(), QAbstractItemView::ExtendedSelection);
    const QStringList names = listed();
    ASSERT_EQ(names.size(), 40);
    EXPECT_EQ(names.mid(0, 3), (QStringList{u"Abenteuer"_s, u"Action"_s, u"Actionkomödie"_s}));
    // Agenten sorts into place at index 4 instead of going to the end.
    EXPECT_EQ(names.indexOf(u"Agenten"_s), 4);
    EXPECT_EQ(QApplication::focusWidget(), &dialog.newEntry());
    // The dialog leaves the shared table object's statement unchanged and closed.
    EXPECT_EQ(collection.tables.genres.sql(), kGenresStatement);
    EXPECT_FALSE(collection.tables.genres.isOpen());

    // Only when the environment variable is set. The selection and the text are left in place
    // without Enter, so the image shows both.
    const QString screenshots = qEnvironmentVariable("ZELLUVO_SCREENSHOT_DIR");
    if (!screenshots.isEmpty()) {
        select({u"Action"_s, u"Anime"_s});
        QTest::keyClicks(&dialog.newEntry(), u"Mystery"_s);
        ASSERT_TRUE(dialog.grab().save(QDir(screenshots).filePath(u"zelluvo-genrepresets.png"_s)));
    }
}

TEST_F(GenrePresetsDialogTest, AddsANewNameAtTheEndOfTheList) {
    show();
    enter(u"Mystery"_s);
    // The second name is typed and added with the addLink button instead of Return.
    QTest::keyClicks(&dialog.newEntry(), u"Agenten"_s);
    click(u"addLink"_s);

    // Indexes 39 and 40: new names are appended in the order they were entered and are not sorted
    // in.
    EXPECT_EQ(listed().mid(39), (QStringList{u"Mystery"_s, u"Agenten"_s}));
    EXPECT_EQ(storedCount(u"Mystery"_s), 1);
    EXPECT_EQ(storedCount(u"Agenten"_s), 1);
    EXPECT_TRUE(dialog.newEntry().text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), &dialog.newEntry());
    EXPECT_TRUE(prompts.messages().empty());
    EXPECT_EQ(collection.tables.genres.sql(), kGenresStatement);
}

TEST_F(GenrePresetsDialogTest, AnExistingNameIsReportedWithTheNameBetweenTheQuotes) {
    show();
    // The Ok answer is queued before the Return that brings up the message.
    prompts.answer(Answer::Ok);
    enter(u"Drama"_s);

    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(prompts.messages().front().kind, MessageKind::Information);
    EXPECT_EQ(prompts.lastText(), u"Der Bezeichner \"Drama\" existiert bereits in der Liste."_s);
    EXPECT_EQ(storedCount(u"Drama"_s), 1);
    // A refused name still clears the entry and gives the focus back to it.
    EXPECT_EQ(listed().size(), 39);
    EXPECT_TRUE(dialog.newEntry().text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), &dialog.newEntry());
}

TEST_F(GenrePresetsDialogTest, NamesWithQuotesAndApostrophesAreAddedAndRemovedLikeAnyOther) {
    show();
    const QString name = u"Rock 'n' \"Roll\""_s;
    enter(name);
    EXPECT_EQ(storedCount(name), 1);
    EXPECT_EQ(listed().last(), name);

    prompts.answer(Answer::Ok);
    enter(name);
    // The name is inserted between the outer quotes as typed, inner quotes included.
    EXPECT_EQ(prompts.lastText(),
              u"Der Bezeichner \"Rock 'n' \"Roll\"\" existiert bereits in der Liste."_s);

    select({name});
    click(u"removeLink"_s);
    EXPECT_EQ(storedCount(name), 0);
    EXPECT_FALSE(listed().contains(name));
}

TEST_F(GenrePresetsDialogTest, AnEmptyEntryAddsNothing) {
    show();
    click(u"addLink"_s);
    // Neither the link nor Return with an empty entry adds a row.
    QTest::keyClick(&dialog.newEntry(), Qt::Key_Return);

    EXPECT_EQ(collection.rowCount(u"genres"_s), 39);
    EXPECT_EQ(listed().size(), 39);
}

TEST_F(GenrePresetsDialogTest, ALongNameIsStoredAndListedCutToFortyCharacters) {
    show();
    const QString typed = QString(40, u'g') + u"12345"_s;
    // 40 'g' plus "12345" is 45 characters, so only the first 40 are stored.
    enter(typed);

    EXPECT_EQ(storedCount(QString(40, u'g')), 1);
    EXPECT_EQ(listed().last(), QString(40, u'g'));
}

TEST_F(GenrePresetsDialogTest, RemovingThreeSelectedGenresDeletesThreeRows) {
    show();
    select({u"Action"_s, u"Horror"_s, u"Western"_s});
    click(u"removeLink"_s);

    // 39 - 3 = 36, one row per selected name.
    EXPECT_EQ(collection.rowCount(u"genres"_s), 36);
    for (const QString& name : {u"Action"_s, u"Horror"_s, u"Western"_s}) {
        EXPECT_EQ(storedCount(name), 0) << name.toStdString();
        EXPECT_FALSE(listed().contains(name)) << name.toStdString();
    }
    EXPECT_EQ(listed().size(), 36);
    EXPECT_TRUE(prompts.messages().empty());
    EXPECT_EQ(collection.tables.genres.sql(), kGenresStatement);
}

TEST_F(GenrePresetsDialogTest, RemovingWithoutASelectionDoesNothing) {
    show();
    dialog.list().clearSelection();
    click(u"removeLink"_s);
    EXPECT_EQ(collection.rowCount(u"genres"_s), 39);
    EXPECT_EQ(listed().size(), 39);
}

TEST_F(GenrePresetsDialogTest, CloseEndsTheDialog) {
    show();
    click(u"closeLink"_s);
    EXPECT_FALSE(dialog.isVisible());
}

// An AddDialog on the same collection, built with a fixed clock and test online services.
TEST_F(GenrePresetsDialogTest, TheAddDialogOffersANewPresetTheNextTimeItIsShown) {
    VisibleNumbers numbers;
    FixedClock clock{QDate(2024, 2, 29)};
    TestOnlineServices online;
    AddDialog adding{
        collection.database, collection.tables, numbers, prompts, online.services(), errors, clock};
    const QComboBox& genre = *adding.form().controls().genre;
    // Mystery is not offered before the presets dialog runs.
    adding.openForNewMedia();
    EXPECT_EQ(genre.findText(u"Mystery"_s), -1);
    adding.hide();

    show();
    enter(u"Mystery"_s);
    select({u"Western"_s});
    click(u"removeLink"_s);
    click(u"closeLink"_s);

    // Showing the add dialog again reloads the presets: Mystery is offered, Western is gone, and
    // 39 = 39 + 1 - 1.
    adding.show();
    EXPECT_NE(genre.findText(u"Mystery"_s), -1);
    EXPECT_EQ(genre.findText(u"Western"_s), -1);
    EXPECT_EQ(genre.count(), 39);
    adding.hide();
}

}  // namespace
