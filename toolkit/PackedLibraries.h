#pragma once

// The shipped launcher unpacks the folder's libraries into memory files
// (launcher/Pack.h): the loader has preloaded what every start needs, and
// the program is handed the rest, by platform, in SETUP_PACKED_LIBRARIES.
// Qt's platform plugins find their libraries only among those loaded, so
// the chosen platforms' must be loaded before Qt starts.

#include <string>

namespace toolkit {

// For QT_QPA_PLATFORM's list (Qt falls back along it): loads each listed
// platform's libraries; again, none twice. The libraries that could not be
// loaded, with the loader's reason; Qt then says the platform cannot start,
// as it would without them. Nothing where the launcher handed nothing.
std::string LoadPackedLibraries(const std::string& platforms);

// Closes every memory file handed on (what is loaded stays mapped) and
// forgets the variable, so that no program started from here inherits
// either; later loads find nothing.
void ReleasePackedLibraries();

}  // namespace toolkit
