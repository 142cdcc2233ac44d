// The install script walk and the install sequence around it.

#include "setupfiles/InstallScript.h"
#include "setupfiles/InstallSequence.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using setupfiles::ProfileFile;
using setupfiles::ScriptEntry;
using setupfiles::WalkInstallScript;
using setupfiles::WalkStop;

// Feeds small install scripts to the walk and to the install sequence, and compares the lines and
// the stopping point with expected ones. Most tests are data-driven; one table of scripts serves
// both a walk that reads a file and a walk over text parsed in memory. Scripts reach the disk
// through one helper that rewrites the same file in a shared temporary directory, so a test must
// finish with one script before it writes the next. The sequence tests also set LC_ALL for the
// process and put its earlier value back when they end. The metatype declared here lets the stop
// reason travel as a column of test data.
Q_DECLARE_METATYPE(WalkStop::Reason)

class TestInstallScript : public QObject {
    Q_OBJECT
private:
    // Lives as long as the test object and is deleted with it. Two names are used in it:
    // install.dat, which Write replaces, and absent.dat, which must stay uncreated for the
    // missing-file cases.
    QTemporaryDir dir_;
    QString Write(const QByteArray& script);
    // The lines a walk of a script with these contents yields: each entry's
    // value, then its COMMON value.
    QStringList Walk(const QByteArray& script, WalkStop* stop = nullptr);

private slots:
    void walk_data();
    void walk();
    // Qt Test pairs a test with its data by the _data suffix, so forwarding here runs every row of
    // the walk table against the parsed form too.
    void walkOnOneParsedVersion_data() { walk_data(); }
    void walkOnOneParsedVersion();
    void entryNames_data();
    void entryNames();
    void entryKeys_data();
    void entryKeys();
    void longScripts_data();
    void longScripts();
    void missingFile();
    void sequence_data();
    void sequence();
    void sequenceInAnotherLanguage();
};

