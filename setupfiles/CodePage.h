#pragma once

// CodePage: text in a Windows code page read by the system's own converter
// (iconv's tables on Linux, Windows' own on Windows), and the code page the
// user's text is written in.

#include <string>
#include <string_view>

namespace setupfiles {

inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

// Appends bytes read in codePage ("CP1251") as UTF-8, a byte that means
// nothing there as U+FFFD; false, appending nothing, where the system has no
// converter for codePage.
bool AppendInCodePage(std::string& out, std::string_view bytes, const std::string& codePage);

// The user's Windows code page, as "CP<number>": on Linux the one of the
// locale (LC_ALL, else LC_CTYPE, else LANG), on Windows the system's ANSI
// code page.
std::string UserWindowsCodePage();

}  // namespace setupfiles
