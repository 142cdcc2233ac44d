/*
 * Checks how setup files are read, from single lookups up to the settings and language tags drawn
 * from them. A test typically writes a small file into a temporary directory, makes a ProfileFile
 * on its path and compares what a lookup of section and key gives, with a default that shows when
 * nothing was found. Further tests change the file between or during lookups, put something other
 * than a readable file at the path, or record what the parser reports line by line. The directory
 * dir_ is shared by the whole run, so each test uses file names of its own there.
 */
#include "setupfiles/LanguageSetting.h"
#include "setupfiles/ProfileFile.h"
#include "setupfiles/SettingsFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#if defined(Q_OS_WIN)
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <fstream>

using setupfiles::ProfileFile;

namespace {

// lookups.tsv spells bytes as \\, \t, \r, \n and \xHH.
QByteArray Unescape(const QByteArray& field)
{
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        // A backslash that ends the field has nothing to escape and stays as it is.
        if (field[i] != '\\' || i + 1 >= field.size()) {
            out += field[i];
            continue;
        }
        const char c = field[++i];
        // A character without a meaning of its own after the backslash stands for itself, which is
        // how a doubled backslash becomes one.
        if (c == 't')
            out += '\t';
        else if (c == 'r')
            out += '\r';
        else if (c == 'n')
            out += '\n';
        else if (c == 'x') {
            // Exactly two digits belong to the escape: for \xe9 the index is on the x, the digits
            // e9 give the byte 0xE9, and the index then moves past both.
            out += static_cast<char>(field.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        } else
            out += c;
    }
    return out;
}

// The size is passed along, so that NUL bytes within a field survive. A conversion from the bare
// pointer would stop at the first one.
std::string Str(const QByteArray& bytes) { return std::string(bytes.constData(), static_cast<size_t>(bytes.size())); }

// Replaces the file's contents. The QFile closes on return, so the bytes are out before the next
// lookup. A failed check marks the running test as failed but returns from this helper only.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

}  // namespace

class TestProfileFile : public QObject {
    Q_OBJECT
private:
    // Qt Test runs all the functions and rows on one object, so this directory lasts for the whole
    // run and goes with the object.
    QTemporaryDir dir_;
    QString Path(const QString& name) const { return dir_.filePath(name); }

private slots:
    void vectors_data();
    void vectors();
    void lookups_data();
    void lookups();
    void fileNameIsKeptUnchanged();
    void eachLookupSeesTheFileAsItIsNow();
    void consistentReadsRunAgainWhenTheFileChanges();
    void consistentReadsEndOnAFileThatKeepsChanging();
    void unreadableInputsGiveTheDefault_data();
    void unreadableInputsGiveTheDefault();
    void unreadableFile();
    void fileThatVanishesBetweenLookups();
    void hugeAndBinaryFiles();
    void parserSaysWhatEachLineIs_data();
    void parserSaysWhatEachLineIs();
    void settings_data();
    void settings();
    void catalogueOfTag_data();
    void catalogueOfTag();
};

// The Windows profile service's answers, measured on real files.
void TestProfileFile::vectors_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("defaultValue");
    QTest::addColumn<QByteArray>("want");

    QFile table(QStringLiteral(TEST_DATA_DIR "/profile-vectors/lookups.tsv"));
    QVERIFY(table.open(QIODevice::ReadOnly));
    // Two names in the table are no files in the cases folder: this one has to be a directory, and
    // missing.ini is never made. Both are looked for in the temporary directory.
    QVERIFY(QDir().mkpath(Path(QStringLiteral("a-directory.ini"))));
    while (!table.atEnd()) {
        QByteArray line = table.readLine();
        // Only the line feed is taken off. Trimming would also eat blanks or tabs that belong to
        // the last field.
        if (line.endsWith('\n')) line.chop(1);
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QList<QByteArray> f = line.split('\t');
        // The columns used are the row's label, the file, the section, the key, the default and
        // the wanted value, hence at least six.
        QVERIFY2(f.size() >= 6, line.constData());
        const QString name = QString::fromUtf8(f[1]);
        const QString file = name == QLatin1String("a-directory.ini") || name == QLatin1String("missing.ini")
            ? Path(name)
            : QStringLiteral(TEST_DATA_DIR "/profile-vectors/cases/") + name;
        // The eighth column only adds to the row's name and may be absent: value(7) then gives an
        // empty array, where an index would be out of range.
        QTest::addRow("%s %s", f[0].constData(), f.value(7).left(60).constData())
            << file << Unescape(f[2]) << Unescape(f[3]) << Unescape(f[4]) << Unescape(f[5]);
    }
}

