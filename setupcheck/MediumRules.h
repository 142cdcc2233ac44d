#pragma once

// The folder as a stick or a disc will hold it: the autorun.sh through which
// a desktop offers to start the wizard from a medium, and names that a FAT
// stick (the format of most) would refuse or change.

#include "setupcheck/Findings.h"

#include <string>
#include <vector>

namespace setupcheck {

// folder: as the user named it ("" for the current directory).
void CheckMedium(const std::string& folder, std::vector<Finding>& findings);

}  // namespace setupcheck
