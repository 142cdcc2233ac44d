#pragma once

// What the Wayland compositor of this session offers, asked once through a
// connection of our own before Qt makes its own. The client library is
// loaded only here and only when asked: a machine without Wayland needs none.

#include <optional>
#include <string>

namespace toolkit {

struct WaylandCompositor {
    // Why no connection could be made (WAYLAND_DISPLAY as libwayland reads
    // it); nothing when one was.
    std::optional<std::string> refusal;
    // A seat: keyboards and pointers, and so windows that can become active.
    // A compositor without one (a headless one) never activates a window.
    bool hasSeat = false;
    // Server-side title bars (xdg-decoration): KWin and sway draw them.
    bool drawsTitleBars = false;
    // GNOME's gtk_shell1, through which a window is told a modal dialog.
    bool offersGtkShell = false;
    // xdg_activation_v1, through which a window is brought in front.
    bool offersActivation = false;
    // The versions of text input it offers: 1 (weston's, KWin's), or a
    // later one (2, 3), which Qt takes where there is one.
    bool offersTextInputV1 = false;
    bool offersLaterTextInput = false;

    static const WaylandCompositor& Get();
};

}  // namespace toolkit
