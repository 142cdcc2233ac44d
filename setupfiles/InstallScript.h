#pragma once

#include "setupfiles/ProfileFile.h"

#include <functional>
#include <string>

namespace setupfiles {

// Walks the install script: for each "POST" entry install1, install2, ...
// yields the entry, then the "COMMON" value that its name (the text before
// the first comma) points to. Stops at the first entry that is missing or
// is exactly "none".
void WalkInstallScript(const ProfileFile& script, const std::function<void(const std::string&)>& yield);

}  // namespace setupfiles
