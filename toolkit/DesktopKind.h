#pragma once

// The kind of desktop the program shows itself on, as far as placing windows
// and giving the keyboard focus go.

namespace toolkit {

enum class DesktopKind {
    X11WithManager,  // a window manager places, frames and focuses windows
    X11WithoutManager,  // a kiosk's bare X session: nobody does
    Wayland,  // the compositor places windows; clients cannot
    WaylandWithoutSeat,  // a headless compositor: it activates no window
    // sway: a window opened over a full-screen one never takes the keyboard
    // (and asking for it only marks the window urgent).
    WaylandNoFocusOverFullScreen,
    // labwc: a page shown as another of ours closes stays without the
    // keyboard, which stays with the background, until the page asks for it
    // (xdg-activation, with a token of the window that has it).
    WaylandFocusOnRequest,
    Windows,  // the system places, frames and focuses windows
    Other,  // offscreen and the like
};

// Told once Qt's application object exists, and the same for the process's life.
DesktopKind CurrentDesktop();

// Whether the compositor places every window (any Wayland kind).
bool OnWayland(DesktopKind kind);

}  // namespace toolkit
