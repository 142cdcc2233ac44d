/*
 * Drives the wizard as a user would and checks what the progress page logs, when its Exit button
 * becomes enabled and what leaving the page does. A test makes a WizardRun, whose folder holds
 * install.dat, and queues page steps on a User; the run then blocks until those steps close the
 * last page, so they have to be in place before it starts. The expected log is a fixed frame with
 * two lines for each script entry in the middle. FileCopyForm and InstallType are globals shared
 * by the tests.
 */
#include "tests/support/Pages.h"
#include "tests/support/WizardRun.h"
#include "wizard/BackGround.h"
#include "wizard/FileCopy.h"
#include "wizard/SetupState.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <sys/stat.h>

namespace {

// Two fixed lines come before the entries and two after. Without entries the log has 4 lines; with
// two entries, at two lines each, it has 4 + 2 * 2 = 8.
QStringList Fixed(const QString& header, const QStringList& entries = {})
{
    return QStringList{QStringLiteral("Install script: ") + header, QStringLiteral("Copying files...")} + entries
        + QStringList{QStringLiteral("Updating Registry..."), kLastLogLine};
}

}  // namespace

class TestProgressPage : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after every test function and every data row. It waits for windows still
    // closing, so that one left open fails here instead of disturbing the next test.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }
    void logForEachChoice_data();
    void logForEachChoice();
    void headerIsTheProgramsFolderWhateverTheCurrentDirectory();
    void exitIsEnabledOnlyAfterTheLastLine();
    void exitShowsTheCompletionMessageThenEnds();
    void closeBoxSkipsTheCompletionMessage();
    void sequenceRunsOncePerShowing();
    void aPageOfItsOwnRunsItsOwnLog();
    void unusableScriptIsAnEmptyScript_data();
    void unusableScriptIsAnEmptyScript();
    void oddScriptContents_data();
    void oddScriptContents();
    void aMillionEntriesComplete();
};

void TestProgressPage::logForEachChoice_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QStringList>("entries");
    // Each entry gives its own text and then the value [COMMON] has for the name before the comma.
    // A name without a value shows "none", as "help" does here.
    QTest::newRow("station") << kStation
                             << QStringList{"core,Core files", "Copied to C:\\Fleet", "help,Help files", "none"};
    QTest::newRow("administration") << kAdministration << QStringList{};
    QTest::newRow("no choice") << "" << QStringList{};
}

void TestProgressPage::logForEachChoice()
{
    QFETCH(QString, radio);
    QFETCH(QStringList, entries);
    WizardRun wizard;
    const QStringList log = LogOfARun(wizard, radio.toLatin1().constData(), [](QWidget* page) {
        QCOMPARE(page->windowTitle(), QStringLiteral("Fleet Setup"));
        QCOMPARE(QApplication::focusWidget(), Control(page, kTextBox));
    });
    QCOMPARE(log, Fixed(wizard.folder.filePath(QStringLiteral("install.dat")), entries));
}

