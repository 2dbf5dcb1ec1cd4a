#pragma once

#include <QString>

// How extracting the archive's entries, or one of them, ended.
enum class ExtractionStatus {
    Complete,
    // A record without its magic, a size or name that does not fit, a name that leads outside
    // the installation folder: the setup program reports its archive as damaged.
    DamagedArchive,
    // The zlib stream is broken or inflates beyond archivelayout::kMaxInflatedSize.
    InflateError,
    // The file could not be written, or the installation folder does not exist.
    WriteError,
};

struct ExtractionResult {
    ExtractionStatus status = ExtractionStatus::Complete;
    QString entryName;  // the entry extraction stopped at; empty when complete
    QString detail;     // zlib's or the file system's message for an inflate or write error

    bool complete() const { return status == ExtractionStatus::Complete; }
};
