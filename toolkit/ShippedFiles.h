#pragma once

// A program shipped as a self-contained folder brings its own Qt, built
// into it with the plugins it uses, and its own fonts: Qt must load no
// plugin from outside, whatever the environment says, and the pages must be
// drawn with the fonts they were laid out with.

#include <string>
#include <string_view>

namespace toolkit {

// Before the Qt application object exists: a program on the folder's Qt
// (static) loads no plugin from a folder, where one of the machine's, built
// for another Qt, would take it down (QT_QPA_PLATFORM_PLUGIN_PATH is
// searched even by a static Qt). Nothing on the machine's Qt.
void UseBuiltInPluginsOnly();

// Once Qt's application object exists: the fonts in the program's fonts
// folder, if any, join the fonts the pages can be drawn with; the faces for
// the translations' scripts as a page needs them (toolkit/FolderFaces).
void UseShippedFonts(const std::string& programDirectory);

// A font setupcheck --add-fonts cut down to the data files' letters, told by
// its name: <Family>-DataFiles.ttf (or .otf).
inline constexpr std::string_view kDataFileFontMark = "-DataFiles";
inline bool IsDataFileFont(std::string_view path)
{
    const std::string_view name = path.substr(path.find_last_of('/') + 1);
    const std::string_view stem = name.substr(0, name.find_last_of('.'));
    return stem.size() > kDataFileFontMark.size()
        && stem.substr(stem.size() - kDataFileFontMark.size()) == kDataFileFontMark;
}

}  // namespace toolkit