// Returns the same path on each call, so a path kept from an earlier call names the newest script.
// The QFile closes on return, which flushes the bytes before the caller opens the path.
QString TestInstallScript::Write(const QByteArray& script)
{
    const QString path = dir_.filePath(QStringLiteral("install.dat"));
    QFile file(path);
    // A short write counts as a failure as well. qFatal ends the whole run, because results from
    // half a script would mean nothing.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(script) != script.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Appends two strings per entry, so entry n sits at indexes 2(n-1) and 2(n-1)+1. The stop is
// copied out only if the caller passed a pointer.
QStringList TestInstallScript::Walk(const QByteArray& script, WalkStop* stop)
{
    QStringList walked;
    const WalkStop end = WalkInstallScript(ProfileFile(Write(script).toStdString()), [&](const ScriptEntry& entry) {
        walked << QString::fromStdString(entry.value) << QString::fromStdString(entry.common);
    });
    if (stop) *stop = end;
    return walked;
}

// In each row stopsAt is the number of the entry that ended the walk, which itself yields no
// lines. In the first row entries 1 and 2 give four lines and the lookup of install3 fails, hence
// MissingEntry at 3. "none" as a second line means that COMMON has no such key.
void TestInstallScript::walk_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<WalkStop::Reason>("reason");
    QTest::addColumn<int>("stopsAt");  // the entry number

    QTest::newRow("example: a COMMON entry and a missing one")
        << QByteArray("[POST]\r\ninstall1=docs,readme\r\ninstall2=tools,setup\r\n[COMMON]\r\ndocs=Manuals\r\n")
        << QStringList{"docs,readme", "Manuals", "tools,setup", "none"} << WalkStop::MissingEntry << 3;
    QTest::newRow("entries 1 and 3 without 2: only the first")
        << QByteArray("[POST]\ninstall1=a,x\ninstall3=c,z\n[COMMON]\na=A\nc=C\n") << QStringList{"a,x", "A"}
        << WalkStop::MissingEntry << 2;
    // Only the exact lower-case word ends the walk, and with its own reason; the next row shows
    // that "None" is yielded like any other value.
    QTest::newRow("entry 1 is none: nothing, even with entry 2")
        << QByteArray("[POST]\ninstall1=none\ninstall2=b,y\n") << QStringList{} << WalkStop::NoneEntry << 1;
    QTest::newRow("None with a capital is an entry")
        << QByteArray("[POST]\ninstall1=None\n") << QStringList{"None", "none"} << WalkStop::MissingEntry << 2;
    // The key "a,b" is a decoy: it would win if the name ran to the last comma.
    QTest::newRow("the name ends at the first comma")
        << QByteArray("[POST]\ninstall1=a,b,c\n[COMMON]\na=first\na,b=whole\n") << QStringList{"a,b,c", "first"}
        << WalkStop::MissingEntry << 2;
    // A key that is present with an empty value differs from an absent key: the walk continues to
    // entry 2.
    QTest::newRow("an empty value goes on, with an empty name")
        << QByteArray("[POST]\ninstall1=\ninstall2=b,y\n[COMMON]\nb=B\n") << QStringList{"", "none", "b,y", "B"}
        << WalkStop::MissingEntry << 3;
    // A value without a comma has an empty name, not the whole value as its name, so the lookup
    // finds the line "=unnamed" and passes over "plain".
    QTest::newRow("no comma: the empty name")
        << QByteArray("[POST]\ninstall1=plain\n[COMMON]\n=unnamed\nplain=not this\n") << QStringList{"plain", "unnamed"}
        << WalkStop::MissingEntry << 2;
    QTest::newRow("leading comma: the empty name") << QByteArray("[POST]\ninstall1=,tail\n[COMMON]\n=unnamed\n")
                                                   << QStringList{",tail", "unnamed"} << WalkStop::MissingEntry << 2;
    QTest::newRow("two entries name one COMMON key")
        << QByteArray("[POST]\ninstall1=lib,one\ninstall2=lib,two\n[COMMON]\nlib=Shared\n")
        << QStringList{"lib,one", "Shared", "lib,two", "Shared"} << WalkStop::MissingEntry << 3;
    // The two "none" lines have different causes: a is found with that very value, while b has no
    // key at all.
    QTest::newRow("COMMON value none is shown, not an end")
        << QByteArray("[POST]\ninstall1=a,x\ninstall2=b,y\n[COMMON]\na=none\n")
        << QStringList{"a,x", "none", "b,y", "none"} << WalkStop::MissingEntry << 3;
    QTest::newRow("install01 is not install1")
        << QByteArray("[POST]\ninstall01=a,x\n") << QStringList{} << WalkStop::MissingEntry << 1;
    // Sections and keys match whatever their case, yet the value comes back as written: "Docs,x"
    // finds DOCS.
    QTest::newRow("names in other letter case") << QByteArray("[post]\nINSTALL1=Docs,x\n[common]\nDOCS=Found\n")
                                                << QStringList{"Docs,x", "Found"} << WalkStop::MissingEntry << 2;
    QTest::newRow("no POST section") << QByteArray("[COMMON]\na=A\n") << QStringList{} << WalkStop::MissingEntry << 1;
    // The last 953 characters are dropped without ending the walk. What remains holds no comma, so
    // its name is empty and COMMON gives "none".
    QTest::newRow("a 3000-character entry comes back as 2047")
        << QByteArray("[POST]\ninstall1=" + QByteArray(3000, 'p') + "\n")
        << QStringList{QString(2047, QLatin1Char('p')), "none"} << WalkStop::MissingEntry << 2;
}

void TestInstallScript::walk()
{
    QFETCH(QByteArray, script);
    QFETCH(QStringList, lines);
    QFETCH(WalkStop::Reason, reason);
    QFETCH(int, stopsAt);
    WalkStop stop;
    // Has to come before the two checks below, since this call is what fills stop.
    QCOMPARE(Walk(script, &stop), lines);
    QCOMPARE(stop.reason, reason);
    QCOMPARE(stop.number, static_cast<unsigned long long>(stopsAt));
}

// setupcheck walks the version it read: the same entries, the same stop.
void TestInstallScript::walkOnOneParsedVersion()
{
    QFETCH(QByteArray, script);
    QFETCH(QStringList, lines);
    QFETCH(WalkStop::Reason, reason);
    QFETCH(int, stopsAt);
    const auto parsed = setupfiles::ParsedProfile::Parse(script.toStdString());
    QStringList walked;
    const WalkStop stop = WalkInstallScript(parsed, [&](const ScriptEntry& entry) {
        walked << QString::fromStdString(entry.value) << QString::fromStdString(entry.common);
    });
    QCOMPARE(walked, lines);
    QCOMPARE(stop.reason, reason);
    QCOMPARE(stop.number, static_cast<unsigned long long>(stopsAt));
}

