/*
 * Tests Database against the fixture's file at path_, mostly after createHaupt, reading results
 * back through Table or raw SQLite. The tests cover the column types of a created table and the
 * Jet-style ALTER COLUMN statement, which retypes and cuts values. They cover the indexes added
 * when a file is opened, opening under a file size limit, sorting with a full temporary folder,
 * and damaged files. They also cover compacting with its progress callback, nested transactions
 * that roll back unless committed, and texts of several statements that run as a whole or not at
 * all.
 */
#include "dberror.h"
#include "processenvironment.h"
#include "storetestutil.h"
#include "table.h"
#include "tmpfsmount.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <csignal>
#include <vector>

namespace {

// Uses EXPECT rather than ASSERT because the helper returns a value. A file that cannot be opened
// reads as empty, so the caller's comparison fails as well.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// An ASSERT in a void helper only returns from the helper; the calling test goes on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

}  // namespace

using DatabaseTest = StoreTest;

// createHaupt creates haupt without naming columns, yet it must end up with eight columns in a
// fixed order and of fixed types.
TEST_F(DatabaseTest, TableCreatedWithoutColumnsGetsItsColumnsInOrder) {
    createHaupt();
    EXPECT_EQ(db_.tableNames(), QStringList{QStringLiteral("haupt")});
    const auto columns = db_.columns(QStringLiteral("haupt"));
    ASSERT_EQ(columns.size(), 8u);
    EXPECT_EQ(columns[0].name, QStringLiteral("nummer"));
    EXPECT_EQ(columns[0].type, (ColumnType{FieldType::Integer, 0}));
    EXPECT_EQ(columns[1].type, (ColumnType{FieldType::Text, 80}));
    EXPECT_EQ(columns[2].type, (ColumnType{FieldType::Memo, 0}));
    EXPECT_EQ(columns[4].type, (ColumnType{FieldType::Blob, 0}));
    EXPECT_EQ(columns[5].type, (ColumnType{FieldType::Double, 0}));
    EXPECT_EQ(columns[6].type, (ColumnType{FieldType::Date, 0}));
}

// Digit text must come back unchanged: "007" read as a number would become 7, and "123" in the
// memo column must stay text.
TEST_F(DatabaseTest, MemoKeepsDigitTextAsText) {
    createHaupt();
    db_.execSQL(QStringLiteral("INSERT INTO haupt (darsteller, titel) VALUES (?, ?)"),
                {QStringLiteral("123"), QStringLiteral("007")});
    Table haupt(db_, {QStringLiteral("select *from haupt")});
    haupt.open();
    EXPECT_EQ(haupt.field(QStringLiteral("darsteller")).asString(), QStringLiteral("123"));
    EXPECT_EQ(haupt.field(QStringLiteral("titel")).asString(), QStringLiteral("007"));
}

// Three rows with kommentar "k1".."k3" and fsk "6", "12", "18". After retyping, kommentar must
// still be the last column, and fsk must read as the integers 6, 12 and 18. The line breaks show
// that the ALTER COLUMN form is accepted across any whitespace.
TEST_F(DatabaseTest, AlterColumnRetypesAndKeepsRowsAndOrder) {
    createHaupt();
    db_.execSQL(QStringLiteral("ALTER TABLE haupt ADD COLUMN kommentar varchar(5)"));
    for (int i = 1; i <= 3; ++i) {
        db_.execSQL(QStringLiteral("INSERT INTO haupt (nummer, kommentar, fsk) VALUES (?, ?, ?)"),
                    {i, QStringLiteral("k%1").arg(i), QString::number(i * 6)});
    }
    db_.execSQL(QStringLiteral("ALTER TABLE haupt ALTER COLUMN kommentar memo"));
    db_.execSQL(QStringLiteral("alter table haupt\nalter column\nfsk\ninteger"));

    const auto columns = db_.columns(QStringLiteral("haupt"));
    EXPECT_EQ(columns.back().name, QStringLiteral("kommentar"));
    EXPECT_EQ(columns.back().type.type, FieldType::Memo);
    Table haupt(db_, {QStringLiteral("select *from haupt")});
    haupt.open();
    ASSERT_EQ(haupt.recordCount(), 3);
    for (int i = 1; i <= 3; ++i, haupt.next()) {
        EXPECT_EQ(haupt.field(QStringLiteral("nummer")).asInteger(), i);
        EXPECT_EQ(haupt.field(QStringLiteral("kommentar")).asString(),
                  QStringLiteral("k%1").arg(i));
        EXPECT_EQ(haupt.field(QStringLiteral("fsk")).type(), FieldType::Integer);
        EXPECT_EQ(haupt.field(QStringLiteral("fsk")).asInteger(), i * 6);
    }
}

