#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// Runs the action on the modal dialog of type T as soon as it is in front. The dialogs under test
// run their own event loop, so the action is started from a timer before they open.
template <typename T>
void whenModalOpens(std::function<void(T&)> action) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, action = std::move(action)] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        action(*dialog);
    });
    poll->start();
}
