#include "toolkit/Form.h"

#include "toolkit/FocusWithoutManager.h"
#include "toolkit/FolderFaces.h"
#include "toolkit/LayoutUnits.h"
#include "toolkit/MessageBoxes.h"
#include "toolkit/RightToLeft.h"
#include "toolkit/ScreenCentre.h"
#include "toolkit/WindowRegistry.h"
#include "toolkit/wayland/WaylandActivation.h"
#include "toolkit/wayland/WaylandFrames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>

namespace toolkit {
namespace {

WindowRegistry& Registry()
{
    Q_ASSERT_X(WindowRegistry::Current(), "TForm", "forms need the application object");
    return *WindowRegistry::Current();
}

// An exception that reached the toolkit from a handler: the error box (its
// message in UTF-8).
void ShowError(const std::exception& error) { ShowErrorBox(Registry().Title(), QString::fromUtf8(error.what())); }

// A window under a page or box that waits, activated: its taskbar button,
// on a desktop that does not know the page for modal (KWin on Wayland),
// where the page may also have been minimized alone. As on Windows, the
// page comes back in front.
void GiveWayToModal(QWidget* below)
{
    // One request at a time: Wayland's compositors keep the newest
    // activation token alone, and refuse the one it replaced.
    static bool queued = false;
    QWidget* modal = QApplication::activeModalWidget();
    if (queued || !modal || modal == below || !modal->isVisible()) return;
    queued = true;
    // Queued: Qt first gives this window's focus widget the focus, which
    // asks for this window once more (on Wayland a token of its own, which
    // would replace ours).
    QMetaObject::invokeMethod(
        qApp,
        [modal = QPointer<QWidget>(modal), below = QPointer<QWidget>(below)] {
            queued = false;
            if (!modal || !modal->isVisible() || modal != QApplication::activeModalWidget()) return;
            if (!below || !ActivateOnWayland(modal->windowHandle(), below->windowHandle())) modal->activateWindow();
        },
        Qt::QueuedConnection);
}

// On Wayland Qt tells an activation only where its focus window changes: a
// window that took the keys back before Qt saw them go (a second click on
// the taskbar button just as the page comes back) is not told active
// again. The compositor's keyboard tells it.
void FollowKeyboard()
{
    FollowKeyboardOnWayland([](QWindow* entered) {
        // Otherwise Qt tells it, once it has asked for that window itself.
        if (entered != QGuiApplication::focusWindow()) return;
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget* window : windows)
            if (window->windowHandle() == entered) GiveWayToModal(window);
    });
}

}  // namespace

TForm::TForm(QWidget* parent) : QDialog(parent)
{
    // A fixed dialog frame: title bar and close box, nothing else.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    Registry().Add(this);
}

void TForm::RunCreation()
{
    ApplyLayoutUnits(this);
    MirrorWhereRightToLeft(this);
    for (QRadioButton* choice : findChildren<QRadioButton*>()) choice->installEventFilter(this);
    setWindowTitle(objectName());
    try {
        FormCreate();
    } catch (const std::exception& error) {
        ShowError(error);
    }
}

void TForm::Show()
{
    // A window shown without waiting is the program's own on the desktop:
    // taskbars and window switchers list it by its native title, which is
    // the application title. The form keeps its caption, which the
    // accessibility tree reads; the pages, transient for it, get no entry.
    winId();  // creates the native window, so that windowHandle() is not null
    windowHandle()->setTitle(Registry().Title());
    show();
}

void TForm::Close() { done(QDialog::Rejected); }

void TForm::ShowModal()
{
    if (Registry().Terminated()) return;
    KeepCentredOnScreen(this);
    TakeFocusWhenShown(this);
    setWindowModality(Qt::ApplicationModal);
    const QList<QPointer<QWidget>> disabled = DisableOtherWindows();
    StayAboveFirstWindow();
    FocusActiveControl();
    FollowKeyboard();
    WaitUntilClosed();
    for (const QPointer<QWidget>& other : disabled)
        if (other) other->setEnabled(true);
}

