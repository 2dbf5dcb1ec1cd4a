/*
 * Tests reading the startup state from the settings and writing it back when the program closes.
 * Each test gets a fresh settings file in a temporary folder. readWith stores the given keys and
 * then reads the whole StartupSettings, so a test sees only what it stored plus the defaults. The
 * last test checks that writeClosingSettings produces exactly what readStartupSettings reads back.
 */
#include "startupsettings.h"
#include "testfiles.h"
#include "testoutput.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace {

class StartupSettingsTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // Values are written one at a time. In the loops below each call overwrites the same key, so
    // every read sees only the current value.
    StartupSettings readWith(std::initializer_list<std::pair<const char*, QString>> values) {
        for (const auto& [name, value] : values) {
            settings->setValue(QString::fromLatin1(name), value);
        }
        return readStartupSettings(*settings);
    }

    // Declared before settings, so the folder already exists when the settings initialiser uses
    // its path.
    QTemporaryDir folder;
    std::unique_ptr<Settings> settings =
        settingsInFile(folder.filePath(QStringLiteral("Zelluvo.conf")));
};

TEST_F(StartupSettingsTest, NothingStoredGivesTheDesignTimeState) {
    const StartupSettings startup = readStartupSettings(*settings);
    EXPECT_EQ(startup.layout, designTimeLayout());
    EXPECT_TRUE(startup.diskomat);
    EXPECT_FALSE(startup.extendedCastInfos);
    EXPECT_EQ(startup.order, ListOrder{});
    EXPECT_TRUE(startup.coverFolder.isEmpty());
}

TEST_F(StartupSettingsTest, DiskomatIsOffOnlyForZero) {
    for (const auto& [stored, expected] : {std::pair{"0", false}, std::pair{"1", true},
                                           std::pair{"", true}, std::pair{"nein", true}}) {
        EXPECT_EQ(readWith({{"DVDCHECK", QString::fromLatin1(stored)}}).diskomat, expected)
            << stored;
    }
}

TEST_F(StartupSettingsTest, ExtendedCastInfosAreOnWhenStoredAndNotZero) {
    EXPECT_FALSE(readStartupSettings(*settings).extendedCastInfos);
    for (const auto& [stored, expected] :
         {std::pair{"0", false}, std::pair{"1", true}, std::pair{"ja", true}}) {
        EXPECT_EQ(readWith({{"EXT_ACT_INFOS", QString::fromLatin1(stored)}}).extendedCastInfos,
                  expected)
            << stored;
    }
}

TEST_F(StartupSettingsTest, StoredLayoutAndSortOrderOfAShownColumn) {
    // Ansicht_Sort lists captions and Ansicht_Size lists widths, with a comma after each item.
    // SORTBY uses a caption, and DESC is read as true in ListOrder.
    const StartupSettings startup = readWith({{"Ansicht_Sort", QStringLiteral("Titel,Produzent,")},
                                              {"Ansicht_Size", QStringLiteral("280,130,")},
                                              {"SORTBY", QStringLiteral("Produzent")},
                                              {"SORTORDER", QStringLiteral("DESC")}});
    EXPECT_EQ(startup.layout.keyCaption, QStringLiteral("keine"));
    EXPECT_EQ(startup.layout.fields(),
              (std::vector<MediumField>{MediumField::Title, MediumField::Producer}));
    EXPECT_EQ(startup.order, (ListOrder{MediumField::Producer, true}));
}

TEST_F(StartupSettingsTest, SortOrderOfAHiddenColumnIsIgnored) {
    const StartupSettings startup = readWith({{"Ansicht_Sort", QStringLiteral("Titel,Regie,")},
                                              {"Ansicht_Size", QStringLiteral("280,130,")},
                                              {"SORTBY", QStringLiteral("Genre")},
                                              {"SORTORDER", QStringLiteral("ASC")}});
    // Genre is not among the shown columns, so the stored order is dropped and the default
    // ListOrder is used.
    EXPECT_EQ(startup.order, ListOrder{});
}

TEST_F(StartupSettingsTest, CoverFolderOnlyWhenItExists) {
    // A folder that does not exist reads as empty instead of keeping the stored path.
    EXPECT_EQ(readWith({{"Coverordner", folder.path()}}).coverFolder, folder.path());
    EXPECT_TRUE(readWith({{"Coverordner", folder.filePath(QStringLiteral("fehlt"))}})
                    .coverFolder.isEmpty());
}

TEST_F(StartupSettingsTest, ClosingWritesLayoutOptionsAndSortOrder) {
    // The arguments are the columns with their widths, diskomat off, extended cast infos on, and
    // Cast descending. Cast is written under its caption Darsteller, and the two flags are written
    // as "0" and "1".
    writeClosingSettings(*settings, {{{MediumField::Title, 250}, {MediumField::Number, 60}},
                                     false,
                                     true,
                                     {MediumField::Cast, true}});
    EXPECT_EQ(settings->value(QStringLiteral("Ansicht_Sort")), QStringLiteral("Titel,Nummer,"));
    EXPECT_EQ(settings->value(QStringLiteral("Ansicht_Size")), QStringLiteral("250,60,"));
    EXPECT_EQ(settings->value(QStringLiteral("DVDCHECK")), QStringLiteral("0"));
    EXPECT_EQ(settings->value(QStringLiteral("EXT_ACT_INFOS")), QStringLiteral("1"));
    EXPECT_EQ(settings->value(QStringLiteral("SORTBY")), QStringLiteral("Darsteller"));
    EXPECT_EQ(settings->value(QStringLiteral("SORTORDER")), QStringLiteral("DESC"));
}

TEST_F(StartupSettingsTest, WrittenSettingsReadBackAsTheSameState) {
    const std::vector<ListColumn> columns{
        {MediumField::Number, 50}, {MediumField::Title, 300}, {MediumField::RunningTime, 90}};
    writeClosingSettings(*settings, {columns, false, true, {MediumField::RunningTime, false}});
    const StartupSettings startup = readStartupSettings(*settings);
    EXPECT_EQ(startup.layout.columns, columns);
    EXPECT_FALSE(startup.diskomat);
    EXPECT_TRUE(startup.extendedCastInfos);
    EXPECT_EQ(startup.order, (ListOrder{MediumField::RunningTime, false}));
}

}  // namespace
