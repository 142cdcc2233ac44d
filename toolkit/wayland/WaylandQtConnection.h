#pragma once

// WaylandQtConnection: Qt's own connection to the compositor, spoken on
// beside Qt for what Qt 6.4 does not say: a global bound there, so that its
// requests can name Qt's surfaces, which exist only on that connection; and
// libwayland's calls that marshal those requests.

#include "toolkit/wayland/WaylandClientLibrary.h"

namespace toolkit::wayland {

class QtConnection {
public:
    // Once Qt's Wayland platform is up; on another platform, an empty one.
    static QtConnection& Get();

    // The compositor's global of that interface bound on Qt's connection,
    // its events (and those of what it makes) dispatched where Qt
    // dispatches; nullptr where the compositor offers none.
    wl_proxy* Bind(const Interface& interface, uint32_t version);
    // One of libwayland's own interfaces ("wl_surface_interface").
    const Interface* CoreInterface(const char* name) const { return library_.Get<const Interface>(name); }

    wl_proxy* (*marshalConstructor)(wl_proxy*, uint32_t, const void*, ...) = nullptr;
    void (*marshal)(wl_proxy*, uint32_t, ...) = nullptr;
    void (*destroy)(wl_proxy*) = nullptr;
    int (*addListener)(wl_proxy*, void (**)(void), void*) = nullptr;

private:
    QtConnection();

    ClientLibrary library_;
    wl_proxy* display_ = nullptr;
};

}  // namespace toolkit::wayland
