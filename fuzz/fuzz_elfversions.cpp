// The launcher's reader of a library's version definitions, on any file
// where the machine's libstdc++ should be: it ends, reads within what it
// was given, and gives a version of the family asked for or none.

#include "fuzz/FuzzCheck.h"
#include "launcher/ElfVersions.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The reader takes a path: the input as a file in memory.
    const int file = memfd_create("libstdc++.so.6", MFD_CLOEXEC);
    if (file < 0) return 0;
    if (size > 0 && write(file, data, size) != static_cast<ssize_t>(size)) {
        close(file);
        return 0;
    }
    const std::string path = "/proc/self/fd/" + std::to_string(file);
    const launcher::Version version = launcher::HighestDefinedVersion(path.c_str(), "GLIBCXX_3.4");
    const launcher::Version again = launcher::HighestDefinedVersion(path.c_str(), "GLIBCXX_3.4");
    close(file);

    const std::string bytes(reinterpret_cast<const char*>(data), size);
    fuzz::Require(version.major == 0 && version.minor >= 0 && version.minor <= 100000,
                  "a version of the family, or none", bytes);
    fuzz::Require(version.minor == again.minor, "the same file reads the same", bytes);
    // A name the file does not hold is not made up.
    if (version.minor > 0)
        fuzz::Require(bytes.find("GLIBCXX_3.4." + std::to_string(version.minor)) != std::string::npos,
                      "the version found is named in the file", bytes);
    return 0;
}
