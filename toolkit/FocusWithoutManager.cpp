#include "toolkit/FocusWithoutManager.h"

#include "toolkit/DesktopKind.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace toolkit {
namespace {

bool NobodyGivesFocus() { return CurrentDesktop() == DesktopKind::X11WithoutManager; }

// Asks for the focus once the window is mapped: X refuses it to a window
// that is not viewable.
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
        if (event->type() == QEvent::Expose && window_->windowHandle()->isExposed() && !window_->isActiveWindow())
            window_->activateWindow();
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
