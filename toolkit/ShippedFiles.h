#pragma once

// A program shipped as a self-contained folder brings its own Qt plugins and
// fonts: Qt must take them from that folder only, whatever the environment
// says, and the pages must be drawn with the fonts they were laid out with.

#include <string>

namespace toolkit {

// Before the Qt application object exists: when the program's folder holds
// a plugins folder, Qt loads plugins from there and nowhere else, whatever
// the folder's path holds.
void UseShippedPlugins(const std::string& programDirectory);

// Once it exists: the fonts in the program's fonts folder, if any, join the
// fonts the pages can be drawn with.
void UseShippedFonts(const std::string& programDirectory);

}  // namespace toolkit