// The indexes of the file as "table: name".
QStringList indexesOf(Database& database) {
    // Reads sqlite_master directly and sorts by index name, so the comparison does not depend on
    // the order in which indexes were made.
    Table indexes(database, {QStringLiteral("select tbl_name, name from sqlite_master "
                                            "where type = 'index' order by name")});
    QStringList found;
    for (indexes.open(); !indexes.eof(); indexes.next()) {
        found << indexes.field(0).asString() + u": " + indexes.field(1).asString();
    }
    return found;
}

// Tables created on an open connection get no index. Reopening indexes nummer of haupt and
// sprachen, but not untertitel, which has no nummer column. Altering and reopening again must keep
// exactly these two indexes, without duplicates.
TEST_F(DatabaseTest, OpeningIndexesTheInternalKeyOfTheMediumTablesAndAlteringKeepsIt) {
    createHaupt();
    db_.execSQL(QStringLiteral("CREATE TABLE sprachen (nummer integer, sprache varchar(25))"));
    db_.execSQL(QStringLiteral("CREATE TABLE untertitel (sprache varchar(25))"));
    EXPECT_EQ(indexesOf(db_), QStringList());

    db_.open(path_);
    const QStringList indexed{QStringLiteral("haupt: zelluvo_haupt_nummer"),
                              QStringLiteral("sprachen: zelluvo_sprachen_nummer")};
    EXPECT_EQ(indexesOf(db_), indexed);

    db_.execSQL(QStringLiteral("ALTER TABLE haupt ALTER COLUMN titel varchar(40)"));
    EXPECT_EQ(indexesOf(db_), indexed);
    db_.open(path_);
    EXPECT_EQ(indexesOf(db_), indexed);
}

TEST_F(DatabaseTest, AFileSizeLimitLeavesTheFileWithoutIndexesAndOpen) {
    createHaupt();
    {
        Database::Transaction transaction(db_);
        for (int nummer = 1; nummer <= 20000; ++nummer) {
            db_.execSQL(QStringLiteral("INSERT INTO haupt (nummer, titel) VALUES (?, ?)"),
                        {nummer, QStringLiteral("Film %1").arg(nummer)});
        }
        transaction.commit();
    }
    // The table came after the file was opened, so it has no index yet: the next opening adds
    // one, which needs room in the file.
    db_.close();
    // Kept to prove below that the failed attempt to add an index left no trace in the file.
    const QByteArray before = contentsOf(path_);
    // The child answers by its exit status: 0 when the collection opened with all its media.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        ignoreFileSizeSignal();
        const auto size = static_cast<rlim_t>(before.size());
        // Sets both the soft and the hard limit to the file's current size, so any write that
        // would grow the file fails.
        const rlimit limit{size, size};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            Database database;
            database.open(path_);
            Table haupt(database, {QStringLiteral("select *from haupt")});
            haupt.open();
            ::_exit(haupt.recordCount() == 20000 ? 0 : 1);
        } catch (...) {
            ::_exit(2);
        }
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child ended by a signal, such as the file size signal, is reported apart from a wrong exit
    // code.
    ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(contentsOf(path_), before);
}

// Narrowing varchar(80) to varchar(4) keeps the first four characters: "Abcdefghij" becomes
// "Abcd".
TEST_F(DatabaseTest, AlterColumnToNarrowerTextCutsValues) {
    createHaupt();
    db_.execSQL(QStringLiteral("INSERT INTO haupt (titel) VALUES (?)"),
                {QStringLiteral("Abcdefghij")});
    db_.execSQL(QStringLiteral("ALTER TABLE haupt ALTER COLUMN titel varchar(4)"));
    Table haupt(db_, {QStringLiteral("select *from haupt")});
    haupt.open();
    EXPECT_EQ(haupt.field(QStringLiteral("titel")).asString(), QStringLiteral("Abcd"));
}

