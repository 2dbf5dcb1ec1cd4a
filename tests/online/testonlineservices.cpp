/*
 * Builds the online services a test uses. Their settings live in a file in a temporary folder.
 * When a base address is given, both service addresses are stored as that base, and then the
 * services are created over these settings and the recording browser.
 */
#include "testonlineservices.h"

#include "serviceaddresses.h"

#include <QSettings>

TestOnlineServices::TestOnlineServices(const QString& baseAddress)
    : settings_(std::make_unique<QSettings>(folder_.filePath(QStringLiteral("Zelluvo.conf")),
                                            QSettings::IniFormat)) {
    if (!baseAddress.isEmpty()) {
        settings_.setValue(QString::fromLatin1(ServiceAddresses::kMakerSetting), baseAddress);
        settings_.setValue(QString::fromLatin1(ServiceAddresses::kPartnerSetting), baseAddress);
    }
    // Created last, so the addresses are already in the settings it is given.
    services_ = std::make_unique<OnlineServices>(settings_, browser_);
}
