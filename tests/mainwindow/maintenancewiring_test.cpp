/*
 * Drives the main window's collection maintenance commands through their named actions. Each test
 * checks the messages shown, the stored settings and that the list can still be built afterwards.
 * Prompt answers are queued before each trigger, because the commands ask for a file, a folder or
 * a confirmation while they run. The cases cover switching to an older or an unusable file,
 * compacting, backing up to a read-only folder or a second mount, compacting through a link and
 * moving cover paths.
 */
#include "bindmount.h"
#include "collectionfixtures.h"
#include "collectionlist.h"
#include "collectionmodel.h"
#include "mainwindow.h"
#include "mainwindowfixture.h"
#include "testcollection.h"

#include <sys/mount.h>
#include <QAction>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// Background of a lent medium's row in the list.
const QColor lentColour(196, 200, 225);

class MaintenanceWiringTest : public MainWindowFixture {
protected:
    void trigger(MainWindow& window, const char* command) {
        child<QAction>(window, command).trigger();
    }

    // Collects column 1, the titles, of every row and sorts them, so the list's own order does not
    // matter.
    QStringList titles(MainWindow& window) {
        QStringList result;
        const CollectionModel& model = window.collectionList().collectionModel();
        for (int row = 0; row < model.rowCount(); ++row) {
            result << model.index(row, 1).data().toString();
        }
        result.sort();
        return result;
    }

    // rowOfNummer finds the row of a medium number; its background role shows whether that medium
    // is lent.
    QColor colourOfMedium(MainWindow& window, int nummer) {
        const CollectionModel& model = window.collectionList().collectionModel();
        return model.index(model.rowOfNummer(nummer), 1).data(Qt::BackgroundRole).value<QColor>();
    }

    // The list is built anew from the open collection: it fails when that is gone.
    void expectListOfThreeMediaWorks(MainWindow& window) {
        // Expects the three media of the test collection, with medium 2 lent.
        window.buildFullList();
        EXPECT_EQ(titles(window), (QStringList{u"Alien"_s, u"Heat"_s, u"Matrix"_s}));
        EXPECT_EQ(colourOfMedium(window, 2), lentColour);
    }
};

TEST_F(MaintenanceWiringTest, SwitchingToAnOlderReleaseUpgradesAndListsIt) {
    const QString older = folder.filePath(u"alt.mdb"_s);
    {
        // Built in its own scope, so this database is closed before the window opens the file.
        Database database;
        openNewCollection(database, older, buildOldestRelease);
    }
    // A number only the previous collection uses.
    setMediumField(collectionPath, 1, u"visiblenr"_s, 50);
    MainWindow& window = startShown();
    ASSERT_TRUE(window.visibleNumbers().contains(50));
    // The file answer is queued before the command asks for it.
    prompts.chooseFile(older);
    trigger(window, "switchDatabaseAction");

    // No message means the switch and upgrade ran without asking; the setting now names the older
    // file.
    EXPECT_TRUE(prompts.messages().empty()) << prompts.lastText().toStdString();
    EXPECT_EQ(setting("Database"), older);
    QStringList expected;
    // The older release's titles are "Film" followed by the medium number.
    for (const LegacyMedium& medium : oldestReleaseMedia) {
        expected << u"Film %1"_s.arg(medium.nummer);
    }
    expected.sort();
    EXPECT_EQ(titles(window), expected);
    // There only medium 7 is lent. Number 2, lent in the first collection, must show no colour
    // now.
    ASSERT_EQ(window.lentList().entries().size(), 1U);
    EXPECT_EQ(window.lentList().entries()[0].nummer, u"7"_s);
    EXPECT_EQ(colourOfMedium(window, 7), lentColour);
    EXPECT_NE(colourOfMedium(window, 2), lentColour);
    // The numbers in use are those of the new collection alone.
    EXPECT_FALSE(window.visibleNumbers().contains(50));
    EXPECT_EQ(window.visibleNumbers().count(), static_cast<int>(oldestReleaseMedia.size()));
}

