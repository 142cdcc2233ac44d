#include "toolkit/FocusWithoutManager.h"

#include "toolkit/DesktopKind.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace toolkit {
namespace {

// Where nobody gives a window the focus (a bare X server), or the compositor
// gives it only when asked (labwc).
bool NobodyGivesFocus()
{
    const DesktopKind desktop = CurrentDesktop();
    return desktop == DesktopKind::X11WithoutManager || desktop == DesktopKind::WaylandFocusOnRequest;
}

// Asks for the focus once, as the window is mapped: X refuses it to a window
// that is not viewable (on Wayland, Qt asks the compositor, with a token of
// the window that has the focus). Only once: a page exposed again while a
// box stands over it would take the focus from the box.
class FocusOnMap : public QObject {
public:
    static constexpr const char* kName = "focusOnMap";

    explicit FocusOnMap(QWidget* window) : QObject(window), window_(window)
    {
        setObjectName(QLatin1String(kName));
        window->winId();  // creates the native window, so that windowHandle() is not null
        window->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Expose || !window_->windowHandle()->isExposed()) return false;
        if (!window_->isActiveWindow()) window_->activateWindow();
        deleteLater();
        return false;
    }

private:
    QWidget* window_;
};

}  // namespace

void TakeFocusWhenShown(QWidget* window)
{
    if (!NobodyGivesFocus()) return;
    if (!window->findChild<QObject*>(QLatin1String(FocusOnMap::kName), Qt::FindDirectChildrenOnly))
        new FocusOnMap(window);
}

void GiveFocusBack(QWidget* window)
{
    if (window && window->isVisible() && NobodyGivesFocus()) window->activateWindow();
}

}  // namespace toolkit
