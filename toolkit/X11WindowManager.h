#pragma once

// What the X11 window manager says of itself and of our windows, through the
// X connection Qt opened. Off X11 there is no such manager, and every answer
// is no.

#include <qwindowdefs.h>

namespace toolkit {

struct X11WindowManager {
    bool runs = false;  // _NET_SUPPORTING_WM_CHECK on the root window
    bool declaresFrames = false;  // _NET_FRAME_EXTENTS in _NET_SUPPORTED

    // Read from the server once, at the first call: a desktop keeps its
    // window manager for as long as a wizard runs.
    static const X11WindowManager& Get();
};

// Whether an xcb event (as a native event filter gets it) says that the
// manager has declared, or changed, the frame of that window.
bool IsFrameDeclaration(const void* xcbEvent, WId window);

}  // namespace toolkit
