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
    // As begin(), for a run the user may stop half-way ("Abbrechen"). Where the progress
    // offers no way to stop, the run simply goes on.
    virtual void beginCancellable(const QString& text, qint64 total) { begin(text, total); }
    // `done` of the steps are behind; lets waiting window events run.
    virtual void advance(qint64 done) = 0;
    // True once the user has asked to stop the cancellable run.
    virtual bool cancelled() const { return false; }
    // The run is over, whether it succeeded or not.
    virtual void end() = 0;
};

// Begins a run and ends it when the scope is left, also through an exception.
class ProgressRun {
public:
    enum class Cancelling { Impossible, Possible };

    ProgressRun(Progress& progress, const QString& text, qint64 total,
                Cancelling cancelling = Cancelling::Impossible)
        : progress_(progress) {
        if (cancelling == Cancelling::Possible) {
            progress_.beginCancellable(text, total);
        } else {
            progress_.begin(text, total);
        }
    }
    ~ProgressRun() { progress_.end(); }
    ProgressRun(const ProgressRun&) = delete;
    ProgressRun& operator=(const ProgressRun&) = delete;

    void advance(qint64 done) { progress_.advance(done); }
    // True once the user has asked to stop a run begun as cancellable.
    bool cancelled() const { return progress_.cancelled(); }

private:
    Progress& progress_;
};
