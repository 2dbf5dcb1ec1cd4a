// The HTML export over 65,535 generated media: the page written for the media of the list in
// title order against reading the same columns in the same order from the store, in the same
// run.
//
//   htmlexport_bench    both, with the ratio
#include "benchcollection.h"
#include "database.h"
#include "htmlfile.h"
#include "htmltemplate.h"
#include "query.h"
#include "ratioreporter.h"
#include "storedhtmlmedia.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Also part of the collection's file name, so each media count gets a file of its own.
constexpr int kMedia = 65535;

// Shared by both statements, so the read and the exported list follow the same order.
const QString kByTitle = u"order by titel"_s;

QString collectionPath() {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(u"bench-collection-%1.mdb"_s.arg(kMedia));
}

qint64 readColumns(Database& database) {
    // nummer and visiblenr as numbers, then four text columns, in title order.
    Query rows(database, selectColumns(u"haupt"_s, {u"nummer"_s, u"visiblenr"_s, u"titel"_s,
                                                    u"darsteller"_s, u"genre"_s, u"laufzeit"_s}) +
                             u"\n"_s + kByTitle);
    qint64 characters = 0;
    while (rows.next()) {
        // The two key values are summed as numbers, not as lengths; the total only feeds
        // DoNotOptimize.
        characters += rows.integer(0) + rows.integer(1);
        for (int column = 2; column < 6; ++column) {
            characters += rows.text(column).size();
        }
    }
    return characters;
}

// The media as the list shows them in title order.
std::vector<int> listedMedia(Database& database) {
    // The same order clause as the read, so both benchmarks walk the rows in one order.
    Query rows(database, u"SELECT nummer FROM haupt\n"_s + kByTitle);
    std::vector<int> nummers;
    while (rows.next()) {
        nummers.push_back(static_cast<int>(rows.integer(0)));
    }
    return nummers;
}

void BM_ReadColumns(benchmark::State& state) {
    Database database;
    database.open(collectionPath());
    for (auto _ : state) {
        benchmark::DoNotOptimize(readColumns(database));
    }
}

void BM_HtmlExport(benchmark::State& state) {
    Database database;
    database.open(collectionPath());
    // A new folder under the system temp path, removed when the function returns.
    QTemporaryDir folder;
    const QString page = folder.filePath(u"liste.htm"_s);
    // Read once, outside the timing.
    const std::vector<int> listed = listedMedia(database);
    for (auto _ : state) {
        // Built inside the loop, so setting up the media source is timed in every round.
        StoredHtmlMedia media(database, listed);
        if (!writeHtmlPage(page, builtInHtmlTemplate(), media)) {
            state.SkipWithError("Die Seite konnte nicht geschrieben werden.");
            return;
        }
    }
    // Size of the last page written, in MiB.
    state.counters["MB"] = static_cast<double>(QFileInfo(page).size()) / (1024 * 1024);
}

// Three fixed rounds each, so the two run counts match.
BENCHMARK(BM_ReadColumns)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_HtmlExport)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // Builds the collection at most once and reuses it while the file exists.
    ensureBenchCollection(collectionPath(), kMedia);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("HTML-Export / Lesen: %.2f (Ziel höchstens 2)\n",
                reporter.ratio("BM_HtmlExport", "BM_ReadColumns"));
    return 0;
}
