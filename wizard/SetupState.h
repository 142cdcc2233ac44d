#pragma once

// The state the pages share, read and written by the modules of the
// background window and the pages: the title each page takes as its caption,
// and the installation type the type page chooses for the progress page.

#include <cstdint>
#include <string>

// The values of InstallType.
inline constexpr std::int32_t kNoInstallType = 0;
inline constexpr std::int32_t kStationSoftware = 1;
inline constexpr std::int32_t kAdministrationSoftware = 2;

extern std::int32_t InstallType;
// The pages' caption, read from settings.dat while the background window is
// created, as the screen shows it (UTF-8: the system's encoding here).
extern std::string WindowTitle;

// Back to how a run starts: nothing chosen, no title read.
void ResetSetupState();