void TestProfileFile::vectors()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, defaultValue);
    QFETCH(QByteArray, want);
    // The vectors are only read and never changed, so each row can make its ProfileFile on the
    // file in the source tree.
    const ProfileFile profile(file.toStdString());
    QCOMPARE(QByteArray::fromStdString(profile.ReadProfileString(Str(section), Str(key), Str(defaultValue))), want);
}

// What the wizard's own files rely on, and corners the vectors leave open.
void TestProfileFile::lookups_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("want");

    const QByteArray settings = "[Info]\r\nWindowTitle=Acme Station 5\r\n";
    QTest::newRow("title") << settings << QByteArray("Info") << QByteArray("WindowTitle")
                           << QByteArray("Acme Station 5");
    // Names match without regard to letter case, in this direction and, in the next row, the
    // other.
    QTest::newRow("lower-case section and key in the file")
        << QByteArray("[info]\nwindowtitle=lower\n") << QByteArray("Info") << QByteArray("WindowTitle")
        << QByteArray("lower");
    QTest::newRow("upper-case section in the file") << QByteArray("[INFO]\nWINDOWTITLE=upper\n") << QByteArray("Info")
                                                    << QByteArray("WindowTitle") << QByteArray("upper");
    // A key that is there with nothing after the = counts as found. Only a missing section or key
    // brings the default.
    QTest::newRow("empty value is not the default")
        << QByteArray("[Info]\nWindowTitle=\n") << QByteArray("Info") << QByteArray("WindowTitle") << QByteArray("");
    QTest::newRow("missing section") << settings << QByteArray("Other") << QByteArray("WindowTitle")
                                     << QByteArray("dflt");
    QTest::newRow("missing key") << settings << QByteArray("Info") << QByteArray("Title") << QByteArray("dflt");
    QTest::newRow("empty key name, none in the file")
        << settings << QByteArray("Info") << QByteArray("") << QByteArray("dflt");
    // A line that begins with = is an entry whose key is the empty name, and an empty key looks
    // for just that. The row before shows that it does not match other keys.
    QTest::newRow("empty key name, one in the file") << QByteArray("[COMMON]\n=for no name\n") << QByteArray("COMMON")
                                                     << QByteArray("") << QByteArray("for no name");
    QTest::newRow("empty section name") << settings << QByteArray("") << QByteArray("WindowTitle")
                                        << QByteArray("dflt");
    // A value is cut to 2047 characters and still returned: being too long is no reason for the
    // default.
    QTest::newRow("3000 characters come back as 2047") << QByteArray("[S]\nk=" + QByteArray(3000, 'x') + "\n")
                                                       << QByteArray("S") << QByteArray("k") << QByteArray(2047, 'x');
    QTest::newRow("a value of 100000 characters is cut too")
        << QByteArray("[S]\nk=" + QByteArray(100000, 'y')) << QByteArray("S") << QByteArray("k")
        << QByteArray(2047, 'y');
    QTest::newRow("vertical tab around a value is cut")
        << QByteArray("[S]\nk=\vv\v\n") << QByteArray("S") << QByteArray("k") << QByteArray("v");
    // In the literal, \f is the form feed and the f after it is the value itself.
    QTest::newRow("form feed around a value is cut")
        << QByteArray("[S]\nk=\ff\f\n") << QByteArray("S") << QByteArray("k") << QByteArray("f");
    // 0xA0 is a no-break space in Latin-1, but the reader trims bytes and does not count this one
    // as a blank.
    QTest::newRow("no-break space around a value is kept")
        << QByteArray("[S]\nk=\xa0v\xa0\n") << QByteArray("S") << QByteArray("k") << QByteArray("\xa0v\xa0");
    // 0xFF and 0xFE occur nowhere in UTF-8, and 0xC3 lacks the byte that should follow it. The
    // value is neither refused nor repaired.
    QTest::newRow("invalid UTF-8 passes through")
        << QByteArray("[S]\nk=\xff\xfe\xc3(\n") << QByteArray("S") << QByteArray("k") << QByteArray("\xff\xfe\xc3(");
    // QByteArrayLiteral keeps the NUL, where a QByteArray made from the plain literal would end at
    // it. Since the first line is lost, k=2 is the first entry for k and not a repeated one.
    QTest::newRow("NUL at the start of a line loses the line")
        << QByteArrayLiteral("[S]\n\0k=1\nk=2\n") << QByteArray("S") << QByteArray("k") << QByteArray("2");
    // The bytes FF FE mark UTF-16LE. The value is the unit 0x00E9, and it comes back as UTF-8, the
    // two bytes C3 A9.
    QTest::newRow("UTF-16LE without a final line end") << QByteArrayLiteral("\xff\xfe[\0S\0]\0\n\0k\0=\0\xe9\0")
                                                       << QByteArray("S") << QByteArray("k") << QByteArray("\xc3\xa9");
    // The last byte is half of a unit. It is dropped, and the value before it is kept.
    QTest::newRow("UTF-16LE with an odd trailing byte") << QByteArrayLiteral("\xff\xfe[\0S\0]\0\n\0k\0=\0v\0!")
                                                        << QByteArray("S") << QByteArray("k") << QByteArray("v");
}

