#pragma once

#include "progress.h"

#include <memory>

class QProgressDialog;
class QWidget;

// Progress in a window-modal progress box over the owner, with the wait cursor; each step lets
// the waiting window events run, so the windows keep painting. Only a cancellable run gets the
// box's "Abbrechen" button: the other runs cannot stop half-way.
class QtProgress : public Progress {
public:
    explicit QtProgress(QWidget& owner);
    ~QtProgress() override;

    void begin(const QString& text, qint64 total) override;
    void beginCancellable(const QString& text, qint64 total) override;
    void advance(qint64 done) override;
    bool cancelled() const override { return cancelled_; }
    void end() override;

private:
    void start(const QString& text, qint64 total, bool cancellable);

    QWidget& owner_;
    std::unique_ptr<QProgressDialog> dialog_;
    qint64 total_ = 0;
    bool cancelled_ = false;
};
