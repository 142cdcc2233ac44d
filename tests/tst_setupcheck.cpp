// setupcheck: findings on small folders each holding one mistake, the
// preview, the command line and bad input.

#include "setupcheck/CheckFolder.h"
#include "setupcheck/FontCoverage.h"
#include "setupcheck/Preview.h"
#include "setupcheck/WizardTranslations.h"
#include "setupfiles/ProgramFile.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Pages.h"
#include "tests/support/WizardRun.h"
#include "wizard/FileCopy.h"
#include "wizard/SetupState.h"
#include "wizard/WizardLanguage.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>
#include <QtEndian>

#include <sys/stat.h>
#include <unistd.h>

using setupcheck::Severity;

namespace {

// Both lines end in CRLF and the text stops inside [Info], so a row that appends "Language=de\r\n"
// adds a third line to that section. The title is repeated in kGoodAutorunInf's label and in the
// preview and command line expectations; change them together.
const QByteArray kGoodSettings = "[Info]\r\nWindowTitle=Acme Fleet Manager 4.2 Setup\r\n";
const QByteArray kGoodScript = "[POST]\r\ninstall1=station,Station core files\r\ninstall2=help,Online help\r\n"
                               "[COMMON]\r\nstation=Copied to C:\\Acme\r\nhelp=Copied to C:\\Acme\\Help\r\n";
const QByteArray kGoodText = "Welcome.\r\n";

// One folder: the three files, each replaced by the row's bytes when given.
using Files = QMap<QString, QByteArray>;

// An ELF header as far as e_machine (64-bit, little-endian).
QByteArray Elf(quint16 machine)
{
    // The literal is split because a hex escape takes as many hex digits as follow it: "\x7fELF"
    // in one piece would read the E as part of the number. The 7 counts the magic's four bytes and
    // the three after them.
    QByteArray header("\x7f"
                      "ELF\x02\x01\x01",
                      7);
    // Nine zeros bring the 7 bytes to 16, the size of e_ident. e_type then sits at 16 and
    // e_machine at 18, where a reader of ELF headers looks for it, and the result is 20 bytes
    // long: enough to be recognised, not to be run.
    header += QByteArray(9, '\0');
    header += QByteArray("\x02\x00", 2);  // e_type: an executable
    // Low byte first, as the header declares itself little-endian: 183 becomes b7 00 and 62
    // becomes 3e 00.
    header += char(machine & 0xff);
    header += char(machine >> 8);
    return header;
}
const QByteArray kArmElf = Elf(183);
const QByteArray kPcElf = Elf(62);

// A Windows program's headers: the DOS stub's "MZ" and its pointer to the
// signature at 0x80, the COFF header, and an optional header as far as the
// subsystem (68 bytes in, in PE32 and PE32+ alike).
constexpr quint16 kGui = 2, kConsole = 3, kDll = 0x2022, kExecutable = 0x0022;
// Builds 512 zero bytes and fills in only the fields named here, so the rest, the certificate
// table's entry among them, reads as zero and the program counts as unsigned. The offsets follow
// from the signature at 0x80: COFF header at 0x84, and 20 bytes later the optional header at 0x98.
// The defaults give a 64-bit desktop program; rows change one property at a time.
QByteArray Pe(quint16 machine, quint16 subsystem = kGui, quint16 characteristics = kExecutable, quint16 magic = 0x20b)
{
    QByteArray pe(0x200, '\0');
    const auto put16 = [&](int at, quint16 value) {
        pe[at] = char(value & 0xff);
        pe[at + 1] = char(value >> 8);
    };
    pe[0] = 'M';
    pe[1] = 'Z';
    // The pointer is 32 bits wide. Writing its lower half is enough, since the upper half is still
    // zero from the fill.
    put16(0x3c, 0x80);
    // The length is given because the constructor would otherwise stop at the first NUL and hand
    // over two bytes. Replacing 4 bytes with 4 also keeps the later offsets where they are.
    pe.replace(0x80, 4, QByteArray("PE\0\0", 4));
    put16(0x84, machine);
    // The size has to agree with the magic: 112 fixed bytes in PE32+ or 96 in PE32, plus 16
    // directories of 8 bytes, gives 240 or 224.
    put16(0x84 + 16, magic == 0x20b ? 240 : 224);  // SizeOfOptionalHeader
    put16(0x84 + 18, characteristics);
    put16(0x98, magic);
    put16(0x98 + 68, subsystem);
    return pe;
}
const QByteArray kWindowsProgram = Pe(0x8664);
const QByteArray kGoodAutorunInf = "[AutoRun]\r\nopen=Setup.exe\r\nlabel=Acme Fleet Manager 4.2 Setup\r\n";

// A tiny program signed (Authenticode) by osslsigncode with a throwaway
// certificate (tests/data/authenticode/make.sh), and its signer's subject as
// Windows shows it; then the same with a byte of its certificate table
// changed (at: from the table's start).
QByteArray SignedProgram(int at = -1, char value = 0)
{
    // A missing file ends the whole run through qFatal. This helper is called while rows are being
    // built, where a failed QVERIFY would merely leave a function and let the table go on with
    // wrong bytes.
    QFile file(TEST_DATA_DIR "/authenticode/signed.exe");
    if (!file.open(QIODevice::ReadOnly)) qFatal("no %s", qPrintable(file.fileName()));
    QByteArray bytes = file.readAll();
    const auto le32 = [&](int offset) { return qFromLittleEndian<quint32>(bytes.constData() + offset); };
    // Walks the headers by hand: the pointer at 0x3c leads to the signature, 24 bytes on (4 of
    // signature, 20 of COFF header) starts the optional header, 112 further the directories of a
    // PE32+ file, and the fifth entry of 8 bytes is the certificate table. That entry holds a file
    // offset, not a memory address, so it can index the bytes directly. A PE32 file would need 96
    // in place of 112.
    const int table = int(le32(int(le32(0x3c)) + 24 + 112 + 8 * 4));  // the certificate table's file offset
    // With the default of -1 the file stays as signed. Offsets count from the table's entry header
    // of 8 bytes: length in 0 to 3, revision in 4 and 5, type in 6 and 7, and the signature itself
    // from 8. So (6, 1) alters the type and (8, 0x31) the first byte of the DER.
    if (at >= 0) bytes[table + at] = value;
    return bytes;
}
const QString kSigner = "CN=Acme Fleet Setup, O=Acme Fleet GmbH, L=M\u00fcnchen, C=DE";

// Text as Notepad saves it in "UTF-16 LE": the mark, then the code units.
QByteArray Utf16(const QString& text)
{
    QByteArray bytes("\xff\xfe");
    // Goes by code units, so a character beyond U+FFFF comes out as its two surrogates, which is
    // what UTF-16 wants. The low byte is written first, to match the ff fe mark.
    for (const QChar c : text) {
        bytes += char(c.unicode() & 0xff);
        bytes += char(c.unicode() >> 8);
    }
    return bytes;
}

QByteArray ShippedAutorunInf()
{
    QFile file(QFINDTESTDATA("../packaging/autorun.inf"));
    if (!file.open(QIODevice::ReadOnly)) qFatal("no packaging/autorun.inf");
    return file.readAll();
}

// A small program of the build's that prints its own file's path.
QString Probe() { return QCoreApplication::applicationDirPath() + QStringLiteral("/exe_dir_probe"); }

// Truncates a file that is already there, which lets a test fill the same folder a second time. A
// short write, as on a full disk, ends the run instead of leaving a test to fail for a misleading
// reason.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Lays the caller's files over four good ones and writes the result into the folder. Values in
// angle brackets ask for something other than plain bytes: a directory, a link, a FIFO, a copy of
// the probe. "<missing>" means the file is not written; a file left by an earlier call on the same
// folder stays.
void Fill(const QString& folder, const Files& files)
{
    Files all{{"settings.dat", kGoodSettings},
              {"install.dat", kGoodScript},
              {"text.dat", kGoodText},
              {"autorun.sh", "exec ./Setup\n"}};
    for (auto it = files.begin(); it != files.end(); ++it) all[it.key()] = it.value();
    // QMap hands out its keys in sorted order, and rows rely on it: "bin" comes before
    // "bin/Tool.exe", so the directory exists when the file in it is written. A link may come
    // before its target ("Setup" sorts before "real"), which does no harm, as a symbolic link can
    // be made before what it points to.
    for (auto it = all.begin(); it != all.end(); ++it) {
        const QString path = folder + QLatin1Char('/') + it.key();
        if (it.value() == "<missing>") continue;
        // For links further down, mid(9) skips "<link to " and chopped(1) the closing bracket, so
        // "<link to real>" gives "real". Such a relative target is resolved from the folder that
        // holds the link, not from the test's current directory.
        if (it.value() == "<directory>")
            QDir().mkdir(path);
        else if (it.value() == "<elf>")
            QFile::copy(Probe(), path);
        else if (it.value().startsWith("<link to "))
            QFile::link(it.value() == "<link to the probe>" ? Probe() : QString::fromUtf8(it.value().mid(9).chopped(1)),
                        path);
        else if (it.value() == "<fifo>")
            ::mkfifo(path.toLocal8Bit().constData(), 0600);
        else if (it.value() == "<3 GB sparse>") {
            // Creates the file empty first, because resizing by path needs one that exists.
            Write(path, {});
            // 3LL keeps the shift out of 32-bit int, which 3 << 30 would overflow. The result is
            // 3072 MiB that read as NUL bytes and take next to no disk space where the file system
            // supports holes.
            QFile(path).resize(3LL << 30);
        } else
            Write(path, it.value());
    }
}

// "install.dat:14: warning" for each finding that needs attention, and each note.
QStringList Summary(const std::vector<setupcheck::Finding>& findings)
{
    // Indexed by the severity's numeric value, so the words must stand in the order of the
    // enumerators. A severity added to the enum needs its word here, or the lookup runs past the
    // array.
    static const char* kSeverity[] = {"note", "warning", "error"};
    QStringList out;
    for (const setupcheck::Finding& f : findings)
        out << QStringLiteral("%1:%2: %3")
                   .arg(QFileInfo(QString::fromStdString(f.file)).fileName())
                   .arg(f.line)
                   .arg(QLatin1String(kSeverity[int(f.severity)]));
    return out;
}

// Joins the findings as Format words them, one to a line. Tests search this text for a phrase and
// print it when a check fails.
QString Messages(const std::vector<setupcheck::Finding>& findings)
{
    QString out;
    for (const setupcheck::Finding& f : findings) out += QString::fromStdString(setupcheck::Format(f)) + "\n";
    return out;
}

// A function and not a constant, because applicationDirPath needs the application object, and that
// does not exist yet while the file's constants are being initialised. The path assumes the build
// puts setupcheck's directory beside the tests' own.
QString SetupCheck() { return QCoreApplication::applicationDirPath() + QStringLiteral("/../setupcheck/setupcheck"); }

}  // namespace

