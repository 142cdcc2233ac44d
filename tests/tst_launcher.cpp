// The shipped launcher: which C library it chooses, and what the program it
// starts knows of itself.
#include "launcher/RuntimeChoice.h"
#include "tests/support/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <zstd.h>

using launcher::Version;

// QTest::addColumn and QFETCH can carry a Version only once it is a known metatype. The macro
// specialises a Qt template, so it stands outside any namespace.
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
    void saysWhatIsMissing_data();
    void saysWhatIsMissing();
    void startsSetupcheckPackedAgainstTheWizard();
};

void TestLauncher::chooseCLibrary_data()
{
    QTest::addColumn<Version>("machine");
    QTest::addColumn<bool>("ours");
    // Ours: glibc 2.36.
    QTest::newRow("RHEL 8") << Version{2, 28} << true;
    QTest::newRow("Debian 11") << Version{2, 31} << true;
    QTest::newRow("RHEL 9") << Version{2, 34} << true;
    // The last version before the step: 2.35 is older than 2.36 and takes ours, while the next
    // row, an equal 2.36, keeps the machine's.
    QTest::newRow("Ubuntu 22.04") << Version{2, 35} << true;
    QTest::newRow("Debian 12") << Version{2, 36} << false;
    QTest::newRow("Debian 13") << Version{2, 41} << false;
    // The major number decides first: 3.0 has a smaller minor than 2.36 and is still the newer
    // one.
    QTest::newRow("a glibc 3") << Version{3, 0} << false;
    // Unreadable text parses as 0.0 (see parseVersion), which is older than ours, so doubt ends
    // with our own library.
    QTest::newRow("a version that could not be read") << Version{} << true;
}

void TestLauncher::chooseCLibrary()
{
    QFETCH(Version, machine);
    QFETCH(bool, ours);
    // The shipped version is given here as a constant, so the rows come out the same whatever
    // glibc the test machine has.
    QCOMPARE(launcher::ChooseOurCLibrary(machine, {2, 36}), ours);
}

void TestLauncher::parseVersion_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::newRow("glibc") << QByteArray("2.36") << 2 << 36;
    // What follows the minor number is ignored, whether it is a third number, as here, or a dash
    // and words, as in the next row.
    QTest::newRow("a development glibc") << QByteArray("2.36.9000") << 2 << 36;
    QTest::newRow("a kernel release") << QByteArray("6.1.0-28-amd64") << 6 << 1;
    QTest::newRow("an old kernel") << QByteArray("3.1.10") << 3 << 1;
    // A failure is whole: with no digits after the dot the major is dropped too, so the answer is
    // 0.0 and not 2.0.
    QTest::newRow("no minor") << QByteArray("2.") << 0 << 0;
    QTest::newRow("no dot") << QByteArray("236") << 0 << 0;
    QTest::newRow("empty") << QByteArray("") << 0 << 0;
    QTest::newRow("words") << QByteArray("stable") << 0 << 0;
    // A minor that does not fit its type fails the whole parse in the same way, rather than
    // wrapping round to some other number.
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
    // A null pointer is taken as unreadable text as well. This does not depend on the row and is
    // simply checked again with each.
    QCOMPARE(launcher::ParseVersion(nullptr).major, 0);
}

