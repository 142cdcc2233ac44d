#pragma once

// settings.dat, beside the program: the entries the wizard reads from it,
// the pages' title and the language the wizard speaks, read together.

#include "setupfiles/ProfileFile.h"

#include <optional>
#include <string>
#include <string_view>

namespace setupfiles {

inline constexpr std::string_view kSettingsFileName = "settings.dat";
inline constexpr std::string_view kTitleSection = "Info";
inline constexpr std::string_view kTitleKey = "WindowTitle";
inline constexpr std::string_view kLanguageKey = "Language";
// The title when the file, the section or the key is missing.
inline constexpr std::string_view kDefaultTitle = "Install.";

struct WizardSettings {
    // WindowTitle as the file holds it, not yet decoded; nothing where the
    // file, the section or the key is missing (the default title then).
    std::optional<std::string> title;
    // Language as the file holds it; empty where it is missing.
    std::string language;
};

// Both entries from one version of the file.
WizardSettings ReadSettings(const ProfileFile& file);

}  // namespace setupfiles
