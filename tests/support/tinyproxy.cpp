/*
 * Runs a tinyproxy child process for a test. The constructor picks a loopback port, writes a
 * configuration into the object's temporary folder, starts the program and polls until the port
 * takes connections. The destructor kills the process, and its merged output is kept for failure
 * messages.
 */
#include "tinyproxy.h"

#include <unistd.h>
#include <QDeadlineTimer>
#include <QFile>
#include <QHostAddress>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <stdexcept>

namespace {

QString program() {
    // With a list of folders given, only those folders are searched, not PATH.
    return QStandardPaths::findExecutable(
        QStringLiteral("tinyproxy"), {QStringLiteral("/usr/bin"), QStringLiteral("/usr/sbin")});
}

// A port nothing listens on right now.
quint16 freePort() {
    QTcpServer probe;
    // Port 0 lets the system choose; the probe closes on return and leaves the port for tinyproxy
    // to take.
    if (!probe.listen(QHostAddress::LocalHost, 0)) {
        throw std::runtime_error("no free loopback port");
    }
    return probe.serverPort();
}

bool listening(quint16 port) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(100);
}

}  // namespace

bool TinyProxy::installed() {
    return !program().isEmpty();
}

TinyProxy::TinyProxy(const QString& user, const QString& password) : port_(freePort()) {
    QString config = QStringLiteral(
                         "Port %1\nListen 127.0.0.1\nTimeout 30\nMaxClients 10\n"
                         "LogLevel Info\nBasicAuth %2 %3\n")
                         .arg(port_)
                         .arg(user, password);
    // Started as root, tinyproxy drops to another user and insists on being told which.
    if (geteuid() == 0) {
        config += QStringLiteral("User nobody\nGroup nogroup\n");
    }
    const QString configPath = folder_.filePath(QStringLiteral("tinyproxy.conf"));
    QFile file(configPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(config.toUtf8()) < 0) {
        throw std::runtime_error("the tinyproxy configuration could not be written");
    }
    file.close();
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // -d keeps tinyproxy in the foreground, so the QProcess follows the proxy itself and kill() in
    // the destructor reaches it.
    process_.start(program(), {QStringLiteral("-d"), QStringLiteral("-c"), configPath});
    if (!process_.waitForStarted(5000)) {
        throw std::runtime_error("tinyproxy did not start");
    }
    const QDeadlineTimer deadline(10000);
    while (!listening(port_)) {
        if (process_.state() != QProcess::Running || deadline.hasExpired()) {
            throw std::runtime_error("tinyproxy does not listen: " + output().toStdString());
        }
        // Doubles as a pause of up to 50 ms between connection attempts that also gathers output
        // for the error message.
        process_.waitForReadyRead(50);
    }
}

TinyProxy::~TinyProxy() {
    process_.kill();
    process_.waitForFinished(5000);
}

QString TinyProxy::output() {
    // readAll drains what is buffered, so a second call returns only what came after the first.
    return QString::fromUtf8(process_.readAll());
}
