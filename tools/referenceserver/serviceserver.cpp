/*
 * Serves the scripts and pages over HTTP from one catalogue and one set of script modes.
 * handleRequest first maps the path to a script. A script takes only POST: scriptAnswer answers
 * its form body, and deliver applies the script's mode by withholding, replacing, padding or
 * delaying the answer. Other paths take only GET and go to pageAt, which builds the pages at once.
 * Anything unmatched returns false, which leaves the request to missingHandler's 404 page. Upload
 * bodies are logged on arrival, before any delay.
 */
#include "serviceserver.h"

#include "answers.h"
#include "formfields.h"
#include "portalpages.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

#include <cstdio>
#include <memory>
#include <utility>

namespace referenceserver {
namespace {

using StatusCode = QHttpServerResponder::StatusCode;

// Every answer, script or page, carries this Windows-1252 label, which is the encoding all the
// answer builders produce.
const QByteArray kContentType = "text/html; charset=windows-1252";

void write(QHttpServerResponder& responder, const QByteArray& body, StatusCode status) {
    responder.write(body, kContentType, status);
}

}  // namespace

ServiceServer::ServiceServer(Catalogue catalogue, ScriptModes modes, QString uploadLogPath,
                             QObject* parent)
    : QAbstractHttpServer(parent),
      catalogue_(std::move(catalogue)),
      modes_(modes),
      uploadLogPath_(std::move(uploadLogPath)) {}

bool ServiceServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    const QString path = request.url().path();
    // A script path is handled for any method, so a GET to a script gets 405 and never reaches
    // pageAt.
    if (const std::optional<Script> script = scriptAt(path)) {
        QHttpServerResponder responder = makeResponder(request, socket);
        if (request.method() != QHttpServerRequest::Method::Post) {
            // The 405 has an empty body with the same content type as every other answer.
            write(responder, {}, StatusCode::MethodNotAllowed);
            return true;
        }
        deliver(*script, scriptAnswer(*script, request.body()), std::move(responder));
        return true;
    }
    // Any method other than GET on other paths falls through to missingHandler.
    if (request.method() != QHttpServerRequest::Method::Get) {
        return false;
    }
    const std::optional<Answer> page = pageAt(request.url());
    if (!page) {
        return false;
    }
    QHttpServerResponder responder = makeResponder(request, socket);
    write(responder, page->body, page->status);
    return true;
}

void ServiceServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    QHttpServerResponder responder = makeResponder(request, socket);
    write(responder,
          "<html><head><title>404 Not Found</title></head><body><h1>Not Found</h1></body>"
          "</html>\n",
          StatusCode::NotFound);
}

// Paths compare exactly, so a trailing slash or a change of case does not match.
std::optional<Script> ServiceServer::scriptAt(const QString& path) const {
    if (path == QStringLiteral("/include/querydb.php")) {
        return Script::Querydb;
    }
    if (path == QStringLiteral("/include/querydbdetails.php")) {
        return Script::Querydbdetails;
    }
    if (path == QStringLiteral("/include/checkupdates.php")) {
        return Script::Checkupdates;
    }
    if (path == QStringLiteral("/include/upload.php")) {
        return Script::Upload;
    }
    if (path == QStringLiteral("/partner/brimwell/zelluvo_221.php")) {
        return Script::Partner;
    }
    return std::nullopt;
}

ServiceServer::Answer ServiceServer::scriptAnswer(Script script, const QByteArray& body) {
    // A missing field reads as empty text, so querydbdetails without "id" finds no film and
    // querydb without "titel" searches for the empty term.
    const QHash<QString, QString> fields = decodeFormFields(body);
    switch (script) {
        case Script::Querydb:
            return {searchAnswer(
                catalogue_.search(Service::Maker, fields.value(QStringLiteral("titel"))))};
        case Script::Querydbdetails:
            return {
                detailAnswer(catalogue_.find(Service::Maker, fields.value(QStringLiteral("id"))))};
        case Script::Checkupdates:
            return {updateAnswer(modes_.update())};
        case Script::Upload:
            // Logged on arrival, so that a test sees the upload also when the answer is late.
            appendToUploadLog(body);
            return {uploadAnswer()};
        case Script::Partner: {
            const QString action = fields.value(QStringLiteral("action"));
            if (action == QStringLiteral("search")) {
                return {searchAnswer(catalogue_.search(
                    Service::Partner, fields.value(QStringLiteral("suchbegriff"))))};
            }
            if (action == QStringLiteral("get")) {
                return {detailAnswer(
                    catalogue_.find(Service::Partner, fields.value(QStringLiteral("dvdid"))))};
            }
            // Any other action, including none, gets an empty Answer.
            return {};
        }
    }
    return {};
}

