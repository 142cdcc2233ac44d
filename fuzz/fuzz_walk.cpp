// The install script walk on arbitrary install.dat bytes: it ends, yields two
// lines per entry, and every line is what a lookup (the reference's) returns.

#include "fuzz/FuzzCheck.h"
#include "setupfiles/InstallScript.h"
#include "tests/reference/ReferenceProfile.h"

#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    static const std::string path = "/dev/shm/fuzz_walk." + std::to_string(::getpid()) + ".dat";
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));

    std::vector<std::string> lines;
    setupfiles::WalkInstallScript(setupfiles::ProfileFile(path),
                                  [&](const std::string& line) { lines.push_back(line); });
    fuzz::Require(lines.size() % 2 == 0, "two lines per entry", bytes);

    // The reference rescans the file for each lookup: it checks the first
    // entries and the end; the real lookups check every entry.
    const setupfiles::ProfileFile script(path);
    const auto lookUp = [&](const char* section, const std::string& key, size_t entry) {
        const std::string real = script.ReadProfileString(section, key, "none");
        if (entry < 8) {
            const std::string expected = reference::ReadProfileString(bytes, section, key, "none");
            fuzz::Require(real == expected, "a lookup answers as the reference does", key);
        }
        return real;
    };
    const size_t entries = lines.size() / 2;
    for (size_t entry = 0; entry < entries; ++entry) {
        const std::string& value = lines[2 * entry];
        fuzz::Require(value == lookUp("POST", "install" + std::to_string(entry + 1), entry), "the entry is its lookup",
                      value);
        fuzz::Require(value != "none", "\"none\" ends the walk", bytes);
        const size_t comma = value.find(',');
        const std::string name = comma == std::string::npos ? std::string() : value.substr(0, comma);
        fuzz::Require(lines[2 * entry + 1] == lookUp("COMMON", name, entry), "the second line is the COMMON lookup",
                      name);
    }
    fuzz::Require(lookUp("POST", "install" + std::to_string(entries + 1), 0) == "none",
                  "the walk stops only at a missing entry or \"none\"", bytes);
    return 0;
}