// Each test makes temporary folders and fills them with Fill, so rows share no files and can run
// alone or in any order. Where a function has a partner ending in _data, Qt Test runs it once for
// each row of that table. Some tests call CheckFolder, WritePreview and the header readers in this
// process; others start the built setupcheck, or autorun.sh, as a child and judge its exit code
// and output.
class TestSetupCheck : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and after each row. It lets events run until the
    // last top-level window is gone, and fails if one stays: the previews are drawn in this
    // process, and a leftover window could disturb the row after it.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }
    void findings_data();
    void findings();
    void charactersNoFontDraws_data();
    void charactersNoFontDraws();
    void previewDrawsTheFourWindows();
    void logAndPreviewInTheFoldersLanguage();
    void previewIntoAFolderNamedFromHere();
    void previewCaption_data();
    void previewCaption();
    void programsAsAutorunFindsThem_data();
    void programsAsAutorunFindsThem();
    void windowsProgramsByTheirHeaders_data();
    void windowsProgramsByTheirHeaders();
    void commandLine_data();
    void commandLine();
    void fontsAddedFromThisMachine();
};

// Each row changes as little of the good folder as its mistake needs, and the expected list is
// complete: an extra finding fails the row just as a missing one does. A row's text therefore has
// to avoid side findings, for instance by naming in [COMMON] the keys its entries use.
void TestSetupCheck::findings_data()
{
    QTest::addColumn<Files>("files");
    QTest::addColumn<QStringList>("expected");  // file:line: severity, in order
    QTest::addColumn<QString>("phrase");  // in the first finding's message

    // The baseline for the table. If the good files themselves drew a finding, it would turn up in
    // the other rows as well.
    QTest::newRow("no mistakes") << Files{} << QStringList{} << "";
    QTest::newRow("a gap in the numbering")
        << Files{{"install.dat", "[POST]\ninstall1=a,x\ninstall2=a,y\ninstall4=a,z\n[COMMON]\na=A\n"}}
        << QStringList{"install.dat:4: warning"}
        << "install4\" is never reached: the walk stops at install3, which is missing";
    QTest::newRow("a name [COMMON] lacks")
        << Files{{"install.dat", "[POST]\ninstall1=drivers,x\n[COMMON]\n"}} << QStringList{"install.dat:2: warning"}
        << "\"drivers\" is not a key of [COMMON]: the log shows \"none\" for install1";
    // One entry may draw two findings on the same line. The list is compared in order, so the
    // warning has to come before the note.
    QTest::newRow("None with a capital") << Files{{"install.dat", "[POST]\ninstall1=None\n[COMMON]\n=x\n"}}
                                         << QStringList{"install.dat:2: warning", "install.dat:2: note"}
                                         << "only \"none\" in lower case ends the walk";
    QTest::newRow("install01") << Files{{"install.dat", "[POST]\ninstall01=a,x\n"}}
                               << QStringList{"install.dat:2: warning"} << "without leading zeros";
    QTest::newRow("entries after none") << Files{{"install.dat",
                                                  "[POST]\ninstall1=none\ninstall2=a,x\n[COMMON]\na=A\n"}}
                                        << QStringList{"install.dat:3: warning", "install.dat:5: note"}
                                        << "the walk ends at install1, which is \"none\"";
    QTest::newRow("a value cut at 2047") << Files{{"settings.dat",
                                                   "[Info]\nWindowTitle=" + QByteArray(3000, 'T') + "\n"}}
                                         << QStringList{"settings.dat:2: warning"}
                                         << "is 3000 characters long: the wizard cuts it at 2047";
    QTest::newRow("a key given twice") << Files{{"settings.dat", "[Info]\nWindowTitle=One\nwindowtitle=Two\n"}}
                                       << QStringList{"settings.dat:3: warning"}
                                       << "is given again: only the first, at line 2, counts";
    QTest::newRow("a section given twice")
        << Files{{"settings.dat", "[Info]\nWindowTitle=One\n[INFO]\nOther=x\n"}}
        << QStringList{"settings.dat:3: warning"} << "appears again: only the section at line 1 counts";
    QTest::newRow("a line without =") << Files{{"settings.dat", "[Info]\nWindowTitle=T\njust words\n"}}
                                      << QStringList{"settings.dat:3: warning"} << "neither a section, a key";
    QTest::newRow("a key before any section")
        << Files{{"settings.dat", "WindowTitle=T\n[Info]\nWindowTitle=T\n"}} << QStringList{"settings.dat:1: warning"}
        << "stands before the first section";
    // A single finding is expected: the unclosed header must not also bring complaints about a
    // missing [Info] or WindowTitle.
    QTest::newRow("a header without ]") << Files{{"settings.dat", "[Info\nWindowTitle=T\n"}}
                                        << QStringList{"settings.dat:1: warning"} << "has no \"]\"";
    QTest::newRow("no settings.dat") << Files{{"settings.dat", "<missing>"}} << QStringList{"settings.dat:0: warning"}
                                     << "captioned \"Install.\"";
    QTest::newRow("no Info section") << Files{{"settings.dat", "[Other]\nWindowTitle=T\n"}}
                                     << QStringList{"settings.dat:0: warning"} << "no [Info] section";
    QTest::newRow("no WindowTitle") << Files{{"settings.dat", "[Info]\nTitle=T\n"}}
                                    << QStringList{"settings.dat:1: warning"} << "[Info] has no WindowTitle";
    QTest::newRow("a language with no translation")
        << Files{{"settings.dat", "[Info]\nWindowTitle=T\nLanguage=xx\n"}} << QStringList{"settings.dat:3: warning"}
        << "Language \"xx\" has no translation: the wizard speaks English";
    QTest::newRow("a language by its name") << Files{{"settings.dat", "[Info]\nLanguage=German\nWindowTitle=T\n"}}
                                            << QStringList{"settings.dat:2: warning"} << "the nearest with one: \"de\"";
    // A likely slip, a country code where a language code belongs. The check still warns, but
    // suggests translations with similar codes. "xx" above gets no suggestion and is told that
    // English will be used.
    QTest::newRow("a country for a language")
        << Files{{"settings.dat", "[Info]\nWindowTitle=T\nLanguage=dk\n"}} << QStringList{"settings.dat:3: warning"}
        << "the nearest with one: \"da\", \"de\"";
    // "auto" is a valid choice, so it brings a note and no warning: the title and pages then
    // depend on the user's session, which the check cannot foresee.
    QTest::newRow("the user's language") << Files{{"settings.dat", "[Info]\nWindowTitle=T\nLanguage=auto\n"}}
                                         << QStringList{"settings.dat:3: note"}
                                         << "the language of each user's session where it has a translation";
    QTest::newRow("a language with a region")
        << Files{{"settings.dat", "[Info]\nWindowTitle=T\nLanguage=de-AT\n"}} << QStringList{} << "";
    QTest::newRow("empty POST") << Files{{"install.dat", "[POST]\n[COMMON]\n"}} << QStringList{"install.dat:1: warning"}
                                << "[POST] is empty";
    QTest::newRow("an unused COMMON key") << Files{{"install.dat", kGoodScript + "spare=Nobody\r\n"}}
                                          << QStringList{"install.dat:7: note"} << "\"spare\" is named by no entry";
    // The length is spelled out because the text is full of NULs, at which the plain constructor
    // would stop. It is 2 bytes of mark plus 20 characters ("[Info]", a line feed,
    // "WindowTitle=T") of 2 bytes each, 42 in all.
    QTest::newRow("UTF-16 settings")
        << Files{{"settings.dat",
                  QByteArray("\xFF\xFE[\0I\0n\0f\0o\0]\0\n\0W\0i\0n\0d\0o\0w\0T\0i\0t\0l\0e\0=\0T\0", 42)}}
        << QStringList{"settings.dat:0: note"} << "UTF-16 (little-endian) with a byte-order mark";
    // A lone e9 followed by a line feed is not valid UTF-8, and that is what makes the reader fall
    // back to Windows-1252, where it is an e with an acute accent. The fallback gives the intended
    // text, hence a note and not a warning.
    QTest::newRow("Windows-1252 title") << Files{{"settings.dat", "[Info]\nWindowTitle=Caf\xe9\n"}}
                                        << QStringList{"settings.dat:2: note"} << "reads the text as Windows-1252";
    QTest::newRow("UTF-8 and Windows-1252 mixed")
        << Files{{"install.dat", "[POST]\ninstall1=caf\xc3\xa9,x\n[COMMON]\ncaf\xc3\xa9=caf\xe9\n"}}
        << QStringList{"install.dat:4: warning"} << "not UTF-8, though line 2 is";
    QTest::newRow("text.dat with a NUL") << Files{{"text.dat", QByteArray("one\r\ntwo\0three", 13)}}
                                         << QStringList{"text.dat:2: note"} << "cut at byte 8, where a NUL byte stands";
    QTest::newRow("text.dat missing")
        << Files{{"text.dat", "<missing>"}} << QStringList{"text.dat:0: warning"}
        << "reads it from the current directory, so a user who starts it from anywhere else than a folder holding "
           "one sees \"Cannot open file text.dat.\"";
    QTest::newRow("text.dat over the capacity")
        << Files{{"text.dat", QByteArray(17 * 1024 * 1024, 'a')}} << QStringList{"text.dat:0: error"}
        << "the information page shows \"Text exceeds memo capacity.\" and no text";
    QTest::newRow("text.dat a directory")
        << Files{{"text.dat", "<directory>"}} << QStringList{"text.dat:0: error"}
        << "not a regular file: the information page shows \"Cannot open file text.dat.\" and no text";
    // An ordinary open of a FIFO for reading waits until someone opens it for writing, and here
    // nobody does. The check must look at the kind of file before it opens it, or this row would
    // hang.
    QTest::newRow("text.dat a FIFO") << Files{{"text.dat", "<fifo>"}} << QStringList{"text.dat:0: error"}
                                     << "not a regular file";
    QTest::newRow("install.dat a FIFO") << Files{{"install.dat", "<fifo>"}} << QStringList{"install.dat:0: error"}
                                        << "not a regular file";
    QTest::newRow("settings.dat a directory")
        << Files{{"settings.dat", "<directory>"}} << QStringList{"settings.dat:0: error"} << "not a regular file";
    QTest::newRow("install.dat of 3 GB") << Files{{"install.dat", "<3 GB sparse>"}}
                                         << QStringList{"install.dat:0: error"} << "3072 MiB long";
    // Same size as the install.dat above, but only a note. The hole reads as NULs, so the text
    // ends at byte 0 and is empty, and the capacity error of the 17 MiB row does not apply.
    QTest::newRow("text.dat of 3 GB") << Files{{"text.dat", "<3 GB sparse>"}} << QStringList{"text.dat:1: note"}
                                      << "cut at byte 0";
    QTest::newRow("no autorun.sh") << Files{{"autorun.sh", "<missing>"}} << QStringList{"autorun.sh:0: note"}
                                   << "the desktop will not offer to start the wizard";
    QTest::newRow("a name FAT refuses") << Files{{"what?.txt", "x"}} << QStringList{"what?.txt:0: note"}
                                        << "a FAT stick cannot hold this name";
    QTest::newRow("a name ending in a dot")
        << Files{{"notes.", "x"}} << QStringList{"notes.:0: note"} << "drops the dots and spaces at the end";
    // Needs a file system that tells letter case apart; on another the second file would overwrite
    // the first. The finding is placed at the later name in byte order, where capitals come first.
    QTest::newRow("names that differ only in case")
        << Files{{"README", "x"}, {"readme", "y"}} << QStringList{"readme:0: note"}
        << "differs from README only in letter case";

    // The Windows program, and the autorun.inf that starts it from a disc.
    // Each program a note of its own besides: it is not signed.
    const Files windows{{"Setup.exe", kWindowsProgram}, {"autorun.inf", kGoodAutorunInf}};
    // Returns a fresh copy of the Windows folder with the row's changes on top, so rows cannot
    // affect each other. "<missing>" passes through to Fill, which is how a row takes Setup.exe or
    // autorun.inf away again.
    const auto with = [&](const Files& more) {
        Files files = windows;
        for (auto it = more.begin(); it != more.end(); ++it) files[it.key()] = it.value();
        return files;
    };
    QTest::newRow("programs for both systems") << with({{"Setup", kPcElf}}) << QStringList{"Setup.exe:0: note"} << "";
    QTest::newRow("a Windows program without autorun.inf")
        << with({{"autorun.inf", "<missing>"}}) << QStringList{"Setup.exe:0: note", "autorun.inf:0: note"}
        << "from a disc, Windows will not offer to start Setup.exe (a stick needs none";
    // Findings come grouped by file, and within Tools.exe the warning about a second program
    // stands before the note that it is unsigned. The row fixes that order.
    QTest::newRow("two Windows programs")
        << with({{"Tools.exe", kWindowsProgram}})
        << QStringList{"Setup.exe:0: note", "Tools.exe:0: warning", "Tools.exe:0: note"}
        << "a second Windows program, beside Setup.exe";
    QTest::newRow("a 32-bit Windows program")
        << with({{"Setup.exe", Pe(0x14c, kGui, kExecutable, 0x10b)}})
        << QStringList{"Setup.exe:0: warning", "Setup.exe:0: note"}
        << "a program for 32-bit PC (x86) Windows, not the wizard's Windows build, which is for 64-bit PC (x86-64)";
    QTest::newRow("an Arm Windows program")
        << with({{"Setup.exe", Pe(0xaa64)}}) << QStringList{"Setup.exe:0: warning", "Setup.exe:0: note"}
        << "64-bit Arm (aarch64) Windows, which Windows on 64-bit PCs cannot run";
    QTest::newRow("a console Windows program")
        << with({{"Setup.exe", Pe(0x8664, kConsole)}}) << QStringList{"Setup.exe:0: warning", "Setup.exe:0: note"}
        << "a console program: Windows opens a console window with it";
    QTest::newRow("a library named .exe") << with({{"Setup.exe", Pe(0x8664, kGui, kDll)}})
                                          << QStringList{"autorun.inf:0: warning", "autorun.inf:2: warning"}
                                          << "open= names Setup.exe, a Windows library (DLL), not a program";
    QTest::newRow("autorun.inf without a Windows program")
        << with({{"Setup.exe", "<missing>"}}) << QStringList{"autorun.inf:0: warning", "autorun.inf:2: warning"}
        << "there is no Windows program (a .exe file) at the folder's top";
    QTest::newRow("autorun.inf a directory")
        << with({{"autorun.inf", "<directory>"}}) << QStringList{"Setup.exe:0: note", "autorun.inf:0: warning"}
        << "not a regular file";
    QTest::newRow("no [AutoRun] section")
        << with({{"autorun.inf", "[Setup]\r\nopen=Setup.exe\r\n"}})
        << QStringList{"Setup.exe:0: note", "autorun.inf:0: warning"} << "there is no [AutoRun] section";
    QTest::newRow("no open") << with({{"autorun.inf", "[AutoRun]\r\nlabel=Acme Fleet Manager 4.2 Setup\r\n"}})
                             << QStringList{"Setup.exe:0: note", "autorun.inf:1: warning"}
                             << "[AutoRun] has no open=: Windows offers nothing to start from the disc "
                                "(open=Setup.exe starts the wizard)";
    QTest::newRow("open naming a missing file")
        << with({{"autorun.inf", "[AutoRun]\nopen=Install.exe\nlabel=Acme Fleet Manager 4.2 Setup\n"}})
        << QStringList{"Setup.exe:0: note", "autorun.inf:2: warning"}
        << "open= names Install.exe, which the folder does not hold";
    QTest::newRow("open naming the Linux program")
        << with({{"Setup", kPcElf}, {"autorun.inf", "[AutoRun]\nopen=Setup\nlabel=Acme Fleet Manager 4.2 Setup\n"}})
        << QStringList{"Setup.exe:0: note", "autorun.inf:2: warning"}
        << "open= names Setup, a Linux program, which Windows cannot start: name the Windows program, Setup.exe";
    QTest::newRow("open naming a text file")
        << with({{"autorun.inf", "[AutoRun]\nopen=text.dat\nlabel=Acme Fleet Manager 4.2 Setup\n"}})
        << QStringList{"Setup.exe:0: note", "autorun.inf:2: warning"}
        << "open= names text.dat, which is no Windows program";
    // The value is read the way Windows would: quotes removed, the argument dropped, the backslash
    // taken as a path separator and letter case ignored, so it finds bin/Tool.exe. That file lies
    // below the folder's top and therefore does not count as a second Windows program.
    QTest::newRow("open in a folder below, quoted, with an argument")
        << with({{"bin", "<directory>"},
                 {"bin/Tool.exe", kWindowsProgram},
                 {"autorun.inf", "[AutoRun]\nopen=\"BIN\\tool.exe\" /quiet\nlabel=Acme Fleet Manager 4.2 Setup\n"}})
        << QStringList{"Setup.exe:0: note"} << "";
    // Other.exe is not in the folder, yet no finding says so: the second open= is reported as a
    // repeat and its value is not looked into.
    QTest::newRow("open given twice") << with(
        {{"autorun.inf", "[AutoRun]\nopen=Setup.exe\nopen=Other.exe\nlabel=Acme Fleet Manager 4.2 Setup\n"}})
                                      << QStringList{"Setup.exe:0: note", "autorun.inf:3: warning"}
                                      << "open= is given again: Windows takes the first, at line 2";
    QTest::newRow("[AutoRun] given twice")
        << with({{"autorun.inf", kGoodAutorunInf + "[autorun]\r\nopen=Other.exe\r\n"}})
        << QStringList{"Setup.exe:0: note", "autorun.inf:4: warning"}
        << "[autorun] appears again: Windows reads only the section at line 1";
    // The usual names are set to "<missing>" because Fill would otherwise write them beside the
    // capital ones, and the folder would hold two programs and two autorun.inf files.
    QTest::newRow("section, keys and names in any letter case")
        << with({{"Setup.exe", "<missing>"},
                 {"SETUP.EXE", kWindowsProgram},
                 {"autorun.inf", "<missing>"},
                 {"AUTORUN.INF",
                  "[autorun]\r\nOPEN=setup.exe\r\nIcon=Setup.EXE,0\r\nLabel=Acme Fleet Manager 4.2 "
                  "Setup\r\n"}})
        << QStringList{"SETUP.EXE:0: note"} << "";
    QTest::newRow("an icon the folder lacks")
        << with({{"autorun.inf", kGoodAutorunInf + "icon=Setup.ico\r\n"}})
        << QStringList{"Setup.exe:0: note", "autorun.inf:4: warning"}
        << "icon= names Setup.ico, which the folder does not hold: Explorer shows the drive's plain icon";
    QTest::newRow("no label") << with({{"autorun.inf", "[AutoRun]\r\nopen=Setup.exe\r\n"}})
                              << QStringList{"Setup.exe:0: note", "autorun.inf:1: note"}
                              << "[AutoRun] has no label=: Explorer names the disc by its volume label";
    QTest::newRow("a label other than the title")
        << with({{"autorun.inf", "[AutoRun]\r\nopen=Setup.exe\r\nlabel=Acme\r\n"}})
        << QStringList{"Setup.exe:0: note", "autorun.inf:3: note"}
        << "label= is \"Acme\", where the pages are captioned \"Acme Fleet Manager 4.2 Setup\"";
    QTest::newRow("a label in UTF-8") << with({{"settings.dat", "[Info]\nWindowTitle=Caf\xc3\xa9\n"},
                                               {"autorun.inf", "[AutoRun]\nopen=Setup.exe\nlabel=Caf\xc3\xa9\n"}})
                                      << QStringList{"settings.dat:0: note", "Setup.exe:0: note",
                                                     "autorun.inf:3: warning"}
                                      << "label= is UTF-8, which Windows reads in the code page of its own language";
    // The same label as in the row above, but in UTF-16, and the warning about the label is gone.
    // It also has to equal the UTF-8 title from settings.dat after decoding, or a note about
    // differing captions would appear.
    QTest::newRow("a label in UTF-16") << with(
        {{"settings.dat", "[Info]\nWindowTitle=Caf\xc3\xa9\n"},
         {"autorun.inf", Utf16("[AutoRun]\r\nopen=Setup.exe\r\nlabel=Caf\u00e9\r\n")}})
                                       << QStringList{"settings.dat:0: note", "Setup.exe:0: note"} << "";
    QTest::newRow("a signed Windows program")
        << with({{"Setup.exe", SignedProgram()}}) << QStringList{"Setup.exe:0: note"}
        << "Setup.exe: note: signed (Authenticode) by " + kSigner + " (whether the signature holds";
    QTest::newRow("an unsigned Windows program")
        << with({}) << QStringList{"Setup.exe:0: note"}
        << "not signed (no Authenticode signature): Windows' SmartScreen warns a user who downloaded it";
    // The headers at the start are untouched and still state the table's full size, so dropping
    // 200 bytes from the end leaves the table reaching past the file.
    QTest::newRow("a signature cut short")
        << with({{"Setup.exe", SignedProgram().chopped(200)}}) << QStringList{"Setup.exe:0: warning"}
        << "its Authenticode signature does not read (its certificate table lies past the file's end)";
    QTest::newRow("a certificate table of another kind")
        << with({{"Setup.exe", SignedProgram(6, 1)}}) << QStringList{"Setup.exe:0: warning"}
        << "its certificate table holds a certificate of type 1, not an Authenticode signature";
    QTest::newRow("a signature that is not DER") << with({{"Setup.exe", SignedProgram(8, 0x31)}})
                                                 << QStringList{"Setup.exe:0: warning"} << "(its signature is not DER)";
    QTest::newRow("the shipped autorun.inf")
        << with({{"Setup", kPcElf}, {"autorun.inf", ShippedAutorunInf()}})
        << QStringList{"Setup.exe:0: note", "autorun.inf:8: note"}
        << "label= is \"Setup\", where the pages are captioned \"Acme Fleet Manager 4.2 Setup\"";
}

