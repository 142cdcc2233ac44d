// The shipped launcher: which C library it chooses, and what the program it
// starts knows of itself.
#include "launcher/RuntimeChoice.h"
#include "tests/support/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using launcher::Version;

Q_DECLARE_METATYPE(Version)

class TestLauncher : public QObject {
    Q_OBJECT
private slots:
    void chooseCLibrary_data();
    void chooseCLibrary();
    void parseVersion_data();
    void parseVersion();
    void startsTheProgramUnderItsOwnName_data();
    void startsTheProgramUnderItsOwnName();
    void saysWhatIsMissing();
};

void TestLauncher::chooseCLibrary_data()
{
    QTest::addColumn<Version>("machine");
    QTest::addColumn<bool>("ours");
    // Ours: glibc 2.36.
    QTest::newRow("RHEL 8") << Version{2, 28} << true;
    QTest::newRow("Debian 11") << Version{2, 31} << true;
    QTest::newRow("RHEL 9") << Version{2, 34} << true;
    QTest::newRow("Ubuntu 22.04") << Version{2, 35} << true;
    QTest::newRow("Debian 12") << Version{2, 36} << false;
    QTest::newRow("Debian 13") << Version{2, 41} << false;
    QTest::newRow("a glibc 3") << Version{3, 0} << false;
    QTest::newRow("a version that could not be read") << Version{} << true;
}

void TestLauncher::chooseCLibrary()
{
    QFETCH(Version, machine);
    QFETCH(bool, ours);
    QCOMPARE(launcher::ChooseOurCLibrary(machine, {2, 36}), ours);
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
