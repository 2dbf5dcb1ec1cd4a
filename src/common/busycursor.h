#pragma once

#include <QApplication>
#include <QCursor>

// Shows the wait cursor while long work runs, when `busy` says the work is long.
class BusyCursor {
public:
    explicit BusyCursor(bool busy = true) : busy_(busy) {
        if (busy_) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
        }
    }
    ~BusyCursor() {
        if (busy_) {
            QApplication::restoreOverrideCursor();
        }
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    bool busy_;
};
