/*
 * Exercises Table, a cursor over a query of the test database, on the fixture's "haupt" table.
 * Each test builds Tables from statement lines (a select, then optionally an ordering line), opens
 * them, walks them with next, last and eof, and changes rows with append or edit, the field
 * setters and post, or with deleteRecord. The helpers addMedium and titles each open their own
 * short-lived Table, so the values they read back come from a fresh query. Other tests check type
 * conversion, truncation, NULL handling, German collation, DbError on misuse, and what becomes of
 * a Table when its connection changes or its Database object is destroyed.
 */
#include "table.h"
#include "dberror.h"
#include "storetestutil.h"

#include <functional>
#include <memory>

namespace {

class TableTest : public StoreTest {
protected:
    void SetUp() override {
        // The base SetUp must run first: it creates and opens the database file that createHaupt's
        // statements run against.
        StoreTest::SetUp();
        createHaupt();
    }

    // Inserts one row with only nummer and titel set, so every other column stays NULL; the Table
    // is gone when the call returns, so no cursor stays open between helper calls.
    void addMedium(int nummer, const QString& titel) {
        Table haupt(db_, {QStringLiteral("select *from haupt")});
        haupt.open();
        haupt.append();
        haupt.field(QStringLiteral("nummer")).setInteger(nummer);
        haupt.field(QStringLiteral("titel")).setString(titel);
        haupt.post();
    }

    // Collects titel from every row in the order the second statement line gives, for example
    // "order by nummer"; an empty table yields an empty list.
    QStringList titles(const QString& ordering) {
        Table haupt(db_, {QStringLiteral("select *from haupt"), ordering});
        haupt.open();
        QStringList result;
        for (; !haupt.eof(); haupt.next()) {
            result << haupt.field(QStringLiteral("titel")).asString();
        }
        return result;
    }
};

}  // namespace

TEST_F(TableTest, AppendEditDeleteWalkTheRecords) {
    addMedium(1, QStringLiteral("Alpha"));
    addMedium(2, QStringLiteral("Beta"));
    addMedium(3, QStringLiteral("Gamma"));

    Table haupt(db_, {QStringLiteral("select *from haupt where nummer = 2")});
    haupt.open();
    // ASSERT rather than EXPECT: if the where clause matched nothing, the edit below would have no
    // row to work on.
    ASSERT_EQ(haupt.recordCount(), 1);
    haupt.edit();
    haupt.field(QStringLiteral("titel")).setString(QStringLiteral("Beta II"));
    // The new value can be read back before post, while the row is still being edited.
    EXPECT_EQ(haupt.field(QStringLiteral("titel")).asString(), QStringLiteral("Beta II"));
    haupt.post();
    haupt.close();

    Table all(db_, {QStringLiteral("select *from haupt"), QStringLiteral("order by nummer")});
    all.open();
    EXPECT_EQ(all.recordCount(), 3);
    // After open, the first row (nummer 1, "Alpha") is current, so one next lands on nummer 2.
    all.next();
    EXPECT_EQ(all.field(QStringLiteral("titel")).asString(), QStringLiteral("Beta II"));
    all.deleteRecord();
    EXPECT_EQ(all.recordCount(), 2);
    EXPECT_EQ(all.field(QStringLiteral("nummer")).asInteger(), 3);  // the next record is current
    // After the delete only nummer 1 and 3 remain, so last is "Gamma" and one more next runs past
    // the end.
    all.last();
    EXPECT_EQ(all.field(QStringLiteral("titel")).asString(), QStringLiteral("Gamma"));
    all.next();
    EXPECT_TRUE(all.eof());
    all.close();
    // Read through a fresh query, this confirms that both the edit and the delete reached the
    // database.
    EXPECT_EQ(titles(QStringLiteral("order by nummer")),
              (QStringList{QStringLiteral("Alpha"), QStringLiteral("Gamma")}));
}

TEST_F(TableTest, AppendedRecordBecomesCurrentAtTheEnd) {
    addMedium(5, QStringLiteral("Erster"));
    Table haupt(db_, {QStringLiteral("select *from haupt")});
    haupt.open();
    haupt.append();
    haupt.field(QStringLiteral("nummer")).setInteger(6);
    haupt.post();
    // recordCount includes the row just posted, and that row stays current after post; its titel
    // was never set, so it reads as NULL.
    EXPECT_EQ(haupt.recordCount(), 2);
    EXPECT_EQ(haupt.field(QStringLiteral("nummer")).asInteger(), 6);
    EXPECT_TRUE(haupt.field(QStringLiteral("titel")).isNull());
}

