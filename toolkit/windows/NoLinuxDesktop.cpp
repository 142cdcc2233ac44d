// The seams of Linux's desktops where the program runs on Windows: there is
// no X11 window manager to ask and no Wayland compositor. Windows places,
// frames and activates the windows itself, draws their title bars, and
// finds access keys by the key whatever the layout.

#include "toolkit/AccessKeysByPlace.h"
#include "toolkit/X11WindowManager.h"
#include "toolkit/wayland/OwnWaylandClient.h"
#include "toolkit/wayland/WaylandActivation.h"
#include "toolkit/wayland/WaylandDialogs.h"
#include "toolkit/wayland/WaylandFrames.h"
#include "toolkit/wayland/WaylandProbe.h"
#include "toolkit/wayland/WaylandTitleBars.h"

namespace toolkit {

const X11WindowManager& X11WindowManager::Get()
{
    static const X11WindowManager none;
    return none;
}

bool IsFrameDeclaration(const void*, WId) { return false; }

const WaylandCompositor& WaylandCompositor::Get()
{
    static const WaylandCompositor none;
    return none;
}

bool ActivateOnWayland(QWindow*, QWindow*) { return false; }

void FollowKeyboardOnWayland(std::function<void(QWindow* entered)>) {}

void KeepModalOnWayland(QWidget*) {}

void AwaitFrameDone(QWidget*) {}

QString OwnPluginFolder(const std::string&) { return {}; }

void UseOwnWaylandClient(const std::string&) {}

void UseOwnTitleBars(const std::string&) {}

void FindAccessKeysByPlace() {}

}  // namespace toolkit
