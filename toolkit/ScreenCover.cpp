#include "toolkit/ScreenCover.h"

#include "toolkit/DesktopKind.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace toolkit {

void CoverTheScreen(QWidget* window)
{
    window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    switch (CurrentDesktop()) {
    case DesktopKind::X11WithoutManager:
        if (const QScreen* screen = QGuiApplication::primaryScreen()) window->setGeometry(screen->geometry());
        break;
    case DesktopKind::WaylandWithoutSeat:
    case DesktopKind::WaylandNoFocusOverFullScreen:
        // Where a full-screen window would keep the pages from the keyboard
        // (or, without a seat, stay above them), the background fills the
        // screen but for the compositor's panels.
        window->setWindowState(Qt::WindowMaximized);
        return;
    default:
        break;
    }
    window->setWindowState(Qt::WindowFullScreen);
}

}  // namespace toolkit
