// Lending one medium and taking it back in a collection of 100,000 generated media, with the
// record, the lent list, the list's cells and colour and the lending box kept in step, each
// against the full list build of the main window measured in the same run.
#include "benchcollection.h"
#include "collectionlist.h"
#include "collectionmodel.h"
#include "lendingcommands.h"
#include "lendingdialog.h"
#include "mainwindow.h"
#include "ratioreporter.h"
#include "shownprogram.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <cstdio>

namespace {

constexpr int kMedia = 100000;
constexpr int kLentMedium = 50000;

// The list shows the lending columns, whose cells lending and taking back change.
void showLendingColumns(Settings& settings) {
    settings.setValue(QStringLiteral("Ansicht_Sort"),
                      QStringLiteral("Titel,Nummer,Regie,Verliehen,Verliehen an,Verleihdatum,"
                                     "Verleihkommentar,"));
    settings.setValue(QStringLiteral("Ansicht_Size"), QStringLiteral("150,50,100,60,80,80,120,"));
}

// The program started on the collection, its main window shown with the lending columns in its
// list and one medium selected.
class LendingProgram {
public:
    LendingProgram() : shown_(benchCollectionPath(kMedia), showLendingColumns) {
        LendingDialog& dialog = lending().lendingDialog();
        dialog.prepare(QStringLiteral("Bench"));
        dialog.borrowerField().setText(QStringLiteral("Bernd"));
        dialog.remarkField().setText(QStringLiteral("bis Ostern"));
    }

    MainWindow& window() { return shown_.window(); }
    // Selects the lent medium; a full list build has lost the selection.
    void selectLentMedium() {
        CollectionList& list = window().collectionList();
        const int row = list.collectionModel().rowOfNummer(kLentMedium);
        list.selectionModel()->select(
            list.model()->index(row, 0),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        list.runSelectionHandler();
    }
    // Ends the run when a step did not do its work, so that no figure measures nothing.
    void expectLent(bool lent) {
        if (window().lentList().contains(QString::number(kLentMedium)) != lent) {
            std::exit(4);
        }
    }
    LendingCommands& lending() { return window().lending(); }

private:
    ShownProgram shown_;
};

LendingProgram* benchProgram = nullptr;

void BM_FullListBuild(benchmark::State& state) {
    measureFullListBuild(state, benchProgram->window());
}

void lend() {
    benchProgram->lending().lendSelected();
    QCoreApplication::processEvents();
}

void takeBack() {
    benchProgram->lending().takeBackSelected();
    QCoreApplication::processEvents();
}

void BM_Lend(benchmark::State& state) {
    benchProgram->selectLentMedium();
    lend();
    benchProgram->expectLent(true);
    takeBack();
    benchProgram->expectLent(false);
    for (auto _ : state) {
        lend();
        state.PauseTiming();
        takeBack();
        state.ResumeTiming();
    }
}

void BM_TakeBack(benchmark::State& state) {
    benchProgram->selectLentMedium();
    for (auto _ : state) {
        state.PauseTiming();
        lend();
        state.ResumeTiming();
        takeBack();
    }
}

BENCHMARK(BM_FullListBuild)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Lend)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_TakeBack)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ensureBenchCollection(benchCollectionPath(kMedia), kMedia);
    LendingProgram program;
    benchProgram = &program;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("Verleihen / Listenaufbau: %.4f (Ziel höchstens 0.02)\n",
                reporter.ratio("BM_Lend", "BM_FullListBuild"));
    std::printf("Zurücknehmen / Listenaufbau: %.4f (Ziel höchstens 0.02)\n",
                reporter.ratio("BM_TakeBack", "BM_FullListBuild"));
    return 0;
}
