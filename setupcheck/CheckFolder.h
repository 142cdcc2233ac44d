#pragma once

// The checks of a wizard's folder: its three data files read exactly as the
// wizard reads them (the same reader, the same walk), with each mistake that
// would go unseen said with its file and line.

#include "setupcheck/Findings.h"
#include "setupcheck/GlyphFindings.h"

#include <functional>
#include <string>
#include <vector>

namespace setupcheck {

// The translations the wizard carries, which settings.dat's Language chooses from.
struct Translations {
    std::vector<std::string> languages;  // by their tags ("de", "fr", ...)
    // Those nearest to a language that has none, best first.
    std::function<std::vector<std::string>(const std::string& language)> nearest;
};

struct FolderReport {
    std::vector<Finding> findings;
    std::string title;  // the pages' caption, as shown
    std::string language;  // the translation the wizard speaks; "" for English, "auto" for the user's
    int elfMachine = 0;  // the processor the folder's one program is for (its e_machine); 0 when not one
    int peMachine = 0;  // the same of its one Windows program (its PE machine)
    size_t entries = 0;  // of the install script the station walk logs
    size_t stationLogLines = 0;
};

// folder: as the user named it ("" for the current directory). drawn: the
// characters the wizard's fonts draw, where it carries its own.
FolderReport CheckFolder(const std::string& folder, const Translations& translations,
                         const DrawnCharacters& drawn = {});

}  // namespace setupcheck
