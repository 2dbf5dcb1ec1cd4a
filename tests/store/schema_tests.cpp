/*
 * Tests the collection layout and its upgrade by updateto16. A new collection is built from
 * newCollectionLayout and compared table by table. Files mimicking several earlier releases are
 * built by fixture functions, upgraded and compared with the current tables and column types.
 * Further tests follow the data through the upgrade: numeric codes turned into texts, loans moved
 * from verleih into haupt, visible numbers taken from the key, and long texts and pictures kept. A
 * failing upgrade must leave the file as it was and hand back haupt's statement, closed.
 */
#include "collectionfixtures.h"
#include "dberror.h"
#include "schema.h"
#include "table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace {

// An upgraded file has every table of a new one plus genres, sorted to compare with
// sortedTableNames.
std::vector<std::string> upgradedTableNames() {
    auto names = newCollectionTableNames();
    names.push_back(toStd(genresLayout.name));
    return sorted(names);
}

// Kept in preset order, which the comparisons below expect the genres rows to follow.
std::vector<std::string> genrePresetTexts() {
    std::vector<std::string> presets;
    for (const QString& preset : genrePresets()) {
        presets.push_back(toStd(preset));
    }
    return presets;
}

// Any name not in newCollectionLayout falls through to genresLayout; the callers pass only
// upgraded table names, where genres is the one such name.
std::vector<std::string> upgradedLayoutColumns(const QString& table) {
    for (const TableDefinition& definition : newCollectionLayout) {
        if (definition.name == table) {
            return layoutColumns(definition);
        }
    }
    return layoutColumns(genresLayout);
}

// One row of haupt, read by nummer.
std::map<QString, QString> medium(Database& database, int nummer) {
    Table haupt(database, {u"select *from haupt where nummer = ?"_s});
    haupt.setParameters({nummer});
    haupt.open();
    // No row gives an empty map, so a test's at() then throws and fails instead of reading a
    // missing value.
    std::map<QString, QString> values;
    if (haupt.eof()) {
        return values;
    }
    // Names are lower-cased so the tests can look columns up whatever case the file declares them
    // in.
    for (const QString& name : haupt.fieldNames()) {
        values[name.toLower()] = haupt.field(name).asString();
    }
    return values;
}

TEST(CollectionLayout, HauptHasItsColumnsInCreationOrder) {
    // Spot checks of the 35 columns pin the order of creation and each column's declared type
    // text, such as memo and image.
    const auto columns = layoutColumns(hauptLayout);
    ASSERT_EQ(columns.size(), 35U);
    EXPECT_EQ(columns.front(), "nummer integer");
    EXPECT_EQ(columns[1], "titel varchar(80)");
    EXPECT_EQ(columns[2], "darsteller memo");
    EXPECT_EQ(columns[19], "cover_thumb image");
    EXPECT_EQ(columns[30], "preis double");
    EXPECT_EQ(columns[31], "visiblenr integer");
    EXPECT_EQ(columns[32], "eingabedatum date");
    EXPECT_EQ(columns.back(), "uploaddone varchar(1)");
}

TEST(NewCollection, HasTheTablesAndColumnsOfTheLayout) {
    TestCollection scratch{buildNewCollection};

    // Table names, and each table's column list in layout order, must match what the layout
    // describes.
    EXPECT_EQ(sortedTableNames(scratch.database), newCollectionTableNames());
    for (const TableDefinition& table : newCollectionLayout) {
        EXPECT_EQ(fileColumns(scratch.database, table.name), layoutColumns(table))
            << toStd(table.name);
    }
}

TEST(NewCollection, HasTheWindowPlacementRow) {
    TestCollection scratch{buildNewCollection};

    // The start row holds the default window placement and -1 for every dialog position, while the
    // media and loan tables start empty.
    Table prg(scratch.database, {u"select *from prg"_s});
    prg.open();
    ASSERT_EQ(prg.recordCount(), 1);
    const std::vector<std::pair<QString, int>> expected{
        {u"XPos"_s, 15},      {u"YPos"_s, 48},   {u"Width"_s, 992}, {u"Height"_s, 643},
        {u"FullScreen"_s, 0}, {u"Form2X"_s, -1}, {u"Form2Y"_s, -1}, {u"Form3X"_s, -1},
        {u"Form3Y"_s, -1},    {u"Form4X"_s, -1}, {u"Form4Y"_s, -1}};
    for (const auto& [column, value] : expected) {
        EXPECT_EQ(prg.field(column).asInteger(), value) << toStd(column);
    }
    for (const char* table : {"haupt", "sprachen", "untertitel", "favoriten", "verleih"}) {
        Table rows(scratch.database, {u"select *from "_s + QLatin1StringView(table)});
        rows.open();
        EXPECT_EQ(rows.recordCount(), 0) << table;
    }
}

