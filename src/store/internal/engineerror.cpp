/*
 * Turns SQLite failures into the German texts of DbError. throwEngineError gathers the result
 * code, the engine's message, the system errno and the file name. sentenceFor picks a sentence by
 * the primary result code, or by the engine's message when the code has no sentence of its own.
 * engineErrorText then appends the engine's message, so the user sees a plain sentence first and
 * the technical text after it.
 */
#include "engineerror.h"

#include "dberror.h"

#include <sqlite3.h>

#include <QDir>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// An errno of 0 gives an empty cause, so withCause ends the sentence with a plain full stop.
QString systemText(int systemError) {
    // The C library's text, in German where the program has asked for it.
    return systemError != 0 ? QString::fromLocal8Bit(std::strerror(systemError)) : QString();
}

// Ends a sentence, with the system's cause after a colon where there is one.
QString withCause(const QString& sentence, const QString& cause) {
    if (cause.isEmpty()) {
        return sentence + u'.';
    }
    // For example, "Die Sammlung kann nicht geöffnet werden" with the cause "Permission denied"
    // becomes "Die Sammlung kann nicht geöffnet werden: Permission denied."
    return u"%1: %2."_s.arg(sentence, cause);
}

QString sentenceFor(int code, const QString& engineText, const QString& file, int systemError) {
    // Two forms of the same noun phrase: subject opens a sentence, while ofFile follows a word
    // that needs the genitive or dative.
    const QString subject = file.isEmpty()
                                ? u"Die Sammlung"_s
                                : u"Die Datei \"%1\""_s.arg(QDir::toNativeSeparators(file));
    const QString ofFile = file.isEmpty()
                               ? u"der Sammlung"_s
                               : u"der Datei \"%1\""_s.arg(QDir::toNativeSeparators(file));
    const QString cause = systemText(systemError);
    // Masking reduces an extended code to its primary code, so SQLITE_IOERR_READ (266) becomes 10,
    // SQLITE_IOERR, and shares that sentence.
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return u"%1 ist keine Zelluvo-Sammlung oder beschädigt."_s.arg(subject);
        case SQLITE_READONLY:
            // The read-only text comes from the function declared in dberror.h, so every read-only
            // message reads the same.
            return readOnlyCollectionText(file);
        case SQLITE_FULL:
            return u"Für die Arbeit mit %1 ist nicht genug Speicherplatz frei, auf ihrem "
                   u"Datenträger oder im Ordner für temporäre Dateien."_s.arg(ofFile);
        case SQLITE_CANTOPEN:
            return withCause(u"%1 kann nicht geöffnet werden"_s.arg(subject), cause);
        case SQLITE_IOERR:
            return withCause(
                u"Beim Lesen oder Schreiben %1 ist ein Fehler aufgetreten"_s.arg(ofFile), cause);
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return u"%1 wird gerade von einem anderen Programm benutzt."_s.arg(subject);
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return u"Der Zugriff auf %1 wurde verweigert."_s.arg(ofFile);
        case SQLITE_NOMEM:
            return u"Der Arbeitsspeicher reicht für diesen Vorgang nicht aus."_s;
        case SQLITE_TOOBIG:
            return u"Ein Wert ist zu groß, um in %1 gespeichert zu werden."_s.arg(ofFile);
        case SQLITE_CONSTRAINT:
        case SQLITE_MISMATCH:
            return u"Der Eintrag passt nicht zu den Regeln %1."_s.arg(ofFile);
        case SQLITE_INTERRUPT:
        case SQLITE_ABORT:
            return u"Der Vorgang wurde abgebrochen."_s;
        default:
            break;
    }
    // A file without the collection's own table belongs to another program.
    if (engineText == u"no such table: haupt"_s) {
        return u"%1 ist keine Zelluvo-Sammlung oder beschädigt."_s.arg(subject);
    }
    // Missing tables or columns other than "haupt" point to a collection that lacks something the
    // program needs.
    if (engineText.startsWith(u"no such table"_s) || engineText.startsWith(u"no such column"_s)) {
        return u"In %1 fehlt eine Tabelle oder Spalte, die das Programm braucht."_s.arg(ofFile);
    }
    return u"Die Datenbank konnte den Vorgang mit %1 nicht ausführen."_s.arg(ofFile);
}

QString fileOf(sqlite3* connection) {
    // "main" is the connection's primary database. With no connection or no file name, the file
    // stays empty and the sentences fall back to "Die Sammlung".
    const char* name = connection != nullptr ? sqlite3_db_filename(connection, "main") : nullptr;
    return name != nullptr ? QString::fromUtf8(name) : QString();
}

}  // namespace

QString readOnlyCollectionText(const QString& path) {
    const QString subject = path.isEmpty()
                                ? u"Die Sammlung"_s
                                : u"Die Datei \"%1\""_s.arg(QDir::toNativeSeparators(path));
    return u"%1 ist schreibgeschützt. Änderungen an der Sammlung können nicht gespeichert "
           u"werden."_s.arg(subject);
}

QString engineErrorText(int code, const QString& engineText, const QString& file, int systemError) {
    return sentenceFor(code, engineText, file, systemError) + u"\n\nMeldung der Datenbank: "_s +
           engineText;
}

void throwEngineError(sqlite3* connection) {
    // Passes the extended code, which sentenceFor reduces to its primary code.
    throwEngineError(connection, sqlite3_extended_errcode(connection), fileOf(connection));
}

void throwEngineError(sqlite3* connection, int code, const QString& file) {
    // Without a connection there is no last message, so the generic text for the code is used and
    // no errno is read.
    const QString engineText = connection != nullptr ? QString::fromUtf8(sqlite3_errmsg(connection))
                                                     : QString::fromUtf8(sqlite3_errstr(code));
    const int systemError = connection != nullptr ? sqlite3_system_errno(connection) : 0;
    throw DbError(engineErrorText(code, engineText, file, systemError));
}