void TestProfileFile::lookups()
{
    QFETCH(QByteArray, contents);
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, want);
    const QString path = Path(QStringLiteral("lookup.dat"));
    // All rows share this one file, which is truncated on each write, so nothing of the row before
    // is left.
    WriteFile(path, contents);
    const ProfileFile profile(path.toStdString());
    QCOMPARE(QByteArray::fromStdString(profile.ReadProfileString(Str(section), Str(key), "dflt")), want);
}

void TestProfileFile::fileNameIsKeptUnchanged()
{
    // The path comes back letter by letter, with its ".." unresolved. It need not exist: a lookup
    // then gives the default.
    const std::string name = "/no/such/dir/../install.dat";
    const ProfileFile profile(name);
    QCOMPARE(profile.FileName(), name);
    QCOMPARE(profile.ReadProfileString("POST", "install1", "none"), std::string("none"));
}

void TestProfileFile::eachLookupSeesTheFileAsItIsNow()
{
    const QString path = Path(QStringLiteral("changing.dat"));
    // Made before the file exists. The one object serves all the lookups below, so anything it
    // kept from an earlier lookup would show.
    const ProfileFile profile(path.toStdString());
    QCOMPARE(profile.ReadProfileString("S", "k", "dflt"), std::string("dflt"));

    WriteFile(path, "[S]\nk=aaa\n");
    QCOMPARE(profile.ReadProfileString("S", "k", "dflt"), std::string("aaa"));

    // Same size, written within the same second: still seen.
    WriteFile(path, "[S]\nk=bbb\n");
    QCOMPARE(profile.ReadProfileString("S", "k", "dflt"), std::string("bbb"));

    // Rewritten with its old modification time put back: still seen.
    const QDateTime before = QFileInfo(path).fileTime(QFileDevice::FileModificationTime);
    // Same length as before, and the old time is put back below: neither size nor modification
    // time gives the change away.
    WriteFile(path, "[S]\nk=ccc\n");
    {
        QFile file(path);
        // ReadWrite opens the file without truncating it, so the new contents stay. setFileTime
        // needs an open file.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(before, QFileDevice::FileModificationTime));
    }
    QCOMPARE(profile.ReadProfileString("S", "k", "dflt"), std::string("ccc"));

    // Replaced by another file.
    const QString other = Path(QStringLiteral("other.dat"));
    WriteFile(other, "[S]\nk=replaced\n");
    // std::filesystem::rename replaces an existing target, which QFile::rename refuses to do.
    std::filesystem::rename(other.toStdString(), path.toStdString());
    QCOMPARE(profile.ReadProfileString("S", "k", "dflt"), std::string("replaced"));
}