TEST_F(TableTest, AMediumKeyThatIsTakenIsRefusedAndNothingIsWritten) {
    addMedium(4, QStringLiteral("Erster"));
    Table haupt(db_, {QStringLiteral("select *from haupt")});
    haupt.open();
    haupt.append();
    // "Nummer" reaches the nummer column, so field names are matched here regardless of case.
    haupt.field(QStringLiteral("Nummer")).setInteger(4);
    haupt.field(QStringLiteral("titel")).setString(QStringLiteral("Zweiter"));
    try {
        // Key 4 is already used by "Erster", so post throws; the message names the key that
        // clashed.
        haupt.post();
        FAIL() << "a second medium with key 4 was written";
    } catch (const DbError& error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Der Film kann nicht gespeichert werden: Die interne Nummer 4 "
                                 "gehört bereits einem anderen Film der Sammlung."));
    }
    // Closing drops the refused append; the query below shows that only the first medium was
    // stored.
    haupt.close();
    EXPECT_EQ(titles(QStringLiteral("order by nummer")), QStringList{QStringLiteral("Erster")});
    // A free key is taken as before.
    addMedium(5, QStringLiteral("Zweiter"));
    EXPECT_EQ(titles(QStringLiteral("order by nummer")),
              (QStringList{QStringLiteral("Erster"), QStringLiteral("Zweiter")}));
}

TEST_F(TableTest, MovingAwayPostsAndClosingDiscardsAnEdit) {
    addMedium(1, QStringLiteral("A"));
    addMedium(2, QStringLiteral("B"));
    Table haupt(db_, {QStringLiteral("select *from haupt"), QStringLiteral("order by nummer")});
    haupt.open();
    haupt.edit();
    haupt.field(QStringLiteral("titel")).setString(QStringLiteral("A2"));
    // Moving to the next row without calling post still writes "A2"; the query at the end of the
    // test shows this.
    haupt.next();
    haupt.edit();
    haupt.field(QStringLiteral("titel")).setString(QStringLiteral("B2"));
    // Closing with an edit still pending discards "B2", so the second row keeps "B".
    haupt.close();
    EXPECT_EQ(titles(QStringLiteral("order by nummer")),
              (QStringList{QStringLiteral("A2"), QStringLiteral("B")}));
}

TEST_F(TableTest, SpecialCharactersRoundTrip) {
    // The values hold quotes, a percent sign, backslashes, umlauts and ß, SQL text and pattern
    // characters, all of which must pass through unchanged.
    const QStringList values = {
        QStringLiteral("Dr. Seltsam's \"Bombe\""), QStringLiteral("100% Wahrheit"),
        QStringLiteral("C:\\Filme\\cover.jpg"),    QStringLiteral("Öl, Ärger & Süße ß"),
        QStringLiteral("'; DROP TABLE haupt; --"), QStringLiteral("%_*?[]"),
    };
    int nummer = 0;
    for (const QString& value : values) {
        addMedium(++nummer, value);
    }
    Table haupt(db_, {QStringLiteral("select *from haupt"), QStringLiteral("order by nummer")});
    haupt.open();
    // Rows come back in nummer order, which is the insertion order, so each stored value is
    // compared with the value that was written.
    for (const QString& value : values) {
        EXPECT_EQ(haupt.field(QStringLiteral("titel")).asString(), value);
        haupt.next();
    }
    for (const QString& value : values) {
        Table byTitle(db_, {QStringLiteral("select *from haupt where titel = ?")});
        // Each value is bound to the ? placeholder. Exactly one match per value shows that the
        // quotes and pattern characters are compared literally.
        byTitle.setParameters({value});
        byTitle.open();
        EXPECT_EQ(byTitle.recordCount(), 1) << value.toStdString();
    }
}

