#pragma once

#include <QByteArray>
#include <QString>

class HttpClient;
struct ServiceAddresses;

// What the maker's server says about a newer version.
struct UpdateAnswer {
    bool answered = false;
    bool available = false;
    QString text;
    // The lookup is switched off until the program is updated.
    bool stopMark = false;

    friend bool operator==(const UpdateAnswer&, const UpdateAnswer&) = default;
};

// Reads an answer of the update service; `answered` false stands for no answer.
UpdateAnswer readUpdateAnswer(const QByteArray& answer, bool answered);
// Asks the maker's server with a read timeout of 7 seconds.
UpdateAnswer check_updates(HttpClient& client, const ServiceAddresses& addresses);
