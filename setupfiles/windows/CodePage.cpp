#include "setupfiles/CodePage.h"

#include <charconv>
#include <windows.h>

namespace setupfiles {
namespace {

// "CP1251" as Windows numbers it; 0 for a name of another form.
UINT CodePageNumber(std::string_view name)
{
    if (!name.starts_with("CP")) return 0;
    UINT number = 0;
    const auto [end, error] = std::from_chars(name.data() + 2, name.data() + name.size(), number);
    return error == std::errc() && end == name.data() + name.size() ? number : 0;
}

void AppendWide(std::string& out, const wchar_t* wide, int length)
{
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr, 0, nullptr, nullptr);
    const size_t at = out.size();
    out.resize(at + static_cast<size_t>(n));
    WideCharToMultiByte(CP_UTF8, 0, wide, length, out.data() + at, n, nullptr, nullptr);
}

// One character's bytes (one, or two for a lead byte of a double-byte code
// page) converted strictly; false where they mean nothing there.
bool AppendStrictly(std::string& out, UINT codePage, std::string_view bytes)
{
    wchar_t wide[4];
    const int n
        = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()), wide, 4);
    if (n <= 0) return false;
    AppendWide(out, wide, n);
    return true;
}

}  // namespace

bool AppendInCodePage(std::string& out, std::string_view bytes, const std::string& codePage)
{
    const UINT number = CodePageNumber(codePage);
    CPINFO info{};
    if (number == 0 || !IsValidCodePage(number) || !GetCPInfo(number, &info)) return false;
    if (bytes.empty()) return true;
    // Most text converts whole; only text with a byte that means nothing
    // there is taken a character at a time, to mark just that byte.
    const int length = static_cast<int>(bytes.size());
    const int n = MultiByteToWideChar(number, MB_ERR_INVALID_CHARS, bytes.data(), length, nullptr, 0);
    if (n > 0) {
        std::wstring wide(static_cast<size_t>(n), L'\0');
        MultiByteToWideChar(number, MB_ERR_INVALID_CHARS, bytes.data(), length, wide.data(), n);
        AppendWide(out, wide.data(), n);
        return true;
    }
    for (size_t i = 0; i < bytes.size();) {
        const bool lead = info.MaxCharSize > 1 && IsDBCSLeadByteEx(number, static_cast<BYTE>(bytes[i]));
        const size_t take = lead && i + 1 < bytes.size() ? 2 : 1;
        if (AppendStrictly(out, number, bytes.substr(i, take))) {
            i += take;
        } else {
            out += kReplacementCharacter;
            ++i;
        }
    }
    return true;
}

std::string UserWindowsCodePage() { return "CP" + std::to_string(GetACP()); }

}  // namespace setupfiles
