#pragma once

#include "progress.h"

#include <memory>

class QProgressDialog;
class QWidget;

// Progress in a window-modal progress box over the owner, with the wait cursor; each step lets
// the waiting window events run, so the windows keep painting. The box has no cancel button:
// the runs it shows cannot stop half-way.
class QtProgress : public Progress {
public:
    explicit QtProgress(QWidget& owner);
    ~QtProgress() override;

    void begin(const QString& text, qint64 total) override;
    void advance(qint64 done) override;
    void end() override;

private:
    QWidget& owner_;
    std::unique_ptr<QProgressDialog> dialog_;
    qint64 total_ = 0;
};
