#pragma once

#include "clock.h"
#include "failingprompts.h"
#include "procmounttable.h"
#include "program.h"
#include "recordingurlopener.h"
#include "settings.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QTemporaryDir>
#include <functional>

class MainWindow;

// The generated collection of `media` media beside the benchmark program.
QString benchCollectionPath(int media);

// The program started as a user starts it, on a benchmark collection, with settings of its own:
// its main window shown, its list built and painted. A question ends the run (FailingPrompts).
class ShownProgram {
public:
    // `prepareSettings` runs before the start, for a column layout of the benchmark's own.
    explicit ShownProgram(const QString& collectionPath,
                          const std::function<void(Settings&)>& prepareSettings = {});
    ShownProgram(const ShownProgram&) = delete;
    ShownProgram& operator=(const ShownProgram&) = delete;

    MainWindow& window() { return *program_.mainWindow(); }
    FailingPrompts& prompts() { return prompts_; }

private:
    QTemporaryDir folder_;
    Settings settings_;
    FailingPrompts prompts_;
    ProcMountTable mounts_;
    // A benchmark never starts a browser.
    RecordingUrlOpener browser_;
    SystemClock clock_;
    Program program_;
};

// The full list build of the main window: the baseline the window's benchmarks are measured
// against.
void measureFullListBuild(benchmark::State& state, MainWindow& window);
