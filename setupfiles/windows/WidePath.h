#pragma once

// WidePath: a path as Windows' wide functions take it, from the UTF-8 the
// readers pass around, with no length limit.

#include <string>
#include <string_view>

namespace setupfiles {

std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);

// The path for CreateFileW and the like: a whole path past MAX_PATH gets the
// "\\?\" form (UNC paths "\\?\UNC\"), which the system takes at any length
// without a manifest or a policy; "/" becomes "\", as that form wants.
std::wstring WidePath(std::string_view utf8);

}  // namespace setupfiles