// One way of spoiling a file; name becomes the test's name through caseName.
struct UnusableCase {
    const char* name;
    void (*spoil)(const QString& path);
};

class SwitchingToAnUnusableFile : public MaintenanceWiringTest,
                                  public ::testing::WithParamInterface<UnusableCase> {};

// The window must report exactly one error, keep the old path in the setting and keep working on
// the old collection. The upgrade afterwards also runs on that collection.
TEST_P(SwitchingToAnUnusableFile, ShowsTheErrorAndKeepsTheCollection) {
    const QString unusable = folder.filePath(u"anders.mdb"_s);
    createCollection(unusable, {});
    GetParam().spoil(unusable);
    MainWindow& window = startShown();
    prompts.chooseFile(unusable);
    // Confirms the error message.
    prompts.answer(Answer::Ok);
    trigger(window, "switchDatabaseAction");

    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(setting("Database"), collectionPath);
    expectListOfThreeMediaWorks(window);
    prompts.answer(Answer::Ok);
    trigger(window, "upgradeDatabaseAction");
    EXPECT_EQ(prompts.messages().back().kind, MessageKind::Information);
    EXPECT_EQ(titles(window).size(), 3);
}

// Names each parameterised instance after its case.
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Files, SwitchingToAnUnusableFile,
                         ::testing::Values(UnusableCase{"Damaged",
                                                        [](const QString& path) {
                                                            // Keeps only the first third of the file, so it is
                                                            // no longer a whole database.
                                                            const QByteArray whole =
                                                                fileBytes(path);
                                                            writeFileBytes(
                                                                path, whole.left(whole.size() / 3));
                                                        }},
                                           UnusableCase{"NoCollection",
                                                        [](const QString& path) {
                                                            // Leaves an openable database without the main
                                                            // table.
                                                            Database database;
                                                            database.open(path);
                                                            database.execSQL(u"DROP TABLE haupt"_s);
                                                        }}),
                         caseName<UnusableCase>);

// After compacting, the list must still be built from the collection.
TEST_F(MaintenanceWiringTest, CompactingReportsAndTheListGoesOn) {
    MainWindow& window = startShown();
    prompts.answer(Answer::Ok);
    trigger(window, "compactDatabaseAction");
    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Information);
    EXPECT_TRUE(prompts.lastText().startsWith(u"Die Datenbank wurde bereinigt."_s));
    expectListOfThreeMediaWorks(window);
}

TEST_F(MaintenanceWiringTest, BackupToAReadOnlyFolderShowsAnErrorAndTheProgramGoesOn) {
    const QString target = folder.filePath(u"schreibgeschuetzt"_s);
    ASSERT_TRUE(QDir().mkpath(target));
    // Mounting needs privileges; without them the test is skipped rather than failed.
    if (::mount("tmpfs", QFile::encodeName(target).constData(), "tmpfs", MS_RDONLY, "size=1m") !=
        0) {
        GTEST_SKIP() << "tmpfs kann nicht eingehängt werden: " << std::strerror(errno);
    }
    MainWindow& window = startShown();
    prompts.chooseFolderAnswer(target);
    prompts.answer(Answer::Ok);
    trigger(window, "backupDatabaseAction");
    ::umount2(QFile::encodeName(target).constData(), MNT_DETACH);

    // The folder was unmounted before these checks, so a failing assertion leaves no mount behind.
    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Error);
    EXPECT_TRUE(window.isVisible());

    // A second backup into a writable folder must succeed and copy the collection byte for byte.
    const QString writable = folder.filePath(u"sicherung"_s);
    ASSERT_TRUE(QDir().mkpath(writable));
    prompts.chooseFolderAnswer(writable);
    prompts.answer(Answer::Ok);
    trigger(window, "backupDatabaseAction");
    EXPECT_EQ(prompts.lastText(), u"Der Vorgang wurde erfolgreich abgeschlossen."_s);
    EXPECT_EQ(fileBytes(writable + u"/movies.mdb"_s), fileBytes(collectionPath));
    expectListOfThreeMediaWorks(window);
}

