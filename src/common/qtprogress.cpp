#include "qtprogress.h"

#include <QApplication>
#include <QCoreApplication>
#include <QProgressDialog>

namespace {

// The box counts in int; large totals are shown in thousandths.
constexpr int kScale = 1000;

}  // namespace

QtProgress::QtProgress(QWidget& owner) : owner_(owner) {}

QtProgress::~QtProgress() {
    end();
}

void QtProgress::begin(const QString& text, qint64 total, Cancelling cancelling) {
    end();
    total_ = total;
    cancellable_ = cancelling == Cancelling::Offered;
    QWidget* front = QApplication::activeModalWidget();
    // No cancel text means no button.
    dialog_ = std::make_unique<QProgressDialog>(
        text, cancellable_ ? QStringLiteral("Abbrechen") : QString(), 0, kScale,
        front != nullptr ? front : &owner_);
    dialog_->setObjectName(QStringLiteral("zelluvoProgress"));
    dialog_->setWindowTitle(QStringLiteral("Zelluvo"));
    // A command started from another window meanwhile would write into the running change.
    dialog_->setWindowModality(Qt::ApplicationModal);
    // The run ends with end(), not when the last step reaches the maximum.
    dialog_->setAutoReset(false);
    dialog_->setAutoClose(false);
    dialog_->setMinimumDuration(500);
    dialog_->setValue(0);
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtProgress::advance(qint64 done) {
    if (dialog_ == nullptr) {
        return;
    }
    const qint64 scaled = total_ > 0 ? std::min<qint64>(kScale, done * kScale / total_) : 0;
    if (scaled != dialog_->value()) {
        dialog_->setValue(static_cast<int>(scaled));
    }
    // Until the box shows, nothing blocks the windows: clicks and keys wait for the end of the
    // run then, so that no command starts inside this one.
    QCoreApplication::processEvents(dialog_->isVisible() ? QEventLoop::AllEvents
                                                         : QEventLoop::ExcludeUserInputEvents);
}

bool QtProgress::cancelled() const {
    return cancellable_ && dialog_ != nullptr && dialog_->wasCanceled();
}

void QtProgress::end() {
    if (dialog_ == nullptr) {
        return;
    }
    dialog_.reset();
    cancellable_ = false;
    QApplication::restoreOverrideCursor();
}
