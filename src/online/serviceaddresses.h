#pragma once

#include <QString>

class Settings;

// Where the online services are: the maker's server and the partner portal, each "http://" and a
// host, and the key that encrypts the proxy credentials. Each is a setting with a built-in
// default, so that a user can point the program at another server (a test server, say).
struct ServiceAddresses {
    static constexpr const char* kMakerSetting = "MovieDB_Server";
    static constexpr const char* kPartnerSetting = "Partner_Server";
    static constexpr const char* kCipherKeySetting = "Proxy_Key";

    QString maker;
    QString partner;
    QString cipherKey;

    static ServiceAddresses fromSettings(const Settings& settings);
};
