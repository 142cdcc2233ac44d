// The shipped launcher: which C library and C++ runtime it chooses, how it
// reads the versions a library defines, and what the program it starts
// knows of itself.
#include "launcher/ElfVersions.h"
#include "launcher/RuntimeChoice.h"
#include "tests/support/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <gnu/libc-version.h>
#include <link.h>
#include <lzma.h>

using launcher::Version;

Q_DECLARE_METATYPE(Version)

namespace {

// The file this process has loaded under that name.
QString LoadedLibrary(const char* name)
{
    struct Search {
        const char* name;
        QString found;
    } search{name, {}};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* search = static_cast<Search*>(data);
            const QString path = QString::fromLocal8Bit(info->dlpi_name);
            if (path.section(QLatin1Char('/'), -1).startsWith(QLatin1String(search->name))) search->found = path;
            return 0;
        },
        &search);
    return search.found;
}

}  // namespace

class TestLauncher : public QObject {
    Q_OBJECT
private slots:
    void chooseRuntime_data();
    void chooseRuntime();
    void parseVersion_data();
    void parseVersion();
    void definedVersions();
    void definedVersionsOfDamagedFiles();
    void startsTheProgramUnderItsOwnName_data();
    void startsTheProgramUnderItsOwnName();
    void saysWhatIsMissing();
};

void TestLauncher::chooseRuntime_data()
{
    QTest::addColumn<Version>("machineC");
    QTest::addColumn<Version>("machineCxx");
    QTest::addColumn<bool>("ourC");
    QTest::addColumn<bool>("ourCxx");
    // Ours: glibc 2.36, GCC 12's runtime (GLIBCXX_3.4.30).
    QTest::newRow("RHEL 8") << Version{2, 28} << Version{0, 25} << true << true;
    QTest::newRow("Debian 11") << Version{2, 31} << Version{0, 28} << true << true;
    QTest::newRow("RHEL 9") << Version{2, 34} << Version{0, 29} << true << true;
    QTest::newRow("Ubuntu 22.04") << Version{2, 35} << Version{0, 30} << true << false;
    QTest::newRow("Debian 12") << Version{2, 36} << Version{0, 30} << false << false;
    QTest::newRow("Debian 13") << Version{2, 41} << Version{0, 33} << false << false;
    QTest::newRow("a new glibc, an old C++ runtime") << Version{2, 38} << Version{0, 29} << false << true;
    QTest::newRow("an old glibc, a newer C++ runtime") << Version{2, 28} << Version{0, 32} << true << false;
    QTest::newRow("no C++ runtime on the machine") << Version{2, 36} << Version{} << false << true;
    QTest::newRow("a glibc 3") << Version{3, 0} << Version{0, 40} << false << false;
    QTest::newRow("a version that could not be read") << Version{} << Version{} << true << true;
}

void TestLauncher::chooseRuntime()
{
    QFETCH(Version, machineC);
    QFETCH(Version, machineCxx);
    QFETCH(bool, ourC);
    QFETCH(bool, ourCxx);
    const launcher::RuntimeChoice choice = launcher::ChooseRuntime(machineC, {2, 36}, machineCxx, {0, 30});
    QCOMPARE(choice.ourCLibrary, ourC);
    QCOMPARE(choice.ourCxxRuntime, ourCxx);
}

void TestLauncher::parseVersion_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::newRow("glibc") << QByteArray("2.36") << 2 << 36;
    QTest::newRow("a development glibc") << QByteArray("2.36.9000") << 2 << 36;
    QTest::newRow("a kernel release") << QByteArray("6.1.0-28-amd64") << 6 << 1;
    QTest::newRow("an old kernel") << QByteArray("3.1.10") << 3 << 1;
    QTest::newRow("no minor") << QByteArray("2.") << 0 << 0;
    QTest::newRow("no dot") << QByteArray("236") << 0 << 0;
    QTest::newRow("empty") << QByteArray("") << 0 << 0;
    QTest::newRow("words") << QByteArray("stable") << 0 << 0;
    QTest::newRow("a number too long") << QByteArray("2.99999999999999999999") << 0 << 0;
}

void TestLauncher::parseVersion()
{
    QFETCH(QByteArray, text);
    QFETCH(int, major);
    QFETCH(int, minor);
    const Version version = launcher::ParseVersion(text.constData());
    QCOMPARE(version.major, major);
    QCOMPARE(version.minor, minor);
    QCOMPARE(launcher::ParseVersion(nullptr).major, 0);
}

void TestLauncher::definedVersions()
{
    // This test's own C library and C++ runtime, as their own numbers tell.
    const QString libc = LoadedLibrary("libc.so.6");
    QVERIFY(!libc.isEmpty());
    QCOMPARE(launcher::HighestDefinedVersion(QFile::encodeName(libc).constData(), "GLIBC_2").minor,
             launcher::ParseVersion(gnu_get_libc_version()).minor);
    const QString cxx = LoadedLibrary("libstdc++.so.6");
    QVERIFY(!cxx.isEmpty());
    // GCC 12, which this machine builds with, defines GLIBCXX_3.4.30.
    QCOMPARE(launcher::HighestDefinedVersion(QFile::encodeName(cxx).constData(), "GLIBCXX_3.4").minor, 30);
    // A family it does not define; "GLIBCXX_3.4" is not "GLIBCXX_3.4.1"'s prefix of another.
    QCOMPARE(launcher::HighestDefinedVersion(QFile::encodeName(cxx).constData(), "CXXABI_9").minor, 0);
    QCOMPARE(launcher::HighestDefinedVersion(QFile::encodeName(cxx).constData(), "GLIBCXX_3.4.2").minor, 0);
    // The smallest file that defines them, as a C++ runtime of another
    // machine could be laid out: no section headers, definitions alone.
    QCOMPARE(launcher::HighestDefinedVersion(ELF_SEED, "GLIBCXX_3.4").minor, 30);
}

