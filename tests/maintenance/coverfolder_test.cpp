/*
 * Tests setCoverFolder, which asks for a folder, asks for confirmation and then rewrites the cover
 * column of every haupt row to point into that folder while keeping each file name. The fixture
 * builds a collection whose media carry the stored paths of coverCases, plus one medium with no
 * cover. It also opens a second table object on haupt, so the tests can check that this object is
 * left alone. ScriptedPrompts hands out the queued folder and answers in the order the code asks
 * for them, and RecordingProgress counts begin and end calls. The tests cover success, a trailing
 * separator, a missing folder, refusal and cancellation, and a failing row that must roll back
 * every change.
 */
#include "coverfolder.h"
#include "collectionfixtures.h"
#include "dberror.h"
#include "recordingprogress.h"
#include "scriptedprompts.h"
#include "table.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QVariant>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString question =
    u"Alle Cover-Einträge in der Datenbank werden entsprechend dem angegebenen Ordner "
    u"abgeändert. Fortfahren ?"_s;

// One stored cover path and the file name the test expects to keep; Windows, POSIX and mixed
// separators are all expected to split at the last one, so "gemischt\\pfad/ronin.jpg" keeps
// "ronin.jpg".
struct CoverCase {
    const char* stored;
    // The new path after the chosen folder; null when the stored path stays.
    const char* fileName;
};

// The empty path and a path that ends in a separator have no file name, so the test expects them
// to stay exactly as stored.
const std::vector<CoverCase> coverCases{
    {"C:\\Programme\\Zelluvo\\Cover\\alien.jpg", "alien.jpg"},
    {"D:\\heat.png", "heat.png"},
    {"/home/kino/bilder/matrix.jpeg", "matrix.jpeg"},
    {"gemischt\\pfad/ronin.jpg", "ronin.jpg"},
    {"seven.jpg", "seven.jpg"},
    {"", nullptr},
    {"C:\\Cover\\", nullptr},
};

// Media are numbered from 1 in coverCases order, so nummer N holds coverCases[N-1]; each gets a
// 300-byte thumbnail of its own letter, so any change to thumbnails would show, and the extra
// medium gets nummer 8 with a null cover.
void buildMediaWithCovers(Database& database) {
    buildNewCollection(database);
    std::vector<MediumValues> media;
    int nummer = 1;
    for (const CoverCase& medium : coverCases) {
        media.push_back({{u"nummer"_s, nummer},
                         {u"titel"_s, u"Film %1"_s.arg(nummer)},
                         {u"visiblenr"_s, nummer},
                         {u"cover"_s, QString::fromUtf8(medium.stored)},
                         {u"cover_thumb"_s, QByteArray(300, char('A' + nummer))}});
        ++nummer;
    }
    // A medium whose cover was never set.
    media.push_back({{u"nummer"_s, nummer}, {u"titel"_s, u"Ohne"_s}, {u"visiblenr"_s, nummer}});
    addMedia(database, media);
}

class CoverFolderTest : public ::testing::Test {
protected:
    // The filtered table object is opened before any run so the tests can see whether
    // setCoverFolder changes its statement or closes it.
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(folder));
        scratch.tables.haupt.setSql({u"select *from haupt"_s, u"where nummer > 2"_s});
        scratch.tables.haupt.open();
    }

    // Both queries order by nummer so the results line up with coverCases indices and the extra
    // medium comes last.
    std::vector<std::string> covers() {
        return columnValues(scratch.database, u"select *from haupt order by nummer"_s, u"cover"_s);
    }
    std::vector<std::string> thumbnails() {
        return columnValues(scratch.database, u"select *from haupt order by nummer"_s,
                            u"cover_thumb"_s);
    }

    void run() { setCoverFolder(scratch.database, prompts, progress); }

    // scratch is declared before folder because members are initialized in declaration order and
    // folder's initializer calls scratch.filePath.
    TestCollection scratch{buildMediaWithCovers};
    const QString folder = scratch.filePath(u"neue cover"_s);
    ScriptedPrompts prompts;
    RecordingProgress progress;
};

