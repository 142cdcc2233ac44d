#include "setupfiles/SettingsFile.h"

namespace setupfiles {
namespace {

// No value holds a line break: this default tells a missing key from any value.
constexpr std::string_view kMissing = "\n";

}  // namespace

WizardSettings ReadSettings(const ProfileFile& file)
{
    WizardSettings settings;
    file.ReadConsistently([&](const ProfileFile::View& view) {
        std::string title = view.ReadProfileString(kTitleSection, kTitleKey, kMissing);
        settings.title = title == kMissing ? std::nullopt : std::optional(std::move(title));
        settings.language = view.ReadProfileString(kTitleSection, kLanguageKey, "");
    });
    return settings;
}

}  // namespace setupfiles