std::optional<ServiceServer::Answer> ServiceServer::pageAt(const QUrl& url) const {
    const QString path = url.path();
    const QUrlQuery query(url);
    // An empty path also counts as the home page.
    if (path == QStringLiteral("/") || path.isEmpty()) {
        return Answer{portalHomePage(catalogue_)};
    }
    if (path == QStringLiteral("/dvddatabase/getinfo.php")) {
        const Film* film =
            query.hasQueryItem(QStringLiteral("dvdcode"))
                ? catalogue_.findByCode(query.queryItemValue(QStringLiteral("dvdcode")))
                : catalogue_.find(Service::Partner, query.queryItemValue(QStringLiteral("dvdid")));
        // The not-found page goes out with 404, a found film's page with 200.
        return Answer{portalFilmPage(film), film ? StatusCode::Ok : StatusCode::NotFound};
    }
    if (path == QStringLiteral("/dvddatabase/realtimepreis/preischeck.php")) {
        const Film* film =
            catalogue_.find(Service::Partner, query.queryItemValue(QStringLiteral("dvdid")));
        return Answer{portalPriceCheckPage(film), film ? StatusCode::Ok : StatusCode::NotFound};
    }
    if (path == QStringLiteral("/deutsch/dvdfeatures.php")) {
        return Answer{featuresPage()};
    }
    if (path == QStringLiteral("/cgi-bin/download.pl")) {
        return Answer{downloadPage()};
    }
    return std::nullopt;
}

void ServiceServer::appendToUploadLog(const QByteArray& body) const {
    if (uploadLogPath_.isEmpty()) {
        return;
    }
    QFile log(uploadLogPath_);
    // The file is opened and closed again for each upload, so a test can read it between uploads.
    // A failure is only reported on stderr, and the client still gets its answer.
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append)) {
        std::fprintf(stderr, "cannot write the upload log %s: %s\n", qPrintable(uploadLogPath_),
                     qPrintable(log.errorString()));
        return;
    }
    log.write(body + '\n');
}

void ServiceServer::deliver(Script script, Answer answer, QHttpServerResponder&& responder) {
    if (modes_.silent(script)) {
        // Never answered: the responder is held by a connection to the socket, so it lives
        // exactly as long as the client's connection does.
        auto kept = std::make_shared<QHttpServerResponder>(std::move(responder));
        connect(kept->socket(), &QTcpSocket::disconnected, this, [kept] {});
        return;
    }
    if (modes_.error(script)) {
        // The error page replaces whatever the script computed, and it is still padded and delayed
        // below.
        answer = {errorPage(), StatusCode::InternalServerError};
    }
    // A padding of 0 appends nothing.
    answer.body.append(QByteArray(modes_.padding(script), 'x'));
    const std::chrono::milliseconds delay = modes_.delay(script);
    // Without a delay the answer is written right away, inside this call.
    if (delay.count() == 0) {
        write(responder, answer.body, answer.status);
        return;
    }
    // The responder moves into a shared pointer so that the timer's lambda can own it after this
    // call returns.
    auto pending = std::make_shared<QHttpServerResponder>(std::move(responder));
    // QPointer becomes null once the socket is destroyed, and the lambda tests this before using
    // the socket.
    QPointer<QTcpSocket> socket = pending->socket();
    // A precise timer: a coarse one may fire up to 5 % early, and the clients' timeouts under
    // test sit only a few hundred milliseconds below the delays.
    QTimer::singleShot(delay, Qt::PreciseTimer, this, [pending, socket, answer] {
        // A client that gave up meanwhile has closed the connection; nothing is sent then.
        if (socket && socket->state() == QAbstractSocket::ConnectedState) {
            write(*pending, answer.body, answer.status);
        }
    });
}

}  // namespace referenceserver
