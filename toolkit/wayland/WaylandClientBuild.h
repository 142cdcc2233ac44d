#pragma once

// WaylandClientBuild: which build of Qt's Wayland client library the
// Wayland platform loaded. Ours, built from Qt's source with our patches
// (qtwayland/: linked into the shipped programs, or beside a build on the
// machine's Qt), tells itself by a symbol of its own; another (the
// machine's) by the version in its file's name, as distributions install it
// ("libQt6WaylandClient.so.6.4.2").

#include <string>

namespace toolkit {

struct WaylandClientBuild {
    bool loaded = false;
    // Ours: a window's frame callback is handled and destroyed under one
    // lock, so no window need wait for its last frame before it goes.
    bool ownBuild = false;
    // Qt's version of the library ("6.4.2") where its file's name tells it;
    // empty otherwise.
    std::string version;
};

// Whether our build of the client is linked into the program (the folder's
// Qt, static), whatever the platform; known before Qt starts.
bool WaylandClientLinkedIn();

// Once Qt's application object exists: the Wayland platform has loaded it
// by then, if it is the platform in use. One linked into the program is
// there whatever the platform.
WaylandClientBuild LoadedWaylandClient();

// The three-part version that ends a shared library's file name
// ("libQt6WaylandClient.so.6.4.2" gives "6.4.2"); empty where it ends in
// less ("libQt6WaylandClient.so.6").
std::string VersionInLibraryName(const std::string& path);

}  // namespace toolkit
