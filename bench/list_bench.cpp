// The collection list of the main window over 100,000 generated media: the full list build with
// the seven default columns against a plain SQLite loop that reads the same columns in the same
// order into strings, and a search that narrows the whole list against the full build.
//
//   list_bench                  the benchmarks, with both ratios
//   list_bench window <media>   shows the main window over 100000 or 0 media and ends, for the
//                               whole-process peak memory of each
#include "benchcollection.h"
#include "collectionlist.h"
#include "collectionsearch.h"
#include "germancollation.h"
#include "mainwindow.h"
#include "peakmemory.h"
#include "ratioreporter.h"
#include "shownprogram.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QLineEdit>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kMedia = 100000;
// Two adjacent words of the generator's pool: found in about one row in seven.
const QString kNarrowingSearch = QStringLiteral("Zeit Wolf");

// The program the list benchmarks run on; it lives in main, inside the application's lifetime.
ShownProgram* benchProgram = nullptr;

ShownProgram& shownProgram() {
    return *benchProgram;
}

// The seven default columns in the list's order, read with the list's ordering into strings.
size_t readWithPlainSqlite(sqlite3* connection) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection,
                       "SELECT titel, darsteller, regie, musik, genre, laufzeit, visiblenr "
                       "FROM haupt ORDER BY titel",
                       -1, &statement, nullptr);
    const int count = sqlite3_column_count(statement);
    std::vector<QString> cells;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int i = 0; i < count; ++i) {
            cells.push_back(
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, i)),
                                  sqlite3_column_bytes(statement, i)));
        }
    }
    sqlite3_finalize(statement);
    return cells.size();
}

void BM_PlainSqlite(benchmark::State& state) {
    // The same text order as the program's connection: German for "titel".
    sqlite3* connection = nullptr;
    sqlite3_open_v2(benchCollectionPath(kMedia).toUtf8().constData(), &connection,
                    SQLITE_OPEN_READONLY, nullptr);
    installGermanCollation(connection);
    for (auto _ : state) {
        benchmark::DoNotOptimize(readWithPlainSqlite(connection));
    }
    sqlite3_close(connection);
}

void BM_FullListBuild(benchmark::State& state) {
    measureFullListBuild(state, shownProgram().window());
}

void BM_NarrowingSearch(benchmark::State& state) {
    MainWindow& window = shownProgram().window();
    window.buildFullList();
    CollectionModel& model = window.collectionList().collectionModel();
    const std::vector<CollectionRow> allRows = model.rows();
    auto* searchBox = window.findChild<QLineEdit*>(QStringLiteral("searchEdit"));
    int narrowedTo = 0;
    for (auto _ : state) {
        state.PauseTiming();
        window.collectionList().setRows(allRows);
        searchBox->setText(kNarrowingSearch);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        window.search().runSearch();
        QCoreApplication::processEvents();
        narrowedTo = model.rowCount();
    }
    state.counters["Treffer"] = narrowedTo;
}

BENCHMARK(BM_PlainSqlite)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FullListBuild)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_NarrowingSearch)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "window") == 0) {
        const int media = std::atoi(argv[2]);
        ensureBenchCollection(benchCollectionPath(media), media);
        ShownProgram program(benchCollectionPath(media));
        std::printf("%d Filme in der Liste, Spitzenspeicher %ld MB\n",
                    program.window().collectionList().model()->rowCount(),
                    peakResidentKilobytes() / 1024);
        return 0;
    }
    ensureBenchCollection(benchCollectionPath(kMedia), kMedia);
    ShownProgram program(benchCollectionPath(kMedia));
    benchProgram = &program;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("Listenaufbau / SQLite: %.2f (Ziel höchstens 3)\n",
                reporter.ratio("BM_FullListBuild", "BM_PlainSqlite"));
    std::printf("Suche / Listenaufbau: %.2f (Ziel höchstens 0.25)\n",
                reporter.ratio("BM_NarrowingSearch", "BM_FullListBuild"));
    return 0;
}
