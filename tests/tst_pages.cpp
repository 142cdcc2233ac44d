/*
 * Runs the wizard from start to exit under a scripted user and checks what the pages show, which
 * keys and clicks they obey, and how text.dat becomes the text of the information page. A test
 * queues steps on a User, keyed by window name, then calls run(), during which the steps act on
 * the live windows. The steps copy what they see into locals, which are compared once run() has
 * returned. A ScriptedBoxes records message boxes in asked; tests of the real ConfirmationBox
 * create none and treat it as one more window.
 */
#include "tests/support/Pages.h"
#include "tests/support/WizardRun.h"
#include "toolkit/TextFile.h"
#include "wizard/BackGround.h"
#include "wizard/FileCopy.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <sys/stat.h>

namespace {

// A text.dat as Windows Notepad saves "Unicode": a mark, then UTF-16.
QByteArray Utf16(std::u16string_view text, bool bigEndian)
{
    // The mark is the character U+FEFF in the chosen byte order, so FE comes first for big-endian
    // and FF for little-endian.
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const char16_t unit : text) {
        // Splits the unit by shifting, so the result does not depend on the byte order of the
        // machine. For ü, 0x00FC, high is 00 and low is FC: little-endian appends FC 00,
        // big-endian 00 FC.
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

// Closes each of these pages by its close box as it comes up.
void CloseEach(User& user, const QStringList& pages)
{
    for (const QString& page : pages) {
        // The progress page gets ExitEnabled as an extra condition, because its window is to be
        // closed after the install sequence has run, not as soon as it appears.
        if (page == kProgress)
            user.on(
                page, [](QWidget* window) { window->close(); }, ExitEnabled);
        else
            user.on(page, [](QWidget* window) { window->close(); });
    }
}

// What the information page showed on a run that closes each page by its
// close box.
struct InfoPageRun {
    // Starts at -1 so that a result that was not filled in cannot pass for the exit code 0 the
    // tests expect.
    int exitCode = -1;
    QString text;
    QString caption;
    QStringList windows;  // every window shown, in order
};

// Runs the wizard to its end, so the caller prepares text.dat, the current directory and the
// message box script first. The step reads text and caption before it closes the page, and the
// result holds copies that outlive the window.
InfoPageRun RunClosingEachPage(WizardRun& wizard)
{
    InfoPageRun run;
    User user;
    user.on(kInfo, [&](QWidget* page) {
        run.text = TextOf(page);
        run.caption = page->windowTitle();
        page->close();
    });
    CloseEach(user, {kType, kProgress});
    run.exitCode = wizard.run();
    // Copied after the run, when the windows that came up later are in the list too.
    run.windows = user.seen;
    return run;
}

}  // namespace

// Qt Test calls the private slots in order of declaration and repeats a slot once for each row of
// the slot with the same name plus _data. They share one process, and with it globals such as
// InstallType and the application's layout direction.
class TestPages : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each data row. QTRY_VERIFY keeps the event
    // loop turning while it waits, so windows due for deferred deletion can go before the next run
    // starts counting its own.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void typicalRuns_data();
    void typicalRuns();
    void exitAskedAndRefusedThenConfirmed_data();
    void exitAskedAndRefusedThenConfirmed();
    void escapeChangesNothingOnAnyPage();
    void continueWaitsForAChoice();
    void keyboardOnTheTypePage();
    void acceleratorsOnTheInformationPage_data();
    void acceleratorsOnTheInformationPage();
    void enterInTheTextStartsANewLine();

    void textFile_data();
    void textFile();
    void textFromTheCurrentDirectory();
    void textTakesItsOwnDirection_data();
    void textTakesItsOwnDirection();
    void unreadableText_data();
    void unreadableText();
};

