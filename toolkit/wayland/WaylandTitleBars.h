#pragma once

// WaylandTitleBars: the program's own title bar (decoration/) round the
// windows for which Qt draws one on Wayland (GNOME Shell, weston): the
// caption and one close box, since no window of the program can be
// minimized or maximized; Qt's own would show both buttons, doing nothing.
// The plugin is built against the private headers of one version of Qt's
// Wayland client, so it is taken only where the library in use is our own
// build or of that very version; elsewhere Qt draws its own.

#include <string>

namespace toolkit {

// Once Qt's application object exists, before any window: where the
// plugin is built into the program (the shipped programs), or lies beside
// it as installed (../lib/setup/plugins).
void UseOwnTitleBars(const std::string& programDirectory);

}  // namespace toolkit
