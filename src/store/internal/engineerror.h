#pragma once

#ifndef ZELLUVO_STORE_INTERNALS
#error "An internal header of the store: only the store and its own tests include it."
#endif

#include <QString>

struct sqlite3;

// What the user reads of an engine error: a German sentence that names the file and says what
// is wrong, then the engine's own text. `code` is SQLite's (extended) result code,
// `systemError` the errno of a failed file operation (0 for none); `file` may be empty.
QString engineErrorText(int code, const QString& engineText, const QString& file, int systemError);

// Throws DbError with the German text of the connection's last error.
[[noreturn]] void throwEngineError(sqlite3* connection);
// The same for a result code of a call without a usable connection (opening a file).
[[noreturn]] void throwEngineError(sqlite3* connection, int code, const QString& file);
