/*
 * Compares canonical paths, which resolve links and dot segments, when both exist; otherwise
 * compares cleaned absolute paths.
 */
#include "samepath.h"

#include <QDir>
#include <QFileInfo>

bool isSamePath(const QString& left, const QString& right) {
    const QFileInfo leftInfo(left);
    const QFileInfo rightInfo(right);
    if (leftInfo.exists() && rightInfo.exists()) {
        return leftInfo.canonicalFilePath() == rightInfo.canonicalFilePath();
    }
    return QDir::cleanPath(leftInfo.absoluteFilePath()) ==
           QDir::cleanPath(rightInfo.absoluteFilePath());
}
