#pragma once

#include <QString>
#include <QtGlobal>

// Whether the user may stop a run half-way: only runs that can take back all they did offer it.
enum class Cancelling { NotOffered, Offered };

// Shows how far a long run is and keeps the windows painting while it runs. Window-free, so
// that the commands doing the work can be tested without a display.
class Progress {
public:
    virtual ~Progress() = default;

    // A run of `total` steps begins; `text` says what is being done. A run that offers
    // cancelling asks cancelled() after its steps.
    virtual void begin(const QString& text, qint64 total, Cancelling cancelling) = 0;
    // `done` of the steps are behind; lets waiting window events run.
    virtual void advance(qint64 done) = 0;
    // True once the user asked to stop the current run; never for a run that did not offer it.
    virtual bool cancelled() const = 0;
    // The run is over, whether it succeeded or not.
    virtual void end() = 0;
};

// Begins a run and ends it when the scope is left, also through an exception.
class ProgressRun {
public:
    ProgressRun(Progress& progress, const QString& text, qint64 total,
                Cancelling cancelling = Cancelling::NotOffered)
        : progress_(progress) {
        progress_.begin(text, total, cancelling);
    }
    ~ProgressRun() { progress_.end(); }
    ProgressRun(const ProgressRun&) = delete;
    ProgressRun& operator=(const ProgressRun&) = delete;

    void advance(qint64 done) { progress_.advance(done); }
    bool cancelled() const { return progress_.cancelled(); }

private:
    Progress& progress_;
};
