#pragma once

#include <QString>

class Settings;

// The HTTP proxy the client goes through; no proxy while the server is empty.
struct ProxySettings {
    QString server;
    int port = 0;
    QString userName;
    QString password;
    // Send the user name and password to the proxy.
    bool basicAuthentication = false;

    friend bool operator==(const ProxySettings&, const ProxySettings&) = default;
};

// "Proxy_Server", "Proxy_Port", "Proxy_Username", "Proxy_Password": user name and password are
// stored encrypted with `cipherKey`. A missing or empty value reads as not set; Basic
// authentication is on exactly when a server is set.
ProxySettings loadProxySettings(const Settings& settings, const QString& cipherKey);
// Writes the four values; an empty port is stored as "0".
void saveProxySettings(Settings& settings, const QString& cipherKey, const QString& server,
                       const QString& port, const QString& userName, const QString& password);
// Writes the four values as empty strings.
void removeProxySettings(Settings& settings);