void TestProfileFile::consistentReadsRunAgainWhenTheFileChanges()
{
    const QString path = Path(QStringLiteral("consistent.dat"));
    WriteFile(path, "[S]\na=old a\nb=old b\n");
    const ProfileFile profile(path.toStdString());
    int runs = 0;
    std::string a, b;
    // The function may be run more than once, so it should set its results afresh each time, as a
    // and b are here, and not add to them.
    profile.ReadConsistently([&](const ProfileFile::View& file) {
        ++runs;
        a = file.ReadProfileString("S", "a", "dflt");
        // Only the first run is disturbed. Its a is from the old file, and without a second run
        // the caller could be left with "old a" beside "new b".
        if (runs == 1) WriteFile(path, "[S]\na=new a\nb=new b\n");  // changed between the two lookups
        b = file.ReadProfileString("S", "b", "dflt");
    });
    // Exactly two: one run that met a change and one that did not. An undisturbed run is not
    // repeated.
    QCOMPARE(runs, 2);
    QCOMPARE(a, std::string("new a"));
    QCOMPARE(b, std::string("new b"));

    // A file that appears meanwhile is seen too.
    const QString late = Path(QStringLiteral("late.dat"));
    const ProfileFile absent(late.toStdString());
    runs = 0;
    absent.ReadConsistently([&](const ProfileFile::View& file) {
        // The file is missing when the first run begins and there when it ends. That counts as a
        // change like any other.
        if (++runs == 1) WriteFile(late, "[S]\na=arrived\n");
        a = file.ReadProfileString("S", "a", "dflt");
    });
    QCOMPARE(runs, 2);
    QCOMPARE(a, std::string("arrived"));
}

void TestProfileFile::consistentReadsEndOnAFileThatKeepsChanging()
{
    const QString path = Path(QStringLiteral("restless.dat"));
    WriteFile(path, "[S]\nn=0\n");
    const ProfileFile profile(path.toStdString());
    int runs = 0;
    std::string before, after;
    profile.ReadConsistently([&](const ProfileFile::View& file) {
        ++runs;
        before = file.ReadProfileString("S", "n", "dflt");
        // Each run changes the file between its two lookups, so no run can ever be consistent. The
        // test ends only because the number of runs is limited.
        WriteFile(path, "[S]\nn=" + QByteArray::number(runs) + "\n");
        after = file.ReadProfileString("S", "n", "dflt");
    });
    // The last run looks the file up anew at each lookup.
    QVERIFY(runs > 1);
    // If the third run were the last, it would find the 2 written by the second and then read back
    // its own 3. Lookups answered from one reading of the file would give the same number twice.
    QCOMPARE(before, std::to_string(runs - 1));
    QCOMPARE(after, std::to_string(runs));
}

void TestProfileFile::unreadableInputsGiveTheDefault_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("directory") << QStringLiteral("directory");
#if defined(Q_OS_WIN)
    // The device names are used as paths just as they stand, not placed in the temporary
    // directory.
    QTest::newRow("null device") << QStringLiteral("NUL");
    QTest::newRow("console") << QStringLiteral("CONIN$");