// The last choice clicked decides: type 1 goes with a log of 8 lines, type 2 with 4.
// Administration followed by station must therefore give 1 and 8, with nothing left over from the
// first click.
void TestPages::typicalRuns_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("installType");
    QTest::addColumn<int>("logLines");
    QTest::newRow("station") << QStringList{kStation} << 1 << 8;
    QTest::newRow("administration") << QStringList{kAdministration} << 2 << 4;
    QTest::newRow("administration, then station") << QStringList{kAdministration, kStation} << 1 << 8;
    QTest::newRow("station, then administration") << QStringList{kStation, kAdministration} << 2 << 4;
    QTest::newRow("station clicked twice") << QStringList{kStation, kStation} << 1 << 8;
}

// Walks the whole wizard once. A QCOMPARE that fails inside a step returns from that step alone,
// so the checks after run() also ask whether the script was played to its end.
void TestPages::typicalRuns()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, installType);
    QFETCH(int, logLines);
    WizardRun wizard;
    ScriptedBoxes boxes;
    User user;
    QString infoText;
    user.on(kInfo, [&](QWidget* page) {
        QCOMPARE(page->windowTitle(), QStringLiteral("Fleet Setup"));
        QCOMPARE(QApplication::focusWidget(), Control(page, kContinue));
        infoText = TextOf(page);
        PressKey(page, Qt::Key_Return);  // Continue has the focus
    });
    user.on(kType, [&](QWidget* page) {
        QCOMPARE(page->windowTitle(), QStringLiteral("Fleet Setup"));
        QVERIFY(!Control(page, kContinue)->isEnabled());
        QVERIFY(!Checked(page, kStation) && !Checked(page, kAdministration));
        // No choice made yet is 0, distinct from station (1) and administration (2).
        QCOMPARE(InstallType, 0);
        // The array made by toLatin1() lives until the end of this statement, so the pointer stays
        // valid for the whole call to Click.
        for (const QString& radio : clicks) Click(page, radio.toLatin1().constData());
        QCOMPARE(InstallType, installType);
        Click(page, kContinue);
    });
    QStringList log;
    user.on(
        kProgress,
        [&](QWidget* page) {
            // The text is split here while the page is up. A line end after the last line would
            // add an empty item, and the comparison of log.last() with kLastLogLine would fail.
            log = TextOf(page).split(QLatin1Char('\n'));
            Click(page, kExit);
        },
        ExitEnabled);
    QCOMPARE(wizard.run(), 0);
    QVERIFY(user.finished());
    QCOMPARE(infoText, QStringLiteral("Welcome.\n\nPress Continue.\n"));
    QCOMPARE(log.size(), logLines);
    QCOMPARE(log.last(), kLastLogLine);
    QCOMPARE(boxes.asked.size(), 1);  // the completion message
    // The completion message is counted in boxes.asked and is not among these windows, because the
    // script answers it in place of a real box.
    QCOMPARE(user.seen, (QStringList{kBackground, kInfo, kType, kProgress}));
}

void TestPages::exitAskedAndRefusedThenConfirmed_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("information page") << kInfo;
    QTest::newRow("installation type page") << kType;
}

