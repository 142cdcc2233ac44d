// The program's own folder on Windows, where settings.dat and install.dat
// are read from: the module's path up to its last "\" or ":"; and the
// title its file name gives. (A folder past MAX_PATH is walked end to end:
// tests/windows/e2e.py.)

#include "toolkit/ExecutablePath.h"

#include <QTest>

class TestProgramFolder : public QObject {
    Q_OBJECT

private slots:
    void folderOfAPath_data();
    void folderOfAPath();
    void titleOfAPath_data();
    void titleOfAPath();
};

void TestProgramFolder::folderOfAPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::newRow("a drive's folder") << "C:\\Media\\Setup.exe"
                                      << "C:\\Media\\";
    QTest::newRow("a drive's top") << "D:\\Setup.exe"
                                   << "D:\\";
    QTest::newRow("a drive's current folder") << "D:Setup.exe"
                                              << "D:";
    QTest::newRow("a share") << "\\\\server\\share\\Setup.exe"
                             << "\\\\server\\share\\";
    QTest::newRow("a forward slash") << "C:/Media/Setup.exe"
                                     << "C:/Media/";
    QTest::newRow("a name alone") << "Setup.exe"
                                  << "";
}

void TestProgramFolder::folderOfAPath()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QCOMPARE(QString::fromStdString(toolkit::DirectoryOf(path.toStdString())), folder);
}

void TestProgramFolder::titleOfAPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("Setup.exe") << "C:\\Media\\Setup.exe"
                               << "Setup";
    QTest::newRow("renamed") << "E:\\AcmeSetup.exe"
                             << "Acmesetup";
    QTest::newRow("a folder with a full stop") << "C:\\v1.2\\SETUP.EXE"
                                               << "Setup";
}

void TestProgramFolder::titleOfAPath()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(toolkit::TitleFromFileName(path), title);
}

QTEST_GUILESS_MAIN(TestProgramFolder)
#include "tst_programfolder.moc"
