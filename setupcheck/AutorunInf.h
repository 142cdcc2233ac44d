#pragma once

// autorun.inf, through which Windows offers to start the wizard from a disc
// (AutoPlay; Windows 7 and later ignore its open= on a stick), read by the
// Windows profile rules: its [AutoRun] section, the program open= names
// and label=, the name Explorer gives the disc.

#include "setupcheck/Findings.h"

#include <string>
#include <vector>

namespace setupcheck {

// folder: as the user named it ("" for the current directory);
// windowsPrograms: its Windows programs (setupfiles::WindowsProgramsIn);
// title: the pages' caption as the wizard shows it, which label= is held to.
void CheckAutorunInf(const std::string& folder, const std::vector<std::string>& windowsPrograms,
                     const std::string& title, std::vector<Finding>& findings);

}  // namespace setupcheck
