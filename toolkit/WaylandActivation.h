#pragma once

// WaylandActivation: a window brought in front on Wayland, on behalf of the
// program's window that is active, through the compositor's
// xdg_activation_v1. Qt 6.4 asks for that only with the serial of an input
// event it has had, so not before the user's first key or click; KWin
// grants it to the active window without one.

class QWindow;

namespace toolkit {

// False where the screen is not Wayland's or the compositor offers no
// activation: the caller asks Qt.
bool ActivateOnWayland(QWindow* target, QWindow* active);

}  // namespace toolkit
