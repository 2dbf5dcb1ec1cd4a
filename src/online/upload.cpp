#include "upload.h"

#include "httpclient.h"
#include "serviceaddresses.h"

namespace {

// The answer is not read, so the upload holds up the closing lookup only briefly.
constexpr int kReadTimeoutMs = 2000;

}  // namespace

void upload_to_zevorazav(HttpClient& client, const ServiceAddresses& addresses,
                         const UploadedFilm& film) {
    const ScopedReadTimeout timeout(client, kReadTimeoutMs);
    client.post(addresses.maker + QLatin1String("/include/upload.php"), uploadLines(film));
}
