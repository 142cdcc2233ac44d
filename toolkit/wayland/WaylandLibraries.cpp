#include "toolkit/wayland/WaylandLibraries.h"

#include "toolkit/wayland/WaylandClientBuild.h"

#include <dlfcn.h>

namespace toolkit {

bool LoadWaylandLibraries(std::string& failure)
{
    if (!WaylandClientLinkedIn()) return true;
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
