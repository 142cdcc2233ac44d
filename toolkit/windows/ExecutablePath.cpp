#include "toolkit/ExecutablePath.h"

#include "setupfiles/windows/WidePath.h"

#include <vector>
#include <windows.h>

namespace toolkit {

std::string ExecutablePath()
{
    // The module's own path, however long: a buffer of MAX_PATH would cut a
    // deep folder's path, and the data files would be looked for elsewhere.
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0) return {};
        if (n < buffer.size()) {
            std::wstring_view path(buffer.data(), n);
            // The long form the system may give is the same file by its usual name.
            if (path.starts_with(LR"(\\?\UNC\)")) return "\\\\" + setupfiles::Utf8FromWide(path.substr(8));
            if (path.starts_with(LR"(\\?\)")) path.remove_prefix(4);
            return setupfiles::Utf8FromWide(path);
        }
        buffer.resize(buffer.size() * 2);
    }
}

void NameProcessAfter(const std::string&) {}  // Windows names a process after its file

std::string DirectoryOf(const std::string& path)
{
    // A drive's own folder ("D:Setup.exe") ends at the colon.
    const auto end = path.find_last_of("\\/:");
    return end == std::string::npos ? std::string() : path.substr(0, end + 1);
}

}  // namespace toolkit