void TestSetupCheck::findings()
{
    // The alias matters here. QFETCH is a macro, and the comma in QMap<QString, QByteArray> would
    // split the type into two arguments.
    QFETCH(Files, files);
    QFETCH(QStringList, expected);
    QFETCH(QString, phrase);
    QTemporaryDir folder;
    Fill(folder.path(), files);
    const setupcheck::FolderReport report
        = setupcheck::CheckFolder(folder.path().toStdString(), setupcheck::WizardTranslations());
    QCOMPARE(Summary(report.findings), expected);
    // Searches the text of all the findings joined together, so a phrase may come from a later
    // one: in "a Windows program without autorun.inf" it belongs to the second. An empty phrase
    // skips the check.
    if (!phrase.isEmpty()) QVERIFY2(Messages(report.findings).contains(phrase), qPrintable(Messages(report.findings)));
}

void TestSetupCheck::charactersNoFontDraws_data()
{
    QTest::addColumn<Files>("files");
    QTest::addColumn<bool>("carried");  // the wizard carries its fonts
    QTest::addColumn<QStringList>("expected");  // file:line of each such warning
    QTest::addColumn<QString>("named");  // in the first one's message

    QTest::newRow("Japanese title") << Files{{"settings.dat", "[Info]\nWindowTitle=\xe6\x97\xa5\xe6\x9c\xac 4.2\n"}}
                                    << true << QStringList{"settings.dat:2"}
                                    << "\xe6\x97\xa5 (U+65E5), \xe6\x9c\xac (U+672C);";
    QTest::newRow("Japanese on the third line of the text")
        << Files{{"text.dat", "Welcome\r\n\r\nWelcome \xe3\x81\x93\xe3\x82\x93\r\n"}} << true
        << QStringList{"text.dat:3"} << "2 characters are in no font the wizard carries: \xe3\x81\x93 (U+3053)";
    QTest::newRow("Arabic in an entry and in its [COMMON] line")
        << Files{{"install.dat", "[POST]\ninstall1=a,x\n[COMMON]\na=\xd9\x85\xd8\xb1\n"}} << true
        << QStringList{"install.dat:4"} << "\xd9\x85 (U+0645)";
    // Eleven characters, U+4E00 to U+4E09 and then U+4E00 again. The message says 10, so a
    // repeated character is counted once.
    QTest::newRow("more than eight, named by the first eight")
        << Files{{"text.dat",
                  "\xe4\xb8\x80\xe4\xb8\x81\xe4\xb8\x82\xe4\xb8\x83\xe4\xb8\x84\xe4\xb8\x85\xe4\xb8\x86\xe4\xb8\x87"
                  "\xe4\xb8\x88\xe4\xb8\x89\xe4\xb8\x80"}}
        << true << QStringList{"text.dat:1"} << "10 characters are in no font the wizard carries:";
    QTest::newRow("European letters") << Files{{"text.dat",
                                                "Caf\xc3\xa9, \xd0\x9f\xd1\x80\xd0\xb8, "
                                                "\xce\x95\xce\xbb\xce\xbb\xce\xac\xce\xb4\xce\xb1 \xe2\x82\xac"}}
                                      << true << QStringList{} << "";
    // U+FEFF, U+200F, U+00AD, U+200D and U+2060, which a font may lack without anything being
    // drawn wrongly. The string is broken after each mark because the letters a to e are hex
    // digits and would be swallowed by the escape before them.
    QTest::newRow("marks that take no glyph") << Files{{"text.dat",
                                                        "\xef\xbb\xbf"
                                                        "a\xe2\x80\x8f"
                                                        "b\xc2\xad"
                                                        "c\xe2\x80\x8d"
                                                        "d\xe2\x81\xa0"
                                                        "e"}}
                                              << true << QStringList{} << "";
    // A build on the machine's Qt draws with the machine's fonts, which
    // setupcheck cannot know.
    QTest::newRow("no fonts carried") << Files{{"text.dat", "\xe6\x97\xa5\xe6\x9c\xac"}} << false << QStringList{}
                                      << "";
}

