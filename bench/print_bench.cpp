// Printing 10,000 generated media to a PDF file in landscape and in portrait: the time against
// reading the same columns of the same media from the store, in the same run, and the
// process's peak memory, whose target is below 300 MB (pages are not all held at once).
//
//   print_bench    both layouts, the reading baseline, the ratios and the peak memory
#include "benchcollection.h"
#include "database.h"
#include "listprint.h"
#include "peakmemory.h"
#include "query.h"
#include "ratioreporter.h"
#include "storedprintmedia.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMedia = 10000;

QString collectionPath() {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(u"bench-collection-%1.mdb"_s.arg(kMedia));
}

// The media in the list's usual order, as the main window hands them to the print.
std::vector<int> listedNummers(Database& database) {
    Query rows(database, u"select nummer from haupt order by titel"_s);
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
        Query rows(database, selectColumns(u"haupt"_s, {u"nummer"_s, u"visiblenr"_s, u"titel"_s,
                                                        u"darsteller"_s, u"genre"_s, u"laufzeit"_s,
                                                        u"verliehen"_s}) +
                                 u" order by titel"_s);
        qint64 characters = 0;
        while (rows.next()) {
            for (int column = 1; column < 7; ++column) {
                characters += rows.text(column).size();
            }
        }
        benchmark::DoNotOptimize(characters);
    }
}

void printList(benchmark::State& state, ListOrientation orientation) {
    Database database;
    database.open(collectionPath());
    const std::vector<int> nummers = listedNummers(database);
    QTemporaryDir folder;
    const QString file = folder.filePath(u"liste.pdf"_s);
    for (auto _ : state) {
        QPdfWriter pdf(file);
        pdf.setResolution(600);
        pdf.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5)));
        StoredPrintMedia media(database, nummers);
        if (!printMediaList(pdf, [&pdf](const QString& title) { pdf.setTitle(title); }, media,
                            {orientation, true, true})) {
            state.SkipWithError("Die PDF-Datei konnte nicht geschrieben werden.");
            return;
        }
    }
    state.counters["MB"] = static_cast<double>(QFileInfo(file).size()) / (1024 * 1024);
}

void BM_PrintLandscape(benchmark::State& state) {
    printList(state, ListOrientation::Landscape);
}

void BM_PrintPortrait(benchmark::State& state) {
    printList(state, ListOrientation::Portrait);
}

BENCHMARK(BM_ReadColumns)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PrintLandscape)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PrintPortrait)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    // Fonts need a QGuiApplication; a display does not.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    ensureBenchCollection(collectionPath(), kMedia);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("Drucken quer / Lesen: %.1f\n",
                reporter.ratio("BM_PrintLandscape", "BM_ReadColumns"));
    std::printf("Drucken hoch / Lesen: %.1f\n",
                reporter.ratio("BM_PrintPortrait", "BM_ReadColumns"));
    std::printf("Spitzenspeicher %ld MB (Ziel unter 300 MB)\n", peakResidentKilobytes() / 1024);
    return 0;
}
