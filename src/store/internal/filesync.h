#pragma once

#ifndef ZELLUVO_STORE_INTERNALS
#error "An internal header of the store: only the store and its own tests include it."
#endif

#include <QString>

// Durable file replacement. Each throws DbError with the system's text when it fails.

// Writes the file's data to the disk.
void syncFile(const QString& path);
// Gives `from` the name `to`, replacing `to` in one step.
void renameOver(const QString& from, const QString& to);
// Writes the folder holding `path` to the disk, so a rename in it survives a crash.
void syncFolderOf(const QString& path);
// Gives `copy` the permissions of `original`, and its owner and group where the process may.
void takeOverAccess(const QString& original, const QString& copy);
