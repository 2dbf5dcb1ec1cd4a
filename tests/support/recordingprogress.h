#pragma once

#include "progress.h"

#include <QString>
#include <vector>

// Progress for tests: records every call, and chooses "Abbrechen" where a test says so.
class RecordingProgress : public Progress {
public:
    void begin(const QString& text, qint64 total, Cancelling cancelling) override {
        texts.push_back(text);
        totals.push_back(total);
        cancellings.push_back(cancelling);
        runStart_ = steps.size();
        ++begun;
    }
    void advance(qint64 done) override { steps.push_back(done); }
    bool cancelled() const override {
        return cancelAfterSteps > 0 && cancellings.back() == Cancelling::Offered &&
               steps.size() - runStart_ >= cancelAfterSteps;
    }
    void end() override { ++ended; }

    // "Abbrechen" is chosen once a run that offers it has made this many steps; 0: never.
    size_t cancelAfterSteps = 0;

    std::vector<QString> texts;
    std::vector<qint64> totals;
    std::vector<Cancelling> cancellings;
    std::vector<qint64> steps;
    int begun = 0;
    int ended = 0;

private:
    size_t runStart_ = 0;
};