void TestProgressPage::headerIsTheProgramsFolderWhateverTheCurrentDirectory()
{
    WizardRun wizard;
    QTemporaryDir elsewhere;
    // The information page reads text.dat from the current directory, so the new directory needs
    // one too; an empty file is enough.
    QFile text(elsewhere.filePath(QStringLiteral("text.dat")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.close();
    // A script in the current directory must not be the one read.
    QFile decoy(elsewhere.filePath(QStringLiteral("install.dat")));
    QVERIFY(decoy.open(QIODevice::WriteOnly));
    decoy.write("[POST]\ninstall1=decoy,x\n");
    decoy.close();
    QDir::setCurrent(elsewhere.path());

    const QStringList log = LogOfARun(wizard, kStation);
    const QString header = log.value(0);
    QCOMPARE(header, QStringLiteral("Install script: ") + wizard.folder.filePath(QStringLiteral("install.dat")));
    // "Install script: " is 16 characters long, so mid(16) leaves just the path.
    QVERIFY(QDir::isAbsolutePath(header.mid(16)));
    // Index 0 is the header and 1 is "Copying files...", so index 2 is the first entry. Reading
    // the decoy would put "decoy,x" here.
    QCOMPARE(log.value(2), QStringLiteral("core,Core files"));
}

void TestProgressPage::exitIsEnabledOnlyAfterTheLastLine()
{
    WizardRun wizard;
    User user;
    QStringList logWhenEnabled;
    class EnableWatch : public QObject {
    public:
        std::function<void()> onEnabled;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // EnabledChange is sent for disabling as well, hence the isEnabled() test. The event
            // arrives during the call that enables the button, so the log is captured before
            // anything later can be added. Returning false lets the button handle the event as
            // usual.
            if (event->type() == QEvent::EnabledChange && static_cast<QWidget*>(watched)->isEnabled()) onEnabled();
            return false;
        }
    } watch;
    user.on(kInfo, [](QWidget* page) { Click(page, kContinue); });
    user.on(kType, [&](QWidget* page) {
        // The progress page exists, not yet shown: its Exit waits disabled.
        QVERIFY(!ExitEnabled(FileCopyForm));
        QVERIFY(static_cast<QPlainTextEdit*>(Control(FileCopyForm, kTextBox))->toPlainText().isEmpty());
        watch.onEnabled = [&] { logWhenEnabled = LogOf(FileCopyForm); };
        Control(FileCopyForm, kExit)->installEventFilter(&watch);
        Click(page, kStation);
        Click(page, kContinue);
    });
    // ExitEnabled is the condition for this step: the page is closed only once its Exit button can
    // be used.
    user.on(
        kProgress, [](QWidget* page) { page->close(); }, ExitEnabled);
    QCOMPARE(wizard.run(), 0);
    QCOMPARE(logWhenEnabled.size(), 8);
    QCOMPARE(logWhenEnabled.last(), kLastLogLine);
}

void TestProgressPage::exitShowsTheCompletionMessageThenEnds()
{
    WizardRun wizard;
    ScriptedBoxes boxes;
    bool pageOnScreenDuringMessage = false;
    // Visibility has to be sampled while the message is being asked; after the run the page has
    // closed and could no longer tell.
    boxes.onAsk = [&](const toolkit::MessageBoxRequest&) { pageOnScreenDuringMessage = FileCopyForm->isVisible(); };
    User user;
    GoToProgressPage(user, kAdministration);
    user.on(
        kProgress, [](QWidget* page) { Click(page, kExit); }, ExitEnabled);
    QCOMPARE(wizard.run(), 0);
    QCOMPARE(boxes.asked.size(), 1);
    const toolkit::MessageBoxRequest& box = boxes.asked[0];
    QCOMPARE(int(box.kind), int(toolkit::MessageBoxKind::Plain));
    QCOMPARE(box.caption, QStringLiteral("Setup"));
    QCOMPARE(box.text, kCompletionMessage);
    QVERIFY(pageOnScreenDuringMessage);
    QVERIFY(!BackgroundForm);
}

void TestProgressPage::closeBoxSkipsTheCompletionMessage()
{
    WizardRun wizard;
    ScriptedBoxes boxes;
    User user;
    GoToProgressPage(user, kStation);
    // Closing the window takes the place of clicking Exit, the one difference from the test above
    // that matters for the message.
    user.on(
        kProgress, [](QWidget* page) { page->close(); }, ExitEnabled);
    QCOMPARE(wizard.run(), 0);
    QVERIFY(boxes.asked.isEmpty());
}

void TestProgressPage::sequenceRunsOncePerShowing()
{
    WizardRun wizard;
    User user;
    GoToProgressPage(user, kStation);
    // The real box: it takes the activation from the page and gives it back.
    user.on(
        kProgress, [](QWidget* page) { Click(page, kExit); }, ExitEnabled);
    user.on(QStringLiteral("MessageBox"), [](QWidget* box) { PressKey(box, Qt::Key_Escape); });
    QCOMPARE(wizard.run(), 0);
    QVERIFY(user.finished());
    QTRY_VERIFY(FileCopyForm);
    // If regaining the activation after the message box restarted the sequence, the last line
    // would be counted twice.
    QCOMPARE(LogOf(FileCopyForm).count(kLastLogLine), 1);

    // A second showing runs the sequence a second time: it has no guard.
    User again;
    again.on(
        kProgress, [](QWidget* page) { page->close(); }, ExitEnabled);
    FileCopyForm->ShowModal();
    // The log is not cleared between showings, so the line from the first showing is still there
    // and the count is 2.
    QCOMPARE(LogOf(FileCopyForm).count(kLastLogLine), 2);
}

void TestProgressPage::aPageOfItsOwnRunsItsOwnLog()
{
    // The sequence writes to the page it runs on, not to the global.
    WizardRun wizard;
    // No page is walked through here, so the choice normally made with a radio button is set
    // directly. The WizardRun serves only for its folder.
    InstallType = kStationSoftware;
    auto* page = toolkit::Application->CreateForm<TFileCopyForm>();
    QVERIFY(!FileCopyForm);
    User user;
    QStringList log;
    user.on(
        kProgress,
        [&](QWidget* window) {
            log = LogOf(window);
            window->close();
        },
        ExitEnabled);
    // ShowModal() returns only after the page has closed, which is why the closing step is queued
    // first.
    page->ShowModal();
    QVERIFY(user.finished());
    QCOMPARE(log,
             Fixed(wizard.folder.filePath(QStringLiteral("install.dat")),
                   {"core,Core files", "Copied to C:\\Fleet", "help,Help files", "none"}));
}

void TestProgressPage::unusableScriptIsAnEmptyScript_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("directory") << "directory";
    // Opening a FIFO for reading blocks until a writer comes, and none does here; a wizard that
    // simply opened the script would hang.
    QTest::newRow("FIFO") << "fifo";
}

