#pragma once

#ifndef ZELLUVO_STORE_INTERNALS
#error "An internal header of the store: only the store and its own tests include it."
#endif

#include <string_view>

struct sqlite3;

// Text comparison as the original database did it: case-insensitive (A = a, Ä = ä) and in
// German dictionary order (Ä with A, ß with ss). Strings that differ only in accents are
// ordered by their accents, unaccented first. Operates on UTF-8.
int compareGerman(std::string_view left, std::string_view right);

// Replaces the built-in NOCASE collation of this connection with compareGerman, so that the
// text columns (declared COLLATE NOCASE) compare and sort the German way here while the file
// stays readable by any SQLite shell.
void installGermanCollation(sqlite3* connection);
