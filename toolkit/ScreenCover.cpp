#include "toolkit/ScreenCover.h"

#include "toolkit/WaylandProbe.h"
#include "toolkit/X11WindowManager.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace toolkit {

void CoverTheScreen(QWidget* window)
{
    window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb") && !X11WindowManager::Get().runs) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) window->setGeometry(screen->geometry());
    } else if (platform.startsWith(QLatin1String("wayland")) && !WaylandCompositor::Get().hasSeat) {
        window->setWindowState(Qt::WindowMaximized);
        return;
    }
    window->setWindowState(Qt::WindowFullScreen);
}

}  // namespace toolkit