#else
    // Opening a FIFO for reading normally waits until someone opens it for writing. Nobody does
    // here, so a plain open would hang the test.
    QTest::newRow("FIFO without a writer") << QStringLiteral("fifo");
    // Reading this to its end would never finish.
    QTest::newRow("endless device") << QStringLiteral("/dev/zero");
    QTest::newRow("empty device") << QStringLiteral("/dev/null");
    QTest::newRow("terminal") << QStringLiteral("/dev/tty");
#endif
}

void TestProfileFile::unreadableInputsGiveTheDefault()
{
    QFETCH(QString, kind);
    // For the device rows the kind is itself the path. The directory and the FIFO have to be made
    // first.
    QString path = kind;
    if (kind == QLatin1String("directory")) {
        path = Path(QStringLiteral("dir.dat"));
        QVERIFY(QDir().mkpath(path));
    }
#if !defined(Q_OS_WIN)
    else if (kind == QLatin1String("fifo")) {
        path = Path(QStringLiteral("fifo.dat"));
        QCOMPARE(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
    }
#endif
    const ProfileFile profile(path.toStdString());
    // The rows ask for two things: the default as the answer, and an answer at all, without
    // waiting or reading on for ever.
    QCOMPARE(profile.ReadProfileString("Info", "WindowTitle", "Install."), std::string("Install."));
}

void TestProfileFile::unreadableFile()
{
    const QString path = Path(QStringLiteral("secret.dat"));
    WriteFile(path, "[Info]\nWindowTitle=hidden\n");
    const ProfileFile profile(path.toStdString());
#if defined(Q_OS_WIN)
    // Opened for reading shared for reading only: a file someone is writing
    // is not read half written. Once the writer is gone it reads again.
    const HANDLE writer
        = CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()), GENERIC_WRITE,
                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // The writer shares both reading and writing, so it is the reader's own refusal to share with
    // a writer that makes its open fail.
    QVERIFY(writer != INVALID_HANDLE_VALUE);
    QCOMPARE(profile.ReadProfileString("Info", "WindowTitle", "Install."), std::string("Install."));
    CloseHandle(writer);
    QCOMPARE(profile.ReadProfileString("Info", "WindowTitle", "Install."), std::string("hidden"));
#else
    // The mode set below does not stop root, so the check would prove nothing there.
    if (::geteuid() == 0) QSKIP("root reads files whatever their mode");
    // No permission bits at all, so that not even the owner can open the file for reading.
    QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
    QCOMPARE(profile.ReadProfileString("Info", "WindowTitle", "Install."), std::string("Install."));
#endif
}

void TestProfileFile::fileThatVanishesBetweenLookups()
{
    const QString path = Path(QStringLiteral("vanishing.dat"));
    WriteFile(path, "[POST]\ninstall1=a,b\n");
    const ProfileFile profile(path.toStdString());
    QCOMPARE(profile.ReadProfileString("POST", "install1", "none"), std::string("a,b"));
    QVERIFY(QFile::remove(path));
    // The value found a moment ago is not given again: a file that is gone has the same answer as
    // one that never was.
    QCOMPARE(profile.ReadProfileString("POST", "install1", "none"), std::string("none"));
}

