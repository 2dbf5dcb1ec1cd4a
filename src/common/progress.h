#pragma once

#include <QString>
#include <QtGlobal>

// Shows how far a long run is and keeps the windows painting while it runs. Window-free, so
// that the commands doing the work can be tested without a display.
class Progress {
public:
    virtual ~Progress() = default;

    // A run of `total` steps begins; `text` says what is being done.
    virtual void begin(const QString& text, qint64 total) = 0;
    // `done` of the steps are behind; lets waiting window events run.
    virtual void advance(qint64 done) = 0;
    // The run is over, whether it succeeded or not.
    virtual void end() = 0;
};

// Begins a run and ends it when the scope is left, also through an exception.
class ProgressRun {
public:
    ProgressRun(Progress& progress, const QString& text, qint64 total) : progress_(progress) {
        progress_.begin(text, total);
    }
    ~ProgressRun() { progress_.end(); }
    ProgressRun(const ProgressRun&) = delete;
    ProgressRun& operator=(const ProgressRun&) = delete;

    void advance(qint64 done) { progress_.advance(done); }

private:
    Progress& progress_;
};
