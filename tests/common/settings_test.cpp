/*
 * Tests Settings, the per-user store under kOrganization. When only a store under
 * kLegacyOrganization exists, openUserSettings moves all of its keys, groups included, into the
 * new store and deletes the old one. When the new store already exists, the old one is left alone.
 * moveLegacySettings returns false and keeps the old store when a new store exists, when neither
 * does, or when the new one cannot be written. Every test runs against a fresh temporary
 * configuration folder.
 */
#include "settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Each test gets an empty configuration folder of its own. QSettings reads XDG_CONFIG_HOME only
// once per process, so the folder is also handed to it directly.
class SettingsTest : public ::testing::Test {
protected:
    // Both redirections must be in place before the test builds any QSettings, or it would read
    // the real user configuration.
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_.path()));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
    }

    // The path where the native format is expected to keep the given organization's file under the
    // test folder.
    QString fileOf(const char* organization) const {
        return folder_.filePath(QString::fromLatin1(organization) +
                                QStringLiteral("/Zelluvo.conf"));
    }

    // The QSettings destructor writes pending changes at the end of this function, so the values
    // are on disk before the code under test opens the store.
    static void write(const char* organization,
                      const std::initializer_list<std::pair<QString, QString>> values) {
        QSettings key(QString::fromLatin1(organization),
                      QString::fromLatin1(Settings::kApplication));
        for (const auto& [name, value] : values) {
            key.setValue(name, value);
        }
    }

    // Returning the prvalue relies on C++17 guaranteed copy elision, since QSettings cannot be
    // copied.
    static QSettings read(const char* organization) {
        return QSettings(QString::fromLatin1(organization),
                         QString::fromLatin1(Settings::kApplication));
    }

    QTemporaryDir folder_;
};

TEST_F(SettingsTest, UserSettingsLiveInTheConfigurationFolder) {
    auto settings = Settings::openUserSettings();
    settings->setValue(QStringLiteral("Database"), QStringLiteral("/home/anna/movies.mdb"));
    // sync writes the file now, so the existence check that follows does not depend on when the
    // object is destroyed.
    settings->sync();

    EXPECT_TRUE(QFileInfo::exists(fileOf(Settings::kOrganization)));
    EXPECT_EQ(read(Settings::kOrganization).value(QStringLiteral("Database")).toString(),
              QStringLiteral("/home/anna/movies.mdb"));
}

TEST_F(SettingsTest, MissingValueReadsAsEmptyText) {
    const auto settings = Settings::openUserSettings();

    EXPECT_FALSE(settings->contains(QStringLiteral("SORTBY")));
    EXPECT_TRUE(settings->value(QStringLiteral("SORTBY")).isEmpty());
}

TEST_F(SettingsTest, ValueSurvivesReopening) {
    // The returned object is destroyed at the end of this statement, so the reopened store reads
    // only what was stored on disk.
    Settings::openUserSettings()->setValue(QStringLiteral("Coverordner"),
                                           QStringLiteral("/data/Cover Ä"));

    const auto reopened = Settings::openUserSettings();
    EXPECT_TRUE(reopened->contains(QStringLiteral("Coverordner")));
    EXPECT_EQ(reopened->value(QStringLiteral("Coverordner")), QStringLiteral("/data/Cover Ä"));
}

// The grouped key Fenster/Breite must move along with the top-level keys. Afterwards the legacy
// file is gone and reading the legacy store finds no keys.
TEST_F(SettingsTest, OnlyOldKeyIsMovedWithGroupsAndDeleted) {
    write(Settings::kLegacyOrganization,
          {{QStringLiteral("Database"), QStringLiteral("/alt/movies.mdb")},
           {QStringLiteral("SORTORDER"), QStringLiteral("DESC")},
           {QStringLiteral("Fenster/Breite"), QStringLiteral("800")}});

    const auto settings = Settings::openUserSettings();

    EXPECT_EQ(settings->value(QStringLiteral("Database")), QStringLiteral("/alt/movies.mdb"));
    EXPECT_EQ(settings->value(QStringLiteral("SORTORDER")), QStringLiteral("DESC"));
    EXPECT_EQ(settings->value(QStringLiteral("Fenster/Breite")), QStringLiteral("800"));
    EXPECT_TRUE(QFileInfo::exists(fileOf(Settings::kOrganization)));
    EXPECT_FALSE(QFileInfo::exists(fileOf(Settings::kLegacyOrganization)));
    EXPECT_TRUE(read(Settings::kLegacyOrganization).allKeys().isEmpty());
}