void TestInstallScript::entryNames_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("before the first comma") << QByteArray("a,b,c") << QByteArray("a");
    QTest::newRow("no comma") << QByteArray("plain") << QByteArray("");
    QTest::newRow("a leading comma") << QByteArray(",tail") << QByteArray("");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
    QTest::newRow("spaces kept") << QByteArray("my docs ,x") << QByteArray("my docs ");
}

void TestInstallScript::entryNames()
{
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, name);
    QList<ScriptEntry> entries;
    // The value is written inside double quotes and must come back without them, with inner spaces
    // and the empty value intact.
    WalkInstallScript(ProfileFile(Write("[POST]\ninstall1=\"" + value + "\"\n").toStdString()),
                      [&](const ScriptEntry& entry) { entries << entry; });
    // QCOMPARE returns from the test when it fails, so entries[0] is reached only if there is
    // exactly one entry.
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0].number, 1ull);
    QCOMPARE(QByteArray::fromStdString(entries[0].value), value);
    QCOMPARE(QByteArray::fromStdString(entries[0].name), name);
}

// The number column is zero for each kind but Entry. Kinds are compared as int, which needs no
// metatype of their own.
void TestInstallScript::entryKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("kind");
    QTest::addColumn<qulonglong>("number");
    using K = setupfiles::EntryKeyKind;
    QTest::newRow("install1") << "install1" << int(K::Entry) << 1ull;
    QTest::newRow("letter case") << "INSTALL12" << int(K::Entry) << 12ull;
    QTest::newRow("leading zero") << "install01" << int(K::LeadingZero) << 0ull;
    QTest::newRow("install0") << "install0" << int(K::LeadingZero) << 0ull;
    QTest::newRow("no number") << "install" << int(K::NotAnEntry) << 0ull;
    QTest::newRow("a letter after") << "install1a" << int(K::NotAnEntry) << 0ull;
    QTest::newRow("another word") << "setup1" << int(K::NotAnEntry) << 0ull;
    // Too many digits still make an entry key; the number saturates at the largest 64-bit value
    // instead of wrapping round.
    QTest::newRow("past 64 bits") << "install99999999999999999999999" << int(K::Entry) << ~0ull;
}

void TestInstallScript::entryKeys()
{
    QFETCH(QString, key);
    QFETCH(int, kind);
    QFETCH(qulonglong, number);
    const setupfiles::EntryKeyKind found = setupfiles::KindOfEntryKey(key.toStdString());
    QCOMPARE(int(found.kind), kind);
    QCOMPARE(qulonglong(found.number), number);
    // Checks the way back from number to key: 12 gives "install12", the lower-case form of
    // INSTALL12. The limit leaves out the saturated row, whose digits can't be rebuilt from its
    // number.
    if (kind == int(setupfiles::EntryKeyKind::Entry) && number < 1000)
        QCOMPARE(QString::fromStdString(setupfiles::EntryKey(number)), key.toLower());
}

// Entries are looked up in runs between checks of the file; the runs'
// edges must lose or repeat nothing.
void TestInstallScript::longScripts_data()
{
    QTest::addColumn<int>("entries");
    // The counts sit just below, on and just above 256, on and above 512, and at 1000, which is no
    // multiple of 256.
    for (int entries : {255, 256, 257, 512, 513, 1000}) QTest::addRow("%d entries", entries) << entries;
}

void TestInstallScript::longScripts()
{
    QFETCH(int, entries);
    QByteArray script = "[COMMON]\ne=E\n[POST]\n";
    // All entries share the name e, but each carries its own number after the comma, so a lost,
    // repeated or swapped entry shows up as a wrong value. For n = 3 the lines are "e,3" at index
    // 4 and "E" at index 5.
    for (int n = 1; n <= entries; ++n)
        script += "install" + QByteArray::number(n) + "=e," + QByteArray::number(n) + "\n";
    const QStringList walked = Walk(script);
    QCOMPARE(walked.size(), 2 * entries);
    for (int n = 1; n <= entries; ++n) {
        QCOMPARE(walked[2 * (n - 1)], QStringLiteral("e,%1").arg(n));
        QCOMPARE(walked[2 * (n - 1) + 1], QStringLiteral("E"));
    }
}

// An absent file behaves like an empty script: no entry is yielded and the walk stops at the
// missing entry 1.
void TestInstallScript::missingFile()
{
    int yielded = 0;
    const WalkStop stop = WalkInstallScript(ProfileFile(dir_.filePath(QStringLiteral("absent.dat")).toStdString()),
                                            [&](const ScriptEntry&) { ++yielded; });
    QCOMPARE(yielded, 0);
    QCOMPARE(stop.reason, WalkStop::MissingEntry);
    QCOMPARE(stop.number, 1ull);
}

