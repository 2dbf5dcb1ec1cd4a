#pragma once

#include <QString>
#include <QtGlobal>

class Database;
class Progress;
class Prompts;

// "Datenbank aufräumen": compacts the open collection file and reports the space gained. The
// collection is open again afterwards, also when compacting failed.
void compactDatabase(Database& database, Prompts& prompts, Progress& progress);

// The report after a successful run, from the file's size before and after.
QString compactionReport(qint64 sizeBefore, qint64 sizeAfter);