void TestSetupCheck::charactersNoFontDraws()
{
    QFETCH(Files, files);
    QFETCH(bool, carried);
    QFETCH(QStringList, expected);
    QFETCH(QString, named);
    QTemporaryDir folder;
    Fill(folder.path(), files);
    // The font file itself is read for the characters it has. The lambda below keeps a reference
    // to this object, so it has to outlive the call of CheckFolder.
    const setupcheck::FontCoverage fonts({SHIPPED_FONT});
    setupcheck::DrawnCharacters drawn;
    if (carried) drawn = [&](char32_t c) { return fonts.Draws(c); };
    const setupcheck::FolderReport report
        = setupcheck::CheckFolder(folder.path().toStdString(), setupcheck::WizardTranslations(), drawn);
    QStringList found;
    QString message;
    for (const setupcheck::Finding& finding : report.findings) {
        // Other findings, such as notes about a file's encoding, are passed over: these rows judge
        // the font warnings alone and need not be free of anything else.
        if (finding.message.find("in no font the wizard carries") == std::string::npos) continue;
        QCOMPARE(int(finding.severity), int(setupcheck::Severity::Warning));
        found << QStringLiteral("%1:%2")
                     .arg(QFileInfo(QString::fromStdString(finding.file)).fileName())
                     .arg(finding.line);
        // Keeps the first font warning's text for the check at the end; later ones count only by
        // file and line.
        if (message.isEmpty()) message = QString::fromStdString(finding.message);
    }
    QCOMPARE(found, expected);
    QVERIFY2(message.contains(named), qPrintable(message));
}

