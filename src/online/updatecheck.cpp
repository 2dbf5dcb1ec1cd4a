#include "updatecheck.h"

#include "httpclient.h"
#include "programversion.h"
#include "serviceaddresses.h"

namespace {

// The check must not hold up the lookup that asks it first for long.
constexpr int kReadTimeoutMs = 7000;

}  // namespace

UpdateAnswer check_updates(HttpClient& client, const ServiceAddresses& addresses) {
    const ScopedReadTimeout timeout(client, kReadTimeoutMs);
    const std::optional<QByteArray> answer =
        client.post(addresses.maker + QLatin1String("/include/checkupdates.php"),
                    {QStringLiteral("version=") + QLatin1String(kProgramVersion),
                     QStringLiteral("releasenr=1")});
    return readUpdateAnswer(answer.value_or(QByteArray()), answer.has_value());
}
