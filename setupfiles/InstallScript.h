#pragma once

#include "setupfiles/ProfileFile.h"

#include <functional>
#include <string>
#include <string_view>

namespace setupfiles {

// Walks the install script: for each "POST" entry install1, install2, ...
// yields the entry, then the "COMMON" value that its name (the text before
// the first comma) points to. Stops at the first entry that is missing or
// is exactly "none".
// The lines the install sequence logs around the walk.
inline constexpr std::string_view kScriptHeader = "Install script: ";  // followed by the script's path
inline constexpr std::string_view kCopyingFiles = "Copying files...";
inline constexpr std::string_view kUpdatingRegistry = "Updating Registry...";
inline constexpr std::string_view kUpdatingStartMenu = "Updating Start Menu...";

void WalkInstallScript(const ProfileFile& script, const std::function<void(const std::string&)>& yield);
// The same walk on one parsed version of the file.
void WalkInstallScript(const ParsedProfile& script, const std::function<void(const std::string&)>& yield);

}  // namespace setupfiles