// Each statement must throw. If one does not, ADD_FAILURE names it. The currency case expects the
// program's own message for an unknown type; the others expect the engine's text.
TEST_F(DatabaseTest, EngineErrorsCarryTheEngineText) {
    createHaupt();
    const struct {
        const char* statement;
        const char* expected;
    } cases[] = {
        {"select *from nirgends", "no such table: nirgends"},
        {"ALTER TABLE haupt ADD COLUMN titel varchar(80)", "duplicate column name"},
        {"ALTER TABLE haupt ALTER COLUMN fehlt memo", "no such column: fehlt"},
        {"ALTER TABLE haupt ADD COLUMN x currency", "Unbekannter Datentyp: currency"},
        {"CREATE TABLE haupt", "table \"haupt\" already exists"},
    };
    for (const auto& c : cases) {
        try {
            db_.execSQL(QString::fromUtf8(c.statement));
            ADD_FAILURE() << c.statement;
        } catch (const DbError& error) {
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.expected))) << error.what();
        }
    }
}

TEST_F(DatabaseTest, SortsInMemoryWhenTheTemporaryFolderIsFull) {
    // Skipped where the test cannot mount the folder. After the 64 KiB filler the folder is meant
    // to have no room for the engine's temporary sort files.
    TmpfsMount full(dir_.filePath(QStringLiteral("tmp")), 4096);
    if (!full.isMounted()) {
        GTEST_SKIP() << full.error().toStdString();
    }
    QFile filler(dir_.filePath(QStringLiteral("tmp/voll")));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    filler.write(QByteArray(64 * 1024, 'x'));
    filler.close();
    createHaupt();
    {
        Database::Transaction transaction(db_);
        // Several MByte of sort keys: more than the engine sorts in its page cache.
        for (int nummer = 1; nummer <= 4000; ++nummer) {
            db_.execSQL(
                QStringLiteral("INSERT INTO haupt (nummer, titel, darsteller) VALUES (?, ?, ?)"),
                {nummer, QStringLiteral("Film %1").arg(4001 - nummer),
                 QString(1500, QLatin1Char('d'))});
        }
        transaction.commit();
    }
    // The engine's own place for temporary files, as SQLITE_TMPDIR gives it.
    const QByteArray folder = QFile::encodeName(dir_.filePath(QStringLiteral("tmp")));
    // sqlite3_temp_directory is process-wide, so the old value is kept and restored at the end.
    // The connection is reopened after setting it so that the new folder is used.
    char* before = sqlite3_temp_directory;
    sqlite3_temp_directory = sqlite3_mprintf("%s", folder.constData());
    db_.open(path_);
    int rows = 0;
    QString first;
    // Catches the error instead of letting it end the test, so that the temporary directory is
    // always restored.
    try {
        Table list(db_, {QStringLiteral("select *from haupt"),
                         QStringLiteral("order by trim(darsteller) || trim(titel)")});
        list.open();
        first = list.field(QStringLiteral("titel")).asString();
        rows = list.recordCount();
    } catch (const DbError& error) {
        ADD_FAILURE() << error.what();
    }
    // Frees the string sqlite3_mprintf allocated before putting back the previous pointer.
    sqlite3_free(sqlite3_temp_directory);
    sqlite3_temp_directory = before;
    EXPECT_EQ(rows, 4000);
    EXPECT_EQ(first, QStringLiteral("Film 1"));
}

TEST_F(DatabaseTest, FileStaysReadableWithoutTheProgramsCollation) {
    createHaupt();
    db_.execSQL(QStringLiteral("INSERT INTO haupt (titel) VALUES ('Ärger')"));
    db_.close();
    // Opens the file with plain SQLite and no program functions registered. Ordering by titel must
    // still prepare and run, so the file may not depend on a collation only the program provides.
    sqlite3* plain = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path_.toUtf8().constData(), &plain, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(plain, "select titel from haupt order by titel", -1, &statement,
                                 nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "Ärger");
    sqlite3_finalize(statement);
    sqlite3_close(plain);
}

