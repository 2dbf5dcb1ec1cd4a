/*
 * Starts the reference server as a child process with port 0, so that it picks a free port itself,
 * and learns that port from the first line the server writes. If no valid port line comes within
 * the start time, the process is killed and the constructor throws with what the server said. The
 * server writes its upload log into a temporary folder that the object owns, and uploadLog reads
 * that log back, split at line breaks. The destructor asks the process to end and kills it only if
 * it has not ended in time.
 */
#include "referenceserver.h"

#include <QDeadlineTimer>
#include <QFile>

#include <stdexcept>

namespace {

constexpr int kStartMilliseconds = 10000;
constexpr int kStopMilliseconds = 3000;
constexpr QByteArrayView kPortLinePrefix = "port ";

QString uploadLogPath(const QTemporaryDir& folder) {
    return folder.filePath(QStringLiteral("uploads.log"));
}

}  // namespace

ReferenceServer::ReferenceServer(const QStringList& switches) {
    if (!folder_.isValid()) {
        throw std::runtime_error("reference server: no temporary folder for the upload log");
    }
    process_.setProgram(QStringLiteral(ZELLUVO_REFERENCESERVER));
    process_.setArguments(QStringList{QStringLiteral("--port"), QStringLiteral("0"),
                                      QStringLiteral("--upload-log"), uploadLogPath(folder_)} +
                          switches);
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    process_.start();

    // The first line, "port N", comes once the server listens; a server that cannot start says
    // why on its error output and ends.
    const QDeadlineTimer deadline(kStartMilliseconds);
    // waitForReadyRead can return with only part of a line, so the loop keeps waiting. It stops
    // when a whole line is ready, when the process has ended, or when the start time has run out.
    while (!process_.canReadLine() && process_.state() != QProcess::NotRunning &&
           !deadline.hasExpired()) {
        process_.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
    }
    const QByteArray line = process_.canReadLine() ? process_.readLine().trimmed() : QByteArray();
    bool isPort = false;
    if (line.startsWith(kPortLinePrefix)) {
        // For "port 40123" the slice is "40123". toUShort leaves isPort false for text that is not
        // a number or is above 65535.
        port_ = line.sliced(kPortLinePrefix.size()).toUShort(&isPort);
    }
    // Port 0 is rejected because it is the value that was asked for, not one the server is
    // listening on.
    if (!isPort || port_ == 0) {
        process_.kill();
        process_.waitForFinished(kStopMilliseconds);
        const QByteArray said =
            line + ' ' + process_.readAllStandardError() + ' ' + process_.errorString().toUtf8();
        throw std::runtime_error("reference server did not start: " + said.toStdString());
    }
}

ReferenceServer::~ReferenceServer() {
    process_.terminate();
    if (!process_.waitForFinished(kStopMilliseconds)) {
        process_.kill();
        process_.waitForFinished(kStopMilliseconds);
    }
}

QString ReferenceServer::baseAddress() const {
    return QStringLiteral("http://127.0.0.1:") + QString::number(port_);
}

QList<QByteArray> ReferenceServer::uploadLog() const {
    QFile log(uploadLogPath(folder_));
    if (!log.open(QIODevice::ReadOnly)) {
        return {};
    }
    // An empty file gives a single empty piece, and removing it leaves an empty list.
    QList<QByteArray> bodies = log.readAll().split('\n');
    // Every body ends with a line break, so the last piece is empty.
    bodies.removeLast();
    return bodies;
}
