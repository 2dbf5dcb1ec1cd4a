#pragma once

#include "progress.h"

#include <memory>

class QProgressDialog;
class QWidget;

// Progress in a modal progress box over the window in front (the owner when no dialog is
// open), with the wait cursor; each step lets the waiting window events run, so the windows
// keep painting. No other window takes input while a run goes on. The box has an "Abbrechen"
// button only for runs that offer cancelling.
class QtProgress : public Progress {
public:
    explicit QtProgress(QWidget& owner);
    ~QtProgress() override;

    void begin(const QString& text, qint64 total, Cancelling cancelling) override;
    void advance(qint64 done) override;
    bool cancelled() const override;
    void end() override;

private:
    QWidget& owner_;
    std::unique_ptr<QProgressDialog> dialog_;
    qint64 total_ = 0;
    bool cancellable_ = false;
};
