/*
 * Checks that OnlineServices, built from the settings and a URL opener, reads the cipher key from
 * Proxy_Key and decrypts the stored proxy credentials with it. Its HTTP client then starts on that
 * proxy with basic authentication. It keeps the given settings and opener by reference and takes
 * the maker address from MovieDB_Server. With nothing stored, the client gets default proxy
 * settings and extended cast infos are off.
 */
#include "onlineservices.h"

#include "credentialcipher.h"
#include "recordingurlopener.h"
#include "settings.h"

#include <gtest/gtest.h>
#include <QSettings>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

class OnlineServicesTest : public testing::Test {
protected:
    void set(const QString& name, const QString& value) { settings.setValue(name, value); }

    QTemporaryDir folder;
    // The folder is declared first, so it exists when the settings file is opened in it and
    // outlives the settings.
    Settings settings{
        std::make_unique<QSettings>(folder.filePath(u"Zelluvo.conf"_s), QSettings::IniFormat)};
    RecordingUrlOpener browser;
};

TEST_F(OnlineServicesTest, ClientStartsWithTheStoredProxyReadWithTheKeyOfTheSettings) {
    const QString key = u"EigenerKey4711"_s;
    set(u"Proxy_Key"_s, key);
    set(u"MovieDB_Server"_s, u"http://127.0.0.1:8001"_s);
    set(u"Proxy_Server"_s, u"proxy.example.org"_s);
    set(u"Proxy_Port"_s, u"3128"_s);
    set(u"Proxy_Username"_s, encryptCredential(key, u"nutzer"_s));
    set(u"Proxy_Password"_s, encryptCredential(key, u"geheim"_s));

    OnlineServices online(settings, browser);

    const ProxySettings expected{u"proxy.example.org"_s, 3128, u"nutzer"_s, u"geheim"_s, true};
    EXPECT_EQ(online.client().proxy(), expected);
    EXPECT_EQ(online.addresses().maker, u"http://127.0.0.1:8001"_s);
    EXPECT_EQ(online.addresses().cipherKey, key);
    EXPECT_EQ(&online.browser(), &browser);
    EXPECT_EQ(&online.settings(), &settings);
}

TEST_F(OnlineServicesTest, WithoutStoredProxyTheClientGoesStraightToTheServer) {
    OnlineServices online(settings, browser);
    EXPECT_EQ(online.client().proxy(), ProxySettings{});
    EXPECT_FALSE(online.extendedCastInfos());
}

}  // namespace
