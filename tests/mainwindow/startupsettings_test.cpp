#include "startupsettings.h"
#include "testfiles.h"
#include "testoutput.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace {

class StartupSettingsTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    StartupSettings readWith(std::initializer_list<std::pair<const char*, QString>> values) {
        for (const auto& [name, value] : values) {
            settings->setValue(QString::fromLatin1(name), value);
        }
        return readStartupSettings(*settings);
    }

    QTemporaryDir folder;
    std::unique_ptr<Settings> settings =
        settingsInFile(folder.filePath(QStringLiteral("Zelluvo.conf")));
};

TEST_F(StartupSettingsTest, NothingStoredGivesTheDesignTimeState) {
    const StartupSettings startup = readStartupSettings(*settings);
    EXPECT_EQ(startup.layout, designTimeLayout());
    EXPECT_TRUE(startup.diskomat);
    EXPECT_FALSE(startup.extendedCastInfos);
    EXPECT_EQ(startup.orderingLine, QStringLiteral("order by titel"));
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
    const StartupSettings startup = readWith({{"Ansicht_Sort", QStringLiteral("Titel,Produzent,")},
                                              {"Ansicht_Size", QStringLiteral("280,130,")},
                                              {"SORTBY", QStringLiteral("Produzent")},
                                              {"SORTORDER", QStringLiteral("DESC")}});
    EXPECT_EQ(startup.layout.keyCaption, QStringLiteral("keine"));
    EXPECT_EQ(startup.layout.captions(),
              (QStringList{QStringLiteral("Titel"), QStringLiteral("Produzent")}));
    EXPECT_EQ(startup.orderingLine, QStringLiteral("order by Produzent DESC, titel DESC"));
}

TEST_F(StartupSettingsTest, SortOrderOfAHiddenColumnIsIgnored) {
    const StartupSettings startup = readWith({{"Ansicht_Sort", QStringLiteral("Titel,Regie,")},
                                              {"Ansicht_Size", QStringLiteral("280,130,")},
                                              {"SORTBY", QStringLiteral("Genre")},
                                              {"SORTORDER", QStringLiteral("ASC")}});
    EXPECT_EQ(startup.orderingLine, QStringLiteral("order by titel"));
}

TEST_F(StartupSettingsTest, CoverFolderOnlyWhenItExists) {
    EXPECT_EQ(readWith({{"Coverordner", folder.path()}}).coverFolder, folder.path());
    EXPECT_TRUE(readWith({{"Coverordner", folder.filePath(QStringLiteral("fehlt"))}})
                    .coverFolder.isEmpty());
}

TEST_F(StartupSettingsTest, ClosingWritesLayoutOptionsAndSortOrder) {
    writeClosingSettings(*settings,
                         {{{QStringLiteral("Titel"), 250}, {QStringLiteral("Nummer"), 60}},
                          false,
                          true,
                          QStringLiteral("select *from haupt\norder by trim(Darsteller) "
                                         "DESC, titel DESC")});
    EXPECT_EQ(settings->value(QStringLiteral("Ansicht_Sort")), QStringLiteral("Titel,Nummer,"));
    EXPECT_EQ(settings->value(QStringLiteral("Ansicht_Size")), QStringLiteral("250,60,"));
    EXPECT_EQ(settings->value(QStringLiteral("DVDCHECK")), QStringLiteral("0"));
    EXPECT_EQ(settings->value(QStringLiteral("EXT_ACT_INFOS")), QStringLiteral("1"));
    EXPECT_EQ(settings->value(QStringLiteral("SORTBY")), QStringLiteral("Darsteller"));
    EXPECT_EQ(settings->value(QStringLiteral("SORTORDER")), QStringLiteral("DESC"));
}

TEST_F(StartupSettingsTest, StatementWithoutOrderingKeepsTheStoredSortOrder) {
    settings->setValue(QStringLiteral("SORTBY"), QStringLiteral("Regie"));
    settings->setValue(QStringLiteral("SORTORDER"), QStringLiteral("DESC"));
    writeClosingSettings(*settings, {designTimeLayout().columns, true, false,
                                     QStringLiteral("select *from haupt where nummer = 4")});
    EXPECT_EQ(settings->value(QStringLiteral("SORTBY")), QStringLiteral("Regie"));
    EXPECT_EQ(settings->value(QStringLiteral("SORTORDER")), QStringLiteral("DESC"));
    EXPECT_EQ(settings->value(QStringLiteral("DVDCHECK")), QStringLiteral("1"));
    EXPECT_EQ(settings->value(QStringLiteral("EXT_ACT_INFOS")), QStringLiteral("0"));
}

TEST_F(StartupSettingsTest, WrittenSettingsReadBackAsTheSameState) {
    const std::vector<ListColumn> columns{{QStringLiteral("Nummer"), 50},
                                          {QStringLiteral("Titel"), 300},
                                          {QStringLiteral("Spieldauer"), 90}};
    writeClosingSettings(
        *settings,
        {columns, false, true, QStringLiteral("select *from haupt\norder by laufzeit, titel")});
    const StartupSettings startup = readStartupSettings(*settings);
    EXPECT_EQ(startup.layout.columns, columns);
    EXPECT_FALSE(startup.diskomat);
    EXPECT_TRUE(startup.extendedCastInfos);
    EXPECT_EQ(startup.orderingLine, QStringLiteral("order by laufzeit, titel"));
}

}  // namespace
