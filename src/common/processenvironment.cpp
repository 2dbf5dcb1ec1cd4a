#include "processenvironment.h"

#include <QByteArray>
#include <QtGlobal>
#include <clocale>
#include <csignal>
#include <cstring>

void ignoreFileSizeSignal() {
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

void useGermanSystemTexts() {
    // The C library ignores the language list under the plain "C" locale; C.UTF-8 comes with it
    // and keeps everything but the texts as plain as "C".
    const char* messages = std::setlocale(LC_MESSAGES, nullptr);
    if (messages == nullptr || std::strcmp(messages, "C") == 0 ||
        std::strcmp(messages, "POSIX") == 0) {
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    }
    qputenv("LANGUAGE", QByteArrayLiteral("de"));
}
