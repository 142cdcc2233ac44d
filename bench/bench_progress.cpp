// Time and memory of the install sequence against its floor, for scripts of
// 1,000, 10,000 and 100,000 entries. Each figure comes from a process of its
// own, so that peak memory belongs to one measurement.
//
//   bench_progress              prints the table
//   bench_progress MODE N       one measurement: MODE is "sequence" or "floor"

#include "Application.h"
#include "BackGround.h"
#include "FileCopy.h"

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

long PeakKb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

long CurrentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

QString LogFile(int entries)
{
    return QDir::tempPath() + QStringLiteral("/bench_progress_log_%1.txt").arg(entries);
}

void WriteScript(const QString& path, int entries)
{
    std::ofstream out(path.toStdString(), std::ios::binary);
    out << "[POST]\r\n";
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
    InstallType = 1;
    FileCopyForm = app.CreateForm<TFileCopyForm>();
    FileCopyForm->show();
    auto* log = FileCopyForm->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    QApplication::processEvents();

    // The floor needs the final text; the sequence's run left it in a file.
    QString finalText;
    if (mode == QLatin1String("floor")) {
        QFile text(LogFile(entries));
        if (!text.open(QIODevice::ReadOnly)) return 1;
        finalText = QString::fromUtf8(text.readAll());
    }
    const long startKb = CurrentKb();
    QElapsedTimer clock;
    clock.start();
    if (mode == QLatin1String("sequence")) {
        RunInstallSequence();
    } else {
        QFile file(script);
        if (!file.open(QIODevice::ReadOnly)) return 1;
        const QByteArray bytes = file.readAll();
        log->setPlainText(finalText);
        if (bytes.isEmpty()) return 1;
    }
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApplication(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() == 3) return Measure(args[1], args[2].toInt());

    std::printf("%-9s %14s %14s %8s %14s %14s %8s\n", "entries", "sequence ms", "floor ms", "ratio", "sequence MB",
                "floor MB", "ratio");
    double previousMs = 0;
    for (int entries : {1000, 10000, 100000}) {
        double ms[2] = {}, mb[2] = {};
        int slot = 0;
        for (const char* mode : {"sequence", "floor"}) {
            // Best of five: the least disturbed run.
            for (int attempt = 0; attempt < 5; ++attempt) {
                QProcess child;
                child.start(args[0], {QString::fromLatin1(mode), QString::number(entries)});
                child.waitForFinished(-1);
                std::istringstream figures(child.readAllStandardOutput().toStdString());
                double t = 0, kb = 0;
                figures >> t >> kb;
                if (attempt == 0 || t < ms[slot]) ms[slot] = t;
                if (attempt == 0 || kb / 1024 < mb[slot]) mb[slot] = kb / 1024;
            }
            ++slot;
        }
        QFile::remove(LogFile(entries));
        std::printf("%-9d %14.0f %14.0f %8.2f %14.1f %14.1f %8.2f", entries, ms[0], ms[1], ms[0] / std::max(ms[1], 1.0),
                    mb[0], mb[1], mb[0] / std::max(mb[1], 0.1));
        if (previousMs > 0) std::printf("   x%.1f time for x10 entries", ms[0] / std::max(previousMs, 1.0));
        std::printf("\n");
        previousMs = ms[0];
    }
    return 0;
}
