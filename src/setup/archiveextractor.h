#pragma once

#include "archivelayout.h"
#include "extractionresult.h"

#include <QString>

// Writes the `entryCount` entries that start at `firstEntryOffset` in the setup program
// `setupFile` (both from its ArchiveHeader) into `installFolder`, one after the other. An entry
// with write mode 1 replaces an existing file; any other mode writes only where no file of
// that name exists, though its data is read all the same. The folders in an entry's name are
// created inside the installation folder as needed.
//
// Extraction stops at the first entry that fails; the files written before it stay. Each
// record's sizes are checked against the file before anything is read into memory, and an entry
// whose name is unsafe or leads outside the folder, also through a symbolic link in the folder,
// is refused as a damaged archive before anything is written for it.
ExtractionResult extractArchive(const QString& setupFile, const QString& installFolder,
                                qint64 firstEntryOffset, int entryCount,
                                qint64 maxInflatedSize = archivelayout::kMaxInflatedSize);
