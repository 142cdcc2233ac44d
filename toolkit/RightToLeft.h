#pragma once

// RightToLeft: a form in a right-to-left language (Arabic, Hebrew, Persian)
// laid out as its mirror image. The forms place their controls by position,
// which Qt leaves where it is; Qt mirrors what it lays out itself (a
// control's insides, the text box's scroll bar, the boxes' layouts).

class QWidget;

namespace toolkit {

// Once, after the form's controls are placed and before it is shown: each
// control moves to the mirrored place within its container, where the form
// is right to left.
void MirrorWhereRightToLeft(QWidget* form);

}  // namespace toolkit