TEST_F(TableTest, TextIsCutToTheColumnWidth) {
    Table haupt(db_, {QStringLiteral("select *from haupt")});
    haupt.open();
    haupt.append();
    // titel is varchar(80): 100 characters of 'ä' are cut to 80 characters, counted as characters.
    haupt.field(QStringLiteral("titel")).setString(QString(100, u'ä'));
    // fsk is varchar(10): the integer 12345678901 becomes the 11-digit text "12345678901", which
    // is cut to "1234567890".
    haupt.field(QStringLiteral("fsk")).setInteger(12345678901LL);
    // darsteller is a memo column, so all 10000 characters are kept.
    haupt.field(QStringLiteral("darsteller")).setString(QString(10000, u'd'));
    haupt.post();
    EXPECT_EQ(haupt.field(QStringLiteral("titel")).asString(), QString(80, u'ä'));
    EXPECT_EQ(haupt.field(QStringLiteral("fsk")).asString(), QStringLiteral("1234567890"));
    EXPECT_EQ(haupt.field(QStringLiteral("darsteller")).asString().size(), 10000);
    EXPECT_EQ(haupt.field(QStringLiteral("titel")).size(), 80);
}

TEST_F(TableTest, FieldsConvertBetweenTypes) {
    Table haupt(db_, {QStringLiteral("select *from haupt")});
    haupt.open();
    haupt.append();
    // The surrounding spaces are ignored, so " 42 " is stored as the integer 42.
    haupt.field(QStringLiteral("nummer")).setString(QStringLiteral(" 42 "));
    // A decimal comma is accepted as input, but asString later writes 9.5 with a point.
    haupt.field(QStringLiteral("preis")).setString(QStringLiteral("9,5"));
    haupt.field(QStringLiteral("eingabedatum"))
        .setDate(QDateTime(QDate(2026, 12, 12), QTime(0, 0)));
    haupt.field(QStringLiteral("visiblenr")).setFloat(2.5);
    // The blob includes a zero byte; the explicit length of 4 keeps it, and it comes back byte for
    // byte.
    haupt.field(QStringLiteral("cover_thumb")).setBlob(QByteArray("\xFF\xD8\x00\x01", 4));
    haupt.post();
    EXPECT_EQ(haupt.field(QStringLiteral("nummer")).asInteger(), 42);
    EXPECT_DOUBLE_EQ(haupt.field(QStringLiteral("preis")).asFloat(), 9.5);
    EXPECT_EQ(haupt.field(QStringLiteral("preis")).asString(), QStringLiteral("9.5"));
    // A date column reads back as text in day.month.year form, here "12.12.2026".
    EXPECT_EQ(haupt.field(QStringLiteral("eingabedatum")).asString(), QStringLiteral("12.12.2026"));
    EXPECT_EQ(haupt.field(QStringLiteral("eingabedatum")).asDate().date(), QDate(2026, 12, 12));
    EXPECT_EQ(haupt.field(QStringLiteral("visiblenr")).asInteger(), 2);  // halves to even
    EXPECT_EQ(haupt.field(QStringLiteral("cover_thumb")).asBlob(),
              QByteArray("\xFF\xD8\x00\x01", 4));
    // A column never set reads as an empty string and as NULL; a NULL memo read as an integer
    // gives 0.
    EXPECT_EQ(haupt.field(QStringLiteral("titel")).asString(), QString());
    EXPECT_TRUE(haupt.field(QStringLiteral("titel")).isNull());
    EXPECT_EQ(haupt.field(QStringLiteral("darsteller")).asInteger(), 0);

    // Text that cannot be parsed for an integer, float or date column throws DbError instead of
    // storing something.
    haupt.edit();
    EXPECT_THROW(haupt.field(QStringLiteral("nummer")).setString(QStringLiteral("zwölf")), DbError);
    EXPECT_THROW(haupt.field(QStringLiteral("preis")).setString(QStringLiteral("9 Euro")), DbError);
    EXPECT_THROW(haupt.field(QStringLiteral("eingabedatum")).setString(QStringLiteral("gestern")),
                 DbError);
    // An empty string written to the integer column makes it NULL.
    haupt.field(QStringLiteral("nummer")).setString(QString());
    haupt.post();
    EXPECT_TRUE(haupt.field(QStringLiteral("nummer")).isNull());
}