TEST_F(CoverFolderTest, PointsEveryStoredCoverToTheNewFolder) {
    const std::vector<std::string> thumbsBefore = thumbnails();
    // Answers are queued in the order asked: the folder dialog first, then Yes to the confirmation
    // question.
    prompts.chooseFolderAnswer(folder);
    prompts.answer(Answer::Yes);
    run();

    EXPECT_EQ(prompts.folderTitles(), QStringList{u"Ordner suchen"_s});
    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Confirmation);
    EXPECT_EQ(prompts.messages()[0].buttons, Buttons::YesNo);
    EXPECT_EQ(prompts.lastText(), question);
    std::vector<std::string> expected;
    for (const CoverCase& medium : coverCases) {
        expected.push_back(medium.fileName == nullptr ? std::string(medium.stored)
                                                      : toStd(folder) + "/" + medium.fileName);
    }
    // The medium without a cover reads back as an empty string; the later query on "cover is null"
    // shows it stayed NULL rather than getting a folder path.
    expected.push_back("");
    EXPECT_EQ(covers(), expected);
    EXPECT_EQ(thumbnails(), thumbsBefore);
    EXPECT_EQ(
        columnValues(scratch.database, u"select *from haupt where cover is null"_s, u"nummer"_s),
        std::vector<std::string>{std::to_string(coverCases.size() + 1)});
    // Another table object open on haupt meanwhile is left as it was.
    EXPECT_EQ(scratch.tables.haupt.sql(),
              (QStringList{u"select *from haupt"_s, u"where nummer > 2"_s}));
    EXPECT_TRUE(scratch.tables.haupt.isOpen());
    // The total counts every row, 7 covers plus the uncovered medium, giving 8, so rows without a
    // cover are still part of the run.
    EXPECT_EQ(progress.totals, std::vector<qint64>{qint64(coverCases.size()) + 1});
    EXPECT_EQ(progress.ended, 1);
}

TEST_F(CoverFolderTest, AFolderWithItsSeparatorGetsNoSecondOne) {
    // Even with a trailing '/', exactly one separator must sit between the folder and alien.jpg.
    prompts.chooseFolderAnswer(folder + u'/');
    prompts.answer(Answer::Yes);
    run();
    EXPECT_EQ(covers().front(), toStd(folder) + "/alien.jpg");
}

TEST_F(CoverFolderTest, AMissingFolderIsReportedAndNothingChanges) {
    const std::vector<std::string> before = covers();
    prompts.chooseFolderAnswer(scratch.filePath(u"gibt es nicht"_s));
    // Ok closes the error message; no confirmation question is asked for a missing folder, so only
    // one message appears.
    prompts.answer(Answer::Ok);
    run();
    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(prompts.lastText(), u"Der angegebene Ordner wurde nicht gefunden."_s);
    EXPECT_EQ(covers(), before);
}

TEST_F(CoverFolderTest, NoAndCancelChangeNothing) {
    const std::vector<std::string> before = covers();
    prompts.chooseFolderAnswer(folder);
    prompts.answer(Answer::No);
    run();
    // The second run plays a cancelled folder dialog with nullopt; the single message is the first
    // run's question, and begun staying 0 shows that neither run started progress.
    prompts.chooseFolderAnswer(std::nullopt);
    run();
    EXPECT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(covers(), before);
    EXPECT_EQ(progress.begun, 0);
}

TEST_F(CoverFolderTest, ARowThatCannotBeWrittenLeavesEveryPathAsItWas) {
    const std::vector<std::string> before = covers();
    // The fifth medium refuses its new path; the four before it must go back too.
    scratch.database.execSQL(
        u"CREATE TRIGGER verweigert BEFORE UPDATE ON haupt WHEN NEW.cover LIKE '%seven.jpg' "
        u"BEGIN SELECT RAISE(ABORT, 'verweigert'); END"_s);
    prompts.chooseFolderAnswer(folder);
    prompts.answer(Answer::Yes);
    // The trigger's abort reaches the caller as DbError; covers matching before shows that the
    // updates already made in this run were undone, and ended equal to begun shows that progress
    // is closed on failure too.
    EXPECT_THROW(run(), DbError);
    EXPECT_EQ(covers(), before);
    EXPECT_EQ(scratch.tables.haupt.sql(),
              (QStringList{u"select *from haupt"_s, u"where nummer > 2"_s}));
    EXPECT_EQ(progress.ended, progress.begun);
}

}  // namespace
