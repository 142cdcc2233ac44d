#pragma once

// ProgramFile: which file of a folder is the wizard's program, by the rule
// packaging/autorun.sh starts it by.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace setupfiles {

// The name the program ships under.
inline constexpr std::string_view kShippedProgramName = "Setup";
// Shipped beside the program, and never taken for it.
inline constexpr std::string_view kCheckerFileName = "setupcheck";

// The names of the folder's programs, in byte order: its entries, hidden
// ones aside, that are regular files (through a symbolic link too, as
// autorun.sh's "test -f" sees them), readable, beginning with ELF's magic
// bytes, and not named setupcheck. The folder's program is the one when
// there is exactly one; autorun.sh refuses to choose between two.
std::vector<std::string> ProgramsIn(const std::string& folder);

// The processor an ELF file is for, as its header names it (e_machine: 62
// for x86-64, 183 for aarch64, ...); nothing where the file is no ELF file.
std::optional<int> ElfMachine(const std::string& path);

}  // namespace setupfiles
