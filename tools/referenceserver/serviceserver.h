#pragma once

#include "catalogue.h"
#include "scriptmodes.h"

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHttpServerResponder>
#include <QString>
#include <QUrl>

#include <optional>

namespace referenceserver {

// Answers the maker's scripts and the partner's script from the catalogue, each as its mode
// says, and serves the portal's and the maker's pages.
class ServiceServer : public QAbstractHttpServer {
    Q_OBJECT

public:
    // An empty `uploadLogPath` keeps no log of uploads.
    ServiceServer(Catalogue catalogue, ScriptModes modes, QString uploadLogPath,
                  QObject* parent = nullptr);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    struct Answer {
        QByteArray body;
        QHttpServerResponder::StatusCode status = QHttpServerResponder::StatusCode::Ok;
    };

    std::optional<Script> scriptAt(const QString& path) const;
    Answer scriptAnswer(Script script, const QByteArray& body);
    std::optional<Answer> pageAt(const QUrl& url) const;
    void appendToUploadLog(const QByteArray& body) const;
    void deliver(Script script, Answer answer, QHttpServerResponder&& responder);

    Catalogue catalogue_;
    ScriptModes modes_;
    QString uploadLogPath_;
};

}  // namespace referenceserver
