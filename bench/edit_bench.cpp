// Saving an edited title in a collection of 100,000 generated media, with the list row and the
// info panel refreshed, against the full list build of the main window measured in the same run.
// The save confirmation is closed as soon as it shows: its 800 ms on screen are no work.
#include "benchcollection.h"
#include "collectionlist.h"
#include "collectionmodel.h"
#include "editdialog.h"
#include "mainwindow.h"
#include "ratioreporter.h"
#include "saveconfirmation.h"
#include "shownprogram.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTimer>
#include <cstdio>

namespace {

constexpr int kMedia = 100000;
constexpr int kEditedMedium = 50000;

// The program started on the collection, its main window shown with its list built and the
// edit dialog open on one medium.
class EditingProgram {
public:
    EditingProgram() : shown_(benchCollectionPath(kMedia)) {
        CollectionList& list = window().collectionList();
        const int row = list.collectionModel().rowOfNummer(kEditedMedium);
        list.selectionModel()->select(
            list.model()->index(row, 0),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        list.runSelectionHandler();
        window().findChild<QAction*>(QStringLiteral("editMediumAction"))->trigger();
        if (!dialog().isVisible() || dialog().recordKey() != kEditedMedium) {
            std::exit(3);
        }
        auto* popup = dialog().findChild<SaveConfirmation*>(QStringLiteral("saveConfirmation"));
        closePopup_.setInterval(0);
        QObject::connect(&closePopup_, &QTimer::timeout, popup, [popup] {
            if (popup->isVisible()) {
                popup->accept();
            }
        });
        closePopup_.start();
    }

    MainWindow& window() { return shown_.window(); }
    EditDialog& dialog() { return window().editDialog(); }

private:
    ShownProgram shown_;
    QTimer closePopup_;
};

EditingProgram* benchProgram = nullptr;

void BM_FullListBuild(benchmark::State& state) {
    measureFullListBuild(state, benchProgram->window());
}

void BM_EditSave(benchmark::State& state) {
    EditDialog& dialog = benchProgram->dialog();
    auto* titel = dialog.findChild<QLineEdit*>(QStringLiteral("titel"));
    auto* save = dialog.findChild<QAbstractButton*>(QStringLiteral("saveLink"));
    int round = 0;
    for (auto _ : state) {
        titel->setText(QStringLiteral("Bearbeiteter Titel %1").arg(++round % 2));
        save->click();
        QCoreApplication::processEvents();
    }
}

BENCHMARK(BM_FullListBuild)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_EditSave)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ensureBenchCollection(benchCollectionPath(kMedia), kMedia);
    EditingProgram program;
    benchProgram = &program;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("Bearbeiten speichern / Listenaufbau: %.4f (Ziel höchstens 0.02)\n",
                reporter.ratio("BM_EditSave", "BM_FullListBuild"));
    return 0;
}
