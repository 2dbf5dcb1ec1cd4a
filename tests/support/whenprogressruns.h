#pragma once

#include <QApplication>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>
#include <functional>

// Runs the action on the program's progress box as soon as a run has made one. The box shows
// itself only after a while, but a run lets waiting events through at each step: a timer that
// looks at every turn of the event loop meets it there, as a user would while the run goes on.
// The timer goes with `context`.
inline void whenProgressRuns(QObject& context, std::function<void(QProgressDialog&)> action) {
    auto* poll = new QTimer(&context);
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action = std::move(action)] {
        for (QWidget* widget : QApplication::allWidgets()) {
            auto* box = qobject_cast<QProgressDialog*>(widget);
            if (box != nullptr && box->objectName() == QLatin1String("zelluvoProgress")) {
                poll->stop();
                poll->deleteLater();
                action(*box);
                return;
            }
        }
    });
    poll->start();
}
