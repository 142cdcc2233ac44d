#pragma once

// Which of Qt's platforms the program shows itself on, chosen before Qt
// starts: Qt aborts with a core dump when the platform it is given cannot
// work. On a Wayland session (WAYLAND_DISPLAY set, its socket taking
// connections) natively on Wayland, else on X11; a platform named in
// QT_QPA_PLATFORM comes first where it can work, and one that cannot falls
// back to the others. Where none can, one line says what was tried.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace toolkit {

// What the choice reads of the world; tests give their own.
struct DisplaySurroundings {
    std::optional<std::string> qpaPlatform;  // QT_QPA_PLATFORM
    std::optional<std::string> waylandDisplay;  // WAYLAND_DISPLAY
    std::optional<std::string> display;  // DISPLAY
    // Whether a platform plugin of that name ("xcb", "wayland", ...) is there to load.
    std::function<bool(const std::string& platform)> hasPlugin;
    // Whether the display server takes a connection; a reason when not.
    std::function<std::optional<std::string>()> waylandRefusal;
    std::function<std::optional<std::string>()> x11Refusal;
    // What the Wayland compositor offers (asked only where the choice is
    // Wayland).
    struct WaylandOffers {
        bool seat = true;  // keyboards and pointers
        bool titleBars = false;  // it draws windows' title bars itself
        // The versions of text input: 1, and a later one (2 or 3).
        bool textInputV1 = false;
        bool laterTextInput = false;
    };
    std::function<WaylandOffers()> waylandOffers;
};

struct DisplayChoice {
    // For QT_QPA_PLATFORM: the platforms that can work, best first, each as
    // the user wrote it (options kept), separated by ";" as Qt takes a list.
    std::string platforms;
    // Empty when some platform can work; else the one line to print.
    std::string failure;
    // Where Qt's Wayland text input cannot serve, the compose input does
    // (unless the user chose another input method): it reads the seat's
    // keyboard, and crashes where the compositor has no seat; and where it
    // speaks version 1 (the compositor offers no later one: weston), it asks
    // for the on-screen keyboard whenever a text box takes the focus, and
    // weston lays its keyboard over the lower part of the screen, the pages'
    // buttons included, as each page opens with the focus in its log.
    bool composeInput = false;
    // The compositor draws the title bars: Qt need not, and so need not
    // start the machine's GL driver (Qt 6.4 draws them only with its EGL
    // buffer integration loaded).
    bool compositorTitleBars = false;
    // Whether Qt starts on Wayland: the first of platforms.
    bool wayland() const;
};

// The platform an entry of QT_QPA_PLATFORM names as Qt reads it: the name
// before its options, in lower case ("XCB:nomitshm" names "xcb").
std::string PlatformName(const std::string& entry);
// Whether a platform's name is one of Qt's Wayland platforms ("wayland",
// "wayland-egl").
bool IsWaylandPlatform(const std::string& name);

DisplayChoice ChooseDisplay(const DisplaySurroundings& surroundings);

// The surroundings of this process: its environment, Qt's plugin folders,
// and the display servers themselves. Call before Qt's application object
// exists, once the plugin folders are settled.
DisplaySurroundings ProcessSurroundings();

}  // namespace toolkit