void TestProfileFile::hugeAndBinaryFiles()
{
    // 100 MB: junk bytes of every value, NULs among them, then a real entry.
    const QString path = Path(QStringLiteral("huge.dat"));
    {
        std::ofstream out(path.toStdString(), std::ios::binary);
        std::string block(1 << 20, '\0');
        // A fixed start makes the same junk on every run, so a failure can be repeated.
        uint32_t state = 12345;
        for (char& c : block) {
            state = state * 1103515245u + 12345u;
            // The top byte is taken because the low bits of such a generator repeat after a few
            // steps: the lowest byte has a period of only 256.
            c = static_cast<char>(state >> 24);
        }
        // The same block of 1 MiB a hundred times, 104857600 bytes, without holding them all in
        // memory here.
        for (int i = 0; i < 100; ++i) out.write(block.data(), static_cast<std::streamsize>(block.size()));
        // The line feed in front ends the last line of junk. Without it [Tail] would not stand at
        // the start of a line.
        out << "\n[Tail]\nkey=found\n";
    }
    const ProfileFile profile(path.toStdString());
    QCOMPARE(profile.ReadProfileString("Tail", "key", "dflt"), std::string("found"));
    // A key that is not there can be ruled out only after reading to the end of the file.
    QCOMPARE(profile.ReadProfileString("Tail", "missing", "dflt"), std::string("dflt"));
    // Removed at once and not with dir_, so that the space is free for the rest of the run.
    QVERIFY(QFile::remove(path));
}

namespace {

// Each event as "line: what [first line]".
class RecordedParse : public setupfiles::ProfileParseObserver {
public:
    // In the order the parser reports them. The names and values arrive as views and are copied
    // into strings straight away.
    QStringList events;

    // For a section's first header firstLine equals line. A later header of the same name gives
    // the line of the first: "3: section s again of 1".
    void OnSection(size_t line, std::string_view name, bool closed, size_t firstLine) override
    {
        events << QStringLiteral("%1: section %2%3%4")
                      .arg(line)
                      .arg(QString::fromStdString(std::string(name)))
                      .arg(closed ? QString() : QStringLiteral(" unclosed"))
                      .arg(firstLine == line ? QString() : QStringLiteral(" again of %1").arg(firstLine));
    }
    // Here firstLine is 0 when there is nothing earlier to point to. Otherwise it is the line of
    // the key's first entry, or of the section's first header, depending on the fate.
    void OnKey(size_t line, std::string_view key, std::string_view value, KeyFate fate, size_t firstLine) override
    {
        // Indexed by the value of KeyFate, so the order has to follow that enumeration.
        static const char* kFates[] = {"counted", "no section yet", "in a repeated section", "repeated"};
        events << QStringLiteral("%1: %2=%3 %4%5")
                      .arg(line)
                      .arg(QString::fromStdString(std::string(key)), QString::fromStdString(std::string(value)),
                           QLatin1String(kFates[int(fate)]))
                      .arg(firstLine ? QStringLiteral(" of %1").arg(firstLine) : QString());
    }
    void OnIgnored(size_t line, std::string_view, IgnoredWhy why) override
    {
        events << QStringLiteral("%1: ignored, %2").arg(line).arg(why == IgnoredWhy::LedByNul ? "NUL" : "no =");
    }
};

}  // namespace

void TestProfileFile::parserSaysWhatEachLineIs_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("a key and a comment") << QByteArray("[Info]\r\n; note\r\nWindowTitle=T\r\n")
                                         << QStringList{"1: section Info", "3: WindowTitle=T counted"};
    QTest::newRow("a key before any section")
        << QByteArray("a=1\n[S]\n") << QStringList{"1: a=1 no section yet", "2: section S"};
    QTest::newRow("a key given again, in other letter case")
        << QByteArray("[S]\nkey=1\n\nKEY=2\n")
        << QStringList{"1: section S", "2: key=1 counted", "4: KEY=2 repeated of 2"};
    // Only the first [S] counts. b is not looked up in the second one even though the first has no
    // b, while [T] after it counts as usual.
    QTest::newRow("a section given again, and its keys")
        << QByteArray("[S]\na=1\n[s]\nb=2\n[T]\nc=3\n")
        << QStringList{"1: section S", "2: a=1 counted", "3: section s again of 1", "4: b=2 in a repeated section of 1",
                       "5: section T", "6: c=3 counted"};
    // The length is given because the text has a NUL in it: 4 bytes for the header, 11 for the
    // words and 10 for the last line make 25. Blanks before the NUL do not save that line.
    QTest::newRow("lines the wizard ignores") << QByteArray("[S]\njust words\n  \0lost=1\n", 25)
                                              << QStringList{"1: section S", "2: ignored, no =", "3: ignored, NUL"};
    // The section is opened all the same, under the rest of the line as its name, and its keys
    // count.
    QTest::newRow("a header without ]") << QByteArray("[Open\nk=v\n")
                                        << QStringList{"1: section Open unclosed", "2: k=v counted"};
    QTest::newRow("lone CR and LF end lines")
        << QByteArray("[S]\ra=1\nb=2\r\n") << QStringList{"1: section S", "2: a=1 counted", "3: b=2 counted"};
}

