#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The reference server of the online services, started for one test on a free loopback port
// and stopped with the object. Both services answer at baseAddress().
class ReferenceServer {
public:
    // `switches` go to the server as given, e.g. {"--slow", "querydb=800"} or
    // {"--update", "critical"}. Throws std::runtime_error, with what the server said, when it
    // does not start listening within a few seconds.
    explicit ReferenceServer(const QStringList& switches = {});
    ~ReferenceServer();

    ReferenceServer(const ReferenceServer&) = delete;
    ReferenceServer& operator=(const ReferenceServer&) = delete;

    // "http://127.0.0.1:N"
    QString baseAddress() const;
    // The raw bodies of the uploads so far, oldest first.
    QList<QByteArray> uploadLog() const;

private:
    QTemporaryDir folder_;
    QProcess process_;
    quint16 port_ = 0;
};
