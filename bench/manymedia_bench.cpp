// Work on many selected media at once in a collection of 20,000 generated media, through the
// main window's commands as a user runs them: lending 3,000 media and taking them back against
// deleting 3,000, measured in the same run; deleting 18,000 against the full list build.
#include "benchcollection.h"
#include "collectionlist.h"
#include "collectionmodel.h"
#include "deletewarning.h"
#include "lendingcommands.h"
#include "lendingdialog.h"
#include "lentlist.h"
#include "mainwindow.h"
#include "ratioreporter.h"
#include "shownprogram.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

constexpr int kMedia = 20000;
constexpr int kLentMedia = 3000;

// Selects `count` rows in the middle of the list, as a drag with Shift does.
void selectRows(MainWindow& window, int count) {
    CollectionList& list = window.collectionList();
    const int first = (list.model()->rowCount() - count) / 2;
    list.selectionModel()->select(
        QItemSelection(list.model()->index(first, 0), list.model()->index(first + count - 1, 0)),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QCoreApplication::processEvents();
}

// Ends the run when a step did not do its work, so that no figure measures nothing.
void expect(bool done) {
    if (!done) {
        std::exit(4);
    }
}

// The program on a copy of the collection of its own, since deleting changes the file.
class ProgramOnCopy {
public:
    ProgramOnCopy() {
        expect(QFile::copy(benchCollectionPath(kMedia), path_));
        shown_ = std::make_unique<ShownProgram>(path_);
        shown_->prompts().answer(deleteWarningText(2), Answer::Ok);
    }
    MainWindow& window() { return shown_->window(); }

private:
    QTemporaryDir folder_{
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("manymedia-XXXXXX"))};
    const QString path_ = folder_.filePath(QStringLiteral("movies.mdb"));
    std::unique_ptr<ShownProgram> shown_;
};

ProgramOnCopy* lendingProgram = nullptr;

void BM_FullListBuild(benchmark::State& state) {
    measureFullListBuild(state, lendingProgram->window());
}

void lendSelected(MainWindow& window) {
    window.lending().lendSelected();
    QCoreApplication::processEvents();
}

void takeBackSelected(MainWindow& window) {
    window.lending().takeBackSelected();
    QCoreApplication::processEvents();
}

void BM_Lend(benchmark::State& state) {
    MainWindow& window = lendingProgram->window();
    selectRows(window, kLentMedia);
    for (auto _ : state) {
        lendSelected(window);
        state.PauseTiming();
        expect(window.lentList().entries().size() == kLentMedia);
        takeBackSelected(window);
        expect(window.lentList().entries().empty());
        state.ResumeTiming();
    }
}

void BM_TakeBack(benchmark::State& state) {
    MainWindow& window = lendingProgram->window();
    selectRows(window, kLentMedia);
    for (auto _ : state) {
        state.PauseTiming();
        lendSelected(window);
        expect(window.lentList().entries().size() == kLentMedia);
        state.ResumeTiming();
        takeBackSelected(window);
    }
    expect(window.lentList().entries().empty());
}

// "Entfernen" for the selected rows, each time on a fresh copy of the collection.
void BM_Delete(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<ProgramOnCopy>();
        MainWindow& window = program->window();
        selectRows(window, count);
        state.ResumeTiming();
        window.findChild<QAction*>(QStringLiteral("removeMediaAction"))->trigger();
        QCoreApplication::processEvents();
        state.PauseTiming();
        expect(window.collectionList().model()->rowCount() == kMedia - count);
        program.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_FullListBuild)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Lend)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TakeBack)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Delete)->Unit(benchmark::kMillisecond)->Arg(kLentMedia)->Arg(18000)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ensureBenchCollection(benchCollectionPath(kMedia), kMedia);
    ProgramOnCopy program;
    lendingProgram = &program;
    LendingDialog& dialog = program.window().lending().lendingDialog();
    dialog.prepare(QStringLiteral("Bench"));
    dialog.borrowerField().setText(QStringLiteral("Bernd"));
    dialog.remarkField().setText(QStringLiteral("bis Ostern"));
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("Verleihen 3000 / Löschen 3000: %.3f (Ziel höchstens 1)\n",
                reporter.ratio("BM_Lend", "BM_Delete/3000"));
    std::printf("Zurücknehmen 3000 / Löschen 3000: %.3f (Ziel höchstens 1)\n",
                reporter.ratio("BM_TakeBack", "BM_Delete/3000"));
    std::printf("Löschen 18000 / Listenaufbau: %.3f\n",
                reporter.ratio("BM_Delete/18000", "BM_FullListBuild"));
    return 0;
}
