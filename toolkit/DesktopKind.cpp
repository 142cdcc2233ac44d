/*
 * Sorts the session the program runs in into one DesktopKind, by Qt's platform name first, then by
 * what the X11 or Wayland probe found and by two environment variables.
 */
#include "toolkit/DesktopKind.h"

#include "toolkit/X11WindowManager.h"
#include "toolkit/wayland/WaylandProbe.h"

#include <QGuiApplication>

namespace toolkit {

DesktopKind CurrentDesktop()
{
    // Worked out by the first call and kept: a call made before Qt has its platform name would fix
    // the wrong kind for good.
    static const DesktopKind kind = [] {
        const QString platform = QGuiApplication::platformName();
        if (platform == QLatin1String("xcb"))
            return X11WindowManager::Get().runs ? DesktopKind::X11WithManager : DesktopKind::X11WithoutManager;
        if (platform.startsWith(QLatin1String("wayland"))) {
            // Comes before the compositors are told apart: without a seat the kind is the same
            // under sway and labwc.
            if (!WaylandCompositor::Get().hasSeat) return DesktopKind::WaylandWithoutSeat;
            // No protocol tells how a compositor focuses; sway names its
            // socket to every program of its session, labwc its process.
            if (!qEnvironmentVariableIsEmpty("SWAYSOCK")) return DesktopKind::WaylandNoFocusOverFullScreen;
            if (!qEnvironmentVariableIsEmpty("LABWC_PID")) return DesktopKind::WaylandFocusOnRequest;
            return DesktopKind::Wayland;
        }
        if (platform == QLatin1String("windows")) return DesktopKind::Windows;
        return DesktopKind::Other;
    }();
    return kind;
}

bool OnWayland(DesktopKind kind)
{
    return kind == DesktopKind::Wayland || kind == DesktopKind::WaylandWithoutSeat
        || kind == DesktopKind::WaylandNoFocusOverFullScreen || kind == DesktopKind::WaylandFocusOnRequest;
}

}  // namespace toolkit