TEST_F(DatabaseTest, DamagedFilesAreRefusedAndLeftUntouched) {
    createHaupt();
    db_.execSQL(QStringLiteral("INSERT INTO haupt (titel) VALUES (?)"), {QString(5000, u'x')});
    db_.close();
    const QByteArray good = contentsOf(path_);

    // A fixed byte pattern, so every run tests the same content.
    QByteArray random(8192, '\0');
    for (int i = 0; i < random.size(); ++i) {
        random[i] = static_cast<char>((i * 7919 + 13) % 251);
    }
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"random", random},
        {"truncated", good.left(good.size() / 2)},
        {"text", QByteArray("Dies ist keine Datenbank.\n")},
    };
    // Each damaged file must be refused with DbError and leave the Database closed, and its bytes
    // must stay exactly as written.
    for (const auto& c : cases) {
        const QString path = dir_.filePath(QString::fromUtf8(c.name));
        writeFile(path, c.bytes);
        Database other;
        EXPECT_THROW(other.open(path), DbError) << c.name;
        EXPECT_FALSE(other.isOpen());
        EXPECT_EQ(contentsOf(path), c.bytes) << c.name;
    }
    Database missing;
    // Opening a missing file must fail and must not create it.
    EXPECT_THROW(missing.open(dir_.filePath(QStringLiteral("gibtsnicht.mdb"))), DbError);
    EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("gibtsnicht.mdb"))));
}

TEST_F(DatabaseTest, CreateEmptyRefusesAnExistingFile) {
    // path_ is the fixture's file, so createEmpty must refuse it rather than overwrite it.
    EXPECT_THROW(Database::createEmpty(path_), DbError);
}

TEST_F(DatabaseTest, CompactKeepsTheDataAndShrinksTheFile) {
    createHaupt();
    // 50 rows of 4000 characters each. Deleting all rows but nummer 0 leaves free pages that
    // compacting must give back, while the remaining row survives.
    for (int i = 0; i < 50; ++i) {
        db_.execSQL(QStringLiteral("INSERT INTO haupt (nummer, darsteller) VALUES (?, ?)"),
                    {i, QString(4000, u'd')});
    }
    db_.execSQL(QStringLiteral("DELETE FROM haupt WHERE nummer > 0"));
    const qint64 before = QFileInfo(path_).size();
    db_.compact();
    EXPECT_TRUE(db_.isOpen());
    EXPECT_LT(QFileInfo(path_).size(), before);
    Table haupt(db_, {QStringLiteral("select *from haupt")});
    haupt.open();
    EXPECT_EQ(haupt.recordCount(), 1);
}

TEST_F(DatabaseTest, WhileCompactingTheProgressMeetsAClosedDatabase) {
    createHaupt();
    for (int i = 0; i < 400; ++i) {
        db_.execSQL(QStringLiteral("INSERT INTO haupt (nummer, darsteller) VALUES (?, ?)"),
                    {i, QString(2000, u'd')});
    }
    const qint64 size = QFileInfo(path_).size();
    std::vector<qint64> written;
    int refused = 0;
    // The callback receives the bytes copied so far and the file's size before compacting. While
    // it runs the database is closed, so every execSQL inside it must throw; refused therefore
    // equals the number of calls.
    db_.compact([&](qint64 copied, qint64 total) {
        EXPECT_EQ(total, size);
        written.push_back(copied);
        EXPECT_FALSE(db_.isOpen());
        try {
            db_.execSQL(QStringLiteral("DELETE FROM haupt"));
        } catch (const DbError&) {
            ++refused;
        }
    });
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(refused, static_cast<int>(written.size()));
    // Progress never goes backwards and never passes the total. Afterwards the database is open
    // again with all 400 rows.
    EXPECT_TRUE(std::is_sorted(written.begin(), written.end()));
    EXPECT_LE(written.back(), size);
    EXPECT_TRUE(db_.isOpen());
    Table haupt(db_, {QStringLiteral("select *from haupt")});
    haupt.open();
    EXPECT_EQ(haupt.recordCount(), 400);
}

TEST_F(DatabaseTest, AFailingProgressStopsCompactingAndKeepsTheFile) {
    createHaupt();
    for (int i = 0; i < 400; ++i) {
        db_.execSQL(QStringLiteral("INSERT INTO haupt (nummer, darsteller) VALUES (?, ?)"),
                    {i, QString(2000, u'd')});
    }
    // An exception from the callback stops compacting and reaches the caller. The database must be
    // open again, the ".compact" file removed, and all rows kept.
    EXPECT_THROW(db_.compact([](qint64, qint64) { throw DbError(QStringLiteral("halt")); }),
                 DbError);
    EXPECT_TRUE(db_.isOpen());
    EXPECT_FALSE(QFile::exists(path_ + QStringLiteral(".compact")));
    Table haupt(db_, {QStringLiteral("select *from haupt")});
    haupt.open();
    EXPECT_EQ(haupt.recordCount(), 400);
}

