#include "tests/support/ChildProcess.h"
#include "tests/support/Harness.h"
#include "toolkit/Application.h"
#include "toolkit/Errors.h"
#include "toolkit/ExecutablePath.h"
#include "toolkit/Form.h"
#include "toolkit/MessageBoxes.h"
#include "toolkit/wayland/WaylandClientBuild.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

#include <cstring>
#include <elf.h>

using namespace toolkit;

namespace {

// The order a desktop gives a dialog's buttons, as its theme makes Qt's style tell it.
class DesktopsButtonOrder : public QProxyStyle {
public:
    // The base style is Fusion by name, so everything except the button order stays the same
    // whatever desktop runs the tests.
    explicit DesktopsButtonOrder(int layout) : QProxyStyle(QStringLiteral("Fusion")), layout_(layout) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        // QDialogButtonBox asks this hint for its layout; all other hints must go on to the base
        // style, or the widgets would be drawn with made-up metrics.
        return hint == SH_DialogButtonLayout ? layout_ : QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    // A QDialogButtonBox::ButtonLayout value, held as the int that styleHint returns.
    int layout_;
};

// A page built in code: two buttons and a pair of choices, handlers counted.
class ProbeForm : public TForm {
public:
    // The object names are what the tests look widgets up by: User handlers wait for "ProbeForm",
    // and the controls are found as "Go", "Stop" and "Red". The children belong to the form
    // through their parent pointer, so nothing deletes them by hand.
    ProbeForm()
    {
        setObjectName(QStringLiteral("ProbeForm"));
        resize(300, 120);
        auto* go = new QPushButton(QStringLiteral("&Go"), this);
        go->setObjectName(QStringLiteral("Go"));
        go->setGeometry(10, 80, 75, 25);
        // Enter reaches this button even while the radio button has the focus, which the Enter
        // test relies on.
        go->setDefault(true);
        auto* stop = new QPushButton(QStringLiteral("S&top"), this);
        stop->setObjectName(QStringLiteral("Stop"));
        stop->setGeometry(100, 80, 75, 25);
        auto* choice = new QRadioButton(QStringLiteral("&Red"), this);
        choice->setObjectName(QStringLiteral("Red"));
        choice->setGeometry(10, 10, 100, 17);
        // Go closes the form and so ends a modal show, while Stop below only counts; a test can
        // therefore press Stop and still have the page up for its next step.
        connect(go, &QPushButton::clicked, this, [this] {
            ++goClicks;
            Close();
        });
        connect(stop, &QPushButton::clicked, this, [this] { ++stopClicks; });
    }
    int activations = 0;
    int goClicks = 0;
    int stopClicks = 0;
    // Read in FormCreate, so it has to be set before that handler runs.
    bool failInCreate = false;
    bool createFinished = false;
    // Optional extra work for FormActivate; empty unless a test sets it.
    std::function<void()> onActivate;

protected:
    void FormCreate() override
    {
        // Thrown before the flag below is set, so createFinished stays false when the handler was
        // cut short.
        if (failInCreate) throw FileOpenError("probe.dat");
        createFinished = true;
    }
    void FormActivate() override
    {
        // Counted before the callback, which may open a box with an event loop of its own; a
        // second activation arriving during that loop would then show up as a count of 2.
        ++activations;
        // Calling an empty std::function throws, hence the check.
        if (onActivate) onActivate();
    }
};

class FailingForm : public ProbeForm {
public:
    // Set after ProbeForm's constructor has finished and still in time, because the creation
    // handler runs on the fully built form and not from a constructor.
    FailingForm() { failInCreate = true; }
};

}  // namespace

class TestToolkit : public QObject {
    Q_OBJECT
private:
    // Declared before app_, which is given a path inside this folder, so that the application also
    // goes first if the members are destroyed without cleanup.
    std::unique_ptr<ProgramFolder> folder_;
    std::unique_ptr<TApplication> app_;

private slots:
    void init();
    void cleanup();

    void title_data();
    void title();
    void errorBoxText_data();
    void errorBoxText();
    void executablePath_data();
    void executablePath();