void TestLauncher::definedVersionsOfDamagedFiles()
{
    // Cut short, overwritten, or no ELF file at all: no version, or the
    // right one where what it needs was read, and never a crash.
    QFile source(LoadedLibrary("libstdc++.so.6"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray whole = source.readAll();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("libstdc++.so.6"));
    const auto versionOf = [&](const QByteArray& bytes) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) return -1;
        file.close();
        return launcher::HighestDefinedVersion(QFile::encodeName(path).constData(), "GLIBCXX_3.4").minor;
    };
    for (const qsizetype length : {0, 4, 63, 64, 200, 4096, 65536, 300000, int(whole.size() / 2)}) {
        const int version = versionOf(whole.left(length));
        QVERIFY2(version == 0 || version == 30, qPrintable(QStringLiteral("cut at %1: %2").arg(length).arg(version)));
    }
    // Garbage through the headers and the dynamic section: 0xff everywhere a
    // size or an offset is read.
    for (const qsizetype at : {16, 32, 40, 54, 56, 64, 120, 400}) {
        QByteArray damaged = whole;
        for (qsizetype i = at; i < at + 8 && i < damaged.size(); ++i) damaged[i] = char(0xff);
        const int version = versionOf(damaged);
        QVERIFY2(version == 0 || version == 30, qPrintable(QStringLiteral("damaged at %1: %2").arg(at).arg(version)));
    }
    QCOMPARE(versionOf("GLIBCXX_3.4.99 is not a library"), 0);
    QCOMPARE(launcher::HighestDefinedVersion("/nonexistent/libstdc++.so.6", "GLIBCXX_3.4").minor, 0);
}

namespace {

QByteArray Xz(const QByteArray& data)
{
    QByteArray out(data.size() + 1024, '\0');
    size_t written = 0;
    if (lzma_easy_buffer_encode(6, LZMA_CHECK_CRC64, nullptr, reinterpret_cast<const uint8_t*>(data.constData()),
                                size_t(data.size()), reinterpret_cast<uint8_t*>(out.data()), &written,
                                size_t(out.size()))
        != LZMA_OK)
        return {};
    out.resize(qsizetype(written));
    return out;
}

// A pack of the bundle step's shape (an index stream, then a part) holding
// one library that no start loads: one only the X11 platform needs.
bool WritePack(const QString& path)
{
    const QByteArray library("never loaded: no platform is chosen here");
    const QByteArray part = Xz(library);
    const QByteArray index = "SETUP-PACK 2\npart " + QByteArray::number(part.size()) + " 1\nxcb "
        + QByteArray::number(library.size()) + " libnothing.so.1\n\n";
    QFile file(path);
    return !part.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(Xz(index) + part) > 0;
}

}  // namespace

void TestLauncher::startsTheProgramUnderItsOwnName_data()
{
    QTest::addColumn<bool>("throughALink");
    QTest::addColumn<bool>("throughTheLoader");
    QTest::newRow("started directly") << false << false;
    QTest::newRow("through a link") << true << false;
    // As autorun.sh starts it from a medium that keeps no execute bits.
    QTest::newRow("through the dynamic loader") << false << true;
}

void TestLauncher::startsTheProgramUnderItsOwnName()
{
    QFETCH(bool, throughALink);
    QFETCH(bool, throughTheLoader);
    // A shipped folder's shape: the launcher at the top, the program (here
    // one that prints the file it takes itself for) in libexec/.
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("a folder with spaces"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/libexec")));
    const QString launcher = folder + QStringLiteral("/MYSETUP.run");
    QVERIFY(QFile::copy(QStringLiteral(SETUP_LAUNCHER), launcher));
    QVERIFY(QFile::copy(QStringLiteral(EXE_DIR_PROBE), folder + QStringLiteral("/libexec/Setup")));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/lib")));
    QVERIFY(WritePack(folder + QStringLiteral("/lib/libraries.pack")));
    QString started = launcher;
    if (throughALink) {
        started = root.filePath(QStringLiteral("start it"));
        QVERIFY(QFile::link(launcher, started));
    }

    const auto output = [&](const QStringList& arguments) {
        const ChildProcess::Result run
            = (throughTheLoader ? ChildProcess{QStringLiteral(MACHINE_LOADER), QStringList{started} + arguments}
                                : ChildProcess{started, arguments})
                  .Run();
        if (!run.ended || run.exitCode != 0 || !run.err.isEmpty()) return QString();
        return QString::fromLocal8Bit(run.out);
    };
    QCOMPARE(output({}), launcher);
    // What system monitors and killall go by: the launcher's name, not the loader's.
    QCOMPARE(output({QStringLiteral("--name")}), QStringLiteral("MYSETUP.run\n"));
}

void TestLauncher::saysWhatIsMissing()
{
    // A folder unpacked in part: one line that says what to do, status 1.
    QTemporaryDir root;
    const QString launcher = root.filePath(QStringLiteral("Setup"));
    QVERIFY(QFile::copy(QStringLiteral(SETUP_LAUNCHER), launcher));
    const ChildProcess::Result run
        = ChildProcess{launcher, {}, {}, {QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY")}}.Run();
    QVERIFY(run.ended);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(QString::fromLocal8Bit(run.err),
             QStringLiteral("Setup: the folder %1 has no libexec/Setup (No such file or directory): unpack the whole "
                            "archive again\n")
                 .arg(root.path()));
}

QTEST_GUILESS_MAIN(TestLauncher)
#include "tst_launcher.moc"
