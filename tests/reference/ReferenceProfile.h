#pragma once

// A reading of the profile-file rules written for clarity only: every lookup
// rescans the whole file, line by line, as the Windows profile service does.
// The fuzzers hold the real reader to it; it is never used by the wizard.
// It shares no code with the real reader, not even its trimming, so that a
// fault cannot hide in both.

#include <optional>
#include <string>
#include <string_view>

namespace reference {

// The answer of a lookup on a file holding bytes (none: no file).
std::string ReadProfileString(const std::optional<std::string>& bytes, std::string_view section, std::string_view key,
                              std::string_view defaultValue);

}  // namespace reference
