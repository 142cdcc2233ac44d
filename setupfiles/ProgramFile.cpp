#include "setupfiles/ProgramFile.h"

#include "setupfiles/RegularFile.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <dirent.h>
#include <optional>

namespace setupfiles {
namespace {

// What an ELF file begins with; autorun.sh compares the same four bytes.
constexpr std::string_view kElfMagic = "\177ELF";

bool IsElf(const std::string& path)
{
    // Regular files only, through links as autorun.sh's "test -f" follows them.
    const std::optional<RegularFile> file = RegularFile::Open(path);
    std::array<char, kElfMagic.size()> magic{};
    return file && ::pread(file->Descriptor(), magic.data(), magic.size(), 0) == ssize_t(magic.size())
        && std::string_view(magic.data(), magic.size()) == kElfMagic;
}

}  // namespace

std::optional<int> ElfMachine(const std::string& path)
{
    // The header's first 20 bytes: the magic, class, data (byte order), ...,
    // then e_machine at 18, at that place in 32- and 64-bit files alike.
    const std::optional<RegularFile> file = RegularFile::Open(path);
    std::array<unsigned char, 20> header{};
    if (!file || ::pread(file->Descriptor(), header.data(), header.size(), 0) != ssize_t(header.size())
        || std::string_view(reinterpret_cast<const char*>(header.data()), kElfMagic.size()) != kElfMagic)
        return std::nullopt;
    const bool bigEndian = header[5] == 2;
    return bigEndian ? header[18] << 8 | header[19] : header[19] << 8 | header[18];
}

std::vector<std::string> ProgramsIn(const std::string& folder)
{
    std::vector<std::string> programs;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return programs;
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name[0] == '.' || name == kCheckerFileName) continue;
        if (IsElf(prefix + name)) programs.push_back(name);
    }
    ::closedir(dir);
    std::sort(programs.begin(), programs.end());
    return programs;
}

}  // namespace setupfiles