void TestSetupCheck::previewDrawsTheFourWindows()
{
    QTemporaryDir folder, out;
    Fill(folder.path(), {});
    QString error;
    std::string notice;
    // Draws the pages in this process and returns the paths it wrote, so four entries stand for
    // four pictures. What a user should be told, but which is no failure, comes back separately in
    // the notice.
    const QStringList written = setupcheck::WritePreview(folder.path().toStdString() + "/", out.path(), error, notice);
    QCOMPARE(written.size(), 4);
    QCOMPARE(QString::fromStdString(notice),
             "no program in " + folder.path() + ": the completion message is captioned \"Setup\"");
    const QStringList pages = {"1-information.png", "2-installation-type.png", "3-progress.png"};
    for (const QString& name : pages) {
        const QImage picture(out.filePath(name));
        // The three pages share one fixed size, 383 by 277 pixels. The completion message below is
        // only held to a minimum.
        QCOMPARE(picture.size(), QSize(383, 255 + 22));
        // The caption is stored in the PNG as a text entry called "Title", so the test can read it
        // back without recognising letters in the picture.
        QCOMPARE(picture.text("Title"), QStringLiteral("Acme Fleet Manager 4.2 Setup"));
    }
    const QImage completed(out.filePath("4-completed.png"));
    QVERIFY(completed.width() > 200 && completed.height() > 60);
    QCOMPARE(completed.text("Title"), QStringLiteral("Setup"));
}

void TestSetupCheck::logAndPreviewInTheFoldersLanguage()
{
    // What a German user will see: the log's phrases and the pages, as the
    // wizard's own German catalogue has them.
    QTemporaryDir english, german, out;
    Fill(english.path(), {});
    Fill(german.path(), {{"settings.dat", kGoodSettings + "Language=de\r\n"}});
    // Fetches the German phrases by switching this process to German for a moment. The switch back
    // must come before the previews below, which run in the same process and would otherwise start
    // out in German.
    SpeakTranslation(QStringLiteral("de"));
    const setupfiles::LogPhrases phrases = TFileCopyForm::LogPhrases();
    SpeakTranslation({});
    // Guards the comparison that follows. If the translation failed to load, the phrases would be
    // the English ones, and an equally untranslated log would pass.
    QVERIFY(phrases.copyingFiles != setupfiles::LogPhrases().copyingFiles);

    const ChildProcess::Result log
        = ChildProcess{SetupCheck(), {QStringLiteral("--log"), QStringLiteral("administration"), german.path()}}.Run();
    QVERIFY(log.ended);
    // Splitting at line feeds leaves an empty last item after the final one, hence the empty
    // string that closes the expected list. Comparing whole lists also rules out extra lines in
    // the log.
    QCOMPARE(
        QString::fromUtf8(log.out).split(QLatin1Char('\n')),
        QStringList({QString::fromStdString(phrases.scriptHeader) + german.path() + "/install.dat",
                     QString::fromStdString(phrases.copyingFiles), QString::fromStdString(phrases.updatingRegistry),
                     QString::fromStdString(phrases.updatingStartMenu), QString()}));

    QString error;
    std::string notice;
    // English first, then German, in one process: the language has to come from the folder given,
    // not from what was drawn before.
    for (const auto* folder : {&english, &german})
        QCOMPARE(setupcheck::WritePreview(folder->path().toStdString() + "/",
                                          out.filePath(folder == &english ? "en" : "de"), error, notice)
                     .size(),
                 4);
    // The progress page is not compared. For the other three any difference in pixels will do, as
    // the point is that the language reached the picture.
    for (const char* name : {"1-information.png", "2-installation-type.png", "4-completed.png"})
        QVERIFY2(QImage(out.filePath(QStringLiteral("en/") + name))
                     != QImage(out.filePath(QStringLiteral("de/") + name)),
                 name);
}

