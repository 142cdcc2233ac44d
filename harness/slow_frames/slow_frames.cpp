// slow_frames: preloaded into the wizard by the end-to-end tests. Qt's
// Wayland event thread handles a window's frame callback by destroying it
// first; here each such destruction waits a while, so that a window hidden
// or deleted at that moment meets the callback half handled, as it does by
// chance on a busy desktop.
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <pthread.h>

struct wl_proxy;

namespace {

using Destroy = void(wl_proxy*);
using ClassOf = const char*(wl_proxy*);

constexpr long kLingerNs = 30'000'000;

bool OnQtEventThread()
{
    char name[16] = "";  // the kernel's limit; Qt's name is cut to "WaylandEventThr"
    pthread_getname_np(pthread_self(), name, sizeof name);
    return std::strncmp(name, "WaylandEventThr", 15) == 0;
}

// libwayland's own calls. Qt's platform plugin loads it among its own
// libraries, out of the program's global scope, which dlsym(RTLD_NEXT)
// searches; it is loaded by the time Qt calls here.
template <class Function> Function* Real(const char* name)
{
    static void* const library = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD);
    return library ? reinterpret_cast<Function*>(dlsym(library, name)) : nullptr;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void wl_proxy_destroy(wl_proxy* proxy)
{
    static auto* const destroy = Real<Destroy>("wl_proxy_destroy");
    static auto* const classOf = Real<ClassOf>("wl_proxy_get_class");
    if (OnQtEventThread() && std::strcmp(classOf(proxy), "wl_callback") == 0) {
        const timespec linger{0, kLingerNs};
        nanosleep(&linger, nullptr);
    }
    destroy(proxy);
}