TEST_F(MaintenanceWiringTest, CompactingACollectionOpenedThroughALinkKeepsTheLink) {
    const QString link = folder.filePath(u"verweis.mdb"_s);
    // The window opens the collection through a symbolic link, and the file behind it is readable
    // by its owner only.
    ASSERT_TRUE(QFile::link(collectionPath, link));
    ASSERT_TRUE(QFile::setPermissions(collectionPath, QFile::ReadOwner | QFile::WriteOwner));
    setSetting("Database", link);
    MainWindow& window = startShown();
    prompts.answer(Answer::Ok);
    trigger(window, "compactDatabaseAction");
    EXPECT_TRUE(prompts.lastText().startsWith(u"Die Datenbank wurde bereinigt."_s));
    // Compacting must neither replace the link with a plain file nor give the target group or
    // other read rights.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFileInfo(collectionPath).permissions() & (QFile::ReadGroup | QFile::ReadOther),
              QFile::Permissions());
    // A change after compacting reaches the file behind the link.
    setMediumField(link, 3, u"titel"_s, u"Heat (1995)"_s);
    window.buildFullList();
    EXPECT_EQ(titles(window), (QStringList{u"Alien"_s, u"Heat (1995)"_s, u"Matrix"_s}));
    // Opening the target directly proves that the change made through the link landed in it.
    Database file;
    file.open(collectionPath);
    EXPECT_EQ(columnValues(file, u"select *from haupt where nummer = 3"_s, u"titel"_s),
              std::vector<std::string>{"Heat (1995)"});
}

TEST_F(MaintenanceWiringTest, BackupThroughASecondMountOfTheCollectionsFolderIsRefused) {
    // Makes the collection's folder visible under a second path, so the backup target is the same
    // folder under another name.
    const BindMount mount(folder.path(), folder.filePath(u"zweiter-weg"_s));
    if (!mount.isMounted()) {
        GTEST_SKIP() << mount.error().toStdString();
    }
    // Starting writes into the collection; the backup that follows must not.
    MainWindow& window = startShown();
    // Taken after startup, which writes into the file, so only the backup could change it from
    // here.
    const QByteArray before = fileBytes(collectionPath);
    prompts.chooseFolderAnswer(folder.filePath(u"zweiter-weg"_s));
    prompts.answer(Answer::Ok);
    trigger(window, "backupDatabaseAction");
    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(prompts.lastText(),
              u"Die Datenbank kann nicht in den gewählten Ordner kopiert werden, da dieser die "
              u"aktuell verwendete MOVIES.MDB enthält."_s);
    // The refused backup leaves the collection byte for byte as it was.
    EXPECT_EQ(fileBytes(collectionPath), before);
    expectListOfThreeMediaWorks(window);
}

TEST_F(MaintenanceWiringTest, NewCoverFolderRewritesTheStoredPaths) {
    // One absolute Windows path and one bare file name; medium 2 has no cover.
    setMediumField(collectionPath, 1, u"cover"_s, u"C:\\Cover\\matrix.jpg"_s);
    setMediumField(collectionPath, 3, u"cover"_s, u"heat.jpg"_s);
    const QString covers = folder.filePath(u"cover"_s);
    ASSERT_TRUE(QDir().mkpath(covers));
    MainWindow& window = startShown();
    prompts.chooseFolderAnswer(covers);
    // Yes confirms that the stored paths are rewritten.
    prompts.answer(Answer::Yes);
    trigger(window, "newCoverFolderAction");

    Database database;
    database.open(collectionPath);
    // Each stored cover keeps its file name under the new folder, and an empty one stays empty.
    EXPECT_EQ(
        columnValues(database, u"select *from haupt order by nummer"_s, u"cover"_s),
        (std::vector<std::string>{toStd(covers) + "/matrix.jpg", "", toStd(covers) + "/heat.jpg"}));
    expectListOfThreeMediaWorks(window);
}

}  // namespace
