#include "toolkit/wayland/WaylandClientBuild.h"

#include <QtGlobal>

#include <cstdlib>
#include <dlfcn.h>
#include <link.h>
#include <regex>

namespace toolkit {

std::string VersionInLibraryName(const std::string& path)
{
    static const std::regex versioned(R"(\.so\.(\d+\.\d+\.\d+)$)");
    std::smatch match;
    return std::regex_search(path, match, versioned) ? match[1].str() : std::string();
}

// Defined where our build of the client is linked into the program (the
// folder's Qt, static); a weak reference stays null elsewhere.
extern "C" __attribute__((weak)) const int setup_qtwayland_frame_callbacks_owned;

bool WaylandClientLinkedIn() { return &setup_qtwayland_frame_callbacks_owned != nullptr; }

WaylandClientBuild LoadedWaylandClient()
{
    WaylandClientBuild build;
    if (WaylandClientLinkedIn()) return {true, true, QT_VERSION_STR};
    // By its soname, which glibc matches whatever path loaded it.
    void* library = ::dlopen("libQt6WaylandClient.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!library) return build;
    build.loaded = true;
    build.ownBuild = ::dlsym(library, "setup_qtwayland_frame_callbacks_owned") != nullptr;
    link_map* map = nullptr;
    if (::dlinfo(library, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name) {
        // The soname is a link to the file that carries the full version.
        if (char* real = ::realpath(map->l_name, nullptr)) {
            build.version = VersionInLibraryName(real);
            std::free(real);
        }
    }
    ::dlclose(library);
    return build;
}

}  // namespace toolkit
