/*
 * Tests isSameFile, which the cases expect to compare files by identity rather than by path text
 * or contents. Other spellings, symbolic links, hard links and a bind mount of the folder must
 * match. A copy with equal bytes and a path that does not exist must not. Each pair is checked in
 * both argument orders. refuseCollectionAsTarget is checked through ScriptedPrompts, which records
 * the messages it is asked to show.
 */
#include "samefile.h"
#include "bindmount.h"
#include "scriptedprompts.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Must match, character for character, the text that refuseCollectionAsTarget shows when it
// refuses.
const QString refusalText =
    u"Die aktuelle Datenbank kann nicht überschrieben werden. Bitte wählen Sie ein anderes "
    u"Ausgabeziel."_s;

// A failed ASSERT_TRUE here returns only from this helper, not from the calling test. The file is
// flushed and closed when the QFile goes out of scope.
void writeFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// The name generator turns name into the instance's suffix, so each name must be unique and a
// valid identifier.
struct SpellingCase {
    const char* name;
    // Another path for the file "movies.mdb" in the folder, or for a file beside it.
    std::function<QString(const QString& folder)> other;
    bool same;
};

class SameFileTest : public ::testing::TestWithParam<SpellingCase> {
protected:
    // Both files get the same bytes, so AnEqualCopy can only differ from movies.mdb by identity.
    void SetUp() override {
        writeFile(file, "sammlung");
        writeFile(folder.filePath(u"andere.mdb"_s), "sammlung");
    }

    QTemporaryDir folder;
    // Members are initialised in declaration order, so folder must stay declared above file for
    // filePath to see a created directory.
    const QString file = folder.filePath(u"movies.mdb"_s);
};

TEST_P(SameFileTest, ComparesByIdentity) {
    // The lambdas run here, after SetUp, so movies.mdb already exists when the links to it are
    // made. A hard link cannot be made to a file that does not exist.
    const QString other = GetParam().other(folder.path());
    EXPECT_EQ(isSameFile(other, file), GetParam().same);
    EXPECT_EQ(isSameFile(file, other), GetParam().same);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SameFileTest,
    ::testing::Values(
        SpellingCase{"SamePath", [](const QString& f) -> QString { return f + u"/movies.mdb"_s; },
                     true},
        SpellingCase{"DotSegments",
                     [](const QString& f) -> QString {
                         // The directory has to exist for the file system to resolve the unter/..
                         // segment.
                         QDir(f).mkdir(u"unter"_s);
                         return f + u"/unter/.././movies.mdb"_s;
                     },
                     true},
        SpellingCase{"SymbolicLink",
                     [](const QString& f) -> QString {
                         QFile::link(f + u"/movies.mdb"_s, f + u"/verweis.mdb"_s);
                         return f + u"/verweis.mdb"_s;
                     },
                     true},
        SpellingCase{"HardLink",
                     [](const QString& f) -> QString {
                         // The POSIX link() call gives the same file a second name, so the two
                         // paths share one inode.
                         const QString link = f + u"/zweiter-name.mdb"_s;
                         ::link(QFile::encodeName(f + u"/movies.mdb"_s).constData(),
                                QFile::encodeName(link).constData());
                         return link;
                     },
                     true},
        SpellingCase{"AnEqualCopy",
                     [](const QString& f) -> QString { return f + u"/andere.mdb"_s; }, false},
        SpellingCase{"NotYetThere", [](const QString& f) -> QString { return f + u"/neu.mdb"_s; },
                     false}),
    [](const ::testing::TestParamInfo<SpellingCase>& param) { return param.param.name; });

// A bind mount makes one folder reachable under two paths. When BindMount cannot mount, the test
// is skipped with its error text instead of failing.
TEST(SameFileMountTest, ASecondMountOfTheFolderReachesTheSameFile) {
    QTemporaryDir scratch;
    const QString folder = scratch.filePath(u"sammlung"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    writeFile(folder + u"/movies.mdb"_s, "sammlung");
    const BindMount mount(folder, scratch.filePath(u"zweiter-weg"_s));
    if (!mount.isMounted()) {
        GTEST_SKIP() << mount.error().toStdString();
    }
    EXPECT_TRUE(
        isSameFile(scratch.filePath(u"zweiter-weg/movies.mdb"_s), folder + u"/movies.mdb"_s));
    // Directories are compared by identity too, not only regular files.
    EXPECT_TRUE(isSameFile(scratch.filePath(u"zweiter-weg"_s), folder));
}

// The link has a different extension from the collection, yet it resolves to the collection, so
// the target must be refused.
TEST(RefuseCollectionAsTargetTest, RefusesTheCollectionUnderAnyNameAndSaysSo) {
    QTemporaryDir folder;
    const QString collection = folder.filePath(u"movies.mdb"_s);
    writeFile(collection, "sammlung");
    QFile::link(collection, folder.filePath(u"verweis.xls"_s));

    ScriptedPrompts prompts;
    prompts.answer(Answer::Ok);
    EXPECT_TRUE(refuseCollectionAsTarget(folder.filePath(u"verweis.xls"_s), collection, prompts));
    // The refusal shows exactly one Information message, answered by the queued Ok.
    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Information);
    EXPECT_EQ(prompts.lastText(), refusalText);

    // A distinct target and an empty collection path both return false and show nothing, so the
    // message count stays at one.
    EXPECT_FALSE(refuseCollectionAsTarget(folder.filePath(u"liste.xls"_s), collection, prompts));
    EXPECT_FALSE(refuseCollectionAsTarget(collection, QString(), prompts));
    EXPECT_EQ(prompts.messages().size(), 1U);
}

}  // namespace
