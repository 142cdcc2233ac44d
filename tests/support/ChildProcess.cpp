/*
 * Runs a program by fork and execve and collects its output and error text through two pipes.
 * Arguments and environment are built before the fork; afterwards the parent drains both pipes
 * together, so that neither can fill up and stall the child, and then collects the exit status.
 * One clock covers reading and waiting.
 */
#include "tests/support/ChildProcess.h"

#include <QElapsedTimer>
#include <QFile>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <poll.h>
#include <vector>

ChildProcess::Result ChildProcess::Run(int timeoutMs) const
{
    Result result;
    int out[2], err[2];
    // Both pipe ends close themselves at exec; the copies dup2 makes on 1 and 2 do not inherit
    // that flag and stay open.
    if (::pipe2(out, O_CLOEXEC) != 0) return result;
    if (::pipe2(err, O_CLOEXEC) != 0) {
        ::close(out[0]);
        ::close(out[1]);
        return result;
    }
    // Made before the fork: the child only calls what is safe there.
    std::vector<QByteArray> words{QFile::encodeName(program)};
    for (const QString& argument : arguments) words.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const QByteArray directory = QFile::encodeName(workingDirectory);
    std::vector<QByteArray> environment;
    for (char** variable = environ; *variable; ++variable) {
        const QByteArray entry(*variable);
        if (!unset.contains(QString::fromLocal8Bit(entry.left(entry.indexOf('='))))) environment.push_back(entry);
    }
    std::vector<char*> envp;
    for (QByteArray& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);

    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        // _exit skips the exit handlers and buffered output the child copied from the test.
        if (!directory.isEmpty() && ::chdir(directory.constData()) != 0) ::_exit(127);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    if (child < 0) {
        ::close(out[0]);
        ::close(err[0]);
        return result;
    }
    QElapsedTimer clock;
    clock.start();
    pollfd ends[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    QByteArray* into[2] = {&result.out, &result.err};
    // Pipes still to reach their end. The parent has closed its write ends by now, or read would
    // never return 0.
    int open = 2;
    while (open > 0 && clock.elapsed() < timeoutMs) {
        // Wakes at least every 100 ms, so a silent child cannot outlast the time limit.
        if (::poll(ends, 2, 100) < 0 && errno != EINTR) break;
        for (int i = 0; i < 2; ++i) {
            if (ends[i].fd < 0 || !(ends[i].revents & (POLLIN | POLLHUP))) continue;
            char buffer[4096];
            const ssize_t n = ::read(ends[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                into[i]->append(buffer, n);
            } else if (n == 0 || errno != EINTR) {
                ::close(ends[i].fd);
                // poll ignores an entry with a negative descriptor, and the loops here skip it.
                ends[i].fd = -1;
                --open;
            }
        }
    }
    for (const pollfd& end : ends)
        if (end.fd >= 0) ::close(end.fd);
    int status = 0;
    // A child may close its outputs before it exits, so its end is awaited separately, in steps of
    // 10 ms.
    pid_t waited;
    while ((waited = ::waitpid(child, &status, WNOHANG)) == 0 && clock.elapsed() < timeoutMs) ::usleep(10000);
    if (waited != child) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        return result;
    }
    result.ended = true;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