TEST_F(TableTest, MisuseReportsErrorsInsteadOfCrashing) {
    Table haupt(db_, {QStringLiteral("select *from haupt")});
    // Before open there is no result, so even recordCount throws.
    EXPECT_THROW(haupt.recordCount(), DbError);
    haupt.open();
    // The table is empty, so eof is true at once and there is no current row for the calls below.
    EXPECT_TRUE(haupt.eof());
    EXPECT_THROW(haupt.field(QStringLiteral("titel")).asString(), DbError);
    EXPECT_THROW(haupt.edit(), DbError);
    EXPECT_THROW(haupt.deleteRecord(), DbError);
    // An unknown column name already throws in field itself, before any value is read.
    EXPECT_THROW(haupt.field(QStringLiteral("gibtsnicht")), DbError);
    // Setting a value with no current row and no append or edit pending throws.
    EXPECT_THROW(haupt.field(QStringLiteral("titel")).setString(QStringLiteral("x")), DbError);
    // hasField ignores case and answers false for a missing column without throwing.
    EXPECT_TRUE(haupt.hasField(QStringLiteral("TITEL")));
    EXPECT_FALSE(haupt.hasField(QStringLiteral("uploaddone")));
}

TEST_F(TableTest, OtherQueriesOpenReadOnly) {
    addMedium(1, QStringLiteral("A"));
    addMedium(2, QStringLiteral("B"));
    // Columns of an aggregate query are found by their aliases, anzahl and hoechste.
    Table counts(db_,
                 {QStringLiteral("select count(*) as anzahl, max(nummer) as hoechste from haupt")});
    counts.open();
    EXPECT_EQ(counts.field(QStringLiteral("anzahl")).asInteger(), 2);
    EXPECT_EQ(counts.field(QStringLiteral("hoechste")).asInteger(), 2);
    // The result of such a query opens read-only, so edit throws.
    EXPECT_THROW(counts.edit(), DbError);
}

TEST_F(TableTest, OrderingIsGermanAndCaseInsensitive) {
    const QStringList stored = {QStringLiteral("zorro"),     QStringLiteral("Ärger"),
                                QStringLiteral("Abenteuer"), QStringLiteral("apfel"),
                                QStringLiteral("Straße"),    QStringLiteral("Strasse 2"),
                                QStringLiteral("Öde"),       QStringLiteral("Ober"),
                                QStringLiteral("12 Uhr"),    QStringLiteral("Banane")};
    int nummer = 0;
    for (const QString& title : stored) {
        addMedium(++nummer, title);
    }
    // The expected order puts digits first and ignores case ("Abenteuer" before "apfel"). Umlauts
    // sort with their base letter ("Ärger" after "apfel", "Öde" after "Ober"), and ß counts as ss,
    // so "Straße" sorts as "Strasse", before "Strasse 2".
    const QStringList ascending = {QStringLiteral("12 Uhr"),    QStringLiteral("Abenteuer"),
                                   QStringLiteral("apfel"),     QStringLiteral("Ärger"),
                                   QStringLiteral("Banane"),    QStringLiteral("Ober"),
                                   QStringLiteral("Öde"),       QStringLiteral("Straße"),
                                   QStringLiteral("Strasse 2"), QStringLiteral("zorro")};
    EXPECT_EQ(titles(QStringLiteral("order by titel")), ascending);
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());
    // trim(titel) DESC followed by titel DESC gives exactly the reverse of the ascending list.
    EXPECT_EQ(titles(QStringLiteral("order by trim(titel) DESC, titel DESC")), descending);

    // The uppercase literal 'ÄRGER' matches the stored "Ärger", so equality also ignores case for
    // umlauts.
    Table equal(db_, {QStringLiteral("select *from haupt where titel = 'ÄRGER'")});
    equal.open();
    EXPECT_EQ(equal.recordCount(), 1);
}

TEST_F(TableTest, PicturesAreReadOnlyWhenAskedFor) {
    const QByteArray picture(15000, 'p');
    Table haupt(db_, {QStringLiteral("select *from haupt")});
    haupt.open();
    haupt.append();
    haupt.field(QStringLiteral("cover_thumb")).setBlob(picture);
    haupt.field(QStringLiteral("titel")).setString(QStringLiteral("Mit Bild"));
    haupt.post();
    haupt.close();
    // The same Table object can be opened again after close, and it reads the stored row afresh.
    haupt.open();
    EXPECT_EQ(haupt.field(QStringLiteral("titel")).asString(), QStringLiteral("Mit Bild"));
    // All 15000 bytes come back, and the field reports its type as Blob.
    EXPECT_EQ(haupt.field(QStringLiteral("cover_thumb")).asBlob(), picture);
    EXPECT_EQ(haupt.field(QStringLiteral("cover_thumb")).type(), FieldType::Blob);
}

