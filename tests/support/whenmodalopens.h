#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// Runs the action on the modal dialog of type T as soon as it is in front. The dialogs under test
// run their own event loop, so the action is started from a timer before they open. A test that
// expects the dialog never to open gives the wait an owner, which ends it when the test does.
template <typename T>
void whenModalOpens(std::function<void(T&)> action, QObject* owner = nullptr) {
    auto* poll = new QTimer(owner);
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
