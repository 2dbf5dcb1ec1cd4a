/*
 * Builds the shared online state; addresses_ and client_ are declared before lookup_, so lookup_
 * receives constructed members, and the stored proxy is applied before any request.
 */
#include "onlineservices.h"

#include "proxysettings.h"

OnlineServices::OnlineServices(Settings& settings, UrlOpener& browser)
    : settings_(settings),
      browser_(browser),
      addresses_(ServiceAddresses::fromSettings(settings)),
      lookup_(client_, addresses_) {
    client_.setProxy(loadProxySettings(settings_, addresses_.cipherKey));
}
