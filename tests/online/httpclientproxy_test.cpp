/*
 * Checks that the HTTP client's proxy settings reach a locally started TinyProxy and, through it,
 * the loopback server. Each test builds a fresh proxy that accepts one user and password, posts a
 * form to one path that the server answers with a fixed body, and then compares the client's
 * result with what the server recorded. A wrong password, or credentials without basic
 * authentication, must give no answer and no request at the server. Empty settings must send the
 * request straight to the server again.
 */
#include "httpclient.h"

#include "localhttpserver.h"
#include "tinyproxy.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class HttpClientProxyTest : public testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP in SetUp keeps the test body from running, so a skipped test never touches
        // the still-null proxy pointer.
        if (!TinyProxy::installed()) {
            GTEST_SKIP() << "tinyproxy is not installed (scripts/install-deps installs it)";
        }
        // settings() reuses the same user name, so the tests vary only the password and the
        // basic-authentication flag.
        proxy = std::make_unique<TinyProxy>(u"zelluvo"_s, u"kennwort4711"_s);
        // The fields are status, body, extra headers, delay in ms and whether a Content-Length is
        // sent.
        server.answer("/include/querydb.php", {200, "<DVD1>Matrix</DVD1>", {}, 0, true});
    }

    // The proxy is set again before every post, so a second call replaces the first settings on
    // the same client; an empty optional stands for a request that got no answer.
    std::optional<QByteArray> postThrough(const ProxySettings& settings) {
        client.setProxy(settings);
        return client.post(server.base() + u"/include/querydb.php"_s, {u"titel=Matrix"_s});
    }
    ProxySettings settings(const QString& password, bool basicAuthentication) const {
        return {u"127.0.0.1"_s, proxy->port(), u"zelluvo"_s, password, basicAuthentication};
    }

    LocalHttpServer server;
    std::unique_ptr<TinyProxy> proxy;
    HttpClient client;
};

TEST_F(HttpClientProxyTest, PostWithTheRightCredentialsArrives) {
    // The proxy's own output is added to the failure message to show why it refused or failed.
    EXPECT_EQ(postThrough(settings(u"kennwort4711"_s, true)), QByteArray("<DVD1>Matrix</DVD1>"))
        << proxy->output().toStdString();
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests().front().body, "titel=Matrix");
    // The proxy keeps the credentials to itself.
    EXPECT_FALSE(server.requests().front().headers.contains("proxy-authorization"));
}

TEST_F(HttpClientProxyTest, WrongPasswordIsNoAnswer) {
    // An empty request list shows that the proxy stopped the request and did not forward it
    // without credentials.
    EXPECT_EQ(postThrough(settings(u"falsch"_s, true)), std::nullopt);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpClientProxyTest, CredentialsWithoutBasicAuthenticationAreNotSent) {
    // With the flag off, the proxy is expected to refuse just as it does for a wrong password.
    EXPECT_EQ(postThrough(settings(u"kennwort4711"_s, false)), std::nullopt);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpClientProxyTest, RemovingTheProxyGoesStraightToTheServerAgain) {
    ASSERT_EQ(postThrough(settings(u"kennwort4711"_s, true)), QByteArray("<DVD1>Matrix</DVD1>"));
    // A default-constructed ProxySettings stands for no proxy at all.
    EXPECT_EQ(postThrough(ProxySettings{}), QByteArray("<DVD1>Matrix</DVD1>"));
    // The first request went through the proxy, the second directly, so back() is the direct one.
    ASSERT_EQ(server.requests().size(), 2u);
    // Only a proxy asks the server with the full address.
    EXPECT_EQ(server.requests().back().path, "/include/querydb.php");
    EXPECT_FALSE(server.requests().back().headers.contains("via"));
}

TEST_F(HttpClientProxyTest, ChangedCredentialsAreUsedNotTheEarlierOnes) {
    ASSERT_EQ(postThrough(settings(u"kennwort4711"_s, true)), QByteArray("<DVD1>Matrix</DVD1>"));
    // A refused second post shows that no authorisation from the first call is reused.
    EXPECT_EQ(postThrough(settings(u"falsch"_s, true)), std::nullopt);
}

}  // namespace
