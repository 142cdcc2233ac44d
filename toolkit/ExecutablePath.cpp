#include "toolkit/ExecutablePath.h"

#include <sys/auxv.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <dlfcn.h>
#include <vector>

namespace toolkit {

namespace {

// Started through the dynamic loader, the running executable is the loader
// itself, which then has no loader of its own (AT_BASE 0).
bool StartedThroughTheLoader() { return getauxval(AT_BASE) == 0; }

std::string RealPath(const char* path)
{
    char* real = path ? ::realpath(path, nullptr) : nullptr;
    if (!real) return {};
    std::string result = real;
    std::free(real);
    return result;
}

}  // namespace

std::string ExecutablePath()
{
    // Started through the dynamic loader ("ld-linux-x86-64.so.2 ./Setup", as
    // media that keep no execute bits allow, or by the shipped launcher with
    // --argv0), the program is what its first argument names: the file the
    // loader was given, or the launcher; else the file that holds this code.
    if (StartedThroughTheLoader()) {
        if (std::string path = RealPath(program_invocation_name); !path.empty()) return path;
        Dl_info info{};
        if (dladdr(reinterpret_cast<void*>(&ExecutablePath), &info) && info.dli_fname && *info.dli_fname) {
            if (std::string path = RealPath(info.dli_fname); !path.empty()) return path;
        }
    }
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) return {};
        if (static_cast<size_t>(n) < buffer.size()) return std::string(buffer.data(), static_cast<size_t>(n));
        buffer.resize(buffer.size() * 2);  // may have been cut: try again with room to spare
    }
}

void NameProcessAfter(const std::string& programPath)
{
    if (!StartedThroughTheLoader()) return;  // the kernel named it after its file already
    const std::string name = programPath.substr(programPath.rfind('/') + 1).substr(0, 15);
    if (!name.empty()) ::prctl(PR_SET_NAME, name.c_str(), 0, 0, 0);
}

std::string DirectoryOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace toolkit
