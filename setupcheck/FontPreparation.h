#pragma once

// FontPreparation: setupcheck --add-fonts. The characters of the data files
// that no font of the folder writes, taken from this machine's fonts (the
// packager's, which write their own language) into the folder's fonts/: each
// font cut down to them, only where its licence lets it go out with the
// wizard (the SIL Open Font License), its licence beside it. A family the
// folder already has (the translations' faces) is rewritten in its place,
// cut down to its own characters and the data files'. The fonts it writes
// are named as toolkit/ShippedFiles tells them (IsDataFileFont).

#include <set>
#include <string>
#include <vector>

namespace setupcheck {

struct FontPreparationReport {
    std::vector<std::string> lines;  // what was written, and what was not and why
    std::set<char32_t> stillUndrawn;
    bool failed = false;  // the folder could not be written
};

// fontsFolder: the folder's fonts/; its earlier prepared fonts are replaced.
FontPreparationReport PrepareFonts(const std::set<char32_t>& undrawn, const std::string& fontsFolder);

}  // namespace setupcheck
