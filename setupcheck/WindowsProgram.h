#pragma once

// The folder's Windows program (Setup.exe): the one .exe at its top, and
// whether it is the wizard's Windows build as 64-bit PCs run it (x86-64, a
// program of the desktop rather than of a console).

#include "setupcheck/Findings.h"

#include <string>
#include <vector>

namespace setupcheck {

struct WindowsPrograms {
    std::vector<std::string> names;  // setupfiles::WindowsProgramsIn's
    int peMachine = 0;  // the processor of the one program (its PE machine); 0 when not one
};

// folder: as the user named it ("" for the current directory).
WindowsPrograms CheckWindowsPrograms(const std::string& folder, std::vector<Finding>& findings);

}  // namespace setupcheck