// Leaves by the Exit button and answers the real confirmation box. The script clicks Exit four
// times, three times refused and once confirmed, and compares the page's state after the refusals.
void TestPages::exitAskedAndRefusedThenConfirmed()
{
    QFETCH(QString, page);
    WizardRun wizard;
    User user;
    // The type page is reached through the information page. Station is chosen there first, so
    // that a refusal that reset the page would show as a lost check.
    if (page == kType) user.on(kInfo, [](QWidget* info) { Click(info, kContinue); });
    if (page == kType) user.on(kType, [](QWidget* type) { Click(type, kStation); });
    // Refused three ways, each on the real box; the page stays as it was.
    const auto refuse = [&](std::function<void(QWidget*)> answer) {
        // Each call queues two steps, the click and the answer to the box it brings up. They must
        // stay in this order, as the box exists only after the click.
        user.on(page, [](QWidget* window) { Click(window, kExit); });
        user.on(QStringLiteral("ConfirmationBox"), answer);
    };
    refuse([](QWidget* box) { PressKey(box, Qt::Key_N); });
    refuse([](QWidget* box) { PressKey(box, Qt::Key_Escape); });
    refuse([](QWidget* box) { box->close(); });
    // Set in the step after the third refusal. It starts false, so the check below also fails if
    // that step is not reached.
    bool stayed = false;
    user.on(page, [&](QWidget* window) {
        stayed = window->isVisible() && (page == kInfo || Checked(window, kStation));
        Click(window, kExit);
    });
    user.on(QStringLiteral("ConfirmationBox"), [](QWidget* box) { PressKey(box, Qt::Key_Return); });  // Yes
    QCOMPARE(wizard.run(), 0);
    QVERIFY(user.finished());
    QVERIFY(stayed);
    QVERIFY(toolkit::Application->Terminated());
    // Nothing after the page: no later page, no install sequence.
    const QStringList pages = user.seen.filter(QStringLiteral("Form"));
    // The list was filtered to names containing "Form", which drops the four confirmation boxes;
    // otherwise the last entry would be a box and not the page.
    QCOMPARE(pages.last(), page);
    QVERIFY(!pages.contains(kProgress));
    // The progress form still exists after the run, and its empty log shows that no install step
    // wrote to it.
    QVERIFY(TextOf(FileCopyForm).isEmpty());
    QVERIFY(!BackgroundForm);
}

void TestPages::escapeChangesNothingOnAnyPage()
{
    WizardRun wizard;
    ScriptedBoxes boxes;
    User user;
    const auto escape = [](QWidget* page) {
        PressKey(page, Qt::Key_Escape);
        // Gives the event loop 50 ms, so a close that Escape had merely queued would take effect
        // before visibility is checked.
        QTest::qWait(50);
        QVERIFY2(page->isVisible(), qPrintable(page->objectName()));
    };
    // Two steps on one page run one after the other: the first shows that Escape leaves the page
    // up, the second moves on.
    user.on(kInfo, escape);
    user.on(kInfo, [](QWidget* page) { Click(page, kContinue); });
    user.on(kType, escape);
    user.on(kType, [](QWidget* page) {
        Click(page, kStation);
        Click(page, kContinue);
    });
    // Escape is tried once Exit is enabled, when the page could be left. The step after it needs
    // no condition, since Exit is enabled by then.
    user.on(kProgress, escape, ExitEnabled);
    user.on(kProgress, [](QWidget* page) { Click(page, kExit); });
    QCOMPARE(wizard.run(), 0);
    QVERIFY(user.finished());
    // The one box is the completion message, so Escape brought up no confirmation on the pages
    // before.
    QVERIFY(boxes.asked.size() == 1);
}

// Enter and a click on the disabled Continue must both do nothing. The close box differs from
// Exit: it asks nothing and the run goes on to the progress page with InstallType still 0.
void TestPages::continueWaitsForAChoice()
{
    WizardRun wizard;
    User user;
    user.on(kInfo, [](QWidget* page) { Click(page, kContinue); });
    user.on(kType, [](QWidget* page) {
        PressKey(page, Qt::Key_Return);
        Click(page, kContinue);
        QTest::qWait(50);
        QVERIFY(page->isVisible());
        QCOMPARE(InstallType, 0);
        page->close();  // the close box, no choice made
    });
    QStringList log;
    user.on(
        kProgress,
        [&](QWidget* page) {
            log = TextOf(page).split(QLatin1Char('\n'));
            page->close();
        },
        ExitEnabled);
    QCOMPARE(wizard.run(), 0);
    QCOMPARE(InstallType, 0);
    // Four lines, as for administration. The list starts empty, so this count also shows that the
    // step on the progress page ran.
    QCOMPARE(log.size(), 4);
}