TEST_F(DatabaseTest, TransactionRollsBackUnlessCommitted) {
    createHaupt();
    {
        // Destroyed without commit, so insert 1 is rolled back. Only the committed insert 2
        // remains.
        Database::Transaction transaction(db_);
        db_.execSQL(QStringLiteral("INSERT INTO haupt (nummer) VALUES (1)"));
    }
    {
        Database::Transaction transaction(db_);
        db_.execSQL(QStringLiteral("INSERT INTO haupt (nummer) VALUES (2)"));
        transaction.commit();
    }
    Table haupt(db_, {QStringLiteral("select *from haupt")});
    haupt.open();
    ASSERT_EQ(haupt.recordCount(), 1);
    EXPECT_EQ(haupt.field(QStringLiteral("nummer")).asInteger(), 2);
}

TEST_F(DatabaseTest, GoingBackOnATransactionLeavesTheFileUntouched) {
    createHaupt();
    const auto fileBytes = [this] {
        QFile file(path_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = fileBytes();
    {
        Database::Transaction outer(db_);
        for (int nummer = 1; nummer <= 500; ++nummer) {
            db_.execSQL(QStringLiteral("INSERT INTO haupt (nummer, titel) VALUES (?, 'Film')"),
                        {nummer});
        }
        // The inner transaction is destroyed first, then the outer one, neither committed. The 500
        // inserts and the delete must all be undone before anything reaches the file.
        Database::Transaction inner(db_);
        db_.execSQL(QStringLiteral("DELETE FROM haupt WHERE nummer < 100"));
    }
    // Not even the change counter in the header moved.
    EXPECT_EQ(fileBytes(), before);
    Table haupt(db_, {QStringLiteral("select *from haupt")});
    haupt.open();
    EXPECT_EQ(haupt.recordCount(), 0);
}

namespace {

// The values of one column of haupt in row order, read as text.
QStringList columnTexts(Database& database, const QString& column) {
    // Returns rows in the order haupt yields them without an ORDER BY; the tests compare against
    // their insertion order.
    Table haupt(database, {QStringLiteral("select *from haupt")});
    haupt.open();
    QStringList values;
    for (; !haupt.eof(); haupt.next()) {
        values << haupt.field(column).asString();
    }
    return values;
}

}  // namespace

TEST_F(DatabaseTest, RunsEveryStatementOfAText) {
    const struct {
        const char* text;
        const char* column;
        QStringList values;
    } cases[] = {
        {"INSERT INTO haupt (nummer) VALUES (1); INSERT INTO haupt (nummer) VALUES (2)",
         "nummer",
         {QStringLiteral("1"), QStringLiteral("2")}},
        // Jet's own schema statements among others, and a semicolon inside a string.
        {"ALTER TABLE haupt ADD COLUMN extra varchar(20);\n"
         "INSERT INTO haupt (extra) VALUES ('a;bcd');\n"
         "ALTER TABLE haupt ALTER COLUMN extra varchar(3)",
         "extra",
         {QStringLiteral("a;b")}},
        // A trigger body and a comment keep their semicolons.
        {"CREATE TRIGGER freigabe AFTER INSERT ON haupt BEGIN "
         "UPDATE haupt SET fsk = '16' WHERE rowid = NEW.rowid; END;\n"
         "-- gleich noch einer; und noch einer\n"
         "INSERT INTO haupt (nummer) VALUES (3); INSERT INTO haupt (nummer) VALUES (4);",
         "fsk",
         {QStringLiteral("16"), QStringLiteral("16")}},
    };
    // Drops and recreates haupt for each case, so the cases do not see each other's rows or
    // columns.
    for (const auto& c : cases) {
        db_.execSQL(QStringLiteral("DROP TABLE IF EXISTS haupt"));
        createHaupt();
        // The second case shows that a semicolon inside a string does not split statements:
        // 'a;bcd' is stored and then cut to 'a;b' by varchar(3). In the third, the trigger sets
        // fsk to '16' for both inserted rows.
        db_.execSQL(QString::fromUtf8(c.text));
        EXPECT_EQ(columnTexts(db_, QString::fromUtf8(c.column)), c.values) << c.text;
    }
}

TEST_F(DatabaseTest, BlanksCommentsAndSemicolonsAfterAStatementAreNoStatement) {
    createHaupt();
    const char* const texts[] = {
        "INSERT INTO haupt (nummer) VALUES (?);",
        "INSERT INTO haupt (nummer) VALUES (?) ;  ;\n\t",
        "INSERT INTO haupt (nummer) VALUES (?); -- das war es\n",
        "INSERT INTO haupt (nummer) VALUES (?) /* Ende */ ;",
    };
    int nummer = 0;
    QStringList expected;
    // Trailing blanks, comments and extra semicolons are not statements, so the single parameter
    // still binds to the one INSERT. Each text adds its own nummer, from 1 to 4.
    for (const char* text : texts) {
        ++nummer;
        EXPECT_NO_THROW(db_.execSQL(QString::fromUtf8(text), {nummer})) << text;
        expected << QString::number(nummer);
    }
    EXPECT_EQ(columnTexts(db_, QStringLiteral("nummer")), expected);
    // A text with no statement in it at all must throw.
    for (const char* empty : {"", " ; ;\n", "-- nichts"}) {
        EXPECT_THROW(db_.execSQL(QString::fromUtf8(empty)), DbError) << empty;
    }
}

TEST_F(DatabaseTest, ATextOfSeveralStatementsRunsAsAWholeOrNotAtAll) {
    createHaupt();
    db_.execSQL(QStringLiteral("INSERT INTO haupt (nummer) VALUES (1)"));
    // The second statement fails, so the DELETE before it is undone and row 1 stays.
    EXPECT_THROW(db_.execSQL(QStringLiteral("DELETE FROM haupt; INSERT INTO nirgends VALUES (2); "
                                            "INSERT INTO haupt (nummer) VALUES (3)")),
                 DbError);
    // Which value would belong to which statement cannot be told: refused before anything runs.
    EXPECT_THROW(db_.execSQL(QStringLiteral("DELETE FROM haupt; "
                                            "INSERT INTO haupt (nummer) VALUES (?)"),
                             {4}),
                 DbError);
    EXPECT_EQ(columnTexts(db_, QStringLiteral("nummer")), QStringList{QStringLiteral("1")});
}

// The lines of a Table are joined, and executeSQL runs every statement in them. open accepts only
// a single statement: a select followed by a delete throws, and the delete must not run, so two
// rows remain.
TEST_F(DatabaseTest, TableRunsEveryStatementOfItsLinesAndOpensOnlyOne) {
    createHaupt();
    Table command(db_, {QStringLiteral("INSERT INTO haupt (nummer) VALUES (1);"),
                        QStringLiteral("INSERT INTO haupt (nummer) VALUES (2);")});
    command.executeSQL();
    EXPECT_EQ(columnTexts(db_, QStringLiteral("nummer")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));

    for (const QStringList& lines :
         {QStringList{QStringLiteral("select *from haupt where nummer = 1;"),
                      QStringLiteral("delete from haupt")},
          QStringList{QStringLiteral("select nummer from haupt;"),
                      QStringLiteral("delete from haupt")}}) {
        Table query(db_, lines);
        EXPECT_THROW(query.open(), DbError) << lines.join(u' ').toStdString();
    }
    EXPECT_EQ(columnTexts(db_, QStringLiteral("nummer")).size(), 2);
}

TEST_F(DatabaseTest, InnerTransactionsGoBackWithTheOuterOne) {
    createHaupt();
    const auto insert = [this](int nummer) {
        db_.execSQL(QStringLiteral("INSERT INTO haupt (nummer) VALUES (?)"), {nummer});
    };
    {
        Database::Transaction outer(db_);
        insert(1);
        {
            Database::Transaction inner(db_);
            insert(2);
            inner.commit();
        }
    }
    {
        // The inner transaction is not committed, so insert 4 is undone, while the outer commit
        // keeps 3. Only "3" remains.
        Database::Transaction outer(db_);
        insert(3);
        {
            Database::Transaction inner(db_);
            insert(4);
        }
        outer.commit();
    }
    EXPECT_EQ(columnTexts(db_, QStringLiteral("nummer")), QStringList{QStringLiteral("3")});
}
