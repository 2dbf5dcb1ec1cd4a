/*
 * Checks that a collection stays valid and loses no confirmed record when a writer process is
 * killed in the middle of a write. The test creates haupt, closes its own connection and runs the
 * crashwriter helper 24 times, each time with a random number of posts and a random kill step; the
 * child prints each key whose post returned. After each round the file goes through SQLite's
 * integrity check on a raw connection. It is then reopened through Database and Table to check
 * each stored row's title and thumbnail size and that every confirmed key is present. Keys
 * continue after the highest stored one.
 */
#include "storetestutil.h"
#include "table.h"

#include <sqlite3.h>
#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <set>
#include <string>

namespace {

QString integrityOf(const QString& path) {
    sqlite3* connection = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, "PRAGMA integrity_check", -1, &statement, nullptr);
    QString result;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        result =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    return result;
}

}  // namespace

using CrashSafetyTest = StoreTest;

// A writer killed in the middle of a post, after a random number of posts and at a random
// file operation of the next one, must leave a valid file that holds every record whose post
// had returned.
TEST_F(CrashSafetyTest, KilledWriterLosesNoPostedRecord) {
    createHaupt();
    // Closes the test's connection so that the child is the only writer on the file.
    db_.close();
    const QString writer = QCoreApplication::applicationDirPath() + QStringLiteral("/crashwriter");
    std::set<int> confirmed;
    int nextKey = 1;
    auto* random = QRandomGenerator::global();
    for (int round = 0; round < 24; ++round) {
        // One to three posts before the kill, and a step from 0 to 999. The writer wraps the step
        // around the number of file operations of a post.
        const int posts = 1 + random->bounded(3);
        const int step = random->bounded(1000);
        const std::string plan = "round " + std::to_string(round) + ", killed after " +
                                 std::to_string(posts) + " posts at step " + std::to_string(step);
        QProcess child;
        child.start(writer, {path_, QString::number(nextKey), QString::number(posts),
                             QString::number(step)});
        ASSERT_TRUE(child.waitForStarted());
        ASSERT_TRUE(child.waitForFinished(-1));
        // Ended by its own kill inside a post, not by an error of its own.
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit)
            << plan << ": " << child.readAllStandardError().toStdString();
        int confirmedNow = 0;
        const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
        for (const QByteArray& line : lines) {
            if (!line.isEmpty()) {
                confirmed.insert(line.toInt());
                ++confirmedNow;
            }
        }
        // At least, not exactly: when the step lies beyond the operations of the chosen post, the
        // writer carries it into the next post, so more keys than planned can be confirmed.
        ASSERT_GE(confirmedNow, posts) << plan;
        ASSERT_EQ(integrityOf(path_), QStringLiteral("ok")) << plan;

        Database check;
        check.open(path_);
        Table haupt(check,
                    {QStringLiteral("select *from haupt"), QStringLiteral("order by nummer")});
        haupt.open();
        std::set<int> stored;
        for (; !haupt.eof(); haupt.next()) {
            const int key = haupt.field(QStringLiteral("nummer")).asInteger();
            stored.insert(key);
            ASSERT_EQ(haupt.field(QStringLiteral("titel")).asString(),
                      QStringLiteral("Film %1 'ä%\"").arg(key))
                << plan;
            ASSERT_EQ(haupt.field(QStringLiteral("cover_thumb")).asBlob().size(), 15000) << plan;
        }
        for (int key : confirmed) {
            ASSERT_TRUE(stored.contains(key)) << "posted record " << key << " lost in " << plan;
        }
        // Continues after the highest stored key, not the highest confirmed one. A post that
        // committed before its key was printed must not be appended again under the same number.
        nextKey = stored.empty() ? 1 : *stored.rbegin() + 1;
    }
}