QList<QPointer<QWidget>> TForm::DisableOtherWindows()
{
    QList<QPointer<QWidget>> disabled;
    for (QDialog* other : Registry().Windows()) {
        if (other == this || !other->isVisible() || !other->isEnabled()) continue;
        other->setEnabled(false);
        disabled.append(other);
    }
    return disabled;
}

void TForm::StayAboveFirstWindow()
{
    // The first window on screen is the background: the window manager keeps
    // a window transient for it above it.
    for (QDialog* other : Registry().Windows()) {
        if (other == this || !other->isVisible()) continue;
        winId();  // creates the native window, so that windowHandle() is not null
        windowHandle()->setTransientParent(other->windowHandle());
        return;
    }
}

void TForm::FocusActiveControl()
{
    // The .ui names the control that has the focus when the form opens.
    const QString activeControl = property("activeControl").toString();
    if (auto* control = activeControl.isEmpty() ? nullptr : findChild<QWidget*>(activeControl)) control->setFocus();
}

void TForm::WaitUntilClosed()
{
    activationDue_ = true;
    Registry().EnterModal(this);
    exec();
    Registry().LeaveModal(this);
    activationDue_ = false;
}

void TForm::RunActivationIfDue()
{
    if (!activationDue_ || !isVisible()) return;
    activationDue_ = false;
    try {
        FormActivate();
    } catch (const std::exception& error) {
        ShowError(error);
    }
}

bool TForm::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowTitleChange) {
        // Qt names a minimised window by its icon text, which no form has: a
        // screen reader's list of windows would show it nameless, and one
        // asked for its name as it is restored gets nothing.
        setAccessibleName(windowTitle());
        // Where the program draws the title bar (Wayland), in the caption's letters.
        UseFacesFor(windowTitle());
    } else if (event->type() == QEvent::WindowActivate) {
        RunActivationIfDue();
        GiveWayToModal(this);
    } else if (event->type() == QEvent::Paint && activationDue_) {
        // Where no window manager activates the page, its first paint stands
        // in; queued, so the page is drawn before the handler runs.
        QMetaObject::invokeMethod(this, &TForm::RunActivationIfDue, Qt::QueuedConnection);
    }
    return handled;
}

void TForm::setVisible(bool visible)
{
    if (!visible && isVisible()) {
        // The showing is over: an activation queued by its first paint must
        // not run while the last frame is awaited.
        activationDue_ = false;
        AwaitFrameDone(this);
    }
    QDialog::setVisible(visible);
}

bool TForm::PressMnemonic(int key)
{
    const QWidget* focus = focusWidget();
    if (!qobject_cast<const QPushButton*>(focus) && !qobject_cast<const QRadioButton*>(focus)) return false;
    const QList<QAbstractButton*> buttons = findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
        if (mnemonic.isEmpty() || mnemonic[0].key() != key) continue;
        if (!button->isEnabled() || !button->isVisibleTo(this)) return false;
        button->animateClick();
        return true;
    }
    return false;
}

bool TForm::eventFilter(QObject* watched, QEvent* event)
{
    // Enter on a choice presses the default button. GNOME's desktop lets a
    // button take Enter as a press, as Space, and a choice would swallow it.
    if (event->type() == QEvent::KeyPress && qobject_cast<QRadioButton*>(watched)) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enterAlone = key->modifiers() == Qt::NoModifier
            || (key->key() == Qt::Key_Enter && key->modifiers() == Qt::KeypadModifier);
        if (enterAlone && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            keyPressEvent(key);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    // No page has a cancel button, so Escape does nothing.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    // As on Windows dialogs, a button's letter alone presses it while the
    // focus is on a button.
    if ((event->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier && PressMnemonic(event->key())) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace toolkit
