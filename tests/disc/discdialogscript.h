#pragma once

#include "discdialog.h"

#include <QEvent>
#include <QObject>
#include <functional>

// Acts in the disc dialog each time it is shown, from inside the dialog's own event loop, for
// as long as the script lives; counts the showings.
class DiscDialogScript : public QObject {
public:
    using Action = std::function<void(DiscDialog&)>;

    DiscDialogScript(DiscDialog& dialog, Action action)
        : dialog_(dialog), action_(std::move(action)) {
        dialog_.installEventFilter(this);
    }
    ~DiscDialogScript() override { dialog_.removeEventFilter(this); }
    DiscDialogScript(const DiscDialogScript&) = delete;
    DiscDialogScript& operator=(const DiscDialogScript&) = delete;

    int showings() const { return showings_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &dialog_ && event->type() == QEvent::Show) {
            ++showings_;
            QMetaObject::invokeMethod(
                this, [this] { action_(dialog_); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    DiscDialog& dialog_;
    Action action_;
    int showings_ = 0;
};