    void confirmationBox_data();
    void confirmationBox();
    void plainBox_data();
    void plainBox();
    void errorInCreationHandlerIsShownAndCreationGoesOn();
    void modalShowActivatesOnceAndHidesOnClose();
    void escapeDoesNothingAndEnterPressesTheDefault();
    void lettersPressButtons_data();
    void lettersPressButtons();
    void terminationEndsTheWaitAndLaterShows();
    void modalShowDisablesTheOtherWindows();
    void minimisedFormKeepsItsName();
    void layoutUnitsArePixelsAt96Dpi();
    void waylandClientVersion_data();
    void waylandClientVersion();
};

// Qt Test calls this before each data row as well as before each plain test, so no row sees forms
// or a terminated state left by another.
void TestToolkit::init()
{
    folder_ = std::make_unique<ProgramFolder>();
    app_ = std::make_unique<TApplication>(folder_->exePath());
}

void TestToolkit::cleanup()
{
    // The application goes before the folder its executable path points into.
    app_.reset();
    folder_.reset();
    // Widgets may be deleted late, through the event loop. This keeps the loop running until they
    // are gone, so that a leftover window cannot reach the next test, and fails if one stays.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// The title is the last part of the path, cut at its first full stop, with the first letter kept
// and the rest made lower case. "MYSETUP.run" becomes "MYSETUP", then "Mysetup"; "/a/.Setup" has
// nothing before its full stop and gives an empty title.
void TestToolkit::title_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "/opt/x/Setup"
                           << "Setup";
    QTest::newRow("upper case with extension") << "/opt/x/SETUP.BIN"
                                               << "Setup";
    QTest::newRow("renamed") << "MYSETUP.run"
                             << "Mysetup";
    QTest::newRow("lower-case first letter stays") << "/a/setup"
                                                   << "setup";
    QTest::newRow("cut at the first full stop") << "/a/Inst.Wiz.exe"
                                                << "Inst";
    QTest::newRow("full stop first") << "/a/.Setup"
                                     << "";
    QTest::newRow("full stop in the folder only") << "/a.b/SETUP"
                                                  << "Setup";
    // Lowering has to work on Unicode letters; the leading Ü is kept as it is, like any first
    // letter.
    QTest::newRow("beyond ASCII") << u"/a/ÜBERSETUP.run"_qs << u"Übersetup"_qs;
}

void TestToolkit::title()
{
    QFETCH(QString, file);
    QFETCH(QString, title);
    QCOMPARE(TitleFromFileName(file), title);
}

// A full stop is added when the last character sorts after '.', which is 0x2E. The rows sit on
// both sides of that border: '/' is 0x2F and gets one, '-' is 0x2D and gets none. Spaces and
// exclamation marks sort lower still, digits and letters higher. An empty message has no last
// character and stays empty.
void TestToolkit::errorBoxText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Cannot open file text.dat"
                            << "Cannot open file text.dat.";
    QTest::newRow("full stop") << "Done."
                               << "Done.";
    QTest::newRow("slash sorts after") << "a/"
                                       << "a/.";
    QTest::newRow("digit sorts after") << "code 7"
                                       << "code 7.";
    QTest::newRow("hyphen sorts before") << "a-"
                                         << "a-";
    QTest::newRow("exclamation sorts before") << "Stop!"
                                              << "Stop!";
    QTest::newRow("space sorts before") << "a "
                                        << "a ";
    // The two bytes are one character, U+00E9, which sorts after the full stop. Compared as signed
    // bytes it would come out negative and sort before it.
    QTest::newRow("accented letter") << QString::fromUtf8("caf\xc3\xa9") << QString::fromUtf8("caf\xc3\xa9.");
    QTest::newRow("empty") << ""
                           << "";
}

void TestToolkit::errorBoxText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ErrorBoxText(message), shown);
}

// The dynamic loader a program names (its PT_INTERP), as the kernel would run it.
QString LoaderOf(const QString& program)
{
    QFile file(program);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray elf = file.readAll();
    Elf64_Ehdr header;
    // Copied out instead of cast, so the buffer needs no particular alignment. The Elf64
    // structures presume a 64-bit program.
    std::memcpy(&header, elf.constData(), sizeof header);
    for (int i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment;
        // Steps by the entry size the file itself states, starting at its program header offset.
        std::memcpy(&segment, elf.constData() + header.e_phoff + i * header.e_phentsize, sizeof segment);
        // The stored size includes the closing null, hence the minus one:
        // "/lib64/ld-linux-x86-64.so.2" has 27 characters and is stored as 28.
        if (segment.p_type == PT_INTERP) return QString::fromLatin1(elf.mid(segment.p_offset, segment.p_filesz - 1));
    }
    // Empty when the program names no loader, as a statically linked one does not, or when it
    // could not be opened.
    return {};
}

