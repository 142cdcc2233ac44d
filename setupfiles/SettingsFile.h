#pragma once

// settings.dat, beside the program: the one entry the wizard reads from it,
// the pages' title.

#include <string_view>

namespace setupfiles {

inline constexpr std::string_view kSettingsFileName = "settings.dat";
inline constexpr std::string_view kTitleSection = "Info";
inline constexpr std::string_view kTitleKey = "WindowTitle";
// The title when the file, the section or the key is missing.
inline constexpr std::string_view kDefaultTitle = "Install.";

}  // namespace setupfiles