void TestProgressPage::unusableScriptIsAnEmptyScript()
{
    QFETCH(QString, kind);
    WizardRun wizard;
    const QString script = wizard.folder.filePath(QStringLiteral("install.dat"));
    // The folder comes with a usable script. It has to go first, because mkdir and mkfifo both
    // fail on a name that exists.
    QVERIFY(QFile::remove(script));
    if (kind == QLatin1String("directory")) QVERIFY(QDir().mkdir(script));
    if (kind == QLatin1String("fifo")) QCOMPARE(::mkfifo(script.toLocal8Bit().constData(), 0600), 0);
    QCOMPARE(LogOfARun(wizard, kStation), Fixed(script));
}

void TestProgressPage::oddScriptContents_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("3000-character entry shows 2047")
        << QByteArray("[POST]\ninstall1=" + QByteArray(3000, 'x') + "\n") << QStringList{QString(2047, 'x'), "none"};
    // A NUL ends a value, so "a,b\0junk" counts as "a,b" and "A\0B" as "A". QByteArrayLiteral
    // takes its size from the literal and keeps the NULs, where the plain constructor would stop
    // at the first.
    QTest::newRow("NUL bytes") << QByteArrayLiteral("[POST]\ninstall1=a,b\0junk\n[COMMON]\na=A\0B\n")
                               << QStringList{"a,b", "A"};
    QTest::newRow("Windows-1252") << QByteArray("[POST]\ninstall1=\xff,\xfe\n[COMMON]\n\xff=Caf\xe9 \x80\n")
                                  << QStringList{u"ÿ,þ"_qs, u"Café €"_qs};
    // The encoding is chosen line by line: c3 a9 in one line and a lone e9 in the other both come
    // out as "é".
    QTest::newRow("UTF-8 and Windows-1252 lines")
        << QByteArray("[POST]\ninstall1=a,caf\xc3\xa9\n[COMMON]\na=caf\xe9\n") << QStringList{u"a,café"_qs, u"café"_qs};
    // The header has no "]", so no [POST] section opens and install1 belongs to none.
    QTest::newRow("binary junk") << QByteArray("\x01\x02\x03[POST\x7f\ninstall1=\x80\x81\n") << QStringList{};
}

void TestProgressPage::oddScriptContents()
{
    QFETCH(QByteArray, script);
    QFETCH(QStringList, entries);
    WizardRun wizard;
    wizard.folder.write(QStringLiteral("install.dat"), script);
    QCOMPARE(LogOfARun(wizard, kStation), Fixed(wizard.folder.filePath(QStringLiteral("install.dat")), entries));
}

void TestProgressPage::aMillionEntriesComplete()
{
    WizardRun wizard;
    constexpr int kEntries = 1000000;
    QByteArray script = "[POST]\n";
    // The longest line, "install1000000=e6,x" at most, takes 20 bytes with its newline, so 40 per
    // entry leaves room and the appends never reallocate.
    script.reserve(40 * kEntries);
    for (int n = 1; n <= kEntries; ++n)
        script += "install" + QByteArray::number(n) + "=e" + QByteArray::number(n % 7) + ",x\n";
    script += "[COMMON]\ne0=zero\n";
    wizard.folder.write(QStringLiteral("install.dat"), script);
    // The test's own copy of the script is released before the run builds a log of two million
    // lines.
    script.clear();
    script.squeeze();

    const QStringList log = LogOfARun(wizard, kStation);
    QCOMPARE(log.size(), 2 * kEntries + 4);
    // The last entry is number 1000000, and 1000000 % 7 is 1, so it names "e1". [COMMON] has only
    // "e0", hence "none", followed by the two closing lines.
    QCOMPARE(log.value(log.size() - 3), QStringLiteral("none"));
}

// QTEST_MAIN supplies main() with a QApplication. The .moc include after it is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestProgressPage)
#include "tst_progresspage.moc"
