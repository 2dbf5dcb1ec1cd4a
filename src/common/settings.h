#pragma once

#include <QSettings>
#include <QString>
#include <memory>

// The program's settings under "Tessaloft"/"Zelluvo" (on Linux ~/.config/Tessaloft/Zelluvo.conf).
// Every value is a string; a missing value reads as an empty string.
class Settings {
public:
    static constexpr const char* kOrganization = "Tessaloft";
    static constexpr const char* kLegacyOrganization = "Tesaloft";
    static constexpr const char* kApplication = "Zelluvo";

    // The current user's settings, after moving those of the old key when only the old key exists.
    static std::unique_ptr<Settings> openUserSettings();

    explicit Settings(std::unique_ptr<QSettings> store);

    QString value(const QString& name) const;
    void setValue(const QString& name, const QString& value);
    bool contains(const QString& name) const;
    // Whether the key exists: its file does, even when empty, as a registry key would.
    bool exists() const;
    void sync();
    // The folder of the settings file, where the program keeps other data of the user too.
    QString folder() const;

private:
    std::unique_ptr<QSettings> store_;
};

// Moves every value of the old key to the new key and deletes the old key, but only when the
// old key exists and the new one does not. Returns whether it moved anything.
bool moveLegacySettings(QSettings& oldKey, QSettings& newKey);
