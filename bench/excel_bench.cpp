// The Excel export of 65,534 media, as many as a worksheet holds, against reading the same
// columns from the store in one query, in one run; printed as a ratio (target: at most 2).
#include "benchcollection.h"
#include "database.h"
#include "excelexportrun.h"
#include "excelfields.h"
#include "mediumfield.h"
#include "query.h"
#include "ratioreporter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <vector>

namespace {

// The name carries kMaxExportedMedia, so a collection generated with a different count is not
// picked up.
QString collectionPath() {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("bench-collection-%1.mdb").arg(kMaxExportedMedia));
}

// Beside the program; main removes it after the runs.
QString exportPath() {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("bench-export.xls"));
}

// The columns the export's captions name, as the collection has them.
QStringList exportedColumns(Database& database) {
    QStringList present;
    for (const ColumnInfo& column : database.columns(QStringLiteral("haupt"))) {
        // Lowercased so the comparison below ignores the case the store reports.
        present.append(column.name.toLower());
    }
    QStringList columns;
    // Keeps the order of mediumFieldRows(), dropping fields whose column the table lacks; a row's
    // column must be lowercase to match.
    for (const MediumFieldRow& row : mediumFieldRows()) {
        if (present.contains(QString(row.column))) {
            columns.append(row.column);
        }
    }
    return columns;
}

// The media in the list's order, by title.
std::vector<int> listedNummers(Database& database) {
    // Title order, the same order the timed read uses.
    Query query(database, QStringLiteral("SELECT nummer FROM haupt ORDER BY titel"));
    std::vector<int> nummers;
    while (query.next()) {
        nummers.push_back(static_cast<int>(query.integer(0)));
    }
    return nummers;
}

void BM_ReadExportedColumns(benchmark::State& state) {
    Database database;
    database.open(collectionPath());
    // The statement is built once, outside the timing.
    const QString select = selectColumns(QStringLiteral("haupt"), exportedColumns(database)) +
                           QStringLiteral(" ORDER BY titel");
    for (auto _ : state) {
        Query query(database, select);
        qint64 characters = 0;
        while (query.next()) {
            for (int column = 0; column < query.columnCount(); ++column) {
                // Adds up text lengths so every cell is really read; DoNotOptimize keeps the sum
                // from being discarded.
                characters += query.text(column).size();
            }
        }
        benchmark::DoNotOptimize(characters);
    }
}

void BM_ExportToXls(benchmark::State& state) {
    Database database;
    database.open(collectionPath());
    // The list order is read before the loop, so only the export itself is timed.
    const std::vector<int> nummers = listedNummers(database);
    for (auto _ : state) {
        // On failure the run is marked as an error and the loop ends.
        if (!exportMedia(database, nummers, excelFieldCaptions(), exportPath())) {
            state.SkipWithError("the worksheet was not written");
            break;
        }
    }
    // Size of the last file written; QFile::size gives 0 when the file is missing.
    state.counters["Bytes"] = static_cast<double>(QFile(exportPath()).size());
}

BENCHMARK(BM_ReadExportedColumns)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ExportToXls)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // Exactly as many media as the export takes, matching the file name above.
    ensureBenchCollection(collectionPath(), kMaxExportedMedia);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Removed before the ratio is printed.
    QFile::remove(exportPath());
    std::printf(
        "Verhältnis Excel-Export / Lesen derselben Spalten (%d Filme): %.2f (Ziel: "
        "höchstens 2)\n",
        kMaxExportedMedia, reporter.ratio("BM_ExportToXls", "BM_ReadExportedColumns"));
    return 0;
}