void TestToolkit::executablePath_data()
{
    // Started this way, /proc/self/exe names the loader and not the program, so a path taken from
    // there alone would be the wrong one.
    QTest::addColumn<bool>("throughTheLoader");
    QTest::addColumn<bool>("throughALink");
    QTest::newRow("started directly") << false << false;
    QTest::newRow("through a link") << false << true;
    // As from a medium that keeps no execute bits.
    QTest::newRow("through the dynamic loader") << true << false;
    QTest::newRow("through the dynamic loader and a link") << true << true;
}

void TestToolkit::executablePath()
{
    QFETCH(bool, throughTheLoader);
    QFETCH(bool, throughALink);
    // A real program, copied into a folder whose path is far over 260 characters.
    QTemporaryDir root;
    // Each round adds a folder of about 30 characters, far below the usual limit of 255 for one
    // name, until the whole path has at least 400. The current length is part of the name, so no
    // two folders are called alike.
    QString deep = root.path();
    while (deep.size() < 400) deep += QStringLiteral("/a-rather-long-folder-name-%1").arg(deep.size());
    QVERIFY(QDir().mkpath(deep));
    const QString program = deep + QStringLiteral("/exe_dir_probe");
    QVERIFY(QFile::copy(QStringLiteral(EXE_DIR_PROBE), program));
    // In the loader rows the copy loses its execute bits. The kernel would refuse to start it
    // directly, but the loader only has to read it.
    QVERIFY(QFile::setPermissions(
        program, throughTheLoader ? QFileDevice::ReadOwner : QFileDevice::ExeOwner | QFileDevice::ReadOwner));
    // Started from another folder, by a relative name.
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("elsewhere"))));
    QString started = QDir(root.filePath(QStringLiteral("elsewhere"))).relativeFilePath(program);
    if (throughALink) {
        // The expected answer stays the real program's path, so the probe has to see through this
        // symbolic link.
        QVERIFY(QFile::link(program, root.filePath(QStringLiteral("elsewhere/MYSETUP"))));
        started = QStringLiteral("./MYSETUP");
    }

    const QString elsewhere = root.filePath(QStringLiteral("elsewhere"));
    // The loader gets the relative name as its argument, to be read against the working folder.
    // For a direct start the name is made absolute, but absoluteFilePath leaves any ".." in place,
    // so the name used still differs from the path expected below.
    const ChildProcess::Result probe
        = (throughTheLoader ? ChildProcess{LoaderOf(QStringLiteral(EXE_DIR_PROBE)), {started}, elsewhere}
                            : ChildProcess{QDir(elsewhere).absoluteFilePath(started), {}, elsewhere})
              .Run();
    QVERIFY(probe.ended);
    QCOMPARE(probe.exitCode, 0);
    QCOMPARE(QString::fromLocal8Bit(probe.out), program);
}

void TestToolkit::confirmationBox_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closeBox");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("desktopsLayout");  // of the desktop's buttons; -1: Qt's own
    QTest::newRow("Enter takes the default, Yes") << int(Qt::Key_Return) << 0 << false << int(Answer::Yes) << -1;
    QTest::newRow("Escape answers No") << int(Qt::Key_Escape) << 0 << false << int(Answer::No) << -1;
    QTest::newRow("N alone answers No") << int(Qt::Key_N) << 0 << false << int(Answer::No) << -1;
    QTest::newRow("Alt+Y answers Yes") << int(Qt::Key_Y) << int(Qt::AltModifier) << false << int(Answer::Yes) << -1;
    // The key is 0 here because the handler closes the box instead of pressing anything.
    QTest::newRow("the close box answers Cancel") << 0 << 0 << true << int(Answer::Cancel) << -1;
    // Qt's GNOME layout by itself puts the accepting button last, so this row passes only if the
    // box keeps its own order.
    QTest::newRow("on GNOME, Yes still first")
        << int(Qt::Key_Return) << 0 << false << int(Answer::Yes) << int(QDialogButtonBox::GnomeLayout);
    QTest::newRow("on KDE, Yes still first")
        << int(Qt::Key_Escape) << 0 << false << int(Answer::No) << int(QDialogButtonBox::KdeLayout);
}

