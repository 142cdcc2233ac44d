#pragma once

// WaylandLibraries: Wayland's client and cursor libraries for a Wayland
// platform linked into the program (the folder's programs, on the folder's
// Qt). Such a program does not name them among the libraries it needs, so
// that it starts where a machine has none (a plain X11 desktop) and reads
// none of them on X11; its calls into them are bound lazily, at their first
// use, from the global scope. They are loaded into that scope here, once
// the program is to start on Wayland, from the folder's lib/ where the
// launcher gives it. A program whose Wayland platform is a plugin (the build
// on the machine's Qt) loads them with the plugin, and needs nothing here.

#include <string>

namespace toolkit {

// Whether the linked-in Wayland platform can be started: true where its
// libraries are loaded now (or were before), or where it is not linked in;
// false, with what the loader said, where they cannot be loaded.
bool LoadWaylandLibraries(std::string& failure);

}  // namespace toolkit