void TestProfileFile::parserSaysWhatEachLineIs()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, events);
    RecordedParse parse;
    setupfiles::ParsedProfile::Parse(text.toStdString(), &parse);
    QCOMPARE(parse.events, events);
}

void TestProfileFile::settings_data()
{
    QTest::addColumn<QByteArray>("file");  // empty: no settings.dat
    // Apart from the title, since a title set to nothing and no title at all would both show as an
    // empty string.
    QTest::addColumn<bool>("titled");
    QTest::addColumn<QString>("title");
    // LanguageSetting's kind as an int, which needs no metatype of its own to be a column.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("language");
    using setupfiles::LanguageSetting;
    QTest::newRow("no file") << QByteArray() << false << "" << int(LanguageSetting::English) << "";
    QTest::newRow("title alone") << QByteArray("[Info]\nWindowTitle=T\n") << true << "T"
                                 << int(LanguageSetting::English) << "";
    QTest::newRow("empty title, a language")
        << QByteArray("[info]\nwindowtitle=\nlanguage=de\n") << true << "" << int(LanguageSetting::Tag) << "de";
    // The title is reported as set even though it equals the default, so the two cases stay
    // distinct for the caller.
    QTest::newRow("a title that is the default")
        << QByteArray("[Info]\nWindowTitle=Install.\n") << true << "Install." << int(LanguageSetting::English) << "";
    QTest::newRow("a region") << QByteArray("[Info]\nLanguage=pt-BR\n") << false << "" << int(LanguageSetting::Tag)
                              << "pt";
    QTest::newRow("a locale's name") << QByteArray("[Info]\nLanguage=nb_NO.UTF-8\n") << false << ""
                                     << int(LanguageSetting::Tag) << "nb";
    // The script is kept for Serbian, where it picks the catalogue, and letter case is put right:
    // SR-latn becomes sr_Latn.
    QTest::newRow("a script that decides")
        << QByteArray("[Info]\nLanguage=SR-latn\n") << false << "" << int(LanguageSetting::Tag) << "sr_Latn";
    // English in any region is its own kind and leaves the tag empty, the same result as with no
    // language set.
    QTest::newRow("English of a region") << QByteArray("[Info]\nLanguage=en-GB\n") << false << ""
                                         << int(LanguageSetting::English) << "";
    QTest::newRow("blank") << QByteArray("[Info]\nLanguage= \t\n") << false << "" << int(LanguageSetting::English)
                           << "";
    // AUTO, in whatever letter case, gives the kind Session, and no tag is filled in at this
    // point.
    QTest::newRow("the user's") << QByteArray("[Info]\nLanguage=AUTO\n") << false << "" << int(LanguageSetting::Session)
                                << "";
}

void TestProfileFile::settings()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, titled);
    QFETCH(QString, title);
    QFETCH(int, kind);
    QFETCH(QString, language);
    // A directory for each row: in the shared one, the settings.dat of another row could be found
    // by the row that wants none.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.dat"));
    if (!file.isEmpty()) WriteFile(path, file);
    const setupfiles::WizardSettings settings = setupfiles::ReadSettings(setupfiles::ProfileFile(path.toStdString()));
    QCOMPARE(settings.title.has_value(), titled);
    QCOMPARE(QString::fromStdString(settings.title.value_or("")), title);
    // ReadSettings hands over the language as it was written. This second step sorts it into a
    // kind and a catalogue's tag.
    const setupfiles::LanguageSetting setting = setupfiles::ParseLanguageSetting(settings.language);
    QCOMPARE(int(setting.kind), kind);
    QCOMPARE(QString::fromStdString(setting.language), language);
}