TEST_F(TableTest, StatementLinesCanBeEditedOneByOne) {
    Table dao(db_, {QStringLiteral("alter table haupt"), QStringLiteral("alter column"),
                    QStringLiteral("titel"), QStringLiteral("varchar(80)")});
    // sql() gives write access to the statement lines. Replacing the column name and type changes
    // the executed statement to alter fsk to varchar(20).
    dao.sql()[2] = QStringLiteral("fsk");
    dao.sql()[3] = QStringLiteral("varchar(20)");
    // executeSQL runs the statement lines as they now stand, without opening a cursor.
    dao.executeSQL();
    const auto columns = db_.columns(QStringLiteral("haupt"));
    const auto fsk = std::find_if(columns.begin(), columns.end(),
                                  [](const ColumnInfo& c) { return c.name == u"fsk"; });
    ASSERT_NE(fsk, columns.end());
    // The column list confirms the new width: fsk is now Text with width 20.
    EXPECT_EQ(fsk->type, (ColumnType{FieldType::Text, 20}));
}

// A table holds statements of the connection it was opened on; closing, reopening, compacting
// or switching the database closes it instead of leaving it on a connection that is gone.
TEST_F(TableTest, ClosesWithItsConnectionAndOpensAgainOnTheNewOne) {
    addMedium(1, QStringLiteral("Hier"));
    const QString otherPath = dir_.filePath(QStringLiteral("andere.mdb"));
    {
        // The second database is built inside its own scope, so its Database object is destroyed
        // before the loop begins.
        Database::createEmpty(otherPath);
        Database other;
        other.open(otherPath);
        other.execSQL(QStringLiteral("CREATE TABLE haupt"));
        other.execSQL(QStringLiteral("ALTER TABLE haupt ADD COLUMN titel varchar(80)"));
        other.execSQL(QStringLiteral("INSERT INTO haupt (titel) VALUES ('Dort'), ('Drüben')"));
    }
    // Each case names a change made to db_ and the titles that both tables must read once they are
    // reopened after it.
    const struct {
        const char* name;
        std::function<void(Database&)> change;
        QStringList titles;
    } cases[] = {
        {"compact", [](Database& db) { db.compact(); }, {QStringLiteral("Hier")}},
        {"reopen", [this](Database& db) { db.open(path_); }, {QStringLiteral("Hier")}},
        {"close and open",
         [this](Database& db) {
             db.close();
             db.open(path_);
         },
         {QStringLiteral("Hier")}},
        {"switch",
         [&otherPath](Database& db) { db.open(otherPath); },
         {QStringLiteral("Dort"), QStringLiteral("Drüben")}},
    };
    for (const auto& c : cases) {
        // Reopening the first file at the start of each case undoes the "switch" case, so every
        // case starts from the file holding "Hier".
        db_.open(path_);
        Table haupt(db_, {QStringLiteral("select *from haupt"), QStringLiteral("order by titel")});
        // A second table without an ordering line shows that the closing applies to every open
        // Table, not only to the one read below.
        Table snapshot(db_, {QStringLiteral("select titel from haupt")});
        haupt.open();
        snapshot.open();
        // Reading prepares the read-ahead statement that used to outlive the connection.
        ASSERT_EQ(haupt.field(QStringLiteral("titel")).asString(), QStringLiteral("Hier"));

        // After any of these changes, both tables report themselves as closed.
        c.change(db_);

        for (Table* table : {&haupt, &snapshot}) {
            EXPECT_FALSE(table->isOpen()) << c.name;
            EXPECT_TRUE(table->eof()) << c.name;
            try {
                table->field(QStringLiteral("titel")).asString();
                ADD_FAILURE() << c.name << ": a closed table was read";
            } catch (const DbError& error) {
                // A read from a closed table fails with this message, whatever the change was.
                EXPECT_EQ(error.message(),
                          QStringLiteral("Die Datensatzgruppe ist nicht geöffnet."))
                    << c.name;
            }
            EXPECT_THROW(table->first(), DbError) << c.name;
            // Reopening runs the query on the connection db_ now holds; after "switch" that is the
            // other file, with two rows.
            table->open();
            QStringList titles;
            for (; !table->eof(); table->next()) {
                titles << table->field(QStringLiteral("titel")).asString();
            }
            EXPECT_EQ(titles, c.titles) << c.name;
        }
    }
}

