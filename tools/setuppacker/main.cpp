// Makes a setup program: copies the setup executable and appends the archive of the files it
// installs.
//   zelluvo-setuppacker <setup executable> <output> <product text> <version> <name:mode:path>...
#include "archivewriter.h"
#include "samefile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <vector>

namespace {

constexpr int kFirstEntryArgument = 5;

int fail(const QString& message) {
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    return 1;
}

// "name:mode:path"; the path may hold colons of its own.
bool readEntry(const QString& argument, ArchiveEntry& entry, QString& path, QString& error) {
    const qsizetype first = argument.indexOf(QLatin1Char(':'));
    const qsizetype second = first < 0 ? -1 : argument.indexOf(QLatin1Char(':'), first + 1);
    bool modeIsNumber = false;
    const uint mode =
        second < 0 ? 0 : argument.sliced(first + 1, second - first - 1).toUInt(&modeIsNumber);
    if (!modeIsNumber || mode > 255) {
        error = QStringLiteral("Eintrag nicht in der Form Name:Modus:Pfad: %1").arg(argument);
        return false;
    }
    path = argument.sliced(second + 1);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: %2").arg(file.fileName(), file.errorString());
        return false;
    }
    entry = {argument.first(first), static_cast<quint8>(mode), file.readAll()};
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < kFirstEntryArgument) {
        return fail(
            QStringLiteral("Aufruf: zelluvo-setuppacker <Setup-Programm> <Ausgabe> "
                           "<Produkttext> <Version> <Name:Modus:Pfad>..."));
    }
    const QString setup = arguments.at(1);
    const QString output = arguments.at(2);
    QStringList inputs{setup};
    std::vector<ArchiveEntry> entries;
    for (qsizetype i = kFirstEntryArgument; i < arguments.size(); ++i) {
        ArchiveEntry entry;
        QString path;
        QString error;
        if (!readEntry(arguments.at(i), entry, path, error)) {
            return fail(error);
        }
        inputs << path;
        entries.push_back(std::move(entry));
    }
    // The output is removed before it is written: under another name, through a link or as a
    // hard link it could be one of the inputs, which would be lost.
    for (const QString& input : inputs) {
        if (isSameFile(input, output)) {
            return fail(QStringLiteral("Die Ausgabe %1 ist dieselbe Datei wie die Eingabe %2; "
                                       "sie würde gelöscht. Bitte eine andere Ausgabe angeben.")
                            .arg(output, input));
        }
    }
    QFile::remove(output);
    if (!QFile::copy(setup, output)) {
        return fail(QStringLiteral("%1 lässt sich nicht nach %2 kopieren.").arg(setup, output));
    }
    const QString error = appendArchive(output, arguments.at(3), arguments.at(4), entries);
    if (!error.isEmpty()) {
        QFile::remove(output);
        return fail(error);
    }
    return 0;
}
