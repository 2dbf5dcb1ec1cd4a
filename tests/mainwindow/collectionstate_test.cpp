/*
 * Checks how the main window starts on a collection it cannot change and on one whose list cannot
 * be read. For the read-only case the fixture copies the collection onto a tmpfs mount, makes the
 * mount read-only and points the Database setting at the copy. The test is skipped when mounting
 * is not allowed. The tests check that the notice appears once, the state panel text, that each
 * change command is refused with an error, and that quitting raises nothing. A writable collection
 * shows no notice, and a haupt table missing a column gives a read error and no count.
 */
#include "adddialog.h"
#include "collectionlist.h"
#include "collectionmodel.h"
#include "database.h"
#include "mainwindow.h"
#include "mainwindowfixture.h"
#include "testcollection.h"
#include "tmpfsmount.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace {

// Only the endings of the messages are compared, through endsWith, so whatever comes before these
// texts is not checked.
const QString readOnlyNotice =
    u"ist schreibgeschützt. Sie können die Sammlung ansehen, durchsuchen, drucken und "
    u"exportieren, aber nicht ändern."_s;
const QString refusal =
    u"ist schreibgeschützt. Änderungen an der Sammlung können nicht gespeichert werden."_s;

class ReadOnlyCollectionTest : public MainWindowFixture {
protected:
    // The collection on a file system that is mounted read-only, as on a write-protected
    // medium; false when this machine gives no right to mount.
    bool moveCollectionOntoReadOnlyMount() {
        // Without a mount the caller skips the test and reports mount.error().
        if (!mount.isMounted()) {
            return false;
        }
        const QString mounted = mountPoint + u"/movies.mdb"_s;
        // The copy has to be made before the mount is made read-only, because afterwards nothing
        // can be written there.
        EXPECT_TRUE(QFile::copy(collectionPath, mounted));
        EXPECT_TRUE(mount.makeReadOnly());
        setSetting("Database", mounted);
        return true;
    }

    const QString mountPoint = folder.filePath(u"cd"_s);
    // An 8 MiB tmpfs at the "cd" folder inside the fixture's folder.
    TmpfsMount mount{mountPoint, 8 * 1024 * 1024};
};

TEST_F(ReadOnlyCollectionTest, SaysSoOnceAtStartAndRefusesChangesInGerman) {
    if (!moveCollectionOntoReadOnlyMount()) {
        GTEST_SKIP() << mount.error().toStdString();
    }
    prompts.answer(Answer::Ok);
    MainWindow& window = startShown();
    // Lets events still queued after start, such as the start-up notice, be handled before the
    // messages are counted.
    QCoreApplication::processEvents();
    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Information);
    EXPECT_TRUE(prompts.lastText().endsWith(readOnlyNotice)) << prompts.lastText().toStdString();
    EXPECT_EQ(child<QLabel>(window, "statePanel").text(), u"Schreibgeschützt"_s);
    // The list shows the collection with its true count.
    EXPECT_EQ(window.collectionList().collectionModel().rowCount(), 3);
    EXPECT_EQ(child<QLabel>(window, "countPanel").text(), u"Datenbank: 3 Filme vorhanden"_s);

    // "Heat", which is not lent, so that "Verleihen" is offered.
    CollectionList& list = window.collectionList();
    // Selects Heat, which is not lent, and emits aboutToShow so that the lending menu sets up its
    // actions before lendAction is checked.
    list.setCurrentIndex(list.model()->index(1, 0));
    list.selectionModel()->select(list.model()->index(1, 0),
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    Q_EMIT child<QMenu>(window, "lendingMenu").aboutToShow();
    // Each command stays enabled but reports an error ending in the refusal text when it runs, and
    // no add dialog is left open.
    for (const char* command :
         {"newMediumAction", "editMediumAction", "removeMediaAction", "lendAction"}) {
        prompts.answer(Answer::Ok);
        QAction& action = child<QAction>(window, command);
        ASSERT_TRUE(action.isEnabled()) << command;
        action.trigger();
        ASSERT_EQ(prompts.messages().back().kind, MessageKind::Error) << command;
        EXPECT_TRUE(prompts.lastText().endsWith(refusal)) << command;
    }
    EXPECT_FALSE(window.addDialog().isVisible());
    const size_t shown = prompts.messages().size();
    // Quitting stores nothing in the collection and so has nothing to complain about.
    closeWindow();
    EXPECT_EQ(prompts.messages().size(), shown);
}

TEST_F(ReadOnlyCollectionTest, AWritableCollectionShowsNoNote) {
    MainWindow& window = startShown();
    QCoreApplication::processEvents();
    EXPECT_TRUE(prompts.messages().empty());
    EXPECT_TRUE(child<QLabel>(window, "statePanel").text().isEmpty());
}

// The column is dropped in an inner scope, so this Database object is gone before the window opens
// the file. The error must name the file and end with the database's "no such column: musik" text.
// The model stays empty and the count panel says the list is not readable.
TEST_F(MainWindowFixture, AListThatCannotBeReadSaysWhyAndGivesNoCount) {
    {
        Database database;
        database.open(collectionPath);
        database.execSQL(u"ALTER TABLE haupt DROP COLUMN musik"_s);
    }
    prompts.answer(Answer::Ok);
    MainWindow& window = startShown();
    QCoreApplication::processEvents();
    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Error);
    EXPECT_TRUE(prompts.lastText().startsWith(
        u"Die Liste der Sammlung kann nicht gelesen werden.\n\nIn der Datei \"%1\" fehlt eine "
        u"Tabelle oder Spalte, die das Programm braucht."_s.arg(collectionPath)))
        << prompts.lastText().toStdString();
    EXPECT_TRUE(prompts.lastText().endsWith(u"no such column: musik"_s, Qt::CaseInsensitive))
        << prompts.lastText().toStdString();
    EXPECT_EQ(window.collectionList().collectionModel().rowCount(), 0);
    EXPECT_EQ(child<QLabel>(window, "countPanel").text(), u"Datenbank: Liste nicht lesbar"_s);
}

}  // namespace