void TestProfileFile::catalogueOfTag_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("catalogue");
    // Elsewhere a region or a script falls back to the language.
    QTest::newRow("a language") << "de"
                                << "de";
    QTest::newRow("a region") << "pt-BR"
                              << "pt";
    // Both the script and the region are dropped here, unlike for Chinese and Serbian below.
    QTest::newRow("a script elsewhere") << "uz-Cyrl-UZ"
                                        << "uz";
    QTest::newRow("a locale's name") << "nb_NO.UTF-8"
                                     << "nb";
    // A modifier after @ means nothing for German and is dropped with the region.
    QTest::newRow("a locale's modifier") << "de_DE@euro"
                                         << "de";
    // Chinese: Simplified unless the script or a place that writes
    // Traditional says otherwise.
    QTest::newRow("Chinese") << "zh"
                             << "zh_Hans";
    QTest::newRow("China") << "zh-CN"
                           << "zh_Hans";
    QTest::newRow("Singapore") << "zh_SG.UTF-8"
                               << "zh_Hans";
    QTest::newRow("Simplified") << "zh-Hans"
                                << "zh_Hans";
    QTest::newRow("Taiwan") << "zh-TW"
                            << "zh_Hant";
    QTest::newRow("Hong Kong, a locale") << "zh_HK.UTF-8"
                                         << "zh_Hant";
    // Letter case does not matter, in the language or in the place.
    QTest::newRow("Macao") << "ZH-mo"
                           << "zh_Hant";
    QTest::newRow("Traditional") << "zh-Hant"
                                 << "zh_Hant";
    // The script outweighs the place: China alone would give Simplified. The row after next is the
    // same the other way round.
    QTest::newRow("Traditional in China") << "zh-Hant-CN"
                                          << "zh_Hant";
    QTest::newRow("Simplified in Hong Kong") << "zh-Hans-HK"
                                             << "zh_Hans";
    // A catalogue's name gives itself, so a tag that has already been through CatalogueOfTag can
    // go through again unchanged.
    QTest::newRow("the catalogue's own name") << "zh_Hant"
                                              << "zh_Hant";
    // Serbian: Cyrillic unless the script or glibc's modifier says Latin.
    QTest::newRow("Serbian") << "sr"
                             << "sr_Cyrl";
    QTest::newRow("Cyrillic") << "sr-Cyrl"
                              << "sr_Cyrl";
    QTest::newRow("Serbia") << "sr_RS.UTF-8"
                            << "sr_Cyrl";
    QTest::newRow("Latin") << "sr-Latn"
                           << "sr_Latn";
    QTest::newRow("Latin in Serbia") << "sr-Latn-RS"
                                     << "sr_Latn";
    QTest::newRow("glibc's Latin") << "sr_RS@latin"
                                   << "sr_Latn";
    // The modifier comes after the character set, so it has to be read before everything from the
    // dot on is cut away. Otherwise this would come out as Cyrillic.
    QTest::newRow("glibc's Latin, a character set") << "sr_RS.UTF-8@latin"
                                                    << "sr_Latn";
    QTest::newRow("the catalogue's own name, Latin") << "sr_Latn"
                                                     << "sr_Latn";
}

void TestProfileFile::catalogueOfTag()
{
    QFETCH(QString, tag);
    QFETCH(QString, catalogue);
    QCOMPARE(QString::fromStdString(setupfiles::CatalogueOfTag(tag.toStdString())), catalogue);
}

// With a QCoreApplication only, so the tests run on a machine without a display.
QTEST_GUILESS_MAIN(TestProfileFile)
#include "tst_profilefile.moc"
