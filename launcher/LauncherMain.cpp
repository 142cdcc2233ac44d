// Setup and setupcheck as shipped: each starts the program of its kind in
// libexec/ on the C library that suits this machine, through the dynamic
// loader of that C library, under its own name. The launcher itself asks
// nothing of the machine's glibc newer than 2.16.

#include "launcher/Complaint.h"
#include "launcher/Launch.h"
#include "launcher/PackedProgram.h"
#include "launcher/RuntimeChoice.h"

#include <fcntl.h>
#include <sys/auxv.h>
#include <sys/syscall.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gnu/libc-version.h>

#if !defined(LAUNCHER_PROGRAM) || !defined(LAUNCHER_PACKED_AGAINST) || !defined(LAUNCHER_MACHINE_LOADER)
#error "the build names the program in libexec/, the one it is packed against, and the processor's loader"
#endif

namespace {

using launcher::Version;

// The processor's ABI loader: every glibc machine of it has it at this path.
constexpr const char* kMachineLoader = LAUNCHER_MACHINE_LOADER;
constexpr Version kOldestKernel{LAUNCHER_OLDEST_KERNEL};  // what our glibc's loader accepts
// Room for two of the folder's paths.
struct Path {
    char text[3 * PATH_MAX] = "";
};

// a, b and c in one; a path cut short would name another file, so a path
// that does not fit ends the launch with a line that says so.
const char* Join(Path& path, const char* a, const char* b, const char* c = "")
{
    if (std::snprintf(path.text, sizeof path.text, "%s%s%s", a, b, c) >= static_cast<int>(sizeof path.text)) {
        const char* parts[] = {"a path is too long to start the wizard with: ", a, nullptr};
        launcher::Complain(LAUNCHER_PROGRAM, parts);
    }
    return path.text;
}

const char* Name(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

// The launcher's own file, through any links. Started through a loader
// (as from a medium that keeps no execute bits), the running executable is
// the loader, and the launcher is the file it was given.
bool OwnFile(const char* argv0, Path& self)
{
    if (getauxval(AT_BASE) == 0) return argv0 && ::realpath(argv0, self.text);  // as the loader opened it
    if (::realpath("/proc/self/exe", self.text)) return true;
    return argv0 && std::strchr(argv0, '/') && ::realpath(argv0, self.text);  // no /proc: where the shell found it
}

// Our loader from a copy in memory, for a folder whose files keep no
// execute bits: the kernel runs what it maps from a memory file all the same.
void ExecuteFromMemory(const char* loader, char* const* arguments, char* const* environment)
{
    const int source = ::open(loader, O_RDONLY | O_CLOEXEC);
    if (source < 0) return;
    const int copy = static_cast<int>(::syscall(SYS_memfd_create, LAUNCHER_LOADER_NAME, 1U /* MFD_CLOEXEC */));
    if (copy >= 0) {
        char buffer[65536];
        ssize_t n;
        while ((n = ::read(source, buffer, sizeof buffer)) > 0) {
            if (::write(copy, buffer, static_cast<size_t>(n)) != n) {
                n = -1;
                break;
            }
        }
        if (n == 0) ::syscall(SYS_execveat, copy, "", arguments, environment, 0x1000 /* AT_EMPTY_PATH */);
        const int error = errno;
        ::close(copy);
        errno = error;
    }
    const int error = errno;
    ::close(source);
    errno = error;
}

}  // namespace

int Launch(int argc, char** argv, char** /* envp: environ holds it */)
{
    const char* fallbackName = argc > 0 && argv[0] ? Name(argv[0]) : LAUNCHER_PROGRAM;
    Path self;
    if (!OwnFile(argc > 0 ? argv[0] : nullptr, self)) {
        const char* parts[] = {"cannot find its own folder (", std::strerror(errno), ")", nullptr};
        launcher::Complain(fallbackName, parts);
    }
    const char* name = Name(self.text);
    Path folder;
    std::snprintf(folder.text, sizeof folder.text, "%.*s", static_cast<int>(name - 1 - self.text), self.text);

    // The program, as the folder keeps it: compressed where it is read
    // before every first page (PackedProgram.h), else as it is.
    Path program, packed, reference;
    const char* named = program.text;  // as a complaint names it
    static launcher::UnpackedProgram unpacked;
    if (::access(Join(packed, folder.text, "/libexec/" LAUNCHER_PROGRAM ".zst"), R_OK) == 0) {
        const char* against = *LAUNCHER_PACKED_AGAINST
            ? Join(reference, folder.text, "/libexec/" LAUNCHER_PACKED_AGAINST ".zst")
            : nullptr;
        if (const char* why = launcher::UnpackProgram(packed.text, against, LAUNCHER_PROGRAM, unpacked)) {
            const char* parts[] = {"cannot unpack ",
                                   unpacked.failed,
                                   " (",
                                   why,
                                   ")",
                                   unpacked.damaged ? ": unpack the whole archive again" : "",
                                   nullptr};
            launcher::Complain(name, parts);
        }
        // The loader reaches the memory file through /proc.
        char memory[32];
        std::snprintf(memory, sizeof memory, "/proc/self/fd/%d", unpacked.file);
        if (::access(memory, R_OK) != 0) {
            const char* parts[]
                = {"cannot start ", packed.text, " without /proc (", std::strerror(errno), ")", nullptr};
            launcher::Complain(name, parts);
        }
        Join(program, memory, "");
        named = packed.text;
    } else if (::access(Join(program, folder.text, "/libexec/" LAUNCHER_PROGRAM), R_OK) != 0) {
        const char* parts[] = {"the folder ",
                               folder.text,
                               " has no libexec/" LAUNCHER_PROGRAM " (",
                               std::strerror(errno),
                               "): unpack the whole archive again",
                               nullptr};
        launcher::Complain(name, parts);
    }

    const bool ourCLibrary = launcher::ChooseOurCLibrary(launcher::ParseVersion(gnu_get_libc_version()),
                                                         Version{__GLIBC__, __GLIBC_MINOR__});

    // The folder's lib/, for the loader and our glibc, through a descriptor of
    // it that the program inherits: the program in a memory file has no
    // folder of its own ($ORIGIN) to find it from, the loader's library path
    // is a list that it cuts at ':' and ';' and in which it expands $ORIGIN,
    // $LIB and $PLATFORM, GCONV_PATH is cut at ':', and a folder's path may
    // hold any of these (GNOME names a share smb-share:server=...,share=...).
    Path lib;
    const int libraries = ::open(Join(lib, folder.text, "/lib"), O_RDONLY | O_DIRECTORY);  // kept open across exec
    if (libraries < 0) {
        const char* parts[]
            = {"the folder ", folder.text, " has no lib/ (", std::strerror(errno), "): unpack the whole archive again",
               nullptr};
        launcher::Complain(name, parts);
    }
    char opened[32];
    std::snprintf(opened, sizeof opened, "/proc/self/fd/%d", libraries);

    Path loader, libraryPath, conversions;
    if (ourCLibrary) {
        utsname system{};
        if (::uname(&system) == 0 && launcher::ParseVersion(system.release) < kOldestKernel) {
            const char* parts[] = {
                "this machine's kernel (", system.release,
                ") is older than " LAUNCHER_OLDEST_KERNEL_TEXT ", the oldest the wizard's C library runs on", nullptr};
            launcher::Complain(name, parts);
        }
        Join(loader, folder.text, "/lib/runtime/" LAUNCHER_LOADER_NAME);
        Join(libraryPath, opened, "/runtime:", opened);
        // glibc's code-page modules belong to the glibc that loads them.
        ::setenv("GCONV_PATH", Join(conversions, opened, "/runtime/gconv"), 1);
    } else {
        Join(loader, kMachineLoader, "");
        // After the folder's own libraries, the library path the program would have had.
        const char* inherited = std::getenv("LD_LIBRARY_PATH");
        Join(libraryPath, opened, inherited && *inherited ? ":" : "", inherited ? inherited : "");
    }

    // loader --argv0 SELF --library-path PATH PROGRAM ARGUMENTS...
    char** arguments = static_cast<char**>(std::calloc(static_cast<size_t>(argc) + 8, sizeof(char*)));
    if (!arguments) return 1;
    int n = 0;
    arguments[n++] = loader.text;
    arguments[n++] = const_cast<char*>("--argv0");
    arguments[n++] = self.text;
    arguments[n++] = const_cast<char*>("--library-path");
    arguments[n++] = libraryPath.text;
    arguments[n++] = program.text;
    for (int i = 1; i < argc; ++i) arguments[n++] = argv[i];
    // The wizard binds its calls into Wayland's libraries as it makes them,
    // once it has loaded those (on Wayland alone): binding every call at the
    // start would refuse it on a machine without them.
    ::unsetenv("LD_BIND_NOW");
    // environ, not envp: setenv above may have moved it.
    ::execve(loader.text, arguments, environ);
    if (errno == EACCES && ourCLibrary) ExecuteFromMemory(loader.text, arguments, environ);
    const char* parts[] = {"cannot start ", named, " through ", loader.text, ": ", std::strerror(errno), nullptr};
    launcher::Complain(name, parts);
}