TEST(NewCollection, GetsTheGenrePresetsAtTheFirstUpgrade) {
    TestCollection scratch{buildNewCollection};
    EXPECT_FALSE(scratch.database.tableNames().contains(u"genres"_s));

    // genres exists only after the first upgrade, which fills it with the 39 presets in their
    // order.
    updateto16(scratch.database, scratch.tables);

    ASSERT_EQ(genrePresets().size(), 39);
    EXPECT_EQ(genrePresets().front(), u"Abenteuer"_s);
    EXPECT_EQ(genrePresets().at(33), u"Tragikkomödie"_s);
    EXPECT_EQ(genrePresets().back(), u"Zeichentrick"_s);
    EXPECT_EQ(columnValues(scratch.database, u"select *from genres"_s, u"genre_name"_s),
              genrePresetTexts());
    EXPECT_EQ(fileColumns(scratch.database, u"genres"_s), layoutColumns(genresLayout));
    // Nothing else was missing, so every other table keeps its columns in creation order.
    for (const TableDefinition& table : newCollectionLayout) {
        EXPECT_EQ(fileColumns(scratch.database, table.name), layoutColumns(table))
            << toStd(table.name);
    }
}

// One starting file for the upgrade tests: a name for the test output and a function that builds
// the file's tables and rows.
struct ReleaseCase {
    const char* name;
    void (*build)(Database&);
};

void PrintTo(const ReleaseCase& release, std::ostream* stream) {
    *stream << release.name;
}

class UpgradeOfRelease : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(UpgradeOfRelease, GivesTheCurrentTablesAndColumnTypes) {
    TestCollection scratch{GetParam().build};

    updateto16(scratch.database, scratch.tables);

    ASSERT_EQ(sortedTableNames(scratch.database), upgradedTableNames());
    for (const std::string& table : upgradedTableNames()) {
        const QString name = QString::fromStdString(table);
        // Columns added by the upgrade follow the ones an old file had, so only the set counts.
        EXPECT_EQ(sorted(fileColumns(scratch.database, name)), sorted(upgradedLayoutColumns(name)))
            << table;
    }
    EXPECT_EQ(columnValues(scratch.database, u"select *from genres"_s, u"genre_name"_s),
              genrePresetTexts());
}

// A second run on an upgraded file leaves every table and row as the first run left them.
TEST_P(UpgradeOfRelease, ChangesNothingTheSecondTime) {
    TestCollection scratch{GetParam().build};
    updateto16(scratch.database, scratch.tables);
    const auto once = dumpCollection(scratch.database);

    updateto16(scratch.database, scratch.tables);

    EXPECT_EQ(dumpCollection(scratch.database), once);
}

// Whatever the upgrade does with haupt, it must hand back the caller's statement unchanged and
// leave the table closed, though it was open before.
TEST_P(UpgradeOfRelease, RestoresTheStatementOfHauptAndLeavesItClosed) {
    TestCollection scratch{GetParam().build};
    const QStringList listStatement{u"select *from haupt "_s, u"order by titel"_s};
    scratch.tables.haupt.setSql(listStatement);
    scratch.tables.haupt.open();

    updateto16(scratch.database, scratch.tables);

    EXPECT_EQ(scratch.tables.haupt.sql(), listStatement);
    EXPECT_FALSE(scratch.tables.haupt.isOpen());
}

// Each builder gives one starting file, and the case name becomes the test name.
INSTANTIATE_TEST_SUITE_P(
    Releases, UpgradeOfRelease,
    ::testing::Values(ReleaseCase{"NewFile", buildNewCollection},
                      ReleaseCase{"Oldest", buildOldestRelease},
                      ReleaseCase{"OldestWithoutMedia", buildOldestReleaseWithoutMedia},
                      ReleaseCase{"Middle", buildMiddleRelease},
                      ReleaseCase{"CurrentWithShortCast", buildCurrentWithShortCast}),
    [](const ::testing::TestParamInfo<ReleaseCase>& release) {
        return std::string(release.param.name);
    });