namespace {

// An unreadable file gives the same empty array as an empty file.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One zstd frame of data, its checksum told, made against reference where
// there is one (zstd's --patch-from).
QByteArray Frame(const QByteArray& data, const QByteArray& reference = {})
{
    // ZSTD_compressBound is the most a frame of this size can take, so the compression cannot run
    // out of room. The array is cut to the real length at the end.
    QByteArray out(qsizetype(ZSTD_compressBound(size_t(data.size()))), '\0');
    ZSTD_CCtx* context = ZSTD_createCCtx();
    // written holds either a size or a zstd error code. Each later step runs only if the one
    // before succeeded, so the first error survives to the return, and the context is freed on
    // every path.
    size_t written = ZSTD_CCtx_setParameter(context, ZSTD_c_checksumFlag, 1);
    // A prefix holds for the next frame only and is not copied by zstd: reference has to stay
    // alive until ZSTD_compress2 returns.
    if (!ZSTD_isError(written) && !reference.isEmpty())
        written = ZSTD_CCtx_refPrefix(context, reference.constData(), size_t(reference.size()));
    if (!ZSTD_isError(written))
        written = ZSTD_compress2(context, out.data(), size_t(out.size()), data.constData(), size_t(data.size()));
    ZSTD_freeCCtx(context);
    // Empty means failure without doubt, since even a frame of no data has a header.
    return ZSTD_isError(written) ? QByteArray() : out.left(qsizetype(written));
}

// data as the bundle step keeps a program: in parts, a frame each (the
// wizard's, unpacked side by side), or one frame against reference.
bool WritePacked(const QString& path, const QByteArray& data, const QByteArray& reference = {}, int parts = 1)
{
    QByteArray packed;
    // Rounded up, so that there are never more frames than parts: 10 bytes in 4 parts give (10 +
    // 3) / 4 = 3, hence frames of 3, 3, 3 and 1.
    const qsizetype part = (data.size() + parts - 1) / parts;
    for (qsizetype at = 0; at < data.size(); at += part) {
        const QByteArray frame = Frame(data.mid(at, part), reference);
        if (frame.isEmpty()) return false;
        packed += frame;
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(packed) == packed.size();
}

// A shipped folder's shape: the launcher at the top, lib/, and the program
// (here one that prints the file it takes itself for) in libexec/, as it
// is or compressed.
struct Folder {
    // Declared before path, whose initialiser uses it. Its destructor removes the whole folder, so
    // a Folder has to outlive the programs started from it.
    QTemporaryDir root;
    QString path = root.filePath(QStringLiteral("a folder with spaces"));
    Folder() { QDir().mkpath(path + QStringLiteral("/libexec")) && QDir().mkpath(path + QStringLiteral("/lib")); }
    // Returns the path of the copy, or an empty string when copying failed. QFile::copy takes the
    // permissions along, so the launcher stays executable, and it does not overwrite a file that
    // is there.
    QString Put(const char* launcher, const QString& name) const
    {
        const QString at = path + QLatin1Char('/') + name;
        return QFile::copy(QString::fromLocal8Bit(launcher), at) ? at : QString();
    }
};

}  // namespace

void TestLauncher::startsTheProgramUnderItsOwnName_data()
{
    QTest::addColumn<bool>("throughALink");
    QTest::addColumn<bool>("throughTheLoader");
    QTest::addColumn<int>("parts");  // compressed in that many; 0: as it is
    QTest::newRow("started directly") << false << false << 0;
    QTest::newRow("through a link") << true << false << 0;
    // As autorun.sh starts it from a medium that keeps no execute bits.
    QTest::newRow("through the dynamic loader") << false << true << 0;
    // As the folder keeps the wizard: unpacked into memory.
    QTest::newRow("compressed") << false << false << 1;
    QTest::newRow("compressed in parts") << false << false << 4;
    QTest::newRow("compressed, through the dynamic loader") << false << true << 4;
}

void TestLauncher::startsTheProgramUnderItsOwnName()
{
    QFETCH(bool, throughALink);
    QFETCH(bool, throughTheLoader);
    QFETCH(int, parts);
    Folder folder;
    // The launcher's name differs from that of libexec/Setup, so the checks below can tell which
    // of the two the program takes itself for.
    const QString launcher = folder.Put(SETUP_LAUNCHER, QStringLiteral("MYSETUP.run"));
    QVERIFY(!launcher.isEmpty());
    if (parts > 0)
        QVERIFY(WritePacked(folder.path + QStringLiteral("/libexec/Setup.zst"), Contents(QStringLiteral(EXE_DIR_PROBE)),
                            {}, parts));
    else
        QVERIFY(QFile::copy(QStringLiteral(EXE_DIR_PROBE), folder.path + QStringLiteral("/libexec/Setup")));
    QString started = launcher;
    if (throughALink) {
        // The link lies beside the folder, not in it: libexec/ can be found only by following the
        // link to the launcher.
        started = folder.root.filePath(QStringLiteral("start it"));
        QVERIFY(QFile::link(launcher, started));
    }

    // Runs the launcher and gives what it printed. After any failure it gives the error output
    // instead, so that the failing comparison shows the reason.
    const auto output = [&](const QStringList& arguments) {
        const ChildProcess::Result run
            = (throughTheLoader ? ChildProcess{QStringLiteral(MACHINE_LOADER), QStringList{started} + arguments}
                                : ChildProcess{started, arguments})
                  .Run();
        if (!run.ended || run.exitCode != 0 || !run.err.isEmpty()) return QString::fromLocal8Bit(run.err);
        return QString::fromLocal8Bit(run.out);
    };
    // The same path is expected in every row: a link is resolved to its target, and neither the
    // loader nor libexec/ shows.
    QCOMPARE(output({}), launcher);
    // What system monitors and killall go by: the launcher's name, not the loader's.
    QCOMPARE(output({QStringLiteral("--name")}), QStringLiteral("MYSETUP.run\n"));
}

// In each message %1 stands for the folder's path. In a shape, commas separate the parts, and a
// word after a colon says what is done to the packed file.
void TestLauncher::saysWhatIsMissing_data()
{
    // The folder's parts: a folder (ending in /), the program as it is, or
    // compressed and then cut short, changed or replaced.
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("said");
    QTest::newRow("no programs") << "lib/"
                                 << "the folder %1 has no libexec/Setup (No such file or directory): unpack "
                                    "the whole archive again";
    QTest::newRow("no lib/") << "libexec/Setup"
                             << "the folder %1 has no lib/ (No such file or directory): unpack the whole archive again";
    // A copy that failed, or a byte changed on the way.
    QTest::newRow("cut short")
        << "lib/,libexec/Setup.zst:cut"
        << "cannot unpack %1/libexec/Setup.zst (it is cut short): unpack the whole archive again";
    // The first frame is left whole with a valid checksum, so zstd by itself finds no error in it.
    // Only the absence of the other parts shows the cut.
    QTest::newRow("cut where a part ends") << "lib/,libexec/Setup.zst:cut-part"
                                           << "cannot unpack %1/libexec/Setup.zst (it is cut short): unpack the whole "
                                              "archive again";
    QTest::newRow("damaged") << "lib/,libexec/Setup.zst:changed"
                             << "cannot unpack %1/libexec/Setup.zst (it is damaged): unpack the whole archive again";
    QTest::newRow("not a program's") << "lib/,libexec/Setup.zst:text"
                                     << "cannot unpack %1/libexec/Setup.zst (it is damaged): unpack the whole archive "
                                        "again";
}

void TestLauncher::saysWhatIsMissing()
{
    QFETCH(QString, shape);
    QFETCH(QString, said);
    // A folder unpacked in part: one line that says what to do, status 1.
    QTemporaryDir root;
    // The messages begin with the launcher's file name, hence the "Setup: " expected at the end.
    const QString launcher = root.filePath(QStringLiteral("Setup"));
    QVERIFY(QFile::copy(QStringLiteral(SETUP_LAUNCHER), launcher));
    for (const QString& part : shape.split(QLatin1Char(','))) {
        // For "libexec/Setup.zst:cut" name is the path and how is "cut". Without a colon how is
        // empty, and the program is copied as it is.
        const QString name = part.section(QLatin1Char(':'), 0, 0), how = part.section(QLatin1Char(':'), 1);
        QVERIFY(QDir(root.path()).mkpath(name.endsWith(QLatin1Char('/')) ? name : QFileInfo(name).path()));
        if (name.endsWith(QLatin1Char('/'))) continue;
        const QString at = root.filePath(name);
        if (how.isEmpty()) {
            QVERIFY(QFile::copy(QStringLiteral(EXE_DIR_PROBE), at));
            continue;
        }
        QVERIFY(WritePacked(at, Contents(QStringLiteral(EXE_DIR_PROBE)), {}, 4));
        QByteArray bytes = Contents(at);
        if (how == QLatin1String("cut")) bytes.truncate(bytes.size() / 2);
        // The size of the first frame alone, so one part of the four remains.
        if (how == QLatin1String("cut-part"))
            bytes.truncate(qsizetype(ZSTD_findFrameCompressedSize(bytes.constData(), size_t(bytes.size()))));
        // An exclusive or with a value other than 0 is sure to change the byte: 0x00 becomes 0x55.
        // In a file of 1000 bytes it is the one at 750.
        if (how == QLatin1String("changed")) bytes[bytes.size() * 3 / 4] = char(bytes[bytes.size() * 3 / 4] ^ 0x55);
        if (how == QLatin1String("text")) bytes = "not a program";
        QFile file(at);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
    }
    const ChildProcess::Result run
        = ChildProcess{launcher, {}, {}, {QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY")}}.Run();
    QVERIFY(run.ended);
    QCOMPARE(run.exitCode, 1);
    // The whole error output is compared, so a second line or a stray warning would fail the row
    // too.
    QCOMPARE(QString::fromLocal8Bit(run.err), QStringLiteral("Setup: ") + said.arg(root.path()) + QLatin1Char('\n'));
}

void TestLauncher::startsSetupcheckPackedAgainstTheWizard()
{
    // setupcheck as the folder keeps it, compressed against the wizard.
    Folder folder;
    const QString launcher = folder.Put(SETUPCHECK_LAUNCHER, QStringLiteral("setupcheck"));
    QVERIFY(!launcher.isEmpty());
    // The setup launcher's bytes play the wizard here. They are never run, only unpacked as the
    // reference, so any file would serve that is the same on both sides.
    const QByteArray wizard = Contents(QStringLiteral(SETUP_LAUNCHER));
    QVERIFY(WritePacked(folder.path + QStringLiteral("/libexec/Setup.zst"), wizard));
    QVERIFY(WritePacked(folder.path + QStringLiteral("/libexec/setupcheck.zst"),
                        Contents(QStringLiteral(EXE_DIR_PROBE)), wizard));
    const ChildProcess::Result run = ChildProcess{launcher, {}}.Run();
    QVERIFY2(run.ended && run.exitCode == 0, run.err.constData());
    QCOMPARE(QString::fromLocal8Bit(run.out), launcher);
    // Against another wizard than the one it was made against: it does not unpack.
    QVERIFY(
        WritePacked(folder.path + QStringLiteral("/libexec/Setup.zst"), Contents(QStringLiteral(SETUPCHECK_LAUNCHER))));
    // The new Setup.zst unpacks well, but setupcheck's frame refers to bytes of the former one.
    // That is why the message names setupcheck.zst as damaged.
    const ChildProcess::Result refused = ChildProcess{launcher, {}}.Run();
    QVERIFY(refused.ended);
    QCOMPARE(refused.exitCode, 1);
    QCOMPARE(QString::fromLocal8Bit(refused.err),
             QStringLiteral("setupcheck: cannot unpack %1/libexec/setupcheck.zst (it is damaged): unpack the whole "
                            "archive again\n")
                 .arg(folder.path));
}

QTEST_GUILESS_MAIN(TestLauncher)
#include "tst_launcher.moc"
