/*
 * Gives benchmarks the path of a generated collection beside the benchmark binary, a program
 * started on that collection with a settings file of its own, and the full list build that window
 * benchmarks divide by. Both the path and the constructor need a running QCoreApplication for the
 * application directory and event processing.
 */
#include "shownprogram.h"

#include "collectionlist.h"
#include "mainwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <cstdlib>
#include <memory>

// The 100,000 collection has its own name; any other count gives its number, so 10000 gives
// bench-collection-10000.mdb.
QString benchCollectionPath(int media) {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(media == 100000 ? QStringLiteral("bench-collection-100k.mdb")
                                  : QStringLiteral("bench-collection-%1.mdb").arg(media));
}

// settings_ lives in folder_, which is declared before it and so exists first; program_ is
// declared last, after every part it is handed.
ShownProgram::ShownProgram(const QString& collectionPath,
                           const std::function<void(Settings&)>& prepareSettings)
    : settings_(std::make_unique<QSettings>(folder_.filePath(QStringLiteral("Zelluvo.conf")),
                                            QSettings::IniFormat)),
      program_(settings_, prompts_, mounts_, browser_, clock_) {
    if (prepareSettings) {
        prepareSettings(settings_);
    }
    // A failed start leaves nothing to measure, so the process ends with code 2.
    if (!program_.start({QStringLiteral("opendb=") + collectionPath}, folder_.path())) {
        std::exit(2);
    }
    window().show();
    QCoreApplication::processEvents();
    // Painting the window lays out the list's rows, as a user would see them.
    window().grab();
}

void measureFullListBuild(benchmark::State& state, MainWindow& window) {
    for (auto _ : state) {
        window.buildFullList();
        // The view lays out the new rows before it can paint them.
        QCoreApplication::processEvents();
    }
    // Read after the loop, so the counter shows the rows of the last build.
    state.counters["Zeilen"] = window.collectionList().model()->rowCount();
}
