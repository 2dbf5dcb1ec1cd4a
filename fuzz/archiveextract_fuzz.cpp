// Installs arbitrary bytes read as a setup program with its archive, each input into a fresh
// folder that goes again afterwards. Whatever the archive says, nothing may appear beside the
// installation folder. The normal tests replay the kept corpus through this same entry point.

#include "archiveextractor.h"
#include "archiveheader.h"
#include "fuzzinputfile.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = fuzzInputFile(data, size, QStringLiteral("setup"));
    const std::optional<ArchiveHeader> header = readArchiveHeader(path);
    if (!header) {
        return 0;
    }
    QTemporaryDir scratch;
    if (!scratch.isValid() || !QDir(scratch.path()).mkdir(QStringLiteral("install"))) {
        std::abort();
    }
    const QString folder = scratch.filePath(QStringLiteral("install"));
    extractArchive(path, folder, header->firstEntryOffset, header->entryCount);
    const QStringList beside =
        QDir(scratch.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    if (beside != QStringList{QStringLiteral("install")}) {
        std::abort();
    }
    return 0;
}
