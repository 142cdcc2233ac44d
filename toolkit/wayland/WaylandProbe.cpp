#include "toolkit/wayland/WaylandProbe.h"

#include "toolkit/wayland/WaylandClientLibrary.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace toolkit {
namespace {

using wayland::kGetRegistry;
using wayland::RegistryListener;
using wayland::wl_proxy;

WaylandCompositor Ask()
{
    WaylandCompositor compositor;
    const wayland::ClientLibrary library;
    const auto connect = library.Get<wl_proxy*(const char*)>("wl_display_connect");
    const auto disconnect = library.Get<void(wl_proxy*)>("wl_display_disconnect");
    const auto roundtrip = library.Get<int(wl_proxy*)>("wl_display_roundtrip");
    const auto marshal = library.Get<wl_proxy*(wl_proxy*, uint32_t, const void*, ...)>("wl_proxy_marshal_constructor");
    const auto addListener = library.Get<int(wl_proxy*, void (**)(void), void*)>("wl_proxy_add_listener");
    const auto destroy = library.Get<void(wl_proxy*)>("wl_proxy_destroy");
    const void* registryInterface = library.Get<const void>("wl_registry_interface");
    if (!connect || !disconnect || !roundtrip || !marshal || !addListener || !destroy || !registryInterface) {
        compositor.refusal = "the Wayland client library (libwayland-client.so.0) is missing";
        return compositor;
    }

    // libwayland would say this itself, on a line of its own.
    const char* name = std::getenv("WAYLAND_DISPLAY");
    if ((!name || name[0] != '/') && !std::getenv("XDG_RUNTIME_DIR")) {
        compositor.refusal = "XDG_RUNTIME_DIR is not set";
        return compositor;
    }
    wl_proxy* display = connect(nullptr);
    if (!display) {
        compositor.refusal = errno == ENOENT ? std::string("no such socket")
            : errno == ECONNREFUSED          ? std::string("nobody takes connections on its socket")
                                             : std::string(std::strerror(errno));
        return compositor;
    }
    static const RegistryListener listener = {[](void* data, wl_proxy*, uint32_t, const char* interface, uint32_t) {
                                                  auto* offers = static_cast<WaylandCompositor*>(data);
                                                  if (std::strcmp(interface, "wl_seat") == 0) offers->hasSeat = true;
                                                  if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
                                                      offers->drawsTitleBars = true;
                                                  if (std::strcmp(interface, "gtk_shell1") == 0)
                                                      offers->offersGtkShell = true;
                                                  if (std::strcmp(interface, "xdg_activation_v1") == 0)
                                                      offers->offersActivation = true;
                                                  if (std::strcmp(interface, "zwp_text_input_manager_v1") == 0)
                                                      offers->offersTextInputV1 = true;
                                                  if (std::strcmp(interface, "zwp_text_input_manager_v2") == 0
                                                      || std::strcmp(interface, "zwp_text_input_manager_v3") == 0)
                                                      offers->offersLaterTextInput = true;
                                              },
                                              [](void*, wl_proxy*, uint32_t) {}};
    if (wl_proxy* registry = marshal(display, kGetRegistry, registryInterface, nullptr)) {
        addListener(registry, reinterpret_cast<void (**)(void)>(const_cast<RegistryListener*>(&listener)), &compositor);
        if (roundtrip(display) < 0) compositor.refusal = "the compositor broke the connection";
        destroy(registry);
    }
    disconnect(display);
    return compositor;
}

}  // namespace

const WaylandCompositor& WaylandCompositor::Get()
{
    static const WaylandCompositor compositor = Ask();
    return compositor;
}

}  // namespace toolkit
