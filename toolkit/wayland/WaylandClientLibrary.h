#pragma once

// WaylandClientLibrary: libwayland-client, loaded when asked for, and the
// few of its calls and types the toolkit speaks the protocol with (as
// wayland-client-core.h and wayland-util.h declare them). A machine without
// Wayland needs no such library; the protocol's own wrappers are inline
// functions over these calls.

#include <cstdint>
#include <dlfcn.h>

namespace toolkit::wayland {

struct wl_proxy;
struct wl_event_queue;

// A request or event of an interface, and the interface: libwayland reads
// these to marshal a request and to take an event apart.
struct Interface;
struct Message {
    const char* name;
    const char* signature;
    const Interface* const* types;
};
struct Interface {
    const char* name;
    int version;
    int methodCount;
    const Message* methods;
    int eventCount;
    const Message* events;
};

struct RegistryListener {
    void (*global)(void* data, wl_proxy* registry, uint32_t name, const char* interface, uint32_t version);
    void (*globalRemove)(void* data, wl_proxy* registry, uint32_t name);
};
inline constexpr uint32_t kGetRegistry = 1;  // wl_display.get_registry
inline constexpr uint32_t kBind = 0;  // wl_registry.bind

class ClientLibrary {
public:
    ClientLibrary() : handle_(dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL)) {}
    ~ClientLibrary()
    {
        if (handle_) dlclose(handle_);
    }
    ClientLibrary(const ClientLibrary&) = delete;
    ClientLibrary& operator=(const ClientLibrary&) = delete;

    template <class Function> Function* Get(const char* name) const
    {
        return handle_ ? reinterpret_cast<Function*>(dlsym(handle_, name)) : nullptr;
    }

private:
    void* handle_;
};

}  // namespace toolkit::wayland
