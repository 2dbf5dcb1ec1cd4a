/*
 * Checks saving, loading and removing the proxy settings stored under Proxy_Server, Proxy_Port,
 * Proxy_Username and Proxy_Password, with the two credentials encrypted under a caller-given key.
 * reopened() replaces the settings object with a fresh one on the same file. Values are therefore
 * read back from the file rather than from the object that wrote them.
 */
#include "proxysettings.h"

#include "credentialcipher.h"
#include "settings.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

const QString kKey = u"Zv7#kLm2!pQ9x"_s;

class ProxySettingsTest : public testing::Test {
protected:
    Settings& reopened() {
        settings =
            std::make_unique<Settings>(std::make_unique<QSettings>(path, QSettings::IniFormat));
        return *settings;
    }
    // Raw file contents, or empty when the file cannot be opened.
    QByteArray fileText() const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    const QString path = folder.filePath(u"Zelluvo.conf"_s);
    std::unique_ptr<Settings> settings =
        std::make_unique<Settings>(std::make_unique<QSettings>(path, QSettings::IniFormat));
};

// An empty settings file gives the default ProxySettings.
TEST_F(ProxySettingsTest, NoValuesMeanNoProxy) {
    EXPECT_EQ(loadProxySettings(*settings, kKey), ProxySettings{});
}

// A non-ASCII user name and punctuation in the password survive encryption and the trip through
// the file.
TEST_F(ProxySettingsTest, SavedValuesReadBackWithBasicAuthentication) {
    saveProxySettings(*settings, kKey, u"proxy.example.org"_s, u"3128"_s, u"Jürgen"_s,
                      u"geheim!123"_s);
    const ProxySettings expected{u"proxy.example.org"_s, 3128, u"Jürgen"_s, u"geheim!123"_s, true};
    EXPECT_EQ(loadProxySettings(reopened(), kKey), expected);
}

TEST_F(ProxySettingsTest, CredentialsAreStoredEncryptedNeverInClearText) {
    saveProxySettings(*settings, kKey, u"proxy.example.org"_s, u"3128"_s, u"benutzername"_s,
                      u"kennwort4711"_s);
    reopened();
    EXPECT_EQ(settings->value(u"Proxy_Username"_s), encryptCredential(kKey, u"benutzername"_s));
    EXPECT_EQ(settings->value(u"Proxy_Password"_s), encryptCredential(kKey, u"kennwort4711"_s));
    const QByteArray text = fileText();
    // The host is stored in plain text. Checking it first shows the file was written, so the
    // missing names mean they are encrypted and not merely absent.
    ASSERT_TRUE(text.contains("proxy.example.org"));
    EXPECT_FALSE(text.contains("benutzername"));
    EXPECT_FALSE(text.contains("kennwort4711"));
}

// An empty port is written as 0 and loads as port 0.
TEST_F(ProxySettingsTest, EmptyPortIsStoredAsZero) {
    saveProxySettings(*settings, kKey, u"proxy.example.org"_s, QString(), QString(), QString());
    EXPECT_EQ(reopened().value(u"Proxy_Port"_s), u"0"_s);
    EXPECT_EQ(loadProxySettings(*settings, kKey).port, 0);
}

// Empty credentials are written as empty values, not encrypted. Basic authentication stays on
// here, where a server is set.
TEST_F(ProxySettingsTest, EmptyCredentialsAreStoredEmptyAndReadAsNone) {
    saveProxySettings(*settings, kKey, u"proxy.example.org"_s, u"8080"_s, QString(), QString());
    reopened();
    EXPECT_TRUE(settings->contains(u"Proxy_Username"_s));
    EXPECT_EQ(settings->value(u"Proxy_Username"_s), QString());
    EXPECT_EQ(settings->value(u"Proxy_Password"_s), QString());
    const ProxySettings proxy = loadProxySettings(*settings, kKey);
    EXPECT_EQ(proxy.userName, QString());
    EXPECT_EQ(proxy.password, QString());
    EXPECT_TRUE(proxy.basicAuthentication);
}

// The keys remain in the file with empty values, and loading them gives the same result as having
// none.
TEST_F(ProxySettingsTest, RemovingEmptiesAllFourValuesButKeepsThem) {
    saveProxySettings(*settings, kKey, u"proxy.example.org"_s, u"3128"_s, u"nutzer"_s, u"pw"_s);
    removeProxySettings(*settings);
    reopened();
    for (const QString& name :
         {u"Proxy_Server"_s, u"Proxy_Port"_s, u"Proxy_Username"_s, u"Proxy_Password"_s}) {
        EXPECT_TRUE(settings->contains(name)) << name.toStdString();
        EXPECT_EQ(settings->value(name), QString()) << name.toStdString();
    }
    EXPECT_EQ(loadProxySettings(*settings, kKey), ProxySettings{});
}

// Decrypting with a different key does not recover the user name.
TEST_F(ProxySettingsTest, CredentialsWrittenWithAnotherKeyDoNotReadBack) {
    saveProxySettings(*settings, kKey, u"proxy.example.org"_s, u"3128"_s, u"nutzer"_s, u"pw"_s);
    EXPECT_NE(loadProxySettings(reopened(), u"AnotherKey123"_s).userName, u"nutzer"_s);
}

}  // namespace
