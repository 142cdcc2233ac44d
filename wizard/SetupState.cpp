/*
 * Defines the state the pages share, with its starting values.
 */
#include "wizard/SetupState.h"

std::int32_t InstallType = kNoInstallType;
std::string WindowTitle;

void ResetSetupState()
{
    InstallType = kNoInstallType;
    WindowTitle.clear();
}
