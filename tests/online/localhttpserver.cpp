/*
 * Implements the loopback test server. The constructor listens on a port the system picks.
 * accept() takes over each pending socket. read() buffers bytes per socket until a whole request
 * and its announced body are there, then records it. respond() then writes the configured answer,
 * or a 404, after the answer's delay and closes the connection. The per-socket buffers in
 * received_ are dropped when their socket disconnects.
 */
#include "localhttpserver.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

LocalHttpServer::LocalHttpServer() {
    connect(&server_, &QTcpServer::newConnection, this, &LocalHttpServer::accept);
    // Port 0 lets the system choose a free port; throwing keeps a test from running against a
    // server that does not listen.
    if (!server_.listen(QHostAddress::LocalHost, 0)) {
        throw std::runtime_error("the local HTTP server could not listen");
    }
}

QString LocalHttpServer::base() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

void LocalHttpServer::accept() {
    // One newConnection signal can stand for several pending connections, hence the loop;
    // parenting to the server frees sockets that never disconnect.
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(*socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            received_.remove(socket);
            // deleteLater, because this runs inside the socket's own signal.
            socket->deleteLater();
        });
    }
}

void LocalHttpServer::read(QTcpSocket& socket) {
    // operator[] creates an empty buffer on a socket's first read.
    QByteArray& buffer = received_[&socket];
    buffer.append(socket.readAll());
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    // The header is incomplete; the next readyRead appends more bytes and parses again from the
    // start.
    if (headerEnd < 0) {
        return;
    }
    Request request;
    // Splitting at '\n' and trimming each part also removes the '\r' of CRLF line ends.
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.front().trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        // colon > 0 skips lines without a colon and lines with an empty name.
        if (colon > 0) {
            request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                   lines[i].mid(colon + 1).trimmed());
        }
    }
    // A missing or non-numeric Content-Length counts as 0. Example: headerEnd 100 and length 12
    // need at least 100 + 4 + 12 = 116 buffered bytes.
    const qsizetype length = request.headers.value("content-length", "0").toLongLong();
    if (buffer.size() < headerEnd + 4 + length) {
        return;
    }
    request.body = buffer.mid(headerEnd + 4, length);
    // Any bytes after the body are discarded with the buffer.
    buffer.clear();
    requests_.push_back(request);
    respond(socket, request);
}

void LocalHttpServer::respond(QTcpSocket& socket, const Request& request) {
    // A proxy asks with the full address; the path decides the answer either way.
    QByteArray path = request.path;
    if (path.startsWith("http://")) {
        path = path.mid(path.indexOf('/', 7));
    }
    const auto found = answers_.constFind(path);
    const Answer answer =
        found != answers_.cend() ? *found : Answer{404, "nicht gefunden", {}, 0, true};
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + " Status\r\n";
    for (const auto& [name, value] : answer.headers) {
        head += name + ": " + value + "\r\n";
    }
    if (answer.announceLength) {
        head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    }
    head += "Content-Type: text/html\r\nConnection: close\r\n\r\n";
    // The socket may be deleted on disconnect before the timer fires; the QPointer then turns null
    // and nothing is written.
    QPointer<QTcpSocket> target(&socket);
    QTimer::singleShot(answer.delayMs, this, [target, head, body = answer.body] {
        if (target == nullptr) {
            return;
        }
        target->write(head);
        target->write(body);
        // Closing the connection is what ends a body sent without Content-Length.
        target->disconnectFromHost();
    });
}