// One step plays the whole key sequence, and each part starts from the focus and check the part
// before left. InstallType goes from 0 to 2 with Space and to 1 with the arrow.
void TestPages::keyboardOnTheTypePage()
{
    WizardRun wizard;
    User user;
    user.on(kInfo, [](QWidget* page) { Click(page, kContinue); });
    user.on(kType, [](QWidget* page) {
        QWidget* station = Control(page, kStation);
        QWidget* admin = Control(page, kAdministration);
        QWidget* exit = Control(page, kExit);
        // The page opens with nothing chosen, the focus on the station choice.
        QCOMPARE(QApplication::focusWidget(), station);
        QVERIFY(!Checked(page, kStation));
        // Arrows move the focus between the choices, checking neither.
        PressKey(page, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), admin);
        PressKey(page, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), station);
        QCOMPARE(InstallType, 0);
        // Tab does not reach the choices before one is checked.
        PressKey(page, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), exit);
        PressKey(page, Qt::Key_Tab);
        // Continue is disabled and the choices are outside the Tab order, which leaves Exit as the
        // single stop, so Tab comes back to it.
        QCOMPARE(QApplication::focusWidget(), exit);
        // Space checks the choice that has the focus.
        admin->setFocus();
        PressKey(page, Qt::Key_Space);
        QVERIFY(Checked(page, kAdministration));
        QCOMPARE(InstallType, 2);
        QVERIFY(Control(page, kContinue)->isEnabled());
        // Once one is checked, the arrows carry the check along.
        PressKey(page, Qt::Key_Up);
        QVERIFY(Checked(page, kStation));
        QCOMPARE(InstallType, 1);
        // Tab order: Continue, Exit, then only the checked choice.
        PressKey(page, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Control(page, kContinue));
        PressKey(page, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), exit);
        PressKey(page, Qt::Key_Tab);
        // Administration is skipped here although it is enabled: a group of choices has one Tab
        // stop, the checked one.
        QCOMPARE(QApplication::focusWidget(), station);
        // Enter on a choice takes the default button, now enabled.
        PressKey(page, Qt::Key_Return);
    });
    user.on(
        kProgress, [](QWidget* page) { page->close(); }, ExitEnabled);
    QCOMPARE(wizard.run(), 0);
    QVERIFY(user.finished());
    QCOMPARE(InstallType, 1);
}

// A modifier of 0 means the key alone. The information page opens with the focus on Continue, so
// the plain letters are pressed on a button, where they act like the Alt combinations.
void TestPages::acceleratorsOnTheInformationPage_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("next");  // the window that comes up
    QTest::newRow("Alt+C continues") << int(Qt::Key_C) << int(Qt::AltModifier) << kType;
    QTest::newRow("C alone on a button continues") << int(Qt::Key_C) << 0 << kType;
    QTest::newRow("Alt+X asks") << int(Qt::Key_X) << int(Qt::AltModifier) << "ConfirmationBox";
    QTest::newRow("X alone on a button asks") << int(Qt::Key_X) << 0 << "ConfirmationBox";
}

void TestPages::acceleratorsOnTheInformationPage()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, next);
    WizardRun wizard;
    User user;
    user.on(kInfo, [&](QWidget* page) { PressKey(page, key, Qt::KeyboardModifiers(modifiers)); });
    user.on(next, [](QWidget* window) { window->close(); });  // a box's close answers Cancel
    // When Continue was taken, the step above already closes the type page and just the progress
    // page is left. When the box was cancelled, the information page is still up, so three pages
    // remain to be closed.
    CloseEach(user, next == kType ? QStringList{kProgress} : QStringList{kInfo, kType, kProgress});
    QCOMPARE(wizard.run(), 0);
    QVERIFY(user.finished());
}

// Return takes Continue when a button has the focus, but in the text box it must edit. The cursor
// goes to the end first, so the expected text is the original with one more line break.
void TestPages::enterInTheTextStartsANewLine()
{
    WizardRun wizard;
    User user;
    user.on(kInfo, [](QWidget* page) {
        // The cast is unchecked and relies on the control named kTextBox being a QPlainTextEdit.
        auto* text = static_cast<QPlainTextEdit*>(Control(page, kTextBox));
        text->setFocus();
        text->moveCursor(QTextCursor::End);
        PressKey(page, Qt::Key_Return);
        QVERIFY(page->isVisible());
        QCOMPARE(text->toPlainText(), QStringLiteral("Welcome.\n\nPress Continue.\n\n"));
        page->close();
    });
    CloseEach(user, {kType, kProgress});
    QCOMPARE(wizard.run(), 0);
    QVERIFY(user.finished());
}

