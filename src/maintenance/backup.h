#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class Leftovers;
class Progress;
class Prompts;

// The bytes free for the user on the file system that holds a folder.
using FreeSpace = std::function<qint64(const QString& folder)>;
qint64 freeSpaceOf(const QString& folder);

// "Datenbank sichern": copies the collection file into a folder the user chooses, in blocks of
// 10000 bytes while the collection stays open. The copy gets the file's name only after its
// last block, so nothing under that name is ever a half copy; `leftovers` keeps the half copy's
// name while it is written. File errors other than a short write throw FileError.
void backupDatabase(const QString& databasePath, Prompts& prompts, Progress& progress,
                    const Leftovers& leftovers, const FreeSpace& freeSpace = freeSpaceOf);
