// Stands in for the maker's movie database and the partner portal: answers the program's posts
// from a film catalogue, on a loopback port by default. Prints "port N" once it listens.

#include "catalogue.h"
#include "scriptmodes.h"
#include "serviceserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHostAddress>

#include <cstdio>
#include <exception>

using referenceserver::Catalogue;
using referenceserver::ScriptModes;
using referenceserver::ServiceServer;

namespace {

// Prints the message to standard error under the program's name and returns 2, which main passes
// on as the exit code of every refusal.
int refuse(const QString& message) {
    std::fprintf(stderr, "zelluvo-referenceserver: %s\n", qPrintable(message));
    return 2;
}

}  // namespace

// Reads the switches, loads the catalogue and the script modes, listens, and then runs the event
// loop; each failure before the loop goes through refuse.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zelluvo-referenceserver"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Answers like the maker's movie database and the partner portal, from a film "
        "catalogue.\nSCRIPT is querydb, querydbdetails, checkupdates, upload, partner or all; "
        "the switches may be given more than once."));
    parser.addHelpOption();
    const QCommandLineOption listen(QStringLiteral("listen"),
                                    QStringLiteral("Address to listen on (127.0.0.1)."),
                                    QStringLiteral("ADDRESS"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("Port to listen on; 0 takes any free one (0)."),
                                  QStringLiteral("N"), QStringLiteral("0"));
    // The default begins with ":/", a path into the Qt resources built into the program, which
    // QFile opens like a file.
    const QCommandLineOption catalogue(
        QStringLiteral("catalogue"),
        QStringLiteral("Film catalogue, a JSON array of films (the built-in one)."),
        QStringLiteral("FILE"), QStringLiteral(":/referenceserver/catalogue.json"));
    const QCommandLineOption uploadLog(
        QStringLiteral("upload-log"),
        QStringLiteral("Appends the body of every upload as one line to FILE."),
        QStringLiteral("FILE"));
    const QCommandLineOption silent(QStringLiteral("silent"),
                                    QStringLiteral("SCRIPT takes requests and never answers."),
                                    QStringLiteral("SCRIPT"));
    const QCommandLineOption slow(QStringLiteral("slow"),
                                  QStringLiteral("SCRIPT answers after MS milliseconds."),
                                  QStringLiteral("SCRIPT=MS"));
    const QCommandLineOption error(
        QStringLiteral("error"), QStringLiteral("SCRIPT answers with HTTP 500 and an error page."),
        QStringLiteral("SCRIPT"));
    const QCommandLineOption oversize(
        QStringLiteral("oversize"),
        QStringLiteral("SCRIPT sends BYTES filler bytes (\"x\") after its answer."),
        QStringLiteral("SCRIPT=BYTES"));
    const QCommandLineOption update(
        QStringLiteral("update"),
        QStringLiteral("Answer of the update check: none, available or critical (none)."),
        QStringLiteral("MODE"), QStringLiteral("none"));
    parser.addOptions({listen, port, catalogue, uploadLog, silent, slow, error, oversize, update});
    // process handles --help and unknown switches itself by printing and ending the program.
    parser.process(app);

    // Only a literal IP address is accepted; a host name gives a null address and is refused.
    const QHostAddress address(parser.value(listen));
    if (address.isNull()) {
        return refuse(QStringLiteral("no address to listen on: ") + parser.value(listen));
    }
    bool isPort = false;
    // toUShort fails for text that is not a number and for values outside 0 to 65535.
    const quint16 requestedPort = parser.value(port).toUShort(&isPort);
    if (!isPort) {
        return refuse(QStringLiteral("no port: ") + parser.value(port));
    }
    // Catalogue::read and ScriptModes::parse throw on bad input, and both failures end in the
    // catch below as a refusal.
    try {
        // The designated initializers keep the field order of ScriptSwitches, as C++20 requires.
        ServiceServer server(Catalogue::read(parser.value(catalogue)),
                             ScriptModes::parse({.silent = parser.values(silent),
                                                 .slow = parser.values(slow),
                                                 .error = parser.values(error),
                                                 .oversize = parser.values(oversize),
                                                 .update = parser.value(update)}),
                             parser.value(uploadLog));
        // 0 means listening failed; any other value is the bound port, which with "--port 0" is
        // one the system chose.
        const quint16 listening = server.listen(address, requestedPort);
        if (listening == 0) {
            return refuse(QStringLiteral("cannot listen on ") + address.toString() +
                          QStringLiteral(" port ") + QString::number(requestedPort));
        }
        // Whoever started the server learns the port from this first line.
        std::printf("port %u\n", static_cast<unsigned>(listening));
        // The flush matters when stdout is a pipe; without it the line could stay in the buffer
        // while exec runs.
        std::fflush(stdout);
        // The server lives in this scope, so it serves requests for as long as the event loop
        // runs.
        return QCoreApplication::exec();
    } catch (const std::exception& fault) {
        return refuse(QString::fromLocal8Bit(fault.what()));
    }
}