void TestPages::textFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << QByteArray() << "";
    QTest::newRow("CR LF") << QByteArray("one\r\ntwo\r\n") << "one\ntwo\n";
    QTest::newRow("lone LF") << QByteArray("one\ntwo\nthree") << "one\ntwo\nthree";
    QTest::newRow("lone CR") << QByteArray("one\rtwo\r") << "one\ntwo\n";
    // CR and LF form one break in that order alone. In LF CR the two bytes stand for a break each,
    // which gives an empty line between the words.
    QTest::newRow("LF CR is two breaks") << QByteArray("one\n\rtwo") << "one\n\ntwo";
    QTest::newRow("blank lines kept") << QByteArray("a\r\n\r\n\r\nb") << "a\n\n\nb";
    // QByteArrayLiteral takes its length from the literal, so the bytes after the NUL do reach the
    // file. The QByteArray constructor would stop at the NUL and leave nothing to cut.
    QTest::newRow("ends at the first NUL") << QByteArrayLiteral("shown\0hidden\r\nmore") << "shown";
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9") << QString::fromUtf8("caf\xc3\xa9");
    // Not UTF-8: read in the locale's Windows code page, 1252 for C.UTF-8.
    QTest::newRow("Windows-1252") << QByteArray("caf\xe9 \x80 don\x92t \xe0\xea") << u"café € don’t àê"_qs;
    // A lone 81 is not UTF-8 and has no character in 1252. It shows as U+FFFD and the z after it
    // is kept.
    QTest::newRow("Windows-1252, unassigned byte") << QByteArray("a\x81z") << u"a\uFFFDz"_qs;
    // The literal is in two pieces because c, a and f are hex digits and would be read as part of
    // the escape \xBF.
    QTest::newRow("UTF-8 with a mark") << QByteArray("\xEF\xBB\xBF"
                                                     "caf\xc3\xa9\r\nx")
                                       << u"café\nx"_qs;
    QTest::newRow("UTF-16 LE with a mark") << Utf16(u"Grüße\r\nzwei\rdrei", false) << u"Grüße\nzwei\ndrei"_qs;
    QTest::newRow("UTF-16 BE with a mark") << Utf16(u"Grüße\nzwei", true) << u"Grüße\nzwei"_qs;
    QTest::newRow("UTF-16 ends at the first NUL character") << Utf16(u"shown\0hidden", false) << u"shown"_qs;
    // Seven bytes: the mark, two characters of two bytes, and a c with no partner, which is
    // dropped.
    QTest::newRow("UTF-16, an odd byte at the end") << Utf16(u"ab", false) + 'c' << u"ab"_qs;
    // D800 needs a low surrogate after it and gets b, so it alone is replaced. The literal is
    // split because b would count as a fifth hex digit.
    QTest::newRow("UTF-16, a lone surrogate") << Utf16(u"a\xD800"
                                                       u"b",
                                                       false)
                                              << u"a\uFFFDb"_qs;
    QTest::newRow("UTF-16 mark alone") << QByteArray("\xFF\xFE") << u""_qs;
    QTest::newRow("long line") << QByteArray(100000, 'w') << QString(100000, QLatin1Char('w'));
}

// Writes the row's bytes as text.dat and reads back what the page shows. The run ends on the first
// page, by Exit and a scripted Yes, so the one box asked means that reading the text raised no
// error.
void TestPages::textFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    WizardRun wizard;
    wizard.folder.write(QStringLiteral("text.dat"), bytes);
    ScriptedBoxes boxes;
    User user;
    QString text;
    user.on(kInfo, [&](QWidget* page) {
        text = TextOf(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("Fleet Setup"));
        Click(page, kExit);
    });
    // Given before run(), because the confirmation comes up while run() is still busy.
    boxes.answer(toolkit::Answer::Yes);
    QCOMPARE(wizard.run(), 0);
    QCOMPARE(text, shown);
    QCOMPARE(boxes.asked.size(), 1);  // the confirmation only: no error
}

