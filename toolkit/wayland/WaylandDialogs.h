#pragma once

// WaylandDialogs: a window told to the Wayland compositor as a modal dialog
// of the window it is transient for, in the one way Qt 6.4 cannot say it:
// GNOME's gtk_shell1 (gtk_surface1.set_modal), where the compositor offers
// it. GNOME Shell then attaches the dialog to its parent: centred on it,
// the parent dimmed. Compositors without it (KWin, sway, cage, weston)
// place transient windows themselves, and are told nothing more than a
// fixed-size window's size as it is drawn.

class QWidget;

namespace toolkit {

// Tells the compositor each time the window is shown (Qt makes a new
// surface for each showing), before its first frame, so that the
// compositor places it as a dialog from the start.
void KeepModalOnWayland(QWidget* window);

}  // namespace toolkit
