// Extracting a 50 MB entry from a setup program against a plain zlib inflate of the same stream
// into memory and a file, in one run, printed as a ratio (target: at most 1.3).
#include "archiveextractor.h"
#include "archiveheader.h"
#include "archivewriter.h"
#include "ratioreporter.h"

#include <benchmark/benchmark.h>

#include <zlib.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace {

// Uncompressed size of the single entry; both benchmarks report it as bytes processed per
// iteration, so their throughputs compare directly.
constexpr qsizetype kEntrySize = 50 * 1000 * 1000;

// Text-like content of words in random order, which deflates to about a third, as the program
// file does.
QByteArray entryContent() {
    // Eleven pieces, so (state >> 24) % 11 picks one; the newline among them breaks the text into
    // lines.
    static const char* const kWords[] = {"Film ",     "DVD ",      "Regie ", "Musik ",
                                         "Titel ",    "Laufzeit ", "Genre ", "Zelluvo ",
                                         "Sammlung ", "Extras ",   "\n"};
    QByteArray content;
    // The last round may overshoot by up to a nine-character word plus one byte, which fits in the
    // spare 16; truncate then cuts back to exactly kEntrySize.
    content.reserve(kEntrySize + 16);
    // Fixed seed: every run builds the same bytes, so the printed compressed size stays the same
    // from run to run.
    quint32 state = 2024;
    while (content.size() < kEntrySize) {
        // Unsigned 32-bit arithmetic wraps modulo 2^32, so this step is well defined for every
        // state.
        state = state * 1664525u + 1013904223u;
        content += kWords[(state >> 24) % std::size(kWords)];
        // A byte from bits 8 to 15 follows each word and can take any of the 256 values, including
        // zero.
        content += static_cast<char>(state >> 8);
    }
    content.truncate(kEntrySize);
    return content;
}

// Both write their file into memory where the system has a tmpfs, so that the disk's write-back,
// shared with everything else on the machine, does not drown the difference being measured.
QString scratchTemplate() {
    // Falls back to the system temp folder when /dev/shm is missing or not writable.
    const QString shm = QStringLiteral("/dev/shm");
    return QFileInfo(shm).isWritable() ? shm + QStringLiteral("/archive_bench-XXXXXX")
                                       : QDir::tempPath() + QStringLiteral("/archive_bench-XXXXXX");
}

struct Setup {
    // Declared first, so it is built before the constructor body writes into it; QTemporaryDir
    // removes the folder when Setup is destroyed.
    QTemporaryDir folder{scratchTemplate()};
    QString path;
    QString install;
    QByteArray stream;
    ArchiveHeader header;

    Setup() {
        const QByteArray content = entryContent();
        // The same deflated bytes that BM_PlainInflate uncompresses each round.
        stream = archiverecords::deflated(content);
        std::printf("Eintrag: %lld Bytes, komprimiert %lld Bytes\n",
                    static_cast<long long>(content.size()), static_cast<long long>(stream.size()));
        path = folder.filePath(QStringLiteral("setup"));
        QFile file(path);
        // Any failure while preparing the file aborts, so that no figure measures a missing
        // archive.
        if (!file.open(QIODevice::WriteOnly) || file.write("setup program image") < 0) {
            std::abort();
        }
        file.close();
        // appendArchive returning a non-empty string counts as failure, and so does a failed
        // mkdir.
        if (!appendArchive(path, QStringLiteral("Zelluvo"), QStringLiteral("2.25"),
                           {{QStringLiteral("Zelluvo.exe"), 1, content}})
                 .isEmpty() ||
            !QDir(folder.path()).mkdir(QStringLiteral("install"))) {
            std::abort();
        }
        install = folder.filePath(QStringLiteral("install"));
        // firstEntryOffset and entryCount from this header are what extractArchive is given in
        // every round.
        header = readArchiveHeader(path).value();
    }
};

// Function-local static: built on the first call only. main calls it before the runs, so
// generating and deflating 50 MB falls inside no timing.
Setup& setup() {
    static Setup shared;
    return shared;
}

void BM_ExtractEntry(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) {
        // Each round extracts into the same install folder.
        const ExtractionResult result =
            extractArchive(s.path, s.install, s.header.firstEntryOffset, s.header.entryCount);
        if (!result.complete()) {
            state.SkipWithError("extraction failed");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * kEntrySize);
}

void BM_PlainInflate(benchmark::State& state) {
    Setup& s = setup();
    const QString target = s.folder.filePath(QStringLiteral("plain"));
    for (auto _ : state) {
        // Uninitialized skips zero-filling 50 MB on every round.
        QByteArray out(kEntrySize, Qt::Uninitialized);
        // In: the buffer's capacity. Out: the length actually inflated, which the write below is
        // checked against.
        uLongf size = static_cast<uLongf>(out.size());
        if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size,
                       reinterpret_cast<const Bytef*>(s.stream.constData()),
                       static_cast<uLong>(s.stream.size())) != Z_OK) {
            state.SkipWithError("inflate failed");
            return;
        }
        QFile file(target);
        // Truncate makes each round rewrite the whole file rather than add to it.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(out) != static_cast<qint64>(size)) {
            state.SkipWithError("write failed");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * kEntrySize);
}

// Wall time, because both benchmarks spend part of each round writing files.
BENCHMARK(BM_PlainInflate)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(BM_ExtractEntry)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    setup();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // RatioReporter compares the two recorded times; the target is printed with the result and not
    // checked.
    std::printf("Verhältnis Entpacken 50 MB / zlib allein: %.2f (Ziel: höchstens 1,3)\n",
                reporter.ratio("BM_ExtractEntry", "BM_PlainInflate"));
    return 0;
}