void TestSetupCheck::previewIntoAFolderNamedFromHere()
{
    // "setupcheck --preview out f" from the folder above f: the pictures go
    // into ./out, as any command-line tool takes a relative path.
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("f")));
    Fill(root.filePath(QStringLiteral("f")), {});
    const ChildProcess::Result run
        = ChildProcess{SetupCheck(),
                       {QStringLiteral("--preview"), QStringLiteral("out"), QStringLiteral("f")},
                       root.path()}
              .Run();
    QVERIFY(run.ended);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(QFileInfo(root.filePath(QStringLiteral("out/1-information.png"))).isFile(), run.out + run.err);
    // A relative output path must be resolved against the directory the command was started in.
    // Resolved against the folder being previewed, it would end up in f/out.
    QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("f/out"))));
}

void TestSetupCheck::previewCaption_data()
{
    QTest::addColumn<Files>("files");
    QTest::addColumn<QString>("caption");  // of the completion message
    QTest::addColumn<QString>("said");  // on standard error

    // The caption comes from the program's file name: the suffix is dropped, the first letter is a
    // capital and the rest turn small, so "MYSETUP.run" gives "Mysetup".
    QTest::newRow("a program renamed") << Files{{"MYSETUP.run", "<elf>"}} << "Mysetup"
                                       << "";
    QTest::newRow("Setup") << Files{{"Setup", "<elf>"}} << "Setup"
                           << "";
    // setupcheck may be shipped in the folder it checks. It is left out when looking for the
    // program, or this folder would count as holding two.
    QTest::newRow("beside setupcheck") << Files{{"Install.bin", "<elf>"}, {"setupcheck", "<elf>"}} << "Install"
                                       << "";
    QTest::newRow("data files alone")
        << Files{} << "Setup"
        << "setupcheck: no program in FOLDER: the completion message is captioned \"Setup\"\n";
    // The file is only a 20-byte header, so it could not be started even on an Arm machine. The
    // caption must come from the name and the header alone.
    QTest::newRow("an Arm program, previewed on a PC") << Files{{"MYSETUP.run", kArmElf}} << "Mysetup"
                                                       << "";
    QTest::newRow("two programs")
        << Files{{"Setup", "<elf>"}, {"Other", "<elf>"}} << "Setup"
        << "setupcheck: two programs in FOLDER (Other, Setup): the completion message is captioned \"Setup\"\n";
}

void TestSetupCheck::previewCaption()
{
    QFETCH(Files, files);
    QFETCH(QString, caption);
    QFETCH(QString, said);
    QTemporaryDir folder, out;
    Fill(folder.path(), files);
    const ChildProcess::Result check = ChildProcess{SetupCheck(), {"--preview", out.path(), folder.path()}}.Run();
    QVERIFY(check.ended);
    QCOMPARE(check.exitCode, 0);
    // Compares standard error as a whole, so an empty expectation means that nothing at all may be
    // said. FOLDER stands for the temporary path, which is not known when the table is built.
    QCOMPARE(QString::fromUtf8(check.err), said.replace("FOLDER", folder.path()));
    QCOMPARE(QImage(out.filePath("4-completed.png")).text("Title"), caption);
    // The pages keep settings.dat's title, whatever the program is called.
    QCOMPARE(QImage(out.filePath("1-information.png")).text("Title"), QStringLiteral("Acme Fleet Manager 4.2 Setup"));
}

// The same expectations are put to two implementations, ProgramsIn in C++ and the shell script
// autorun.sh, so that the check and the script agree on what counts as a program.
void TestSetupCheck::programsAsAutorunFindsThem_data()
{
    QTest::addColumn<Files>("files");  // beside the data files, which are no programs
    QTest::addColumn<QStringList>("programs");

    QTest::newRow("none") << Files{} << QStringList{};
    QTest::newRow("one, any name") << Files{{"MYSETUP.run", "<elf>"}} << QStringList{"MYSETUP.run"};
    QTest::newRow("hidden") << Files{{".Setup", "<elf>"}} << QStringList{};
    QTest::newRow("setupcheck is not it") << Files{{"setupcheck", "<elf>"}, {"Setup", "<elf>"}} << QStringList{"Setup"};
    QTest::newRow("a script") << Files{{"Setup", "#!/bin/sh\nexit 0\n"}} << QStringList{};
    // Three bytes, one short of the ELF magic. A reader has to cope with a file that ends before
    // the four bytes it wants to compare.
    QTest::newRow("shorter than the magic") << Files{{"Setup",
                                                      "\x7F"
                                                      "EL"}}
                                            << QStringList{};
    QTest::newRow("a directory named like one") << Files{{"Setup", "<directory>"}} << QStringList{};
    QTest::newRow("a link to one") << Files{{"Setup", "<link to the probe>"}} << QStringList{"Setup"};
    // A link and its target count as two programs, as no attempt is made to see that they are one
    // file. autorun.sh must then refuse to choose between them.
    QTest::newRow("a link beside its target")
        << Files{{"real", "<elf>"}, {"Setup", "<link to real>"}} << QStringList{"Setup", "real"};
    QTest::newRow("a link to nothing") << Files{{"Setup", "<link to nowhere>"}} << QStringList{};
    QTest::newRow("a link to a directory") << Files{{"Setup", "<link to ..>"}} << QStringList{};
    // Sorted by byte value, so the capital B (0x42) comes before a (0x61) and b. A locale's
    // sorting could put the small a first.
    QTest::newRow("three, in byte order")
        << Files{{"b", "<elf>"}, {"B", "<elf>"}, {"a", "<elf>"}} << QStringList{"B", "a", "b"};
    QTest::newRow("beside a Windows program")
        << Files{{"Setup", "<elf>"}, {"Setup.exe", kWindowsProgram}} << QStringList{"Setup"};
}

void TestSetupCheck::programsAsAutorunFindsThem()
{
    QFETCH(Files, files);
    QFETCH(QStringList, programs);
    QTemporaryDir folder;
    files["autorun.sh"] = "<missing>";
    Fill(folder.path(), files);
    QVERIFY(QFile::copy(AUTORUN_SH, folder.filePath("autorun.sh")));
    QStringList found;
    for (const std::string& name : setupfiles::ProgramsIn(folder.path().toStdString()))
        found << QString::fromStdString(name);
    QCOMPARE(found, programs);

    // autorun.sh itself, on the same folder: it starts the one program there
    // (the probe prints its file), or names why it cannot.
    const ChildProcess::Result autorun
        = ChildProcess{"/bin/sh", {folder.filePath("autorun.sh")}, {}, {"DISPLAY", "WAYLAND_DISPLAY"}}.Run();
    QVERIFY(autorun.ended);
    const QString said = QString::fromUtf8(autorun.err);
    if (programs.size() == 1) {
        QCOMPARE(autorun.exitCode, 0);
        // The probe prints the path of its own file. For a row where Setup is a link, that is the
        // target's path, so the expected one is resolved in the same way.
        QCOMPARE(QString::fromUtf8(autorun.out), QFileInfo(folder.filePath(programs[0])).canonicalFilePath());
    } else {
        QCOMPARE(autorun.exitCode, 1);
        // Two entries are sure to exist in the second branch, since the size is neither 1 nor 0.
        // With three programs the script still names the first two: "(B and a)".
        const QString expected
            = programs.isEmpty() ? "no program stands in" : "(" + programs[0] + " and " + programs[1] + ")";
        QVERIFY2(said.contains(expected), qPrintable(said));
    }
}

