// One load of the info panel in a collection of 100,000 generated media, for a medium with a
// 15 KB thumbnail, 5 audio and 5 subtitle tracks, against the full list build of the main
// window measured in the same run.
#include "benchcollection.h"
#include "collectionlist.h"
#include "database.h"
#include "infopanel.h"
#include "mainwindow.h"
#include "ratioreporter.h"
#include "shownprogram.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>
#include <cstdio>

namespace {

constexpr int kMedia = 100000;
constexpr int kShownMedium = 50000;
constexpr int kThumbnailBytes = 15 * 1024;

// A cover thumbnail of the stored size as JPEG of at least 15 KB: a gradient with grain, which
// compresses like a photograph.
QByteArray thumbnailOfAbout15Kb() {
    QImage picture(265, 169, QImage::Format_RGB32);
    QRandomGenerator random(4711);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int grain = random.bounded(40);
            picture.setPixelColor(x, y, QColor((x + grain) % 256, (y + grain) % 256, 120 + grain));
        }
    }
    QByteArray jpeg;
    for (int quality = 30; quality <= 100 && jpeg.size() < kThumbnailBytes; quality += 5) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPEG", quality);
        jpeg = buffer.data();
    }
    return jpeg;
}

// Gives the shown medium its thumbnail and tracks; running again leaves the same state.
qsizetype prepareShownMedium() {
    Database database;
    database.open(benchCollectionPath(kMedia));
    const QByteArray thumbnail = thumbnailOfAbout15Kb();
    database.execSQL(QStringLiteral("update haupt set cover_thumb = ? where nummer = ?"),
                     {thumbnail, kShownMedium});
    database.execSQL(QStringLiteral("delete from sprachen where nummer = ?"), {kShownMedium});
    database.execSQL(QStringLiteral("delete from untertitel where nummer = ?"), {kShownMedium});
    const QStringList languages{QStringLiteral("Deutsch"), QStringLiteral("Englisch"),
                                QStringLiteral("Französisch"), QStringLiteral("Spanisch"),
                                QStringLiteral("Italienisch")};
    for (const QString& language : languages) {
        database.execSQL(
            QStringLiteral("insert into sprachen (nummer, sprache, tonformat) values (?, ?, ?)"),
            {kShownMedium, language, QStringLiteral("DD 5.1")});
        database.execSQL(
            QStringLiteral("insert into untertitel (nummer, sprache, attribute) values (?, ?, ?)"),
            {kShownMedium, language, QString()});
    }
    return thumbnail.size();
}

ShownProgram* benchProgram = nullptr;

void BM_FullListBuild(benchmark::State& state) {
    measureFullListBuild(state, benchProgram->window());
}

void BM_PanelLoad(benchmark::State& state) {
    auto& panel = *benchProgram->window().findChild<InfoPanel*>(QStringLiteral("InfoPanel"));
    for (auto _ : state) {
        panel.forgetShownMedium();
        panel.showSelectedMedium(kShownMedium);
        // The panel paints what it shows.
        QCoreApplication::processEvents();
    }
}

BENCHMARK(BM_FullListBuild)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PanelLoad)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ensureBenchCollection(benchCollectionPath(kMedia), kMedia);
    const qsizetype thumbnailBytes = prepareShownMedium();
    ShownProgram program(benchCollectionPath(kMedia));
    benchProgram = &program;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("Vorschaubild des gezeigten Films: %lld Bytes\n",
                static_cast<long long>(thumbnailBytes));
    std::printf("Infopanel / Listenaufbau: %.4f (Ziel höchstens 0.02)\n",
                reporter.ratio("BM_PanelLoad", "BM_FullListBuild"));
    return 0;
}
