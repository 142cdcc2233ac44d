// Time and memory of the install sequence against its floor, for scripts of
// 1,000, 10,000 and 100,000 entries. Each figure comes from a process of its
// own, so that peak memory belongs to one measurement.
//
//   bench_progress              prints the table
//   bench_progress MODE N       one measurement: MODE is "sequence" or "floor"

#include "toolkit/Application.h"
#include "wizard/FileCopy.h"
#include "wizard/SetupState.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// Times the filling of the progress page's log and prints a table. Without arguments, main starts
// this same program again for each figure and reads two numbers from its output; with a mode and a
// count, Measure does the work and prints them. The two modes share a log file in the temporary
// folder: a sequence run writes it and the floor run reads it, so for each size the sequence must
// go first. The parent keeps the lowest figures and removes the files at the end.
long PeakKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The kernel's line has the form "VmRSS:   51200 kB": substr(6) drops the label, and stol skips
// the blanks and stops at the unit. Where no such line is found the result is 0, and Measure then
// reports the whole peak.
long CurrentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

QString LogFile(int entries) { return QDir::tempPath() + QStringLiteral("/bench_progress_log_%1.txt").arg(entries); }

void WriteScript(const QString& path, int entries)
{
    std::ofstream out(path.toStdString(), std::ios::binary);
    out << "[POST]\r\n";
    // The package names repeat every 100 entries, and [COMMON] below holds only the even ones, so
    // half of the entries have a common text: install102 names pkg2, which has one, install103
    // names pkg3, which has none.
    for (int n = 1; n <= entries; ++n) out << "install" << n << "=pkg" << n % 100 << ",Package number " << n << "\r\n";
    out << "[COMMON]\r\n";
    for (int k = 0; k < 100; k += 2) out << "pkg" << k << "=Copied to C:\\Program Files\\Fleet\\pkg" << k << "\r\n";
}

// Prints "milliseconds peak-kilobytes-above-start".
int Measure(const QString& mode, int entries)
{
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("install.dat"));
    WriteScript(script, entries);
    toolkit::TApplication app(dir.filePath(QStringLiteral("Setup")).toStdString());
    InstallType = kStationSoftware;
    auto* page = app.CreateForm<TFileCopyForm>();
    page->show();
    auto* log = page->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    // Handles the events that showing the page left waiting, so that they fall before the clock
    // starts.
    QApplication::processEvents();

    // The floor needs the final text; the sequence's run left it in a file.
    QString finalText;
    if (mode == QLatin1String("floor")) {
        QFile text(LogFile(entries));
        if (!text.open(QIODevice::ReadOnly)) return 1;
        finalText = QString::fromUtf8(text.readAll());
    }
    // Read after the page is shown and finalText is loaded: what is resident by now is subtracted
    // from the peak.
    const long startKb = CurrentKb();
    QElapsedTimer clock;
    clock.start();
    if (mode == QLatin1String("sequence")) {
        page->RunInstallSequence();
    } else {
        // The floor is one read of the script and one setting of the finished text, with no work
        // per entry.
        QFile file(script);
        if (!file.open(QIODevice::ReadOnly)) return 1;
        const QByteArray bytes = file.readAll();
        log->setPlainText(finalText);
        if (bytes.isEmpty()) return 1;
    }
    // Taken before the log is saved, so writing the file is not part of the time.
    const qint64 ms = clock.elapsed();
    if (mode == QLatin1String("sequence")) {
        QFile text(LogFile(entries));
        if (!text.open(QIODevice::WriteOnly) || text.write(log->toPlainText().toUtf8()) < 0) return 1;
    }
    std::printf("%lld %ld\n", static_cast<long long>(ms), PeakKb() - startKb);
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Must precede the QApplication, which chooses its platform plugin as it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApplication(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() == 3) return Measure(args[1], args[2].toInt());

    std::printf("%-9s %14s %14s %8s %14s %14s %8s\n", "entries", "sequence ms", "floor ms", "ratio", "sequence MB",
                "floor MB", "ratio");
    const int sizes[] = {1000, 10000, 100000};
    const char* modes[] = {"sequence", "floor"};
    double ms[3][2] = {}, mb[3][2] = {};
    // Best of five, the rounds interleaved: a slow spell of the machine
    // then weighs on every figure alike instead of on one.
    for (int round = 0; round < 5; ++round) {
        for (int size = 0; size < 3; ++size) {
            // Mode 0, the sequence, leaves the log that mode 1, the floor, opens; in the other
            // order the first floor run would find no file.
            for (int mode = 0; mode < 2; ++mode) {
                QProcess child;
                child.start(args[0], {QString::fromLatin1(modes[mode]), QString::number(sizes[size])});
                // -1 waits without limit; the default would give up after 30 seconds.
                child.waitForFinished(-1);
                std::istringstream figures(child.readAllStandardOutput().toStdString());
                double t = 0, kb = 0;
                figures >> t >> kb;
                // The arrays start at 0, which no time could beat, so the first round's figure is
                // taken as it is.
                if (round == 0 || t < ms[size][mode]) ms[size][mode] = t;
                if (round == 0 || kb / 1024 < mb[size][mode]) mb[size][mode] = kb / 1024;
            }
        }
    }
    for (int size = 0; size < 3; ++size) {
        QFile::remove(LogFile(sizes[size]));
        // The times are whole milliseconds and a floor can be 0; the lower bound keeps the
        // division finite: 12 ms against 0 prints 12.00.
        std::printf("%-9d %14.0f %14.0f %8.2f %14.1f %14.1f %8.2f", sizes[size], ms[size][0], ms[size][1],
                    ms[size][0] / std::max(ms[size][1], 1.0), mb[size][0], mb[size][1],
                    mb[size][0] / std::max(mb[size][1], 0.1));
        // Near x10 means time grows in step with the entries: 40 ms, then 420 ms, prints x10.5.
        if (size > 0) std::printf("   x%.1f time for x10 entries", ms[size][0] / std::max(ms[size - 1][0], 1.0));
        std::printf("\n");
    }
    return 0;
}
