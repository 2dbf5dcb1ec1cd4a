// Making the thumbnail of a 4000 x 6000 JPEG cover, against decoding the same file at its full
// size, in one run; prints the ratio thumbnail / full decode at the end.
#include "ratioreporter.h"
#include "thumbnail.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <cstdio>

namespace {

QString coverPath() {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("bench-cover-4000x6000.jpg"));
}

// Gradients and shapes with grain, so that the decoder has as much to do as with a scanned
// cover rather than with a flat picture.
void ensureBenchCover(const QString& path) {
    // An existing cover is kept, so it is painted only on the first run and later runs decode the
    // same bytes.
    if (QFileInfo::exists(path)) {
        return;
    }
    QImage cover(4000, 6000, QImage::Format_RGB32);
    QPainter painter(&cover);
    // A diagonal gradient over the whole cover, from the top-left corner to the bottom-right one.
    QLinearGradient sky(0, 0, 4000, 6000);
    sky.setColorAt(0, QColor(20, 40, 110));
    sky.setColorAt(0.5, QColor(200, 120, 60));
    sky.setColorAt(1, QColor(30, 20, 20));
    painter.fillRect(cover.rect(), sky);
    // Alpha falls from 220 to 0 over a radius of 1500, so the glow fades into the gradient
    // beneath.
    QRadialGradient glow(QPointF(2600, 1800), 1500);
    glow.setColorAt(0, QColor(255, 240, 200, 220));
    glow.setColorAt(1, QColor(255, 240, 200, 0));
    painter.fillRect(cover.rect(), glow);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(240, 230, 210), 24));
    for (int tower = 0; tower < 12; ++tower) {
        painter.setBrush(QColor(40 + tower * 10, 35, 50 + tower * 8));
        // Towers start at x = 150, 310 apart, each 260 wide and 2400 high; tower % 4 staggers
        // their tops, so tower 5 starts at 3600 - 500 = 3100.
        painter.drawRect(QRect(150 + tower * 310, 3600 - tower % 4 * 500, 260, 2400));
    }
    // The painter ends before the pixels are changed directly through the scan lines below.
    painter.end();

    // A fixed seed gives the same grain each time the cover is made.
    QRandomGenerator random(1927);
    for (int y = 0; y < cover.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(cover.scanLine(y));
        for (int x = 0; x < cover.width(); ++x) {
            // Grain from -12 to 12, added to all three channels alike and clamped to 0..255.
            const int grain = random.bounded(-12, 13);
            line[x] =
                qRgb(qBound(0, qRed(line[x]) + grain, 255), qBound(0, qGreen(line[x]) + grain, 255),
                     qBound(0, qBlue(line[x]) + grain, 255));
        }
    }
    cover.save(path, "JPEG", 90);
}

void BM_FullDecode(benchmark::State& state) {
    for (auto _ : state) {
        // The reader is made anew each iteration, as BM_Thumbnail hands makeThumbnail the path
        // each time.
        QImageReader reader(coverPath());
        const QImage picture = reader.read();
        // A failed decode skips the benchmark with the reader's error, so the reporter counts no
        // run of it.
        if (picture.isNull()) {
            state.SkipWithError(reader.errorString().toStdString().c_str());
            return;
        }
        benchmark::DoNotOptimize(picture.constBits());
    }
}

void BM_Thumbnail(benchmark::State& state) {
    for (auto _ : state) {
        const ThumbnailResult thumbnail = makeThumbnail(coverPath());
        if (!thumbnail.ok()) {
            state.SkipWithError(thumbnail.error.toStdString().c_str());
            return;
        }
        benchmark::DoNotOptimize(thumbnail.jpeg.constData());
    }
}

BENCHMARK(BM_FullDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Thumbnail)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ensureBenchCover(coverPath());
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Printed as 0 when either benchmark was skipped with an error, since the reporter keeps no
    // time for it.
    std::printf("Verhältnis Vorschaubild / volles Dekodieren: %.2f (Ziel: höchstens 0.50)\n",
                reporter.ratio("BM_Thumbnail", "BM_FullDecode"));
    return 0;
}
