/*
 * Starts Xvfb as a child and learns its display number through a pipe that Xvfb writes to once it
 * accepts clients, then exports it as DISPLAY; the destructor ends and reaps the child.
 */
#include "virtualxserver.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QByteArray>
#include <csignal>
#include <cstdio>

VirtualXServer::VirtualXServer(const QString& screen) {
    int ready[2];
    if (pipe(ready) != 0) {
        std::perror("pipe");
        return;
    }
    const QByteArray screenArgument = screen.toLocal8Bit();
    const QByteArray readyFd = QByteArray::number(ready[1]);
    pid_ = fork();
    if (pid_ == 0) {
        close(ready[0]);
        // Its notes about the socket folder would only clutter the test output.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        // -displayfd: Xvfb picks a free display and writes its number once it accepts clients.
        execlp("Xvfb", "Xvfb", "-displayfd", readyFd.constData(), "-screen", "0",
               screenArgument.constData(), "-dpi", "96", "-nolisten", "tcp", nullptr);
        // Reached only when exec fails; the child's end of the pipe closes with it, and the parent
        // reads an empty number.
        _exit(127);
    }
    // The parent must close its copy of the write end, or the read below would never see end of
    // file when Xvfb dies without writing.
    close(ready[1]);
    if (pid_ < 0) {
        std::perror("fork");
        close(ready[0]);
        return;
    }
    QByteArray number;
    char character = 0;
    while (read(ready[0], &character, 1) == 1 && character != '\n') {
        number.append(character);
    }
    close(ready[0]);
    if (number.isEmpty()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return;
    }
    // Xvfb writes the number and a newline, for example "7\n", which becomes ":7".
    display_ = QLatin1Char(':') + QString::fromLatin1(number);
    qputenv("DISPLAY", display_.toLocal8Bit());
}

VirtualXServer::~VirtualXServer() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}
