/*
 * Runs the whole wizard against a settings.dat written for the test and checks its captions, its
 * background window and its exit code. Each test builds a WizardRun, may change the settings in
 * its folder, and registers one handler per page on a User. The handlers must be in place before
 * run() is called, because they inspect and close the pages while it is still in progress. They
 * report through captured locals, which are compared once run() has returned.
 */
#include "tests/support/Pages.h"
#include "tests/support/WizardRun.h"
#include "wizard/BackGround.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test and each data row; QTRY_VERIFY keeps processing events while it waits,
    // so a window left open fails here instead of disturbing the next run.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }
    void titleFromSettings_data();
    void titleFromSettings();
    void backgroundCoversTheScreenBehindEveryPage();
    void closeBoxesLeadThroughThePagesToExitCodeZero();
};

void TestStartup::titleFromSettings_data()
{
    QTest::addColumn<QByteArray>("settings");  // empty: no settings.dat at all
    QTest::addColumn<QString>("title");
    QTest::newRow("the title") << QByteArray("[Info]\r\nWindowTitle=Fleet Setup\r\n") << "Fleet Setup";
    QTest::newRow("no settings.dat") << QByteArray() << "Install.";
    QTest::newRow("no Info section") << QByteArray("[Other]\nWindowTitle=x\n") << "Install.";
    QTest::newRow("no WindowTitle key") << QByteArray("[Info]\nTitle=x\n") << "Install.";
    QTest::newRow("empty value gives empty captions") << QByteArray("[Info]\nWindowTitle=\n") << "";
    QTest::newRow("lower-case section and key") << QByteArray("[info]\nwindowtitle=lower\n") << "lower";
    QTest::newRow("Windows-1252 title") << QByteArray("[Info]\nWindowTitle=Installation de Caf\xe9 Soci\xe9t\xe9\n")
                                        << u"Installation de Café Société"_qs;
    QByteArray utf16 = "\xFF\xFE";  // as Windows Notepad saves "Unicode"
    // Writes each unit low byte first to match the FF FE mark: Ω, U+03A9, becomes A9 03, and ASCII
    // characters get a zero high byte.
    for (const char16_t unit : std::u16string_view(u"[Info]\r\nWindowTitle=Café Ω\r\n"))
        utf16 += QByteArray(1, static_cast<char>(unit & 0xFF)) + static_cast<char>(unit >> 8);
    QTest::newRow("UTF-16 settings") << utf16 << u"Café Ω"_qs;
    QTest::newRow("UTF-8 title") << QByteArray("[Info]\nWindowTitle=Caf\xc3\xa9\n") << QString::fromUtf8("Caf\xc3\xa9");
    QTest::newRow("cut at 2047 characters")
        << QByteArray("[Info]\nWindowTitle=" + QByteArray(3000, 'T') + "\n") << QString(2047, QLatin1Char('T'));
}

void TestStartup::titleFromSettings()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, title);
    WizardRun wizard;
    // The removal is verified, so this row relies on WizardRun having already put a settings.dat
    // in the folder.
    if (settings.isEmpty())
        QVERIFY(QFile::remove(wizard.folder.filePath(QStringLiteral("settings.dat"))));
    else
        wizard.folder.write(QStringLiteral("settings.dat"), settings);

    User user;
    QStringList captions;
    for (const QString& page : kPages)
        user.on(page, [&](QWidget* window) {
            captions << window->windowTitle();
            window->close();
        });
    QCOMPARE(wizard.run(), 0);
    // Three equal captions also prove that each page appeared once; a skipped page would shorten
    // the list.
    QCOMPARE(captions, QStringList(3, title));
}

void TestStartup::backgroundCoversTheScreenBehindEveryPage()
{
    WizardRun wizard;
    wizard.folder.write(QStringLiteral("settings.dat"), "[Info]\nWindowTitle=BackgroundForm?\n");
    User user;
    // A failed check returns from the lambda only, not from the test, so this counts the handlers
    // that got through all their checks.
    int checked = 0;
    for (const QString& page : kPages)
        user.on(page, [&](QWidget* window) {
            QVERIFY(BackgroundForm);
            QVERIFY(BackgroundForm->isVisible());
            QVERIFY2(!BackgroundForm->isEnabled(), "the background waits behind the page");
            QCOMPARE(BackgroundForm->windowTitle(), kBackground);
            QVERIFY(BackgroundForm->windowFlags() & Qt::FramelessWindowHint);
            QVERIFY(BackgroundForm->windowState() & Qt::WindowFullScreen);
            QCOMPARE(BackgroundForm->size(), BackgroundForm->screen()->size());
            QCOMPARE(BackgroundForm->palette().color(QPalette::Window), QColor(0, 0, 128));
            QVERIFY(BackgroundForm->autoFillBackground());
            // Renders the widget, so the colour is proved as painted and not just as set in the
            // palette.
            QCOMPARE(BackgroundForm->grab().toImage().pixelColor(5, 5), QColor(0, 0, 128));
            ++checked;
            window->close();
        });
    QCOMPARE(wizard.run(), 0);
    QCOMPARE(checked, 3);
    QVERIFY2(!BackgroundForm, "destroyed once the last page has closed");
}

void TestStartup::closeBoxesLeadThroughThePagesToExitCodeZero()
{
    WizardRun wizard;
    User user;
    for (const QString& page : kPages) user.on(page, [](QWidget* window) { window->close(); });
    QCOMPARE(wizard.run(), 0);
    QVERIFY(user.finished());
    // The background is seen first although no handler was registered for it.
    QCOMPARE(user.seen, QStringList{kBackground} + kPages);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
