#include "settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A key exists once its file exists, even when empty, as a registry key does.
bool exists(QSettings& key) {
    return QFileInfo::exists(key.fileName()) || !key.allKeys().isEmpty();
}

std::unique_ptr<QSettings> openKey(const char* organization) {
    auto key = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                           QString::fromLatin1(organization),
                                           QString::fromLatin1(Settings::kApplication));
    // Only the current user's values count, never a machine-wide default.
    key->setFallbacksEnabled(false);
    return key;
}

void deleteKey(QSettings& key) {
    key.clear();
    key.sync();
    const QFileInfo file(key.fileName());
    QFile::remove(file.absoluteFilePath());
    // The organisation's folder goes too, unless something else still lives in it.
    QDir().rmdir(file.absolutePath());
}

}  // namespace

std::unique_ptr<Settings> Settings::openUserSettings() {
    const auto oldKey = openKey(kLegacyOrganization);
    auto newKey = openKey(kOrganization);
    moveLegacySettings(*oldKey, *newKey);
    return std::make_unique<Settings>(std::move(newKey));
}

Settings::Settings(std::unique_ptr<QSettings> store) : store_(std::move(store)) {}

QString Settings::value(const QString& name) const {
    return store_->value(name, QString()).toString();
}

void Settings::setValue(const QString& name, const QString& value) {
    store_->setValue(name, value);
}

bool Settings::contains(const QString& name) const {
    return store_->contains(name);
}

bool Settings::exists() const {
    return ::exists(*store_);
}

void Settings::sync() {
    store_->sync();
}

QString Settings::folder() const {
    return QFileInfo(store_->fileName()).absolutePath();
}

bool moveLegacySettings(QSettings& oldKey, QSettings& newKey) {
    if (!exists(oldKey) || exists(newKey)) {
        return false;
    }
    const QStringList names = oldKey.allKeys();
    for (const QString& name : names) {
        newKey.setValue(name, oldKey.value(name));
    }
    newKey.sync();
    // The old values are the only copy until the new key is safely written.
    if (newKey.status() != QSettings::NoError) {
        return false;
    }
    deleteKey(oldKey);
    return true;
}
