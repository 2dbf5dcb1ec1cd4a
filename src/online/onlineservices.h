#pragma once

#include "httpclient.h"
#include "movielookup.h"
#include "serviceaddresses.h"

class Settings;
class UrlOpener;

// Everything online the windows share for the whole run: the client with the proxy of the
// settings, the services' addresses, the movie lookup, the user's browser, and the option
// "Erweiterte Darsteller-Infos" that the main window keeps.
class OnlineServices {
public:
    OnlineServices(Settings& settings, UrlOpener& browser);
    OnlineServices(const OnlineServices&) = delete;
    OnlineServices& operator=(const OnlineServices&) = delete;

    HttpClient& client() { return client_; }
    const ServiceAddresses& addresses() const { return addresses_; }
    MovieLookup& lookup() { return lookup_; }
    UrlOpener& browser() { return browser_; }
    Settings& settings() { return settings_; }

    bool extendedCastInfos() const { return extendedCastInfos_; }
    void setExtendedCastInfos(bool on) { extendedCastInfos_ = on; }

private:
    Settings& settings_;
    UrlOpener& browser_;
    const ServiceAddresses addresses_;
    HttpClient client_;
    MovieLookup lookup_;
    bool extendedCastInfos_ = false;
};