void TestToolkit::confirmationBox()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, closeBox);
    QFETCH(int, answer);
    QFETCH(int, desktopsLayout);

    // A desktop's theme orders a dialog's buttons through the program's style.
    const QString style = QApplication::style()->name();
    // QApplication takes over the new style and deletes the old one. That is why the old style was
    // kept by name and not by pointer.
    if (desktopsLayout >= 0) QApplication::setStyle(new DesktopsButtonOrder(desktopsLayout));
    // A failed check returns from the function at once; the guard puts the style back on that way
    // out too, so later rows are not affected.
    const auto restore = qScopeGuard([&] {
        if (desktopsLayout >= 0) QApplication::setStyle(style);
    });
    User user;
    bool looked = false;
    // Registered before Confirm is called, since Confirm does not return until the box is
    // answered. A failed check in here leaves only this handler, not the test.
    user.on(QStringLiteral("ConfirmationBox"), [&](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        QVERIFY(box);
        looked = true;
        QCOMPARE(box->windowTitle(), QStringLiteral("Confirm"));
        QCOMPARE(box->text(), QStringLiteral("Are you sure you want to exit?"));
        QCOMPARE(box->icon(), QMessageBox::Question);
        const QList<QAbstractButton*> buttons = box->buttons();
        QCOMPARE(buttons.size(), 2);
        // Takes the buttons by their text, so the test does not depend on the order in which
        // buttons() lists them. What counts is the position on screen, compared below.
        QAbstractButton* yes = buttons[0]->text() == QLatin1String("&Yes") ? buttons[0] : buttons[1];
        QAbstractButton* no = yes == buttons[0] ? buttons[1] : buttons[0];
        QCOMPARE(no->text(), QStringLiteral("&No"));
        QVERIFY2(yes->mapToGlobal(QPoint()).x() < no->mapToGlobal(QPoint()).x(), "Yes stands before No");
        QCOMPARE(box->defaultButton(), yes);
        // Focus arrives through the event loop, so it is waited for; the key press that follows
        // relies on it.
        QTRY_COMPARE(QApplication::focusWidget(), yes);
        if (closeBox)
            box->close();
        else
            PressKey(box, key, Qt::KeyboardModifiers(modifiers));
    });
    QCOMPARE(int(Confirm(QStringLiteral("Are you sure you want to exit?"))), answer);
    // Without this the test could pass with none of the checks in the handler having run.
    QVERIFY(looked);
}

void TestToolkit::plainBox_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    // QMessageBox takes its only button as the escape button, so Escape closes a box that offers
    // just OK.
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void TestToolkit::plainBox()
{
    QFETCH(int, key);
    User user;
    bool looked = false;
    user.on(QStringLiteral("MessageBox"), [&](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        QVERIFY(box);
        looked = true;
        QCOMPARE(box->windowTitle(), QStringLiteral("Setup"));
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->buttons()[0]->text(), QStringLiteral("OK"));
        PressKey(box, key);
    });
    ShowMessage(QStringLiteral("Setup"), QStringLiteral("Done"));
    QVERIFY(looked);
    // The box may still await deletion at this point, so a leftover top-level widget is accepted
    // as long as no modal one is active.
    QVERIFY(QApplication::topLevelWidgets().isEmpty() || !QApplication::activeModalWidget());
}

void TestToolkit::errorInCreationHandlerIsShownAndCreationGoesOn()
{
    User user;
    QString shown;
    user.on(QStringLiteral("ErrorBox"), [&](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Setup"));
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->buttons().size(), 1);
        shown = box->text();
        PressKey(box, Qt::Key_Return);
    });
    // FormCreate throws inside this call. The error is shown in a box, which the handler above
    // dismisses, and the form is still returned. The message ends in a letter, so the box adds the
    // full stop seen in the expected text.
    auto* form = app_->CreateForm<FailingForm>();
    QVERIFY(form);
    QCOMPARE(shown, QStringLiteral("Cannot open file probe.dat."));
    QVERIFY(!form->createFinished);
    // ProbeForm sets no title of its own; its object name is expected in its place, even after a
    // failed creation handler.
    QCOMPARE(form->windowTitle(), QStringLiteral("ProbeForm"));
}

