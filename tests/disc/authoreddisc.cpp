/*
 * Copies a disc fixture into a temporary folder. Every file from the fixture's VIDEO_TS goes into
 * a new VIDEO_TS there, and each VOB listed in vob-sizes is recreated as a sparse file of the
 * listed size.
 */
#include "authoreddisc.h"

#include "ifoimage.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

AuthoredDisc::AuthoredDisc(const QString& name) {
    const QDir source(QStringLiteral(ZELLUVO_DVD_FIXTURES "/") + name);
    EXPECT_TRUE(QDir(root_.path()).mkdir(QStringLiteral("VIDEO_TS")));
    const QDir target(root_.filePath(QStringLiteral("VIDEO_TS")));
    const QDir ifos(source.filePath(QStringLiteral("VIDEO_TS")));
    const QStringList names = ifos.entryList(QDir::Files);
    EXPECT_FALSE(names.isEmpty()) << ifos.path().toStdString();
    for (const QString& ifo : names) {
        EXPECT_TRUE(QFile::copy(ifos.filePath(ifo), target.filePath(ifo)));
    }
    QFile sizes(source.filePath(QStringLiteral("vob-sizes")));
    EXPECT_TRUE(sizes.open(QIODevice::ReadOnly));
    for (const QByteArray& line : sizes.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // Each line reads "name size". A line with any other field count, like the empty one after
        // a final newline, is skipped.
        if (fields.size() == 2) {
            writeSparseFile(target.filePath(QString::fromLatin1(fields[0])),
                            fields[1].toLongLong());
        }
    }
}

QString AuthoredDisc::file(const QString& name) const {
    return root_.filePath(QStringLiteral("VIDEO_TS/") + name);
}
