#pragma once

// Windows centred on the screen as a person sees them: the frame the window
// manager draws is counted, and that frame is known only once the window is
// on screen.

class QWidget;

namespace toolkit {

// Places the window so that its frame (as far as it is known) stands in the
// middle of the primary screen's available area.
void CentreOnScreen(QWidget* window);

// Centres the window now, and again each time it is shown, once its frame
// and final size are known (its first paint, its activation). Once it has
// settled there, it stays where the user moves it.
void KeepCentredOnScreen(QWidget* window);

}  // namespace toolkit
