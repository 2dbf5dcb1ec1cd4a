#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <utility>
#include <vector>

class QTcpSocket;

// A bare HTTP server on a free loopback port for the client's tests: it answers each path as the
// test says, byte for byte, and keeps every request it read. It runs on the test's thread, so it
// answers while the client waits in its event loop.
class LocalHttpServer : public QObject {
    Q_OBJECT

public:
    struct Answer {
        int status = 200;
        QByteArray body;
        QList<std::pair<QByteArray, QByteArray>> headers;
        // Time from the request to the answer, on a timer of the event loop.
        int delayMs = 0;
        // Without a length the body ends when the connection closes.
        bool announceLength = true;
    };
    struct Request {
        QByteArray method;
        QByteArray path;
        // Header names in lower case.
        QHash<QByteArray, QByteArray> headers;
        QByteArray body;
    };

    LocalHttpServer();

    void answer(const QByteArray& path, const Answer& answer) { answers_[path] = answer; }
    // "http://127.0.0.1:<port>".
    QString base() const;
    quint16 port() const { return server_.serverPort(); }
    const std::vector<Request>& requests() const { return requests_; }
    // Stops listening, so that connections to the port are refused.
    void close() { server_.close(); }

private:
    void accept();
    void read(QTcpSocket& socket);
    void respond(QTcpSocket& socket, const Request& request);

    QTcpServer server_;
    QHash<QByteArray, Answer> answers_;
    QHash<QTcpSocket*, QByteArray> received_;
    std::vector<Request> requests_;
};
