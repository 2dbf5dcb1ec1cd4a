#include "upload.h"

#include "httpclient.h"
#include "serviceaddresses.h"

namespace {

// The answer is not read, so the upload holds up the closing lookup only briefly.
constexpr int kReadTimeoutMs = 2000;

}  // namespace

bool upload_to_zevorazav(HttpClient& client, const ServiceAddresses& addresses,
                         const UploadedFilm& film) {
    const ScopedReadTimeout timeout(client, kReadTimeoutMs);
    return client.post(addresses.maker + QLatin1String("/include/upload.php"), uploadLines(film))
        .has_value();
}