// Two questions for each folder: which names count as Windows programs, and what one file's
// headers say. They may differ on purpose, as a file can have perfectly readable headers and still
// not be a program to start, because of its name or its kind.
void TestSetupCheck::windowsProgramsByTheirHeaders_data()
{
    QTest::addColumn<Files>("files");
    QTest::addColumn<QStringList>("programs");  // setupfiles::WindowsProgramsIn's
    QTest::addColumn<QString>("file");  // whose headers are read
    QTest::addColumn<int>("machine");  // 0: no PE header
    QTest::addColumn<int>("subsystem");

    QTest::newRow("64-bit PC, of the desktop")
        << Files{{"Setup.exe", kWindowsProgram}} << QStringList{"Setup.exe"} << "Setup.exe" << 0x8664 << 2;
    QTest::newRow("a console program") << Files{{"Setup.exe", Pe(0x8664, kConsole)}} << QStringList{"Setup.exe"}
                                       << "Setup.exe" << 0x8664 << 3;
    QTest::newRow("32-bit PC, PE32") << Files{{"Setup.exe", Pe(0x14c, kGui, kExecutable, 0x10b)}}
                                     << QStringList{"Setup.exe"} << "Setup.exe" << 0x14c << 2;
    QTest::newRow("64-bit Arm") << Files{{"Setup.exe", Pe(0xaa64)}} << QStringList{"Setup.exe"} << "Setup.exe" << 0xaa64
                                << 2;
    QTest::newRow("named in capitals") << Files{{"SETUP.EXE", kWindowsProgram}} << QStringList{"SETUP.EXE"}
                                       << "SETUP.EXE" << 0x8664 << 2;
    // The list is empty because the name lacks .exe, yet the headers still read as 0x8664: reading
    // them does not depend on the name. The next few rows follow the same pattern.
    QTest::newRow("not named .exe") << Files{{"Setup", kWindowsProgram}} << QStringList{} << "Setup" << 0x8664 << 2;
    QTest::newRow("only .exe") << Files{{".exe", kWindowsProgram}} << QStringList{} << ".exe" << 0x8664 << 2;
    QTest::newRow("hidden") << Files{{".Setup.exe", kWindowsProgram}} << QStringList{} << ".Setup.exe" << 0x8664 << 2;
    QTest::newRow("a library") << Files{{"Setup.exe", Pe(0x8664, kGui, kDll)}} << QStringList{} << "Setup.exe" << 0x8664
                               << 2;
    // 0x0020 is kExecutable without the 0x0002 bit that marks an image as runnable. kDll, in the
    // row above, keeps that bit and adds 0x2000 for a library.
    QTest::newRow("not an executable image")
        << Files{{"Setup.exe", Pe(0x8664, kGui, 0x0020)}} << QStringList{} << "Setup.exe" << 0x8664 << 2;
    QByteArray dos = kWindowsProgram;
    dos.replace(0x80, 4, QByteArray("NE\0\0", 4));
    QTest::newRow("a 16-bit Windows program (NE)")
        << Files{{"Setup.exe", dos}} << QStringList{} << "Setup.exe" << 0 << 0;
    QByteArray far = kWindowsProgram;
    // Sets the pointer to 0x7fffffff, the largest signed 32-bit number. Besides lying far beyond
    // the 512 bytes, it would overflow if a reader added an offset to it in a plain int before
    // checking the range.
    far.replace(0x3c, 4, QByteArray("\xff\xff\xff\x7f", 4));
    QTest::newRow("a signature past the end") << Files{{"Setup.exe", far}} << QStringList{} << "Setup.exe" << 0 << 0;
    // Keeps bytes 0 to 219, and the subsystem begins at 220. The machine is still in the file, but
    // a header that cannot be read to its subsystem counts as none, so both values are 0.
    QTest::newRow("cut in its optional header")
        << Files{{"Setup.exe", kWindowsProgram.left(0x98 + 68)}} << QStringList{} << "Setup.exe" << 0 << 0;
    QByteArray object = kWindowsProgram;
    // Clearing one byte is enough: the size is 240, 0x00f0, so its upper byte is zero already.
    object[0x84 + 16] = 0;  // no optional header
    QTest::newRow("no optional header") << Files{{"Setup.exe", object}} << QStringList{} << "Setup.exe" << 0 << 0;
    QByteArray rom = kWindowsProgram;
    rom[0x98] = 0x07;  // a ROM image's magic, 0x107
    rom[0x99] = 0x01;
    QTest::newRow("another optional header") << Files{{"Setup.exe", rom}} << QStringList{} << "Setup.exe" << 0 << 0;
    QTest::newRow("an ELF program") << Files{{"Setup.exe", kPcElf}} << QStringList{} << "Setup.exe" << 0 << 0;
    QTest::newRow("MZ alone") << Files{{"Setup.exe", "MZ"}} << QStringList{} << "Setup.exe" << 0 << 0;
    QTest::newRow("a directory") << Files{{"Setup.exe", "<directory>"}} << QStringList{} << "Setup.exe" << 0 << 0;
    QTest::newRow("a link to one") << Files{{"real.bin", kWindowsProgram}, {"Setup.exe", "<link to real.bin>"}}
                                   << QStringList{"Setup.exe"} << "Setup.exe" << 0x8664 << 2;
    QTest::newRow("three, in byte order")
        << Files{{"b.exe", kWindowsProgram}, {"A.EXE", kWindowsProgram}, {"a.exe", kWindowsProgram}}
        << QStringList{"A.EXE", "a.exe", "b.exe"} << "a.exe" << 0x8664 << 2;
}

void TestSetupCheck::windowsProgramsByTheirHeaders()
{
    QFETCH(Files, files);
    QFETCH(QStringList, programs);
    QFETCH(QString, file);
    QFETCH(int, machine);
    QFETCH(int, subsystem);
    QTemporaryDir folder;
    Fill(folder.path(), files);
    QStringList found;
    for (const std::string& name : setupfiles::WindowsProgramsIn(folder.path().toStdString()))
        found << QString::fromStdString(name);
    QCOMPARE(found, programs);
    const std::string path = folder.filePath(file).toStdString();
    const std::optional<setupfiles::PeHeader> header = setupfiles::ReadPeHeader(path);
    // A file without a readable header gives 0 here, which is how the table writes "none". Neither
    // number is 0 in a row that has a header, so the two cases cannot be confused.
    QCOMPARE(header ? header->machine : 0, machine);
    QCOMPARE(header ? header->subsystem : 0, subsystem);
    // The short form that returns just the machine must agree with the full reader, also about
    // which files have no header.
    QCOMPARE(setupfiles::PeMachine(path).value_or(0), machine);
}