// The stores are not merged. SORTBY exists only in the old store and is not copied, and the old
// store keeps both of its values.
TEST_F(SettingsTest, WithBothKeysTheOldOneIsUntouchedAndTheNewOneUsed) {
    write(Settings::kLegacyOrganization,
          {{QStringLiteral("Database"), QStringLiteral("/alt/movies.mdb")},
           {QStringLiteral("SORTBY"), QStringLiteral("regie")}});
    write(Settings::kOrganization,
          {{QStringLiteral("Database"), QStringLiteral("/neu/movies.mdb")}});

    const auto settings = Settings::openUserSettings();

    EXPECT_EQ(settings->value(QStringLiteral("Database")), QStringLiteral("/neu/movies.mdb"));
    EXPECT_FALSE(settings->contains(QStringLiteral("SORTBY")));
    QSettings old = read(Settings::kLegacyOrganization);
    EXPECT_EQ(old.value(QStringLiteral("Database")).toString(), QStringLiteral("/alt/movies.mdb"));
    EXPECT_EQ(old.value(QStringLiteral("SORTBY")).toString(), QStringLiteral("regie"));
}

// An empty file is enough for the new store to count as existing, so nothing is moved and the new
// store stays without keys.
TEST_F(SettingsTest, NewKeyWithoutValuesStillCountsAsExisting) {
    write(Settings::kLegacyOrganization,
          {{QStringLiteral("Database"), QStringLiteral("/alt.mdb")}});
    ASSERT_TRUE(QDir(folder_.path()).mkpath(QString::fromLatin1(Settings::kOrganization)));
    QFile emptyKey(fileOf(Settings::kOrganization));
    ASSERT_TRUE(emptyKey.open(QIODevice::WriteOnly));
    emptyKey.close();

    QSettings oldKey = read(Settings::kLegacyOrganization);
    QSettings newKey = read(Settings::kOrganization);
    EXPECT_FALSE(moveLegacySettings(oldKey, newKey));

    EXPECT_EQ(oldKey.value(QStringLiteral("Database")).toString(), QStringLiteral("/alt.mdb"));
    EXPECT_TRUE(newKey.allKeys().isEmpty());
}

// Opening both stores and checking them must not create either file on disk.
TEST_F(SettingsTest, WithoutAnyKeyNothingIsMovedOrCreated) {
    QSettings oldKey = read(Settings::kLegacyOrganization);
    QSettings newKey = read(Settings::kOrganization);

    EXPECT_FALSE(moveLegacySettings(oldKey, newKey));

    EXPECT_FALSE(QFileInfo::exists(fileOf(Settings::kLegacyOrganization)));
    EXPECT_FALSE(QFileInfo::exists(fileOf(Settings::kOrganization)));
}

// The plain file sits where the new store's folder must be created, so writing the new store
// fails. The old store must then stay on disk with its value.
TEST_F(SettingsTest, OldKeyIsKeptWhenTheNewOneCannotBeWritten) {
    write(Settings::kLegacyOrganization,
          {{QStringLiteral("Database"), QStringLiteral("/alt.mdb")}});
    // A plain file where the new key's folder belongs makes writing the new key fail.
    QFile blocker(folder_.filePath(QString::fromLatin1(Settings::kOrganization)));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QSettings oldKey = read(Settings::kLegacyOrganization);
    QSettings newKey = read(Settings::kOrganization);
    EXPECT_FALSE(moveLegacySettings(oldKey, newKey));

    EXPECT_TRUE(QFileInfo::exists(fileOf(Settings::kLegacyOrganization)));
    EXPECT_EQ(read(Settings::kLegacyOrganization).value(QStringLiteral("Database")).toString(),
              QStringLiteral("/alt.mdb"));
}

// exists() is false until the file is on disk or a value has been set. An empty file on disk
// already counts as existing.
TEST(SettingsKeyTest, ExistsOnceItsFileOrAValueDoes) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Tessaloft/Zelluvo.conf"));
    Settings missing(std::make_unique<QSettings>(path, QSettings::IniFormat));
    EXPECT_FALSE(missing.exists());
    missing.setValue(QStringLiteral("Version"), QStringLiteral("2.25"));
    EXPECT_TRUE(missing.exists());

    const QString emptyPath = folder.filePath(QStringLiteral("leer.conf"));
    QFile empty(emptyPath);
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_TRUE(Settings(std::make_unique<QSettings>(emptyPath, QSettings::IniFormat)).exists());
}

}  // namespace
