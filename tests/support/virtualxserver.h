#pragma once

#include <sys/types.h>
#include <QString>

// An X server without a screen of its own (Xvfb) for the tests that read back what a real
// window system shows. It takes a free display number itself, so that test programs running
// side by side never meet, and sets DISPLAY to it. The server ends with the object.
class VirtualXServer {
public:
    // `screen` is Xvfb's screen description, "WIDTHxHEIGHTxDEPTH".
    explicit VirtualXServer(const QString& screen);
    ~VirtualXServer();
    VirtualXServer(const VirtualXServer&) = delete;
    VirtualXServer& operator=(const VirtualXServer&) = delete;

    // ":N", or empty when the server did not start.
    const QString& display() const { return display_; }

private:
    pid_t pid_ = -1;
    QString display_;
};
