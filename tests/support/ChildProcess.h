#pragma once

// A program the tests run to its end, started by fork and exec: qemu's
// user-mode emulation, under which the tests of another processor's build
// run, refuses the clone with a pidfd that QProcess starts programs with.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

struct ChildProcess {
    QString program;
    QStringList arguments;
    QString workingDirectory;  // empty: the test's own
    QStringList unset;  // variables of the test's environment the program goes without

    struct Result {
        bool ended = false;  // false: it could not start, or did not end in time (and was killed)
        int exitCode = -1;  // its status, or -1 where a signal ended it
        QByteArray out;
        QByteArray err;
    };
    Result Run(int timeoutMs = 60000) const;
};
