// Access keys by the key's place: Alt and a key as a keyboard of another
// script hands it over (its letter, and where it stands as an X key code,
// as xcb and Wayland give it) press the button whose access key a US
// keyboard has there; a Latin letter, and a letter that is an access key
// itself, go as the keyboard writes them.

#include "tests/support/Pages.h"
#include "tests/support/WizardRun.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <functional>

namespace {

// X key codes (the Linux input codes + 8) of the keys the rows press, named
// by what a US keyboard has there.
constexpr quint32 kLeftAlt = 64;
constexpr quint32 kPlaceOfQ = 24, kPlaceOfY = 29, kPlaceOfA = 38, kPlaceOfL = 46, kPlaceOfX = 53, kPlaceOfC = 54,
                  kPlaceOfN = 57;

// Alt and the key at that place, which writes that letter, as the window
// system hands them to the window in front: through Qt's own way in, which
// looks for a shortcut before any widget sees the key.
void PressWithAlt(QWidget* window, const QString& written, quint32 place)
{
    QWindow* target = window->windowHandle();
    const auto send
        = [target](QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, quint32 code, const QString& text) {
              QWindowSystemInterface::handleExtendedKeyEvent(target, type, key, modifiers, code, 0, 0, text);
          };
    // Qt names a character key by its character in upper case.
    const int key = written.toUpper().at(0).unicode();
    send(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier, kLeftAlt, {});
    send(QEvent::KeyPress, key, Qt::AltModifier, place, written);
    send(QEvent::KeyRelease, key, Qt::AltModifier, place, written);
    send(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier, kLeftAlt, {});
    QWindowSystemInterface::flushWindowSystemEvents();
}

// The texts of the window's buttons that act pressed: an access key presses
// its button at once, and clicks it a moment later.
QStringList PressedBy(QWidget* window, const std::function<void()>& act)
{
    QStringList pressed;
    QList<QMetaObject::Connection> watching;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        watching << QObject::connect(button, &QAbstractButton::pressed,
                                     [&pressed, button] { pressed << button->text(); });
    act();
    for (const QMetaObject::Connection& connection : watching) QObject::disconnect(connection);
    return pressed;
}

// The text of the button of that name, as a list of one; none for no name.
QStringList ButtonNamed(QWidget* window, const QString& name)
{
    if (name.isEmpty()) return {};
    return {static_cast<QAbstractButton*>(Control(window, qPrintable(name)))->text()};
}

QStringList ButtonOfRole(QWidget* box, QMessageBox::ButtonRole role)
{
    auto* messageBox = static_cast<QMessageBox*>(box);
    for (QAbstractButton* button : messageBox->buttons())
        if (messageBox->buttonRole(button) == role) return {button->text()};
    qFatal("no button of role %d in %s", int(role), qPrintable(box->objectName()));
}

// A run of the wizard in that language (English where empty).
void SpeakIn(WizardRun& wizard, const QString& language)
{
    if (!language.isEmpty())
        wizard.folder.write(QStringLiteral("settings.dat"), "[Info]\r\nLanguage=" + language.toUtf8() + "\r\n");
}

void Close(QWidget* window) { window->close(); }

}  // namespace

class TestAccessKeys : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void onTheInformationPage_data();
    void onTheInformationPage();
    void inTheConfirmation_data();
    void inTheConfirmation();
};

void TestAccessKeys::onTheInformationPage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<uint>("place");
    QTest::addColumn<QString>("written");  // what the keyboard's layout writes for the key there
    QTest::addColumn<QString>("pressed");  // the button pressed; none where empty
    // "متابعة (&C)", "המשך (&C)", "ดำเนินการต่อ (&C)": the key where a US keyboard has C.
    QTest::newRow("ar: ؤ where C stands continues") << "ar" << kPlaceOfC << "ؤ" << kContinue;
    QTest::newRow("he: ב where C stands continues") << "he" << kPlaceOfC << "ב" << kContinue;
    QTest::newRow("th: แ where C stands continues") << "th" << kPlaceOfC << "แ" << kContinue;
    QTest::newRow("ar: ء where X stands asks") << "ar" << kPlaceOfX << "ء" << kExit;
    // A Russian keyboard on the English pages.
    QTest::newRow("en: С where C stands continues") << "" << kPlaceOfC << "с" << kContinue;
    // "&Далее": the letter itself, wherever it stands.
    QTest::newRow("ru: Д where L stands continues") << "ru" << kPlaceOfL << "д" << kContinue;
    // azerty: "&Quitter" by the Q it writes, not by the US Q's place.
    QTest::newRow("fr: azerty Q where A stands asks") << "fr" << kPlaceOfA << "q" << kExit;
    QTest::newRow("fr: azerty A where Q stands presses nothing") << "fr" << kPlaceOfQ << "a" << QString();
}

void TestAccessKeys::onTheInformationPage()
{
    QFETCH(QString, language);
    QFETCH(uint, place);
    QFETCH(QString, written);
    QFETCH(QString, pressed);
    WizardRun wizard;
    SpeakIn(wizard, language);
    User user;
    user.on(kInfo, [&](QWidget* page) {
        QCOMPARE(PressedBy(page, [&] { PressWithAlt(page, written, place); }), ButtonNamed(page, pressed));
        if (pressed.isEmpty()) page->close();
    });
    if (pressed == QLatin1String(kExit)) {
        user.on(QStringLiteral("ConfirmationBox"), Close);  // a box's close answers Cancel
        user.on(kInfo, Close);
    }
    user.on(kType, Close);
    user.on(kProgress, Close, ExitEnabled);
    QCOMPARE(wizard.run(), 0);
    QVERIFY(user.finished());
}

void TestAccessKeys::inTheConfirmation_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("written");  // by the layout, where a US keyboard has X, N and Y
    QTest::newRow("ar") << "ar" << QStringList{"ء", "ى", "غ"};
    QTest::newRow("he") << "he" << QStringList{"ס", "מ", "ט"};
    // Thai writes vowel marks where N and Y stand, no letters.
    QTest::newRow("th") << "th" << QStringList{"ป", "ื", "ั"};
}

void TestAccessKeys::inTheConfirmation()
{
    // Exit, No ("لا (&N)"), Exit again, Yes ("نعم (&Y)"): the boxes are Qt's
    // own, not the wizard's pages.
    QFETCH(QString, language);
    QFETCH(QStringList, written);
    WizardRun wizard;
    SpeakIn(wizard, language);
    User user;
    const auto askToExit = [&](QWidget* page) {
        QCOMPARE(PressedBy(page, [&] { PressWithAlt(page, written[0], kPlaceOfX); }), ButtonNamed(page, kExit));
    };
    const auto answer = [](QMessageBox::ButtonRole role, const QString& letter, quint32 place) {
        return [=](QWidget* box) {
            QCOMPARE(PressedBy(box, [&] { PressWithAlt(box, letter, place); }), ButtonOfRole(box, role));
        };
    };
    user.on(kInfo, askToExit);
    user.on(QStringLiteral("ConfirmationBox"), answer(QMessageBox::NoRole, written[1], kPlaceOfN));
    user.on(kInfo, askToExit);
    user.on(QStringLiteral("ConfirmationBox"), answer(QMessageBox::YesRole, written[2], kPlaceOfY));
    QCOMPARE(wizard.run(), 0);
    QVERIFY(user.finished());
    QVERIFY2(!user.seen.contains(kType), qPrintable(user.seen.join(QLatin1String(", "))));
}

QTEST_MAIN(TestAccessKeys)
#include "tst_accesskeys.moc"
