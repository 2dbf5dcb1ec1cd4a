// The collection list of the main window over 100,000 generated media: the full list build with
// the seven default columns against a plain loop that runs the list's own statement through the
// store's Query and reads each column as text, without formatting or keeping anything; a search
// that narrows the whole list against the full build; and the peak memory of the program with
// the list shown over 100,000 media against that over an empty collection.
//
//   list_bench                  the benchmarks, with the ratios and the memory difference
//   list_bench window <media>   shows the main window over 100000 or 0 media and ends, printing
//                               the whole-process peak memory
#include "benchcollection.h"
#include "collectionlist.h"
#include "collectionsearch.h"
#include "database.h"
#include "listrows.h"
#include "mainwindow.h"
#include "peakmemory.h"
#include "query.h"
#include "ratioreporter.h"
#include "shownprogram.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

constexpr int kMedia = 100000;
// Two adjacent words of the generator's pool: found in about one row in seven.
const QString kNarrowingSearch = QStringLiteral("Zeit Wolf");

// The program the list benchmarks run on; it lives in main, inside the application's lifetime.
ShownProgram* benchProgram = nullptr;

ShownProgram& shownProgram() {
    return *benchProgram;
}

// The list's statement through the store's Query: the key columns as numbers, the shown ones as
// text, as the list reads them, but neither formatted nor kept.
std::size_t readWithQuery(Database& database, const QString& statement) {
    Query rows(database, statement);
    std::size_t read = 0;
    while (rows.next()) {
        read += static_cast<std::size_t>(rows.integer(0) + rows.integer(1));
        for (int column = 2; column < rows.columnCount(); ++column) {
            read += static_cast<std::size_t>(rows.text(column).size());
        }
    }
    return read;
}

void BM_PlainQuery(benchmark::State& state) {
    // A connection of its own on the same file, set up as the program's is; the shown columns
    // and the first order are those of the full build.
    Database database;
    database.open(benchCollectionPath(kMedia));
    const QString statement = listRowsStatement(
        ListOrder{}, shownProgram().window().collectionList().collectionModel().layout().fields());
    for (auto _ : state) {
        benchmark::DoNotOptimize(readWithQuery(database, statement));
    }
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

BENCHMARK(BM_PlainQuery)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FullListBuild)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_NarrowingSearch)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

// The peak memory in MiB that `list_bench window <media>` reports, run as a process of its own.
std::optional<long> windowPeakMebibytes(int media) {
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("window"), QString::number(media)});
    if (!process.waitForFinished(-1) || process.exitCode() != 0) {
        return std::nullopt;
    }
    const QRegularExpressionMatch peak =
        QRegularExpression(QStringLiteral("Spitzenspeicher (\\d+) MB"))
            .match(QString::fromUtf8(process.readAllStandardOutput()));
    if (!peak.hasMatch()) {
        return std::nullopt;
    }
    return peak.captured(1).toLong();
}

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
    std::printf("Listenaufbau / Abfrage: %.2f (Ziel höchstens 1.1)\n",
                reporter.ratio("BM_FullListBuild", "BM_PlainQuery"));
    std::printf("Suche / Listenaufbau: %.2f (Ziel höchstens 0.25)\n",
                reporter.ratio("BM_NarrowingSearch", "BM_FullListBuild"));
    const std::optional<long> empty = windowPeakMebibytes(0);
    const std::optional<long> full = windowPeakMebibytes(kMedia);
    if (empty && full) {
        std::printf("Hauptfenster %d Filme / leer: +%ld MB Spitzenspeicher (Ziel höchstens +60)\n",
                    kMedia, *full - *empty);
    }
    return 0;
}