// The program's folder keeps its own text.dat, so the text shown tells which of the two files was
// read.
void TestPages::textFromTheCurrentDirectory()
{
    WizardRun wizard;
    QTemporaryDir elsewhere;
    QFile text(elsewhere.filePath(QStringLiteral("text.dat")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("from the current directory");
    // Must be closed before the run: a text.dat that is open for writing is refused, as a row of
    // unreadableText checks.
    text.close();
    QDir::setCurrent(elsewhere.path());
    const InfoPageRun run = RunClosingEachPage(wizard);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.text, QStringLiteral("from the current directory"));
    QCOMPARE(run.caption, QStringLiteral("Fleet Setup"));  // settings.dat still from the program's folder
}

void TestPages::textTakesItsOwnDirection_data()
{
    QTest::addColumn<int>("wizard");  // the wizard's own direction
    QTest::addColumn<QString>("paragraph");
    QTest::addColumn<bool>("alignedRight");
    const int ltr = Qt::LeftToRight, rtl = Qt::RightToLeft;
    QTest::newRow("Hebrew") << ltr << u"שלום עולם"_qs << true;
    QTest::newRow("Arabic") << ltr << u"مرحبا بالعالم"_qs << true;
    // Digits have no strong direction of their own, so the first Hebrew letter decides.
    QTest::newRow("Hebrew after digits") << ltr << u"2026 שלום"_qs << true;
    QTest::newRow("English") << ltr << u"Hello"_qs << false;
    // The S comes first and makes the text left-to-right, whatever follows it.
    QTest::newRow("English, then Hebrew") << ltr << u"Setup שלום"_qs << false;
    QTest::newRow("English in a right-to-left wizard") << rtl << u"Hello"_qs << false;
    QTest::newRow("Hebrew in a right-to-left wizard") << rtl << u"שלום"_qs << true;
    // The first paragraph that has a direction decides for the text.
    QTest::newRow("Hebrew, then English") << ltr << u"\r\nשלום\r\nHello"_qs << true;
}

void TestPages::textTakesItsOwnDirection()
{
    QFETCH(int, wizard);
    QFETCH(QString, paragraph);
    QFETCH(bool, alignedRight);
    QApplication::setLayoutDirection(Qt::LayoutDirection(wizard));
    // QVERIFY and QCOMPARE return early on failure. The guard puts the direction back on that path
    // too, or the tests after this one would run right-to-left.
    const auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    WizardRun run;
    run.folder.write(QStringLiteral("text.dat"), paragraph.toUtf8() + "\r\n");
    ScriptedBoxes boxes;
    User user;
    QRectF drawn;
    int width = 0;
    user.on(kInfo, [&](QWidget* page) {
        auto* text = static_cast<QPlainTextEdit*>(Control(page, kTextBox));
        QTextBlock block = text->document()->firstBlock();
        // In the row that begins with a line break the first block is empty and has no text to
        // measure, so the block after it is used.
        if (block.text().isEmpty()) block = block.next();
        QVERIFY(block.layout() && block.layout()->lineCount() == 1);
        // naturalTextRect covers just the drawn glyphs, whereas the line's own rectangle spans the
        // available width and would look the same for both alignments.
        drawn = block.layout()->lineAt(0).naturalTextRect();
        width = text->viewport()->width();
        Click(page, kExit);
    });
    boxes.answer(toolkit::Answer::Yes);
    QCOMPARE(run.run(), 0);
    // In a view 400 wide, right-aligned text must start beyond 200 and left-aligned text must end
    // before 200. If the step did not run, the numbers are 0 and both comparisons fail.
    QVERIFY2(alignedRight ? drawn.left() > width / 2 : drawn.right() < width / 2,
             qPrintable(QStringLiteral("drawn from %1 to %2 of %3").arg(drawn.left()).arg(drawn.right()).arg(width)));
}

void TestPages::unreadableText_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error");
    QTest::newRow("missing") << "missing"
                             << "Cannot open file text.dat.";
    QTest::newRow("directory") << "directory"
                               << "Cannot open file text.dat.";
    QTest::newRow("FIFO") << "fifo"
                          << "Cannot open file text.dat.";
    QTest::newRow("device") << "device"
                            << "Cannot open file text.dat.";
    QTest::newRow("over the capacity") << "huge"
                                       << "Text exceeds memo capacity.";
    QTest::newRow("UTF-16 over the capacity") << "huge UTF-16"
                                              << "Text exceeds memo capacity.";
    // Another writer holds the file open: it may be half written.
    QTest::newRow("open for writing elsewhere") << "writer"
                                                << "Cannot open file text.dat.";
}

