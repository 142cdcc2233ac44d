#include "toolkit/DesktopKind.h"

#include "toolkit/WaylandProbe.h"
#include "toolkit/X11WindowManager.h"

#include <QGuiApplication>

namespace toolkit {

DesktopKind CurrentDesktop()
{
    static const DesktopKind kind = [] {
        const QString platform = QGuiApplication::platformName();
        if (platform == QLatin1String("xcb"))
            return X11WindowManager::Get().runs ? DesktopKind::X11WithManager : DesktopKind::X11WithoutManager;
        if (platform.startsWith(QLatin1String("wayland")))
            return WaylandCompositor::Get().hasSeat ? DesktopKind::Wayland : DesktopKind::WaylandWithoutSeat;
        return DesktopKind::Other;
    }();
    return kind;
}

}  // namespace toolkit
