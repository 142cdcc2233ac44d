#include "toolkit/wayland/WaylandQtConnection.h"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

#include <cstring>

namespace toolkit::wayland {

QtConnection& QtConnection::Get()
{
    static QtConnection connection;
    return connection;
}

QtConnection::QtConnection()
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    display_ = native ? static_cast<wl_proxy*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
    marshalConstructor = library_.Get<wl_proxy*(wl_proxy*, uint32_t, const void*, ...)>("wl_proxy_marshal_constructor");
    marshal = library_.Get<void(wl_proxy*, uint32_t, ...)>("wl_proxy_marshal");
    destroy = library_.Get<void(wl_proxy*)>("wl_proxy_destroy");
    addListener = library_.Get<int(wl_proxy*, void (**)(void), void*)>("wl_proxy_add_listener");
    if (!marshalConstructor || !marshal || !destroy || !addListener) display_ = nullptr;
}

wl_proxy* QtConnection::Bind(const Interface& interface, uint32_t version)
{
    const auto createQueue = library_.Get<wl_event_queue*(wl_proxy*)>("wl_display_create_queue");
    const auto destroyQueue = library_.Get<void(wl_event_queue*)>("wl_event_queue_destroy");
    const auto createWrapper = library_.Get<void*(void*)>("wl_proxy_create_wrapper");
    const auto destroyWrapper = library_.Get<void(void*)>("wl_proxy_wrapper_destroy");
    const auto setQueue = library_.Get<void(wl_proxy*, wl_event_queue*)>("wl_proxy_set_queue");
    const auto roundtripQueue = library_.Get<int(wl_proxy*, wl_event_queue*)>("wl_display_roundtrip_queue");
    const auto bind = library_.Get<wl_proxy*(wl_proxy*, uint32_t, const void*, uint32_t, ...)>(
        "wl_proxy_marshal_constructor_versioned");
    const auto* registryInterface = CoreInterface("wl_registry_interface");
    if (!display_ || !createQueue || !destroyQueue || !createWrapper || !destroyWrapper || !setQueue || !roundtripQueue
        || !bind || !registryInterface)
        return nullptr;

    // The globals are asked on a queue of our own, so that the answer is
    // ours alone, whatever Qt dispatches meanwhile.
    wl_event_queue* queue = createQueue(display_);
    auto* wrapper = static_cast<wl_proxy*>(createWrapper(display_));
    setQueue(wrapper, queue);
    struct Found {
        const char* interface;
        uint32_t name = 0;
    } found{interface.name};
    static const RegistryListener listener = {[](void* data, wl_proxy*, uint32_t name, const char* offered, uint32_t) {
                                                  auto* wanted = static_cast<Found*>(data);
                                                  if (std::strcmp(offered, wanted->interface) == 0) wanted->name = name;
                                              },
                                              [](void*, wl_proxy*, uint32_t) {}};
    wl_proxy* bound = nullptr;
    if (wl_proxy* registry = marshalConstructor(wrapper, kGetRegistry, registryInterface, nullptr)) {
        addListener(registry, reinterpret_cast<void (**)(void)>(const_cast<RegistryListener*>(&listener)), &found);
        if (roundtripQueue(display_, queue) >= 0 && found.name != 0) {
            bound = bind(registry, kBind, &interface, version, found.name, interface.name, version, nullptr);
            if (bound) setQueue(bound, nullptr);
        }
        destroy(registry);
    }
    destroyWrapper(wrapper);
    destroyQueue(queue);
    return bound;
}

}  // namespace toolkit::wayland
