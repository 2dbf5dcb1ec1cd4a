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

void QtProgress::begin(const QString& text, qint64 total) {
    start(text, total, false);
}

void QtProgress::beginCancellable(const QString& text, qint64 total) {
    start(text, total, true);
}

void QtProgress::start(const QString& text, qint64 total, bool cancellable) {
    end();
    total_ = total;
    cancelled_ = false;
    // Without a button text the box has no button to cancel with.
    dialog_ = std::make_unique<QProgressDialog>(
        text, cancellable ? QStringLiteral("Abbrechen") : QString(), 0, kScale, &owner_);
    if (cancellable) {
        QObject::connect(dialog_.get(), &QProgressDialog::canceled, [this] { cancelled_ = true; });
    }
    dialog_->setObjectName(QStringLiteral("zelluvoProgress"));
    dialog_->setWindowTitle(QStringLiteral("Zelluvo"));
    dialog_->setWindowModality(Qt::WindowModal);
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
    QCoreApplication::processEvents();
}

void QtProgress::end() {
    if (dialog_ == nullptr) {
        return;
    }
    dialog_.reset();
    QApplication::restoreOverrideCursor();
}
