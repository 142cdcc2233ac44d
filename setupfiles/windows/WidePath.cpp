/*
 * Converts between UTF-8 and UTF-16 and shapes paths for the wide file functions. Each conversion
 * calls the system twice, first to measure, then to fill a string of that size.
 */
#include "setupfiles/windows/WidePath.h"

#include <algorithm>
#include <windows.h>

namespace setupfiles {

std::wstring WideFromUtf8(std::string_view utf8)
{
    // The system call fails on a length of 0, so empty text returns early.
    if (utf8.empty()) return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
    return wide;
}

std::string Utf8FromWide(std::wstring_view wide)
{
    if (wide.empty()) return {};
    const int n
        = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), n, nullptr, nullptr);
    return utf8;
}

std::wstring WidePath(std::string_view utf8)
{
    std::wstring path = WideFromUtf8(utf8);
    // Done before the tests below, which look for backslashes only.
    std::replace(path.begin(), path.end(), L'/', L'\\');
    // MAX_PATH is 260, so up to 247 units pass unchanged; a path already prefixed is not prefixed
    // again.
    if (path.size() < MAX_PATH - 12 || path.starts_with(LR"(\\?\)")) return path;
    if (path.size() > 2 && path[1] == L':' && path[2] == L'\\') return LR"(\\?\)" + path;
    // The two leading backslashes give way to the prefix: \\server\share\a becomes
    // \\?\UNC\server\share\a.
    if (path.starts_with(LR"(\\)")) return LR"(\\?\UNC\)" + path.substr(2);
    return path;  // relative: the system resolves it against the current folder, within its limit
}

}  // namespace setupfiles
