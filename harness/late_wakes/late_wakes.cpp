// late_wakes: preloaded into the wizard by the end-to-end tests. Each time
// one of Qt's Wayland event threads is woken from a wait, it takes a second
// before it goes on, as a thread may on a busy machine. Whatever the GUI
// thread does meanwhile (a read of the display prepared for that thread,
// the program ending) then meets the thread still on its way out of the
// wait.
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <pthread.h>

namespace {

constexpr timespec kLate = {1, 0};

bool OnQtEventThread()
{
    char name[16] = "";  // the kernel's limit; Qt's name is cut to "WaylandEventThr"
    pthread_getname_np(pthread_self(), name, sizeof name);
    return std::strncmp(name, "WaylandEventThr", 15) == 0;
}

}  // namespace

extern "C" int pthread_cond_wait(pthread_cond_t* condition, pthread_mutex_t* mutex)
{
    // The C library's own, by its default version (which differs between
    // processors).
    using Wait = int(pthread_cond_t*, pthread_mutex_t*);
    static auto* const real = reinterpret_cast<Wait*>(dlsym(RTLD_NEXT, "pthread_cond_wait"));
    if (!real) std::abort();
    const int result = real(condition, mutex);
    if (OnQtEventThread()) {
        // Woken, but not back yet: the mutex is free for others meanwhile,
        // as it is while a woken thread waits for a processor.
        pthread_mutex_unlock(mutex);
        nanosleep(&kLate, nullptr);
        pthread_mutex_lock(mutex);
    }
    return result;
}
