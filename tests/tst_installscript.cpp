#include "setupfiles/InstallScript.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using setupfiles::ProfileFile;
using setupfiles::WalkInstallScript;

class TestInstallScript : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;
    // The lines a walk of a script with these contents yields.
    QStringList Walk(const QByteArray& script);

private slots:
    void walk_data();
    void walk();
    void longScripts_data();
    void longScripts();
    void missingFile();
};

QStringList TestInstallScript::Walk(const QByteArray& script)
{
    const QString path = dir_.filePath(QStringLiteral("install.dat"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(script) != script.size())
        qFatal("cannot write %s", qPrintable(path));
    file.close();
    QStringList walked;
    WalkInstallScript(ProfileFile(path.toStdString()),
                      [&](const std::string& line) { walked << QString::fromStdString(line); });
    return walked;
}

void TestInstallScript::walk_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("example: a COMMON entry and a missing one")
        << QByteArray("[POST]\r\ninstall1=docs,readme\r\ninstall2=tools,setup\r\n[COMMON]\r\ndocs=Manuals\r\n")
        << QStringList{"docs,readme", "Manuals", "tools,setup", "none"};
    QTest::newRow("entries 1 and 3 without 2: only the first")
        << QByteArray("[POST]\ninstall1=a,x\ninstall3=c,z\n[COMMON]\na=A\nc=C\n") << QStringList{"a,x", "A"};
    QTest::newRow("entry 1 is none: nothing, even with entry 2")
        << QByteArray("[POST]\ninstall1=none\ninstall2=b,y\n") << QStringList{};
    QTest::newRow("None with a capital is an entry")
        << QByteArray("[POST]\ninstall1=None\n") << QStringList{"None", "none"};
    QTest::newRow("the name ends at the first comma")
        << QByteArray("[POST]\ninstall1=a,b,c\n[COMMON]\na=first\na,b=whole\n") << QStringList{"a,b,c", "first"};
    QTest::newRow("an empty value goes on, with an empty name")
        << QByteArray("[POST]\ninstall1=\ninstall2=b,y\n[COMMON]\nb=B\n") << QStringList{"", "none", "b,y", "B"};
    QTest::newRow("no comma: the empty name")
        << QByteArray("[POST]\ninstall1=plain\n[COMMON]\n=unnamed\nplain=not this\n")
        << QStringList{"plain", "unnamed"};
    QTest::newRow("leading comma: the empty name")
        << QByteArray("[POST]\ninstall1=,tail\n[COMMON]\n=unnamed\n") << QStringList{",tail", "unnamed"};
    QTest::newRow("two entries name one COMMON key")
        << QByteArray("[POST]\ninstall1=lib,one\ninstall2=lib,two\n[COMMON]\nlib=Shared\n")
        << QStringList{"lib,one", "Shared", "lib,two", "Shared"};
    QTest::newRow("COMMON value none is shown, not an end")
        << QByteArray("[POST]\ninstall1=a,x\ninstall2=b,y\n[COMMON]\na=none\n")
        << QStringList{"a,x", "none", "b,y", "none"};
    QTest::newRow("install01 is not install1") << QByteArray("[POST]\ninstall01=a,x\n") << QStringList{};
    QTest::newRow("names in other letter case")
        << QByteArray("[post]\nINSTALL1=Docs,x\n[common]\nDOCS=Found\n") << QStringList{"Docs,x", "Found"};
    QTest::newRow("no POST section") << QByteArray("[COMMON]\na=A\n") << QStringList{};
    QTest::newRow("a 3000-character entry comes back as 2047")
        << QByteArray("[POST]\ninstall1=" + QByteArray(3000, 'p') + "\n")
        << QStringList{QString(2047, QLatin1Char('p')), "none"};
}

void TestInstallScript::walk()
{
    QFETCH(QByteArray, script);
    QFETCH(QStringList, lines);
    QCOMPARE(Walk(script), lines);
}

// Entries are looked up in runs between checks of the file; the runs'
// edges must lose or repeat nothing.
void TestInstallScript::longScripts_data()
{
    QTest::addColumn<int>("entries");
    for (int entries : {255, 256, 257, 512, 513, 1000}) QTest::addRow("%d entries", entries) << entries;
}

void TestInstallScript::longScripts()
{
    QFETCH(int, entries);
    QByteArray script = "[COMMON]\ne=E\n[POST]\n";
    for (int n = 1; n <= entries; ++n)
        script += "install" + QByteArray::number(n) + "=e," + QByteArray::number(n) + "\n";
    const QStringList walked = Walk(script);
    QCOMPARE(walked.size(), 2 * entries);
    for (int n = 1; n <= entries; ++n) {
        QCOMPARE(walked[2 * (n - 1)], QStringLiteral("e,%1").arg(n));
        QCOMPARE(walked[2 * (n - 1) + 1], QStringLiteral("E"));
    }
}

void TestInstallScript::missingFile()
{
    int yielded = 0;
    WalkInstallScript(ProfileFile(dir_.filePath(QStringLiteral("absent.dat")).toStdString()),
                      [&](const std::string&) { ++yielded; });
    QCOMPARE(yielded, 0);
}

QTEST_GUILESS_MAIN(TestInstallScript)
#include "tst_installscript.moc"