// A text.dat that cannot be used gives one error box, and the wizard carries on with an empty
// page. The caption then stays the page's own name instead of the title the other tests see.
void TestPages::unreadableText()
{
    QFETCH(QString, kind);
    QFETCH(QString, error);
    WizardRun wizard;
    const QString path = wizard.folder.filePath(QStringLiteral("text.dat"));
    // Clears the name first, since mkdir, mkfifo and the link need it free. For "missing" this is
    // the entire preparation.
    QVERIFY(QFile::remove(path));
    if (kind == QLatin1String("directory")) QVERIFY(QDir().mkdir(path));
    // Nothing opens the other end, so a plain blocking open for reading would hang here and not
    // fail.
    if (kind == QLatin1String("fifo")) QCOMPARE(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
    if (kind == QLatin1String("device")) QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    if (kind == QLatin1String("huge"))
        wizard.folder.write(QStringLiteral("text.dat"), QByteArray(17 * 1024 * 1024, 'a'));
    if (kind == QLatin1String("huge UTF-16")) {
        // One character past the capacity, two bytes each.
        QByteArray bytes = "\xFF\xFE" + QByteArray(2 * (toolkit::kTextBoxCapacity + 1), 'a');
        // Bytes 0 and 1 are the mark, so the high bytes sit at 3, 5, 7 and so on. Clearing them
        // turns each pair 61 61 into 61 00, the letter a.
        for (qsizetype i = 3; i < bytes.size(); i += 2) bytes[i] = '\0';
        wizard.folder.write(QStringLiteral("text.dat"), bytes);
    }
    QFile writer(path);
    // Opening creates an empty file, and writer stays in scope until the test ends, so the file is
    // held open throughout the run.
    if (kind == QLatin1String("writer")) QVERIFY(writer.open(QIODevice::WriteOnly));

    ScriptedBoxes boxes;
    // Starts true, so the check below fails if no box was asked and the callback did not run.
    bool backgroundShownAtError = true;
    boxes.onAsk = [&](const toolkit::MessageBoxRequest&) {
        backgroundShownAtError = BackgroundForm && BackgroundForm->isVisible();
    };
    const InfoPageRun run = RunClosingEachPage(wizard);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(boxes.asked.size(), 1);
    QCOMPARE(int(boxes.asked[0].kind), int(toolkit::MessageBoxKind::Error));
    QCOMPARE(boxes.asked[0].caption, QStringLiteral("Setup"));
    QCOMPARE(boxes.asked[0].text, error);
    QVERIFY(!backgroundShownAtError);
    QVERIFY(run.text.isEmpty());
    QCOMPARE(run.caption, kInfo);
    // The background is still the first window of the run; it just comes up after the error has
    // been answered.
    QCOMPARE(run.windows.first(), kBackground);
}

// QTEST_MAIN creates the QApplication that widgets need. The class is declared in a .cpp file, so
// its .moc has to be included after it.
QTEST_MAIN(TestPages)
#include "tst_pages.moc"
