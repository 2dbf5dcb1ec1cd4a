#pragma once

#include "progress.h"

#include <QString>
#include <vector>

// Progress for tests: records every call.
class RecordingProgress : public Progress {
public:
    void begin(const QString& text, qint64 total) override {
        texts.push_back(text);
        totals.push_back(total);
        ++begun;
    }
    void advance(qint64 done) override { steps.push_back(done); }
    void end() override { ++ended; }

    std::vector<QString> texts;
    std::vector<qint64> totals;
    std::vector<qint64> steps;
    int begun = 0;
    int ended = 0;
};
