/*
 * Checks how ServiceAddresses::fromSettings reads the addresses of two services and a key from the
 * settings. Each test gets a fresh settings file in its own temporary folder, so no stored value
 * carries over between tests. The tests cover the built-in values, values stored under
 * MovieDB_Server, Partner_Server and Proxy_Key replacing them, and an empty stored value falling
 * back to the built-in one.
 */
#include "serviceaddresses.h"

#include "settings.h"

#include <gtest/gtest.h>
#include <QSettings>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

class ServiceAddressesTest : public testing::Test {
protected:
    // Declared before settings so the folder exists when settings opens its file inside it, and is
    // removed only after settings is destroyed.
    QTemporaryDir folder;
    Settings settings{
        std::make_unique<QSettings>(folder.filePath(u"Zelluvo.conf"_s), QSettings::IniFormat)};
};

TEST_F(ServiceAddressesTest, DefaultsAreReservedExampleHostsAndAThirteenCharacterKey) {
    const ServiceAddresses addresses = ServiceAddresses::fromSettings(settings);
    EXPECT_EQ(addresses.maker, u"http://moviedb.example.com"_s);
    EXPECT_EQ(addresses.partner, u"http://partner.example.net"_s);
    EXPECT_EQ(addresses.cipherKey, u"Zv7#kLm2!pQ9x"_s);
    // The key's length is pinned on its own as well as its text.
    EXPECT_EQ(addresses.cipherKey.size(), 13);
}

TEST_F(ServiceAddressesTest, SettingsPointTheServicesElsewhere) {
    settings.setValue(u"MovieDB_Server"_s, u"http://127.0.0.1:8001"_s);
    settings.setValue(u"Partner_Server"_s, u"http://127.0.0.1:8002"_s);
    settings.setValue(u"Proxy_Key"_s, u"AndererKey123"_s);
    const ServiceAddresses addresses = ServiceAddresses::fromSettings(settings);
    EXPECT_EQ(addresses.maker, u"http://127.0.0.1:8001"_s);
    EXPECT_EQ(addresses.partner, u"http://127.0.0.1:8002"_s);
    EXPECT_EQ(addresses.cipherKey, u"AndererKey123"_s);
}

TEST_F(ServiceAddressesTest, EmptySettingsKeepTheDefaults) {
    // An empty string under the key counts as unset, so the built-in address stays.
    settings.setValue(u"MovieDB_Server"_s, QString());
    EXPECT_EQ(ServiceAddresses::fromSettings(settings).maker, u"http://moviedb.example.com"_s);
}

}  // namespace
