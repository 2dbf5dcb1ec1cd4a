#pragma once

#include <QString>

class Database;

// Adds `count` media after the existing ones, each with a description of `textSize`
// characters, in one transaction.
void addDescribedMedia(Database& database, int count, int textSize);

// The number of media in the collection.
int mediaCount(Database& database);

// The answer of "PRAGMA integrity_check" for a collection file, read by the engine directly.
QString integrityOf(const QString& path);
