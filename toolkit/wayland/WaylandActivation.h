#pragma once

// WaylandActivation: a window brought in front on Wayland, on behalf of the
// program's window that is active, through the compositor's
// xdg_activation_v1. Qt 6.4 asks for that only with the serial of an input
// event it has had, so not before the user's first key or click; KWin
// grants it to the active window without one.

#include <functional>

class QWindow;

namespace toolkit {

// False where the screen is not Wayland's or the compositor offers no
// activation: the caller asks Qt.
bool ActivateOnWayland(QWindow* target, QWindow* active);

// Calls entered, on the GUI thread once Qt has handled the events that came
// with it, each time the compositor gives the keyboard to one of the
// program's windows, as the compositor says it. Qt tells an activation
// only after a round trip to the compositor, and only where the window
// then active is not the one it told before: a window that loses the keys
// and takes them back within that round trip is not told active again.
// Never where the screen is not Wayland's or Qt has no keyboard there.
// Once a program: a later call keeps the first one's entered.
void FollowKeyboardOnWayland(std::function<void(QWindow* entered)> entered);

}  // namespace toolkit
