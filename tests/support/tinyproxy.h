#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A tinyproxy on a free loopback port that lets through only requests with Basic
// authentication as `user` with `password`. It runs until the object goes.
class TinyProxy {
public:
    // Whether the program is installed; tests skip without it.
    static bool installed();

    // Throws when the proxy does not start listening.
    TinyProxy(const QString& user, const QString& password);
    ~TinyProxy();
    TinyProxy(const TinyProxy&) = delete;
    TinyProxy& operator=(const TinyProxy&) = delete;

    quint16 port() const { return port_; }
    // What the proxy wrote, for a test's failure message.
    QString output();

private:
    QTemporaryDir folder_;
    QProcess process_;
    quint16 port_ = 0;
};
