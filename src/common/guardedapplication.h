#pragma once

#include <QApplication>

class ErrorHandler;

// The application object with the program's default error handler: an error that escapes an
// event handler is shown in an error box instead of ending the program.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    void setErrorHandler(const ErrorHandler* errors) { errors_ = errors; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    const ErrorHandler* errors_ = nullptr;
};