void TestInstallScript::sequence_data()
{
    QTest::addColumn<QByteArray>("script");  // "<missing>": no file
    QTest::addColumn<bool>("station");
    QTest::addColumn<QStringList>("between");  // the lines between "Copying files..." and "Updating Registry..."
    QTest::addColumn<bool>("walked");
    const QByteArray script = "[POST]\r\ninstall1=docs,readme\r\ninstall2=tools,setup\r\n[COMMON]\r\ndocs=Manuals\r\n";
    QTest::newRow("station: two lines an entry")
        << script << true << QStringList{"docs,readme", "Manuals", "tools,setup", "none"} << true;
    QTest::newRow("administration: the four lines alone") << script << false << QStringList{} << false;
    // No lines between, as in the administration row, but here a walk did take place, so the
    // sequence has a stop to report.
    QTest::newRow("station, no script") << QByteArray("<missing>") << true << QStringList{} << true;
    // The byte 0xe9 stands in both the entry and the COMMON key, so the lookup has to match as
    // well as the decoding: 0xe9 becomes é and 0x80 the euro sign.
    QTest::newRow("Windows-1252 lines read in the locale's code page")
        << QByteArray("[POST]\ninstall1=caf\xe9,x\n[COMMON]\ncaf\xe9=\x80 5\n") << true
        << QStringList{QString::fromUtf8("caf\xc3\xa9,x"), QString::fromUtf8("\xe2\x82\xac 5")} << true;
}

void TestInstallScript::sequence()
{
    QFETCH(QByteArray, script);
    QFETCH(bool, station);
    QFETCH(QStringList, between);
    QFETCH(bool, walked);
    const QString path = script == "<missing>" ? dir_.filePath(QStringLiteral("absent.dat")) : Write(script);
    QStringList log;
    const QByteArray locale = qgetenv("LC_ALL");
    // The guard runs on each way out, including the early return of a failed QCOMPARE, so the
    // French locale doesn't leak into later tests.
    const auto restore = qScopeGuard([&] { qputenv("LC_ALL", locale); });
    qputenv("LC_ALL", "fr_FR.UTF-8");  // Windows-1252 for text that is not UTF-8
    setupfiles::InstallSequence sequence(path.toStdString(), station,
                                         [&](std::string_view line) { log << QString::fromUtf8(line); });
    sequence.CopyFiles();
    // The log is compared before the next steps run, which proves that the entry lines come from
    // CopyFiles and precede the registry line.
    QCOMPARE(log, (QStringList{"Install script: " + path, "Copying files..."} + between));
    sequence.UpdateRegistry();
    sequence.UpdateStartMenu();
    QCOMPARE(log.mid(log.size() - 2), (QStringList{"Updating Registry...", "Updating Start Menu..."}));
    // Four fixed lines plus the entry lines: the first row has 4 + 4 = 8. Together with the two
    // comparisons above, this rules out extra lines.
    QCOMPARE(log.size(), between.size() + 4);
    QCOMPARE(sequence.Stop().has_value(), walked);
}

// Run goes through all the steps in one call. Only the four phrases change with the language; the
// "none" for a missing COMMON key stays as it is.
void TestInstallScript::sequenceInAnotherLanguage()
{
    // The wizard's words go in as they are (UTF-8); the script's are read in
    // the locale's code page, beside them.
    const QString path = Write("[POST]\ninstall1=caf\xe9,x\n");
    QStringList log;
    const QByteArray locale = qgetenv("LC_ALL");
    const auto restore = qScopeGuard([&] { qputenv("LC_ALL", locale); });
    qputenv("LC_ALL", "fr_FR.UTF-8");
    const setupfiles::LogPhrases german{"Installationsskript: ", "Dateien werden kopiert...",
                                        "Registrierung wird aktualisiert...", "Startmenü wird aktualisiert..."};
    setupfiles::InstallSequence(
        path.toStdString(), true, [&](std::string_view line) { log << QString::fromUtf8(line); }, german)
        .Run();
    QCOMPARE(log,
             (QStringList{"Installationsskript: " + path, "Dateien werden kopiert...", u"café,x"_qs, "none",
                          "Registrierung wird aktualisiert...", u"Startmenü wird aktualisiert..."_qs}));
}

// Needs no display, as the guiless main creates a QCoreApplication. The .moc include that follows
// is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestInstallScript)
#include "tst_installscript.moc"
