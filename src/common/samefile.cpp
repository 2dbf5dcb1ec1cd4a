/*
 * Decides whether two paths reach one file, first by the device and inode that stat reports and
 * otherwise by comparing cleaned absolute paths. It uses that test to turn away an output target
 * that is the open collection, telling the user through the given prompts.
 */
#include "samefile.h"

#include "prompts.h"

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using FileIdentity = std::pair<dev_t, ino_t>;

std::optional<FileIdentity> identityOf(const QString& path) {
    struct stat status {};
    // An empty path, or one that stat cannot reach, gives no identity, and the caller then falls
    // back to comparing the paths as text.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return std::nullopt;
    }
    return FileIdentity{status.st_dev, status.st_ino};
}

}  // namespace

bool isSameFile(const QString& left, const QString& right) {
    const std::optional<FileIdentity> leftIdentity = identityOf(left);
    const std::optional<FileIdentity> rightIdentity = identityOf(right);
    if (leftIdentity && rightIdentity) {
        return *leftIdentity == *rightIdentity;
    }
    return QDir::cleanPath(QFileInfo(left).absoluteFilePath()) ==
           QDir::cleanPath(QFileInfo(right).absoluteFilePath());
}

bool refuseCollectionAsTarget(const QString& target, const QString& collectionPath,
                              Prompts& prompts) {
    if (collectionPath.isEmpty() || !isSameFile(target, collectionPath)) {
        return false;
    }
    prompts.message(MessageKind::Information,
                    u"Die aktuelle Datenbank kann nicht überschrieben werden. Bitte wählen Sie "
                    u"ein anderes Ausgabeziel."_s);
    return true;
}
