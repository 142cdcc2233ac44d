#pragma once

// DisplayStart: what is settled before Qt starts, for the system the program
// runs on. On Linux the display Qt starts on (DisplayChoice), Qt's Wayland
// client (OwnWaylandClient) and the keyboard's input; on Windows there is
// one display, the system's, and nothing to settle.

#include <string>

namespace toolkit {

// False where no display can work, with the one line to say in failure.
bool PrepareDisplay(const std::string& programDirectory, std::string& failure);

}  // namespace toolkit