// The exit code is part of what is tested: 0 when nothing needs attention, 1 when there is a
// warning, 2 when the command line is wrong or the folder cannot be read. Notes do not raise it:
// the folders with an unsigned Setup.exe note still end with 0.
void TestSetupCheck::commandLine_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<Files>("files");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");  // in stdout, or stderr for status 2
    QTest::newRow("clean")
        << QStringList{"FOLDER"} << Files{} << 0
        << "setupcheck: no findings (station install: 2 entries, 8 log lines; title \"Acme Fleet Manager 4.2 Setup\"; "
           "in English)";
    QTest::newRow("in German") << QStringList{"FOLDER"} << Files{{"settings.dat", kGoodSettings + "Language=de\r\n"}}
                               << 0 << "; in de)";
    QTest::newRow("an Arm folder, checked on a PC")
        << QStringList{"FOLDER"} << Files{{"Setup", kArmElf}} << 0 << "; for 64-bit Arm (aarch64) Linux)";
    // The probe is built along with the tests, so its machine is that of the build. The expected
    // text is therefore chosen by the processor; on anything but arm64 the row expects x86-64.
    QTest::newRow("a PC folder") << QStringList{"FOLDER"} << Files{{"Setup", "<elf>"}} << 0
                                 << QStringLiteral("; for %1 Linux)")
                                        .arg(QSysInfo::currentCpuArchitecture() == "arm64" ? "64-bit Arm (aarch64)"
                                                                                           : "64-bit PC (x86-64)");
    QTest::newRow("a folder for both systems")
        << QStringList{"FOLDER"}
        << Files{{"Setup", kPcElf}, {"Setup.exe", kWindowsProgram}, {"autorun.inf", kGoodAutorunInf}} << 0
        << "; for 64-bit PC (x86-64) Linux and Windows)";
    QTest::newRow("a Windows folder") << QStringList{"FOLDER"}
                                      << Files{{"Setup.exe", kWindowsProgram}, {"autorun.inf", kGoodAutorunInf}} << 0
                                      << "; for 64-bit PC (x86-64) Windows)";
    QTest::newRow("an Arm Linux program and a PC Windows one")
        << QStringList{"FOLDER"}
        << Files{{"Setup", kArmElf}, {"Setup.exe", kWindowsProgram}, {"autorun.inf", kGoodAutorunInf}} << 0
        << "; for 64-bit Arm (aarch64) Linux and 64-bit PC (x86-64) Windows)";
    // With two Windows programs it is not clear which one the folder is for, so the summary names
    // Linux alone. The status is 1 because of the warning about Tools.exe.
    QTest::newRow("two Windows programs, said of neither")
        << QStringList{"FOLDER"}
        << Files{{"Setup", kPcElf}, {"Setup.exe", kWindowsProgram}, {"Tools.exe", kWindowsProgram}} << 1
        << "; for 64-bit PC (x86-64) Linux)";
    QTest::newRow("a console Windows program")
        << QStringList{"FOLDER"} << Files{{"Setup.exe", Pe(0x8664, kConsole)}, {"autorun.inf", kGoodAutorunInf}} << 1
        << "/Setup.exe: warning: a console program";
    QTest::newRow("a mistake") << QStringList{"FOLDER"} << Files{{"install.dat", "[POST]\ninstall1=x,y\n"}} << 1
                               << "install.dat:2: warning: \"x\" is not a key of [COMMON]";
    QTest::newRow("--log") << QStringList{"--log", "administration", "FOLDER"} << Files{} << 0
                           << "Copying files...\nUpdating Registry...\nUpdating Start Menu...\n";
    QTest::newRow("--help") << QStringList{"--help"} << Files{} << 0 << "usage: setupcheck";
    QTest::newRow("--version") << QStringList{"--version"} << Files{} << 0 << "setupcheck 1.0";
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << Files{} << 2 << "unknown option '--frobnicate'";
    QTest::newRow("bad --log choice") << QStringList{"--log", "both", "FOLDER"} << Files{} << 2
                                      << "--log takes station or administration";
    QTest::newRow("no such folder") << QStringList{"/no/such/folder"} << Files{} << 2 << "cannot read the folder";
}

void TestSetupCheck::commandLine()
{
    QFETCH(QStringList, args);
    QFETCH(Files, files);
    QFETCH(int, status);
    QFETCH(QString, output);
    QTemporaryDir folder;
    Fill(folder.path(), files);
    // Puts the real path wherever a row says FOLDER. Rows without the word, such as --help, run
    // with their arguments as they stand.
    args.replaceInStrings("FOLDER", folder.path());
    const ChildProcess::Result check = ChildProcess{SetupCheck(), args}.Run();
    QVERIFY(check.ended);
    QCOMPARE(check.exitCode, status);
    // Errors of usage go to standard error and findings to standard output. Looking in the one
    // that fits the status also checks that the text went to the right place.
    const QString text = QString::fromUtf8(status == 2 ? check.err : check.out);
    QVERIFY2(text.contains(output), qPrintable(text));
}

void TestSetupCheck::fontsAddedFromThisMachine()
{
    // A shipped folder (setupcheck with its fonts/ beside it) whose text.dat
    // is Japanese beyond the translation's letters, and holds one character
    // no font anywhere has. The plain check names what no font of the
    // folder writes and the option that mends it; --add-fonts takes them
    // from this machine's Noto CJK, which rewrites the folder's own face of
    // that family, with the licence beside it; then the check is quiet about
    // them, the preview draws no empty box, and a second run has nothing to do.
    QTemporaryDir shipped;
    const QString fonts = shipped.filePath("fonts");
    QVERIFY(QDir().mkpath(fonts));
    // The test runs a copy, because the tool looks for fonts/ beside its own file and --add-fonts
    // rewrites what it finds there. Run from the build, it would not see this folder's fonts.
    QVERIFY(QFile::copy(SetupCheck(), shipped.filePath("setupcheck")));
    QFile::setPermissions(shipped.filePath("setupcheck"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(QFile::copy(SHIPPED_FONT, fonts + "/LiberationSans-Regular.ttf"));
    QVERIFY(QFile::copy(JAPANESE_FONT, fonts + "/NotoSansCJKjp-Regular.otf"));
    const QByteArray text = QStringLiteral("ようこそ。\nウィザードへ\n\U0010FFFD").toUtf8();
    Fill(shipped.path(), {{"settings.dat", kGoodSettings + "Language=ja\r\n"}, {"text.dat", text}});
    // Joins both output streams, so the checks below need not know which one a message goes to.
    // The exit code travels with the text, as the steps expect different ones.
    const auto run = [&](const QStringList& args) {
        const ChildProcess::Result result = ChildProcess{shipped.filePath("setupcheck"), args}.Run();
        return std::make_pair(result.exitCode, QString::fromUtf8(result.out + result.err));
    };

    auto [status, output] = run({shipped.path()});
    QCOMPARE(status, 1);
    QVERIFY2(output.contains("text.dat:1: warning: 8 characters are in no font the wizard carries: う (U+3046)")
                 && output.contains("setupcheck --add-fonts"),
             qPrintable(output));
    // The preview has to agree with the check: 8 missing characters, each standing once in the
    // text, make 8 empty boxes. The status is 0 all the same, since the pictures could be drawn.
    std::tie(status, output) = run({"--preview", shipped.filePath("before"), shipped.path()});
    QVERIFY2(status == 0 && output.contains("1-information.png: the text box draws 8 empty boxes"), qPrintable(output));

    std::tie(status, output) = run({"--add-fonts", shipped.path()});
    QCOMPARE(status, 1);  // U+10FFFD stays: no font has it
    QVERIFY2(output.contains("rewrote " + fonts + "/NotoSansCJKjp-Regular.otf")
                 && output.contains("7 characters of the data files added")
                 && output.contains("1 characters of the data files are still in no font of the folder"),
             qPrintable(output));
    QFile licence(fonts + "/NotoSansCJKJP-DataFiles-LICENSE.txt");
    QVERIFY(licence.open(QIODevice::ReadOnly));
    const QByteArray licenceText = licence.readAll();
    QVERIFY(licenceText.contains("SIL Open Font License") && licenceText.contains("PREAMBLE"));

    std::tie(status, output) = run({shipped.path()});
    // Of the 8 characters 7 are now in the rewritten font, which leaves one. The wording changes
    // to the singular with it.
    QVERIFY2(output.contains("1 character is in no font the wizard carries: \U0010FFFD (U+10FFFD)"),
             qPrintable(output));
    std::tie(status, output) = run({"--preview", shipped.filePath("after"), shipped.path()});
    QVERIFY2(status == 0 && output.contains("1-information.png: the text box draws 1 empty box"), qPrintable(output));

    // Fills the same folder again: the data files are overwritten and the rewritten font stays.
    // U+10FFFD takes 4 bytes in UTF-8, so chopping 4 removes exactly that character and leaves a
    // text the fonts now cover completely.
    Fill(shipped.path(), {{"settings.dat", kGoodSettings + "Language=ja\r\n"}, {"text.dat", text.chopped(4)}});
    std::tie(status, output) = run({"--add-fonts", shipped.path()});
    // Now 0, where the first --add-fonts ended with 1: that status came from the character that
    // could not be supplied, not from the fonts having been changed.
    QCOMPARE(status, 0);
    QVERIFY2(output.contains("every character of the data files (0 were missing)"), qPrintable(output));
}

// Creates the QApplication that the previews' windows and applicationDirPath need. The generated
// moc file is included below because the class with Q_OBJECT is declared in this source file and
// not in a header.
QTEST_MAIN(TestSetupCheck)
#include "tst_setupcheck.moc"