class OldestReleaseUpgrade : public ::testing::Test {
protected:
    // Upgrades in SetUp, so each test reads an already upgraded file.
    void SetUp() override { updateto16(scratch.database, scratch.tables); }

    TestCollection scratch{buildOldestRelease};
};

// Each legacy medium carries the dvdtyp and mastering values it must end up with after the
// upgrade.
TEST_F(OldestReleaseUpgrade, TurnsNumericCodesIntoTextsAndLeavesTextsAlone) {
    for (const LegacyMedium& legacy : oldestReleaseMedia) {
        const auto values = medium(scratch.database, legacy.nummer);
        EXPECT_EQ(values.at(u"dvdtyp"_s), QLatin1StringView(legacy.upgradedDvdtyp))
            << legacy.nummer;
        EXPECT_EQ(values.at(u"mastering"_s), QLatin1StringView(legacy.upgradedMastering))
            << legacy.nummer;
    }
}

// Medium 7 must come out lent, with borrower, date in German form and comment; every other medium
// reads Nein with no borrower.
TEST_F(OldestReleaseUpgrade, MovesTheLoansIntoTheMedia) {
    for (const LegacyMedium& legacy : oldestReleaseMedia) {
        const auto values = medium(scratch.database, legacy.nummer);
        if (legacy.nummer == 7) {
            EXPECT_EQ(values.at(u"verliehen"_s), u"Ja"_s);
            EXPECT_EQ(values.at(u"verliehen_an"_s), u"Anna Berger"_s);
            EXPECT_EQ(values.at(u"verliehen_datum"_s), u"24.12.2004"_s);
            EXPECT_EQ(values.at(u"verliehen_kommentar"_s), u"mit Hülle"_s);
        } else {
            EXPECT_EQ(values.at(u"verliehen"_s), u"Nein"_s) << legacy.nummer;
            EXPECT_EQ(values.at(u"verliehen_an"_s), QString()) << legacy.nummer;
        }
    }
    // The loan of medium 99, which no longer exists, makes no medium of its own.
    EXPECT_EQ(columnValues(scratch.database, u"select *from haupt order by nummer"_s, u"nummer"_s),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    // The loan rows themselves remain in verleih after the upgrade.
    EXPECT_EQ(columnValues(scratch.database, u"select *from verleih order by nummer"_s,
                           u"Verliehen_An"_s),
              (std::vector<std::string>{"Anna Berger", "Bernd"}));
}

// The visible number is taken from the key, the media count is set to 1 and the entry date is left
// empty, while the title and the twelve-times repeated cast survive whole.
TEST_F(OldestReleaseUpgrade, NumbersTheMediaByTheirKeyAndKeepsTheCast) {
    for (const LegacyMedium& legacy : oldestReleaseMedia) {
        const auto values = medium(scratch.database, legacy.nummer);
        EXPECT_EQ(values.at(u"visiblenr"_s), QString::number(legacy.nummer));
        EXPECT_EQ(values.at(u"medienanzahl"_s), u"1"_s);
        EXPECT_EQ(values.at(u"eingabedatum"_s), QString());
        EXPECT_EQ(values.at(u"titel"_s), u"Film %1"_s.arg(legacy.nummer));
        EXPECT_EQ(values.at(u"darsteller"_s),
                  u"Darsteller Nummer %1, "_s.arg(legacy.nummer).repeated(12));
    }
}

class MiddleReleaseUpgrade : public ::testing::Test {
protected:
    void SetUp() override { updateto16(scratch.database, scratch.tables); }

    TestCollection scratch{buildMiddleRelease};
};

// Medium 2's numeric codes come through unchanged as 3 and 1, unlike the conversion in the oldest
// release.
TEST_F(MiddleReleaseUpgrade, LeavesCodesAloneWhenTheFirstMediumHasAText) {
    const auto second = medium(scratch.database, 2);
    EXPECT_EQ(second.at(u"dvdtyp"_s), u"3"_s);
    EXPECT_EQ(second.at(u"mastering"_s), u"1"_s);
}

TEST_F(MiddleReleaseUpgrade, KeepsLoansCommentsAndPicturesAndNumbersByKey) {
    const auto first = medium(scratch.database, 1);
    const auto second = medium(scratch.database, 2);
    EXPECT_EQ(first.at(u"visiblenr"_s), u"1"_s);
    EXPECT_EQ(second.at(u"visiblenr"_s), u"2"_s);
    EXPECT_EQ(first.at(u"medienanzahl"_s), u"1"_s);
    EXPECT_EQ(first.at(u"verliehen"_s), u"Nein"_s);
    EXPECT_EQ(second.at(u"verliehen"_s), u"Ja"_s);
    EXPECT_EQ(second.at(u"verliehen_an"_s), u"Peter"_s);
    EXPECT_EQ(first.at(u"kommentar"_s), u"Ein langer Kommentar. "_s.repeated(10));

    Table haupt(scratch.database, {u"select *from haupt where nummer = 1"_s});
    haupt.open();
    // The thumbnail blob keeps its bytes, a zero byte included.
    EXPECT_EQ(haupt.field(u"cover_thumb"_s).asBlob(), QByteArray("\x00\xff\x10", 3));
    EXPECT_EQ(columnValues(scratch.database, u"select *from wunschliste"_s, u"titel"_s),
              std::vector<std::string>{"Brazil"});
}

TEST(UpgradeFailure, EndsAtTheFailingStepAndRestoresHaupt) {
    // The file holds nothing but a bare prg table, so the upgrade fails. It must still restore
    // haupt's statement and must not have added genres.
    TestCollection scratch{[](Database& database) { database.execSQL(u"CREATE TABLE prg"_s); }};
    const QStringList listStatement{u"select *from haupt "_s, u"order by titel"_s};
    scratch.tables.haupt.setSql(listStatement);

    EXPECT_THROW(updateto16(scratch.database, scratch.tables), DbError);

    EXPECT_EQ(scratch.tables.haupt.sql(), listStatement);
    EXPECT_FALSE(scratch.tables.haupt.isOpen());
    EXPECT_FALSE(scratch.database.tableNames().contains(u"genres"_s));
}

// A step that fails after others have changed the file (here: moving the loans, after columns
// were added and codes converted) must take them all back; a second run would otherwise take the
// half-upgraded file for an upgraded one and skip the loans.
TEST(UpgradeFailure, LeavesTheFileAsItWasWhenALaterStepFails) {
    TestCollection scratch{buildOldestRelease};
    const QString fileName = scratch.path();
    // The trigger aborts every update of verliehen_an in haupt, stopping the upgrade with the
    // engine message checked below.
    scratch.database.execSQL(
        u"CREATE TRIGGER loans_fail BEFORE UPDATE OF verliehen_an ON haupt "
        u"BEGIN SELECT RAISE(ABORT, 'Verleih abgebrochen'); END"_s);
    // Opened as the program opens it, with the indexes opening adds.
    scratch.database.open(fileName);
    const auto before = dumpCollection(scratch.database);

    try {
        updateto16(scratch.database, scratch.tables);
        ADD_FAILURE() << "the upgrade went past the failing step";
    } catch (const DbError& error) {
        // The engine's own words come after the program's German sentence.
        EXPECT_TRUE(error.message().endsWith(u"\n\nMeldung der Datenbank: Verleih abgebrochen"_s))
            << error.message().toStdString();
    }

    // Compared both in the same session and after reopening, so the rollback is shown to have
    // reached the file itself.
    EXPECT_EQ(dumpCollection(scratch.database), before);
    scratch.database.close();
    scratch.database.open(fileName);
    EXPECT_EQ(dumpCollection(scratch.database), before);

    // Without the trigger, the same file upgrades fully: the loan moves into medium 7 and the
    // codes are converted, so the failed run left nothing that a later run would skip.
    scratch.database.execSQL(u"DROP TRIGGER loans_fail"_s);
    updateto16(scratch.database, scratch.tables);
    const auto lent = medium(scratch.database, 7);
    EXPECT_EQ(lent.at(u"verliehen"_s), u"Ja"_s);
    EXPECT_EQ(lent.at(u"verliehen_an"_s), u"Anna Berger"_s);
    EXPECT_EQ(medium(scratch.database, 1).at(u"dvdtyp"_s),
              QLatin1StringView(oldestReleaseMedia.front().upgradedDvdtyp));
}

}  // namespace
