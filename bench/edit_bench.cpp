// Saving an edited title in a collection of 100,000 generated media, with the list row and the
// info panel refreshed, against the full list build of the main window measured in the same run.
// The save confirmation is closed as soon as it shows: its 800 ms on screen are no work.
#include "benchcollection.h"
#include "collectionlist.h"
#include "collectionmodel.h"
#include "editdialog.h"
#include "failingprompts.h"
#include "mainwindow.h"
#include "procmounttable.h"
#include "program.h"
#include "ratioreporter.h"
#include "saveconfirmation.h"
#include "settings.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

constexpr int kMedia = 100000;
constexpr int kEditedMedium = 50000;

QString collectionPath() {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("bench-collection-100k.mdb"));
}

// The program started on the collection, its main window shown with its list built and the
// edit dialog open on one medium.
class EditingProgram {
public:
    EditingProgram()
        : settings_(std::make_unique<QSettings>(folder_.filePath(QStringLiteral("Zelluvo.conf")),
                                                QSettings::IniFormat)),
          program_(settings_, prompts_, mounts_) {
        if (!program_.start({QStringLiteral("opendb=") + collectionPath()}, folder_.path())) {
            std::exit(2);
        }
        window().show();
        QCoreApplication::processEvents();
        CollectionList& list = window().collectionList();
        const int row = list.collectionModel().rowOfNummer(kEditedMedium);
        list.selectionModel()->select(
            list.model()->index(row, 0),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        list.runSelectionHandler();
        window().findChild<QAction*>(QStringLiteral("Bearbeiten1"))->trigger();
        if (!dialog().isVisible() || dialog().recordKey() != kEditedMedium) {
            std::exit(3);
        }
        auto* popup = dialog().findChild<SaveConfirmation*>(QStringLiteral("Form12"));
        closePopup_.setInterval(0);
        QObject::connect(&closePopup_, &QTimer::timeout, popup, [popup] {
            if (popup->isVisible()) {
                popup->accept();
            }
        });
        closePopup_.start();
    }

    MainWindow& window() { return *program_.mainWindow(); }
    EditDialog& dialog() { return window().editDialog(); }

private:
    QTemporaryDir folder_;
    Settings settings_;
    FailingPrompts prompts_;
    ProcMountTable mounts_;
    Program program_;
    QTimer closePopup_;
};

EditingProgram* benchProgram = nullptr;

void BM_FullListBuild(benchmark::State& state) {
    MainWindow& window = benchProgram->window();
    for (auto _ : state) {
        window.buildFullList();
        QCoreApplication::processEvents();
    }
    state.counters["Zeilen"] = window.collectionList().model()->rowCount();
}

void BM_EditSave(benchmark::State& state) {
    EditDialog& dialog = benchProgram->dialog();
    auto* titel = dialog.findChild<QLineEdit*>(QStringLiteral("titel"));
    auto* save = dialog.findChild<QAbstractButton*>(QStringLiteral("XPHoverLabel1"));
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
    ensureBenchCollection(collectionPath(), kMedia);
    EditingProgram program;
    benchProgram = &program;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("Bearbeiten speichern / Listenaufbau: %.4f (Ziel höchstens 0.02)\n",
                reporter.ratio("BM_EditSave", "BM_FullListBuild"));
    return 0;
}
