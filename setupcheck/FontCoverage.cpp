/*
 * Opens a list of font files with FreeType and holds their faces open for the object's life, to
 * ask them whether they map a character. A helper lists a folder's font files in sorted order.
 */
#include "setupcheck/FontCoverage.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <dirent.h>

namespace setupcheck {

struct FontCoverage::Faces {
    FT_Library library = nullptr;
    std::vector<FT_Face> faces;
};

FontCoverage::FontCoverage(const std::vector<std::string>& fontFiles) : faces_(std::make_unique<Faces>())
{
    // On failure the library stays null and the list of faces empty, so Draws answers false and
    // the destructor has nothing to free.
    if (FT_Init_FreeType(&faces_->library) != 0) return;
    for (const std::string& file : fontFiles) {
        FT_Face face = nullptr;
        // Face 0: the shipped fonts are single faces.
        if (FT_New_Face(faces_->library, file.c_str(), 0, &face) == 0) faces_->faces.push_back(face);
    }
}

FontCoverage::~FontCoverage()
{
    // Faces go before the library, which would otherwise free them itself and leave these pointers
    // dangling.
    for (FT_Face face : faces_->faces) FT_Done_Face(face);
    if (faces_->library) FT_Done_FreeType(faces_->library);
}

bool FontCoverage::Draws(char32_t character) const
{
    // Glyph 0 is the font's "missing" glyph, so it means the character is not mapped. One font
    // that has it is enough.
    return std::any_of(faces_->faces.begin(), faces_->faces.end(),
                       [&](FT_Face face) { return FT_Get_Char_Index(face, character) != 0; });
}

std::vector<std::string> FontFilesIn(const std::string& folder)
{
    std::vector<std::string> files;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return files;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        const auto endsWith = [&](const char* suffix) {
            const std::string s = suffix;
            return name.size() > s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0;
        };
        if (endsWith(".ttf") || endsWith(".otf")) files.push_back(folder + (folder.back() == '/' ? "" : "/") + name);
    }
    ::closedir(dir);
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace setupcheck
