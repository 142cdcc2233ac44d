#pragma once

// The checks of a wizard's folder: its three data files read exactly as the
// wizard reads them (the same reader, the same walk), with each mistake that
// would go unseen said with its file and line.

#include "setupcheck/Findings.h"

#include <string>
#include <vector>

namespace setupcheck {

struct FolderReport {
    std::vector<Finding> findings;
    std::string title;  // the pages' caption, as shown
    size_t entries = 0;  // of the install script the station walk logs
    size_t stationLogLines = 0;
};

// folder: as the user named it ("" for the current directory).
FolderReport CheckFolder(const std::string& folder);

}  // namespace setupcheck
