// "Datenbank sichern" of the 100,000-media collection against cp of the same file into the same
// folder, in one run, with the ratio. The collection is expected beside the program (a link to
// the one the other benchmarks made will do); each copy is deleted right after it is made.
#include "backup.h"
#include "leftovers.h"
#include "progress.h"
#include "ratioreporter.h"
#include "unattendedprompts.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

QString collectionPath() {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("bench-collection-100k.mdb"));
}

// The folder both copies go to, beside the program so that both write to the same disk.
std::unique_ptr<QTemporaryDir> target;

QString copyPath() {
    return QDir(target->path()).filePath(QFileInfo(collectionPath()).fileName());
}

// Chooses the target folder and takes the success message; anything else ends the benchmark.
class BackupPrompts : public UnattendedPrompts {
public:
    Answer message(MessageKind, const QString& text, Buttons) override {
        if (text != QStringLiteral("Der Vorgang wurde erfolgreich abgeschlossen.")) {
            std::fprintf(stderr, "%s\n", text.toUtf8().constData());
            std::exit(2);
        }
        return Answer::Ok;
    }
    std::optional<QString> chooseFolder(const QString&, const QString&) override {
        return target->path();
    }
};

class NoProgress : public Progress {
public:
    void begin(const QString&, qint64, Cancelling) override {}
    void advance(qint64) override {}
    bool cancelled() const override { return false; }
    void end() override {}
};

void removeCopy(benchmark::State& state) {
    state.PauseTiming();
    QFile::remove(copyPath());
    state.ResumeTiming();
}

void BM_Cp(benchmark::State& state) {
    for (auto _ : state) {
        if (QProcess::execute(QStringLiteral("cp"), {collectionPath(), copyPath()}) != 0) {
            state.SkipWithError("cp failed");
        }
        removeCopy(state);
    }
}

void BM_Backup(benchmark::State& state) {
    BackupPrompts prompts;
    NoProgress progress;
    // The note of the copy in progress goes beside the copy, as the settings folder would hold it.
    const Leftovers leftovers = Leftovers::inSettingsFolder(target->path());
    for (auto _ : state) {
        backupDatabase(collectionPath(), prompts, progress, leftovers);
        removeCopy(state);
    }
}

void warmPageCache() {
    QFile file(collectionPath());
    if (file.open(QIODevice::ReadOnly)) {
        while (!file.read(1 << 20).isEmpty()) {
        }
    }
}

BENCHMARK(BM_Cp)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Backup)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (!QFileInfo::exists(collectionPath())) {
        std::fprintf(stderr, "%s fehlt (aus bench/benchcollection.cpp, z. B. als Verweis)\n",
                     collectionPath().toUtf8().constData());
        return 2;
    }
    target = std::make_unique<QTemporaryDir>(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("backup-XXXXXX")));
    // Both read the collection from the page cache, not one from the disk.
    warmPageCache();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("Verhältnis Datenbank sichern / cp: %.2f\n", reporter.ratio("BM_Backup", "BM_Cp"));
    target.reset();
    return 0;
}
