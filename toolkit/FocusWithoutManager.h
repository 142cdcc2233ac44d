#pragma once

// On an X server that no window manager runs (a kiosk's bare session),
// nobody gives a window the input focus, and keys go nowhere; labwc gives it
// to a page that comes as another closes only when the page asks. There,
// each page and box takes the focus as it comes on screen, and a page takes
// it back when a box over it closes. Elsewhere the window manager or the
// compositor does this, and nothing here acts.

class QWidget;

namespace toolkit {

// Before the window is shown.
void TakeFocusWhenShown(QWidget* window);
// As a box over it has closed.
void GiveFocusBack(QWidget* window);

}  // namespace toolkit
