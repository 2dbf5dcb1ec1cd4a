/*
 * Picks the title set holding a DVD's main feature by comparing the bytes of each title set's VOB
 * files. It lists one folder into a map of lower-cased names, looks for VIDEO_TS.IFO there or in a
 * VIDEO_TS subfolder, and then sums the sizes of the title VOBs per VTS prefix. Title sets are
 * then walked from 1 for as long as their IFO exists. The result is the path of the winner's IFO.
 */
#include "dvdtitleset.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <cstdint>

namespace {

// The entries of a folder by lower-case name, as the disc's own file system would match them.
QHash<QString, QFileInfo> entriesByName(const QString& folder) {
    // QHash::insert replaces an existing key, so of two entries differing only in case, the one
    // listed later is kept.
    QHash<QString, QFileInfo> entries;
    const QFileInfoList list =
        QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    for (const QFileInfo& entry : list) {
        entries.insert(entry.fileName().toLower(), entry);
    }
    return entries;
}

QString titleSetPrefix(int number) {
    // Zero-padded to two digits: 3 gives "vts_03_".
    return QStringLiteral("vts_%1_").arg(number, 2, 10, QLatin1Char('0'));
}

}  // namespace

std::optional<QString> FindMainTitleSet(const QString& folder) {
    QHash<QString, QFileInfo> entries = entriesByName(folder);
    const auto isFile = [&entries](const QString& name) {
        const auto entry = entries.constFind(name);
        return entry != entries.constEnd() && entry->isFile();
    };
    QString dvdFolder = folder;
    if (!isFile(QStringLiteral("video_ts.ifo"))) {
        const auto sub = entries.constFind(QStringLiteral("video_ts"));
        if (sub == entries.constEnd() || !sub->isDir()) {
            return std::nullopt;
        }
        dvdFolder = sub->filePath();
        // isFile captured entries by reference, so from here it looks up names in the subfolder.
        entries = entriesByName(dvdFolder);
        if (!isFile(QStringLiteral("video_ts.ifo"))) {
            return std::nullopt;
        }
    }

    // Every title VOB, by the prefix of its title set; the menu VOB (VTS_nn_0.VOB) is no part of
    // the feature.
    QHash<QString, std::int64_t> titleBytes;
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
        const QString& name = entry.key();
        if (!entry->isFile() || !name.startsWith(QLatin1String("vts_")) ||
            !name.endsWith(QLatin1String(".vob")) || name.endsWith(QLatin1String("_0.vob"))) {
            continue;
        }
        // The search starts past "vts_": "vts_01_3.vob" gives 6, so its size adds to "vts_01_".
        const qsizetype separator = name.indexOf(u'_', 4);
        if (separator > 0) {
            titleBytes[name.left(separator + 1)] += entry->size();
        }
    }

    int winner = 0;
    std::int64_t winnerBytes = 0;
    // Counting stops at the first number without an IFO, so title sets after a gap are never
    // compared.
    for (int number = 1; isFile(titleSetPrefix(number) + QStringLiteral("0.ifo")); ++number) {
        const std::int64_t bytes = titleBytes.value(titleSetPrefix(number));
        // A strict comparison keeps the lower number on a tie, and winner stays 0 when no title
        // set has any VOB bytes.
        if (bytes > winnerBytes) {
            winner = number;
            winnerBytes = bytes;
        }
    }
    const QString ifoName = titleSetPrefix(winner) + QStringLiteral("0.ifo");
    const auto ifo = entries.constFind(ifoName);
    if (ifo != entries.constEnd()) {
        return ifo->filePath();
    }
    // Not listed: the upper-case name is built inside the folder that holds the DVD files.
    return QDir(dvdFolder).filePath(ifoName.toUpper());
}
