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