void TestToolkit::modalShowActivatesOnceAndHidesOnClose()
{
    auto* form = app_->CreateForm<ProbeForm>();
    // A box over the page takes the activation away and gives it back.
    form->onActivate = [] { ShowMessage(QStringLiteral("Setup"), QStringLiteral("from the activation handler")); };
    User user;
    user.on(QStringLiteral("MessageBox"), [](QWidget* box) { PressKey(box, Qt::Key_Return); });
    // Two handlers for the same name are taken in turn: the first presses Stop, which leaves the
    // page up, and the second closes it.
    user.on(QStringLiteral("ProbeForm"), [](QWidget* page) { Click(page, "Stop"); });
    user.on(QStringLiteral("ProbeForm"), [](QWidget* page) { page->close(); });  // the close box
    form->ShowModal();
    QVERIFY(user.finished());
    // The box opened by the handler took the activation and returned it, and that return must not
    // count as another one.
    QCOMPARE(form->activations, 1);
    QCOMPARE(form->stopClicks, 1);
    // Closing only hides the form. The object lives on and is shown a second time below.
    QVERIFY(!form->isVisible());

    // A second modal showing activates it once more.
    form->onActivate = nullptr;
    User again;
    again.on(QStringLiteral("ProbeForm"), [](QWidget* page) { Click(page, "Go"); });
    form->ShowModal();
    QCOMPARE(form->activations, 2);
    QCOMPARE(form->goClicks, 1);
}

void TestToolkit::escapeDoesNothingAndEnterPressesTheDefault()
{
    auto* form = app_->CreateForm<ProbeForm>();
    User user;
    user.on(QStringLiteral("ProbeForm"), [&](QWidget* page) {
        // With the focus on a radio button, Enter cannot be taken by a focused push button and has
        // to find the default one.
        Control(page, "Red")->setFocus();
        // Escape would close an ordinary QDialog; here the page has to stay up and nothing may be
        // pressed.
        PressKey(page, Qt::Key_Escape);
        QVERIFY(page->isVisible());
        QCOMPARE(form->goClicks, 0);
        // On a choice, Enter presses the default button.
        PressKey(page, Qt::Key_Return);
    });
    // Returns because Enter presses Go, whose click handler closes the form.
    form->ShowModal();
    QVERIFY(user.finished());
    QCOMPARE(form->goClicks, 1);
}

// The key pressed is T, the marked letter of "S&top". It works alone or with Alt, wherever the
// focus is, but with Ctrl it must count no click.
void TestToolkit::lettersPressButtons_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("stopClicks");
    QTest::newRow("letter alone on a push button") << "Go" << 0 << 1;
    QTest::newRow("letter alone on a choice") << "Red" << 0 << 1;
    QTest::newRow("Alt+letter") << "Go" << int(Qt::AltModifier) << 1;
    QTest::newRow("Ctrl+letter is no accelerator") << "Go" << int(Qt::ControlModifier) << 0;
}

void TestToolkit::lettersPressButtons()
{
    QFETCH(QString, focus);
    QFETCH(int, modifiers);
    QFETCH(int, stopClicks);
    auto* form = app_->CreateForm<ProbeForm>();
    User user;
    user.on(QStringLiteral("ProbeForm"), [&](QWidget* page) {
        page->findChild<QWidget*>(focus)->setFocus();
        PressKey(page, Qt::Key_T, Qt::KeyboardModifiers(modifiers));
        QTest::qWait(200);  // a pressed button releases after a moment, as on screen
        page->close();
    });
    form->ShowModal();
    QCOMPARE(form->stopClicks, stopClicks);
}

void TestToolkit::terminationEndsTheWaitAndLaterShows()
{
    auto* form = app_->CreateForm<ProbeForm>();
    auto* later = app_->CreateForm<ProbeForm>();
    // Both forms are of one class, so this one is renamed to tell them apart in the list of
    // windows seen.
    later->setObjectName(QStringLiteral("Later"));
    User user;
    // The handler closes nothing; ending the application must be enough to make ShowModal return.
    user.on(QStringLiteral("ProbeForm"), [&](QWidget*) { app_->Terminate(); });
    form->ShowModal();
    QVERIFY(app_->Terminated());
    // Returns at once after termination: the form is neither activated nor seen as a window.
    later->ShowModal();
    QCOMPARE(later->activations, 0);
    QVERIFY(!user.seen.contains(QStringLiteral("Later")));
}

