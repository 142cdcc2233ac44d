#pragma once

// settings.dat or install.dat read exactly as the wizard reads it, with what
// the parser made of each line that the wizard would not read as its author
// meant, and which encoding the text is read in, as findings.

#include "setupcheck/Findings.h"
#include "setupfiles/ProfileParser.h"

#include <optional>
#include <string>

namespace setupcheck {

// Larger than any script or settings file a person writes: not read, so that
// a check of a broken medium or a stray disc image stays quick.
inline constexpr long long kLargestProfileChecked = 256LL * 1024 * 1024;

// Reads the file at findings.File() and says what it finds there. Where
// there is nothing to read (no file, not a regular file, one over
// kLargestProfileChecked, a failed read), it says so, with what that means
// to the wizard (unread), and gives nothing.
std::optional<setupfiles::ParsedProfile> CheckProfile(FileFindings& findings, const std::string& unread);

}  // namespace setupcheck
