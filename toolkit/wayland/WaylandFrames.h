#pragma once

// WaylandFrames: a window taken off the screen only once the compositor's
// answer to its last frame is in. Qt 6.3 to 6.4.2 take that answer (the
// frame callback) on a thread of their own, and a window hidden or deleted
// while that thread handles it has the callback freed twice, or the deleted
// window touched: the program aborts, or hangs as it ends with its
// background left covering the screen. GNOME Shell answers a dialog's
// parent just as the dialog closes, which is when the pages and the
// background go. Qt 6.4.3 takes the answer under a lock, and so does the
// shipped folder's own build of that library (qtwayland/patches).

class QWidget;

namespace toolkit {

// Waits, a few frames at most and without taking the user's input, until no
// frame of the window is waiting for its answer; at once where Qt's
// Wayland client is not one of those versions or is our own build, or where
// the screen is not Wayland's. For the tests, SETUP_FRAME_WAIT "off" never
// waits (to show the race), "on" waits on any Wayland client (to hold the
// wait to its word where nothing races).
void AwaitFrameDone(QWidget* window);

}  // namespace toolkit
