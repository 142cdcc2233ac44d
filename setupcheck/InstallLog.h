#pragma once

// The log the progress page shows, for a release review to read or diff.

#include "setupfiles/InstallSequence.h"

#include <string>
#include <vector>

namespace setupcheck {

// The progress page's log for that script and choice, line by line, as
// shown in the wizard's language (its phrases); scriptPath is the absolute
// path the header shows.
std::vector<std::string> InstallLog(const std::string& scriptPath, bool station,
                                    const setupfiles::LogPhrases& phrases = {});

}  // namespace setupcheck