void TestToolkit::modalShowDisablesTheOtherWindows()
{
    auto* background = app_->CreateForm<ProbeForm>();
    // Renamed so that the handler for "ProbeForm" acts on the modal page and not on this window,
    // which is also open.
    background->setObjectName(QStringLiteral("Behind"));
    background->Show();
    auto* page = app_->CreateForm<ProbeForm>();
    User user;
    // Starts as true, so the test fails if the handler never runs.
    bool behindEnabled = true;
    user.on(QStringLiteral("ProbeForm"), [&](QWidget* window) {
        // Has to be read while the modal show lasts, because the window is enabled again by the
        // time ShowModal returns.
        behindEnabled = background->isEnabled();
        window->close();
    });
    page->ShowModal();
    QVERIFY(!behindEnabled);
    QVERIFY(background->isEnabled());
}

void TestToolkit::layoutUnitsArePixelsAt96Dpi()
{
    class Sized : public TForm {
    public:
        Sized()
        {
            setObjectName(QStringLiteral("Sized"));
            QFont font(QStringLiteral("MS Sans Serif"));
            // Eight points at 96 dots per inch are 8 * 96 / 72 = 10.67 pixels, rounded to the 11
            // expected below.
            font.setPointSize(8);
            setFont(font);
            label = new QLabel(QStringLiteral("x"), this);
        }
        QLabel* label;
    };
    auto* form = app_->CreateForm<Sized>();
    // QFont reports a pixel size of -1 while its size is set in points, so this also shows that
    // the form turned points into pixels. The label gets the same size without a font of its own.
    QCOMPARE(form->font().pixelSize(), 11);
    QCOMPARE(form->label->font().pixelSize(), 11);
    // QFontInfo tells the font really used, not the one asked for; either of two common
    // substitutes will do.
    const QString family = QFontInfo(form->font()).family();
    QVERIFY2(family == QLatin1String("Liberation Sans") || family == QLatin1String("DejaVu Sans"), qPrintable(family));
}

void TestToolkit::minimisedFormKeepsItsName()
{
    // As a screen reader lists the windows while the wizard is minimised
    // from its taskbar button, and as it reads the page while restored.
    auto* form = app_->CreateForm<ProbeForm>();
    form->setWindowTitle(QStringLiteral("Fleet Wizard"));
    form->showMinimized();
    QVERIFY(form->isMinimized());
    // The same interface is asked again after the window is restored, so it has to follow the
    // current title rather than one read when it was made.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(form);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Fleet Wizard"));
    form->showNormal();
    form->setWindowTitle(QStringLiteral("Another title"));
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Another title"));
    form->hide();
}

// Only a name that ends in three numbers after ".so." yields a version. Fewer parts, as in "6.4",
// or anything after them, as in "6.4.2.debug", give an empty string; "6.10.11" shows that a part
// may have more than one digit.
void TestToolkit::waylandClientVersion_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("version");
    QTest::newRow("as Debian installs it") << "/usr/lib/x86_64-linux-gnu/libQt6WaylandClient.so.6.4.2"
                                           << "6.4.2";
    QTest::newRow("a later one") << "/usr/lib64/libQt6WaylandClient.so.6.10.11"
                                 << "6.10.11";
    QTest::newRow("the soname alone") << "/folder/lib/libQt6WaylandClient.so.6"
                                      << "";
    QTest::newRow("two parts") << "libQt6WaylandClient.so.6.4"
                               << "";
    QTest::newRow("a suffix after it") << "libQt6WaylandClient.so.6.4.2.debug"
                                       << "";
}

void TestToolkit::waylandClientVersion()
{
    QFETCH(QString, path);
    QFETCH(QString, version);
    QCOMPARE(QString::fromStdString(VersionInLibraryName(path.toStdString())), version);
    // Headless, no Wayland platform has loaded it.
    QVERIFY(!LoadedWaylandClient().loaded);
}

// This makes the one QApplication that stays for the whole run, while a TApplication comes and
// goes with each row; cleanup still needs it after app_ is gone.
QTEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"
