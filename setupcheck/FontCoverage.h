#pragma once

// FontCoverage: the characters a set of font files draws, as their
// character maps say, read with FreeType: what setupcheck holds the data
// files' text to, the fonts the wizard carries.

#include <memory>
#include <string>
#include <vector>

namespace setupcheck {

class FontCoverage {
public:
    // A file that is not a font, or cannot be read, draws nothing.
    explicit FontCoverage(const std::vector<std::string>& fontFiles);
    ~FontCoverage();
    FontCoverage(const FontCoverage&) = delete;
    FontCoverage& operator=(const FontCoverage&) = delete;

    bool Draws(char32_t character) const;

private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
};

// The font files (.ttf, .otf) in a folder, by name; none where it has none.
std::vector<std::string> FontFilesIn(const std::string& folder);

}  // namespace setupcheck
