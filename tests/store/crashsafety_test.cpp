#include "storetestutil.h"
#include "table.h"

#include <sqlite3.h>
#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <set>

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

// A writer killed at random moments must leave a valid file that holds every record whose
// post had returned.
TEST_F(CrashSafetyTest, KilledWriterLosesNoPostedRecord) {
    createHaupt();
    db_.close();
    const QString writer = QCoreApplication::applicationDirPath() + QStringLiteral("/crashwriter");
    std::set<int> confirmed;
    int nextKey = 1;
    auto* random = QRandomGenerator::global();
    for (int round = 0; round < 24; ++round) {
        QProcess child;
        child.start(writer, {path_, QString::number(nextKey)});
        ASSERT_TRUE(child.waitForStarted());
        QThread::msleep(30 + random->bounded(250));
        child.kill();
        child.waitForFinished();
        const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
        for (const QByteArray& line : lines) {
            if (!line.isEmpty()) {
                confirmed.insert(line.toInt());
            }
        }
        ASSERT_EQ(integrityOf(path_), QStringLiteral("ok")) << "round " << round;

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
                      QStringLiteral("Film %1 'ä%\"").arg(key));
            ASSERT_EQ(haupt.field(QStringLiteral("cover_thumb")).asBlob().size(), 15000);
        }
        for (int key : confirmed) {
            ASSERT_TRUE(stored.contains(key))
                << "posted record " << key << " lost in round " << round;
        }
        nextKey = stored.empty() ? 1 : *stored.rbegin() + 1;
    }
    EXPECT_GT(confirmed.size(), 24u);
}
