#pragma once

#include "proxysettings.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

class QNetworkAccessManager;

// The one HTTP client that every online service of the program uses. It sends form posts and
// waits for the answer while the event loop keeps running, so that windows repaint and timers
// fire during a request. It serves one request at a time.
class HttpClient : public QObject {
    Q_OBJECT

public:
    static constexpr int kReadTimeoutMs = 12000;
    // A longer answer is cut off and counts as none, so that a broken server cannot fill the
    // memory.
    static constexpr qint64 kMaxAnswerBytes = 16 * 1024 * 1024;

    explicit HttpClient(QObject* parent = nullptr);
    ~HttpClient() override;

    // Sends `lines` as a form post to `url` and returns the response body; nothing when no
    // answer arrived. A post while another one runs gets no answer.
    std::optional<QByteArray> post(const QString& url, const QStringList& lines);
    bool busy() const { return busy_; }

    int readTimeout() const { return readTimeoutMs_; }
    void setReadTimeout(int milliseconds) { readTimeoutMs_ = milliseconds; }

    const ProxySettings& proxy() const { return proxy_; }
    void setProxy(const ProxySettings& proxy);

private:
    // Sends the post and waits; the body, or nothing when no usable answer arrived.
    std::optional<QByteArray> send(const QString& url, const QByteArray& body);
    // A manager of its own for each proxy, so that no connection or credential of the previous
    // one is used again.
    void createNetwork();

    QNetworkAccessManager* network_ = nullptr;
    ProxySettings proxy_;
    int readTimeoutMs_ = kReadTimeoutMs;
    bool busy_ = false;
};

// Lowers the client's read timeout for one request and sets it back to the usual one after.
class ScopedReadTimeout {
public:
    ScopedReadTimeout(HttpClient& client, int milliseconds) : client_(client) {
        client_.setReadTimeout(milliseconds);
    }
    ~ScopedReadTimeout() { client_.setReadTimeout(HttpClient::kReadTimeoutMs); }
    ScopedReadTimeout(const ScopedReadTimeout&) = delete;
    ScopedReadTimeout& operator=(const ScopedReadTimeout&) = delete;

private:
    HttpClient& client_;
};
