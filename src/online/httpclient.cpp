/*
 * Posts form bodies synchronously. post refuses to run while busy_ is set, encodes the lines, and
 * send spins a local event loop until the reply finishes, keeping at most kMaxAnswerBytes. The
 * network manager is rebuilt when the proxy changes, but only between requests: if setProxy
 * arrives during a request, post rebuilds once the request is done. Cookies are neither stored nor
 * sent.
 */
#include "httpclient.h"

#include "formbody.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScopeGuard>
#include <QUrl>

namespace {

// Cookies are neither kept nor sent back.
class NoCookies final : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl& /*url*/) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie>& /*cookies*/, const QUrl& /*url*/) override {
        return false;
    }
};

QNetworkProxy networkProxy(const ProxySettings& proxy) {
    // An explicit NoProxy, so an empty server also ignores any application-wide or system proxy.
    if (proxy.server.isEmpty()) {
        return QNetworkProxy(QNetworkProxy::NoProxy);
    }
    QNetworkProxy networkProxy(QNetworkProxy::HttpProxy, proxy.server,
                               static_cast<quint16>(proxy.port));
    if (proxy.basicAuthentication) {
        networkProxy.setUser(proxy.userName);
        networkProxy.setPassword(proxy.password);
    }
    return networkProxy;
}

// Nothing is loaded from or saved to the cache, so each post reaches the network. The transfer
// timeout aborts the request when no data moves for readTimeout ms.
QNetworkRequest formRequest(const QString& url, int readTimeout) {
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setRawHeader(QByteArrayLiteral("Accept"), QByteArrayLiteral("text/html, */*"));
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QByteArrayLiteral("Mozilla/3.0 (compatible; Indy Library)"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setTransferTimeout(readTimeout);
    return request;
}

// The HTTP status is checked in addition to the error code; a reply without a status counts as
// success.
bool failed(const QNetworkReply& reply) {
    if (reply.error() != QNetworkReply::NoError) {
        return true;
    }
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return status.isValid() && status.toInt() >= 400;
}

}  // namespace

HttpClient::HttpClient(QObject* parent) : QObject(parent) {
    createNetwork();
}

HttpClient::~HttpClient() = default;

void HttpClient::createNetwork() {
    // Deleting the old manager also deletes its cookie jar, which is its child.
    delete network_;
    network_ = new QNetworkAccessManager(this);
    network_->setCookieJar(new NoCookies(network_));
    network_->setProxy(networkProxy(proxy_));
}

void HttpClient::setProxy(const ProxySettings& proxy) {
    proxy_ = proxy;
    // Replacing the manager now would delete it beneath the running reply, so the change waits for
    // post.
    if (!busy_) {
        createNetwork();
    }
}

std::optional<QByteArray> HttpClient::post(const QString& url, const QStringList& lines) {
    if (busy_) {
        return std::nullopt;
    }
    busy_ = true;
    const std::optional<QByteArray> answer = send(url, encodeFormBody(lines));
    busy_ = false;
    if (network_->proxy() != networkProxy(proxy_)) {
        // The proxy changed while the request ran.
        createNetwork();
    }
    return answer;
}

std::optional<QByteArray> HttpClient::send(const QString& url, const QByteArray& body) {
    QNetworkReply* reply = network_->post(formRequest(url, readTimeoutMs_), body);
    // The guard releases the reply on every return path; deleteLater is used because signals from
    // the reply may still be in delivery.
    const auto deleteReply = qScopeGuard([reply] { reply->deleteLater(); });
    QByteArray answer;
    bool tooLong = false;
    const auto readAvailable = [&] {
        // Asks only for the bytes that still fit plus one, so a single excess byte detects
        // overflow. With a limit of 1000 and 990 bytes held, at most 11 are read.
        answer.append(reply->read(kMaxAnswerBytes + 1 - answer.size()));
        if (answer.size() > kMaxAnswerBytes) {
            tooLong = true;
            answer.clear();
            reply->abort();
        }
    };
    // An answer announced as too long is not even started on.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&] {
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        if (announced.isValid() && announced.toLongLong() > kMaxAnswerBytes) {
            tooLong = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QIODevice::readyRead, reply, readAvailable);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The reply may already have finished, and then finished fired before the connect above;
    // running the loop would never return.
    if (!reply->isFinished()) {
        loop.exec();
    }
    if (tooLong || failed(*reply)) {
        return std::nullopt;
    }
    // Collects data still unread when finished arrived, which can again overflow the limit.
    readAvailable();
    if (tooLong) {
        return std::nullopt;
    }
    return answer;
}
