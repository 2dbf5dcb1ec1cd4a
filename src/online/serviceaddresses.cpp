#include "serviceaddresses.h"

#include "settings.h"

namespace {

// The built-in defaults are reserved example hosts: the program ships without a real service.
QString valueOr(const Settings& settings, const char* name, const QString& fallback) {
    const QString value = settings.value(QString::fromLatin1(name));
    return value.isEmpty() ? fallback : value;
}

}  // namespace

ServiceAddresses ServiceAddresses::fromSettings(const Settings& settings) {
    return {valueOr(settings, kMakerSetting, QStringLiteral("http://moviedb.example.com")),
            valueOr(settings, kPartnerSetting, QStringLiteral("http://partner.example.net")),
            valueOr(settings, kCipherKeySetting, QStringLiteral("Zv7#kLm2!pQ9x"))};
}