TEST_F(TableTest, OutlivingItsDatabaseObjectReportsAnError) {
    addMedium(1, QStringLiteral("Alpha"));
    auto database = std::make_unique<Database>();
    database->open(path_);
    // The Table is built on a Database owned by the unique_ptr and destroyed by reset below.
    Table haupt(*database, {QStringLiteral("select *from haupt")});
    haupt.open();
    database.reset();
    // Destroying the Database object closes the table, and opening it again afterwards throws
    // DbError.
    EXPECT_FALSE(haupt.isOpen());
    EXPECT_THROW(haupt.open(), DbError);
}

// The table and the engine agree on what is NULL: an empty picture is stored as NULL, and a
// picture of no bytes written by another program is no NULL for either.
TEST_F(TableTest, AnEmptyPictureIsNullForTheTableAndForTheEngine) {
    const struct {
        const char* name;
        std::function<void(const Field&)> clear;
    } cases[] = {
        {"null byte array", [](const Field& field) { field.setBlob(QByteArray()); }},
        {"empty byte array", [](const Field& field) { field.setBlob(QByteArray("")); }},
        {"empty text", [](const Field& field) { field.setString(QString()); }},
    };
    Table haupt(db_, {QStringLiteral("select *from haupt"), QStringLiteral("order by nummer")});
    haupt.open();
    int nummer = 0;
    for (const auto& c : cases) {
        // Each case adds two rows: one appended with the picture already cleared, and one that
        // first gets a picture and then loses it in an edit. With three cases, that gives rows 1
        // to 6.
        haupt.append();
        haupt.field(QStringLiteral("nummer")).setInteger(++nummer);
        c.clear(haupt.field(QStringLiteral("cover_thumb")));
        haupt.post();
        EXPECT_TRUE(haupt.field(QStringLiteral("cover_thumb")).isNull()) << c.name;

        // Taking the picture away from a medium that has one.
        haupt.append();
        haupt.field(QStringLiteral("nummer")).setInteger(++nummer);
        haupt.field(QStringLiteral("cover_thumb")).setBlob(QByteArray("bild"));
        haupt.post();
        haupt.edit();
        c.clear(haupt.field(QStringLiteral("cover_thumb")));
        haupt.post();
        EXPECT_TRUE(haupt.field(QStringLiteral("cover_thumb")).isNull()) << c.name;
    }
    // The X'' literal writes a picture of zero bytes directly, not through Table, as row 7.
    db_.execSQL(QStringLiteral("INSERT INTO haupt (nummer, cover_thumb) VALUES (?, X'')"),
                {++nummer});
    // Closing and reopening makes the loop below read the stored rows, including the one inserted
    // by execSQL.
    haupt.close();
    haupt.open();

    QList<int> nullForTheTable;
    for (; !haupt.eof(); haupt.next()) {
        const Field picture = haupt.field(QStringLiteral("cover_thumb"));
        // Every row reads back as an empty picture, including row 7, which is not NULL.
        EXPECT_TRUE(picture.asBlob().isEmpty());
        if (picture.isNull()) {
            nullForTheTable << haupt.field(QStringLiteral("nummer")).asInteger();
        }
    }
    Table nullForTheEngine(
        db_,
        {QStringLiteral("select nummer from haupt where cover_thumb is null order by nummer")});
    nullForTheEngine.open();
    QList<int> expected;
    for (; !nullForTheEngine.eof(); nullForTheEngine.next()) {
        expected << nullForTheEngine.field(QStringLiteral("nummer")).asInteger();
    }
    // Only rows 1 to 6 are NULL for the table, and the engine's "is null" lists exactly the same
    // rows.
    EXPECT_EQ(nullForTheTable, (QList<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(nullForTheTable, expected);

    Table count(db_,
                {QStringLiteral("select count(*) as anzahl from haupt where cover_thumb is null")});
    count.open();
    // The engine's count agrees: six NULL pictures out of seven rows.
    EXPECT_EQ(count.field(QStringLiteral("anzahl")).asInteger(), 6);
}
