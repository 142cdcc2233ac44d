#pragma once

// Windows centred on the screen as a person sees them: the frame the window
// manager draws is counted, though it is known only once the window is on
// screen (toolkit/CentredPlacement.h says how and when). On Wayland the
// compositor places every window, and nothing here moves one: it is told
// which windows are modal dialogs (toolkit/wayland/WaylandDialogs.h).

class QWidget;

namespace toolkit {

// Centres the window each time it is shown, frame counted, until it has
// settled there; after that it stays where the user moves it.
void KeepCentredOnScreen(QWidget* window);

}  // namespace toolkit
