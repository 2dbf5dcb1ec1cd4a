#pragma once

#include "onlineservices.h"
#include "recordingurlopener.h"
#include "settings.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

// The online services of a test, with settings of their own in a temporary file and a browser
// that only records what it was asked to open.
class TestOnlineServices {
public:
    // Both services at `baseAddress` ("http://127.0.0.1:<port>"), or at the built-in addresses,
    // which a test that stays offline never reaches.
    explicit TestOnlineServices(const QString& baseAddress = QString());

    OnlineServices& services() { return *services_; }
    RecordingUrlOpener& browser() { return browser_; }

private:
    QTemporaryDir folder_;
    Settings settings_;
    RecordingUrlOpener browser_;
    std::unique_ptr<OnlineServices> services_;
};
