/*
 * Starts a program with posix_spawn while an inotify watch counts file events in a folder, and
 * sends SIGKILL at the chosen event count. Each pass waits up to 20 ms for events, drains and
 * counts all queued records, then checks for the child's end without blocking until the kill, and
 * blocking after it.
 */
#include "killedchild.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QFile>
#include <csignal>
#include <vector>

extern char** environ;

ChildRun runChildKilledAt(const QString& program, const QStringList& arguments,
                          const QString& folder, std::uint32_t events, int killAt) {
    ChildRun run;
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    EXPECT_GE(watch, 0);
    inotify_add_watch(watch, QFile::encodeName(folder).constData(), events);
    std::vector<QByteArray> texts{QFile::encodeName(program)};
    for (const QString& argument : arguments) {
        texts.push_back(QFile::encodeName(argument));
    }
    std::vector<char*> argv;
    for (QByteArray& text : texts) {
        argv.push_back(text.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        ADD_FAILURE() << program.toStdString() << " does not start";
        close(watch);
        return run;
    }
    int status = 0;
    for (;;) {
        pollfd waiting{watch, POLLIN, 0};
        poll(&waiting, 1, 20);
        alignas(inotify_event) char buffer[64 * 1024];
        for (ssize_t length; (length = read(watch, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                // Each inotify record is a fixed header followed by len bytes of name, so the next
                // record begins after both.
                at += sizeof(inotify_event) + event->len;
                if (++run.events == killAt && !run.killed) {
                    kill(child, SIGKILL);
                    run.killed = true;
                }
            }
        }
        if (waitpid(child, &status, run.killed ? 0 : WNOHANG) == child) {
            break;
        }
    }
    close(watch);
    // killed is taken from the wait status, so a child that exited on its own just before the
    // signal reports false.
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    run.exitedNormally = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}
