/*
 * Loads shared libraries from inherited file descriptors, and later closes those descriptors. Both
 * entry points parse the environment variable afresh and keep nothing between calls. Loading must
 * therefore come before releasing, which removes the variable.
 */
#include "toolkit/PackedLibraries.h"

#include <unistd.h>

#include <cstdlib>
#include <dlfcn.h>
#include <string_view>
#include <vector>

namespace toolkit {

namespace {

constexpr const char* kVariable = "SETUP_PACKED_LIBRARIES";

struct Group {
    // Points into the environment's own text, so the variable must stay unchanged while the groups
    // are in use.
    std::string_view name;
    std::vector<int> files;
};

// "start=5,6;xcb=9,10;wayland=12"
std::vector<Group> Groups(std::string_view text)
{
    std::vector<Group> groups;
    while (!text.empty()) {
        // With no separator left, the end is the text's size. "xcb=9,10;wayland=12" is cut at 8,
        // leaving "wayland=12"; that is cut at 10 and leaves nothing, which ends the loop.
        const size_t end = std::min(text.find(';'), text.size());
        std::string_view part = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        const size_t equals = part.find('=');
        if (equals == std::string_view::npos) continue;
        Group group{part.substr(0, equals), {}};
        for (std::string_view numbers = part.substr(equals + 1); !numbers.empty();) {
            const size_t comma = std::min(numbers.find(','), numbers.size());
            const std::string number(numbers.substr(0, comma));
            numbers.remove_prefix(std::min(comma + 1, numbers.size()));
            char* rest = nullptr;
            const long file = std::strtol(number.c_str(), &rest, 10);
            // Takes whole numbers only: "9x" leaves "x" unread and is dropped. Starting at 3
            // spares the standard streams, and the upper bound also rejects the huge value strtol
            // gives on overflow.
            if (!number.empty() && *rest == '\0' && file > 2 && file < 65536) group.files.push_back(int(file));
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

std::string PathOf(int file) { return "/proc/self/fd/" + std::to_string(file); }

// Only a memory file is acted on: the variable may have come from elsewhere.
bool IsMemoryFile(int file)
{
    char target[256];
    // readlink writes no terminating zero, so the length bounds the view. A descriptor that is not
    // open gives -1 and fails the test below.
    const ssize_t n = ::readlink(PathOf(file).c_str(), target, sizeof target - 1);
    return n > 7 && std::string_view(target, size_t(n)).starts_with("/memfd:");
}

// Qt's platform name, options and all ("xcb:foo", "wayland-egl"), as the
// pack's group of it.
std::string_view GroupOf(std::string_view platform)
{
    if (platform.starts_with("wayland")) return "wayland";
    if (platform.starts_with("xcb")) return "xcb";
    // Any other platform gets an empty name, for which LoadPackedLibraries loads nothing.
    return {};
}

}  // namespace

std::string LoadPackedLibraries(const std::string& platforms)
{
    const char* handed = std::getenv(kVariable);
    if (!handed) return {};
    std::vector<Group> groups = Groups(handed);
    std::string failures;
    for (std::string_view list = platforms; !list.empty();) {
        const size_t end = std::min(list.find(';'), list.size());
        const std::string_view wanted = GroupOf(list.substr(0, end));
        list.remove_prefix(std::min(end + 1, list.size()));
        for (Group& group : groups) {
            // For "wayland;xcb" and the groups in the example above, this loads 12, then 9 and 10.
            // The group "start" is never chosen, as GroupOf does not return that name.
            if (wanted.empty() || group.name != wanted) continue;
            // Each after what it needs (the pack's order); a library found
            // loaded is only counted again.
            for (const int file : group.files) {
                // RTLD_NOW makes an unresolved function fail here, with a reason, instead of at
                // its first call. The handle is not kept, so the library stays loaded.
                if (!IsMemoryFile(file) || dlopen(PathOf(file).c_str(), RTLD_NOW | RTLD_LOCAL)) continue;
                // Read once into a variable, because dlerror clears its message when read.
                const char* why = dlerror();
                failures += failures.empty() ? "" : "; ";
                failures += why ? why : PathOf(file);
                // Later files in the group may need the one that failed, so the group ends here;
                // other platforms are still tried.
                break;
            }
        }
    }
    return failures;
}

void ReleasePackedLibraries()
{
    const char* handed = std::getenv(kVariable);
    if (!handed) return;
    for (const Group& group : Groups(handed)) {
        for (const int file : group.files) {
            // Checked again, so that a number which now stands for some other kind of file is left
            // open.
            if (IsMemoryFile(file)) ::close(file);
        }
    }
    ::unsetenv(kVariable);
}

}  // namespace toolkit
