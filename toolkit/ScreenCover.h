#pragma once

// A frameless window that covers the whole screen, made the way each kind of
// desktop honours: full screen where a window manager or compositor acts on
// the request; the screen's geometry taken by the window itself on an X
// server that no window manager runs (a kiosk); maximized where the
// compositor has no seat, since it keeps a full-screen window above every
// window that it never activates.

class QWidget;

namespace toolkit {

// Before the window is shown.
void CoverTheScreen(QWidget* window);

}  // namespace toolkit
