#pragma once

// LayoutUnits: pixel layout at 96 pixels per inch, and stand-in font faces
// for the ones the forms name.

#include <QStringList>

class QLocale;
class QWidget;

namespace toolkit {

// The forms are laid out in pixels at 96 pixels per inch. A font the .ui
// gives in points is turned into the pixel size it has at 96 pixels per
// inch, so text keeps its size against the pixel layout whatever the
// screen's logical DPI; Qt's device-pixel scaling serves denser screens.
void ApplyLayoutUnits(QWidget* form);

// Faces the forms name that Linux does not ship, mapped to look-alikes,
// then to the faces that write the other scripts the folder carries fonts
// for. Han characters take the language's own forms (Japanese, Korean,
// Simplified or Traditional Chinese) first.
void InstallFontSubstitutions(const QLocale& language);

// The faces cut down to the data files' letters (setupcheck --add-fonts):
// they come right after Liberation Sans, before the translations' faces.
void SetDataFileFaces(const QStringList& families);

}  // namespace toolkit
