#include "toolkit/wayland/WaylandLibraries.h"

#include <dlfcn.h>

namespace toolkit {

// Defined where our build of Qt's Wayland client is linked into the program
// (the folder's Qt, static); a weak reference stays null elsewhere.
extern "C" __attribute__((weak)) const int setup_qtwayland_frame_callbacks_owned;

bool LoadWaylandLibraries(std::string& failure)
{
    if (!&setup_qtwayland_frame_callbacks_owned) return true;
    // Kept for the program's life: the platform's calls are bound to them.
    for (const char* name : {"libwayland-client.so.0", "libwayland-cursor.so.0"}) {
        if (!::dlopen(name, RTLD_NOW | RTLD_GLOBAL)) {
            const char* said = ::dlerror();
            failure = said ? said : name;
            return false;
        }
    }
    return true;
}

}  // namespace toolkit
