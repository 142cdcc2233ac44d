// slow_frames: preloaded into the wizard by the end-to-end tests. Qt's
// Wayland event thread handles a window's frame callback by destroying it
// first; here each such destruction waits a while, so that a window hidden
// or deleted at that moment meets the callback half handled, as it does by
// chance on a busy desktop.
//
// It also tells each window that leaves the screen with its last frame
// unanswered: a frame callback that the GUI thread destroys before its
// answer came, named on the standard error with its age, as
//   slow_frames: a window left with its frame unanswered after 12 ms
// and the calls that made that frame and that let the window go.
// Frame callbacks are told from Qt's other callbacks by being answered on
// the event thread.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <execinfo.h>
#include <pthread.h>

struct wl_proxy;

namespace {

using Destroy = void(wl_proxy*);
using ClassOf = const char*(wl_proxy*);
using Implementation = void (**)(void);
using AddListener = int(wl_proxy*, Implementation, void*);
using GetListener = const void*(wl_proxy*);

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

bool IsCallback(wl_proxy* proxy)
{
    static auto* const classOf = Real<ClassOf>("wl_proxy_get_class");
    return std::strcmp(classOf(proxy), "wl_callback") == 0;
}

// Every callback Qt listens to: its own listener, when it was made, whether
// its answer came. Its listener stands in for Qt's, and passes the answer on.
// A few are alive at a time; plain arrays, since the program may run on a
// C++ runtime of its own.
constexpr int kCalls = 32;
struct Callback {
    wl_proxy* proxy;
    const void* listener;
    timespec made;
    bool answered;
    void* madeBy[kCalls];  // the calls that made it
    int madeByCount;
};
constexpr int kMost = 256;
pthread_mutex_t gMutex = PTHREAD_MUTEX_INITIALIZER;
Callback gCallbacks[kMost];
const void* gFrameListeners[8];  // those answered on the event thread

Callback* Find(wl_proxy* proxy)
{
    for (Callback& callback : gCallbacks)
        if (callback.proxy == proxy) return &callback;
    return nullptr;
}

bool IsFrameListener(const void* listener)
{
    for (const void* frame : gFrameListeners)
        if (frame == listener) return true;
    return false;
}

long MillisecondsSince(const timespec& then)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (now.tv_sec - then.tv_sec) * 1000 + (now.tv_nsec - then.tv_nsec) / 1'000'000;
}

using Done = void(void* data, wl_proxy* callback, uint32_t time);
struct Listener {
    Done* done;
};

void Answered(void* data, wl_proxy* proxy, uint32_t time)
{
    const Listener* own = nullptr;
    pthread_mutex_lock(&gMutex);
    if (Callback* callback = Find(proxy)) {
        callback->answered = true;
        own = static_cast<const Listener*>(callback->listener);
        if (OnQtEventThread() && !IsFrameListener(own))
            for (const void*& frame : gFrameListeners)
                if (!frame) {
                    frame = own;
                    break;
                }
    }
    pthread_mutex_unlock(&gMutex);
    // Unlocked: the handler destroys the callback.
    if (own) own->done(data, proxy, time);
}
const Listener kAnswering = {Answered};

}  // namespace

extern "C" __attribute__((visibility("default"))) int wl_proxy_add_listener(wl_proxy* proxy,
                                                                            Implementation implementation, void* data)
{
    static auto* const add = Real<AddListener>("wl_proxy_add_listener");
    if (!IsCallback(proxy)) return add(proxy, implementation, data);
    pthread_mutex_lock(&gMutex);
    Callback* free = Find(nullptr);
    if (free) {
        *free = {proxy, implementation, {}, false, {}, 0};
        clock_gettime(CLOCK_MONOTONIC, &free->made);
        free->madeByCount = backtrace(free->madeBy, kCalls);
    }
    pthread_mutex_unlock(&gMutex);
    return free ? add(proxy, reinterpret_cast<Implementation>(const_cast<Listener*>(&kAnswering)), data)
                : add(proxy, implementation, data);
}

extern "C" __attribute__((visibility("default"))) const void* wl_proxy_get_listener(wl_proxy* proxy)
{
    static auto* const get = Real<GetListener>("wl_proxy_get_listener");
    pthread_mutex_lock(&gMutex);
    const Callback* callback = Find(proxy);
    const void* listener = callback ? callback->listener : nullptr;
    pthread_mutex_unlock(&gMutex);
    return listener ? listener : get(proxy);
}

extern "C" __attribute__((visibility("default"))) void wl_proxy_destroy(wl_proxy* proxy)
{
    static auto* const destroy = Real<Destroy>("wl_proxy_destroy");
    if (IsCallback(proxy)) {
        const bool eventThread = OnQtEventThread();
        long unansweredMs = -1;
        Callback unanswered{};
        pthread_mutex_lock(&gMutex);
        if (Callback* callback = Find(proxy)) {
            if (!eventThread && !callback->answered && IsFrameListener(callback->listener)) {
                unansweredMs = MillisecondsSince(callback->made);
                unanswered = *callback;
            }
            *callback = {};
        }
        pthread_mutex_unlock(&gMutex);
        if (unansweredMs >= 0) {
            std::fprintf(stderr, "slow_frames: a window left with its frame unanswered after %ld ms\n", unansweredMs);
            // What drew that frame, and where the program let the window go.
            std::fprintf(stderr, "The frame was asked for by:\n");
            backtrace_symbols_fd(unanswered.madeBy, unanswered.madeByCount, 2);
            void* calls[kCalls];
            std::fprintf(stderr, "The window left by:\n");
            backtrace_symbols_fd(calls, backtrace(calls, kCalls), 2);
        }
        if (eventThread) {
            const timespec linger{0, kLingerNs};
            nanosleep(&linger, nullptr);
        }
    }
    destroy(proxy);
}
