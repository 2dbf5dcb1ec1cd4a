#pragma once

#include "extractionresult.h"

#include <QString>
#include <optional>

// The path an entry named `name` (already checked by entryname::isSafe) is written to inside
// `installFolder`, or nothing when the path would lead outside the folder through a symbolic
// link: a linked subfolder, or a link in the file's own place whose target lies outside (a
// replacing write would follow it).
std::optional<QString> installTarget(const QString& installFolder, const QString& name);

// Creates the folders between `installFolder` and the entry `name` (already checked by
// entryname::isSafe) one at a time. Each one that exists must be a folder, or a link to a folder
// inside the installation folder: a link that leads out is refused as a damaged archive and
// nothing is created through it. Something else in a folder's place is a write error.
ExtractionResult makeEntryFolders(const QString& installFolder, const QString& name);
