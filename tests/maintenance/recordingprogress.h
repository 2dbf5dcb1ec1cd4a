#pragma once

#include "progress.h"

#include <QString>
#include <optional>
#include <vector>

// Progress for tests: records every call, and plays the user cancelling a cancellable run once
// `cancelAfterSteps` steps are behind.
class RecordingProgress : public Progress {
public:
    void begin(const QString& text, qint64 total) override { record(text, total, false); }
    void beginCancellable(const QString& text, qint64 total) override { record(text, total, true); }
    void advance(qint64 done) override { steps.push_back(done); }
    bool cancelled() const override {
        return !cancellable.empty() && cancellable.back() && cancelAfterSteps &&
               steps.size() >= *cancelAfterSteps;
    }
    void end() override { ++ended; }

    std::vector<QString> texts;
    std::vector<qint64> totals;
    // Whether each run was begun as cancellable.
    std::vector<bool> cancellable;
    std::vector<qint64> steps;
    int begun = 0;
    int ended = 0;
    std::optional<std::size_t> cancelAfterSteps;

private:
    void record(const QString& text, qint64 total, bool mayCancel) {
        texts.push_back(text);
        totals.push_back(total);
        cancellable.push_back(mayCancel);
        ++begun;
    }
};
