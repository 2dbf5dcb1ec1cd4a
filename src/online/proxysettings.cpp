/*
 * Reads, writes and clears the four proxy values in the settings, encrypting the user name and
 * password with the given key on write and decrypting them on read. Both writers sync the settings
 * right away.
 */
#include "proxysettings.h"

#include "credentialcipher.h"
#include "settings.h"

namespace {

const QString kServer = QStringLiteral("Proxy_Server");
const QString kPort = QStringLiteral("Proxy_Port");
const QString kUserName = QStringLiteral("Proxy_Username");
const QString kPassword = QStringLiteral("Proxy_Password");

}  // namespace

ProxySettings loadProxySettings(const Settings& settings, const QString& cipherKey) {
    ProxySettings proxy;
    proxy.server = settings.value(kServer);
    // The program writes only digits here; anything else reads as no port.
    proxy.port = settings.value(kPort).toInt();
    proxy.userName = decryptCredential(cipherKey, settings.value(kUserName));
    proxy.password = decryptCredential(cipherKey, settings.value(kPassword));
    // Authentication follows only the server, so it is on even when the user name and password are
    // empty.
    proxy.basicAuthentication = !proxy.server.isEmpty();
    return proxy;
}

void saveProxySettings(Settings& settings, const QString& cipherKey, const QString& server,
                       const QString& port, const QString& userName, const QString& password) {
    settings.setValue(kServer, server);
    // An empty port becomes "0", which loads back as port 0, the same as no port at all.
    settings.setValue(kPort, port.isEmpty() ? QStringLiteral("0") : port);
    settings.setValue(kUserName, encryptCredential(cipherKey, userName));
    settings.setValue(kPassword, encryptCredential(cipherKey, password));
    settings.sync();
}

void removeProxySettings(Settings& settings) {
    for (const QString& name : {kServer, kPort, kUserName, kPassword}) {
        // The keys are overwritten with empty strings rather than removed; the server then loads
        // as empty and the port as 0.
        settings.setValue(name, QString());
    }
    settings.sync();
}
