#pragma once

// FolderFaces: the faces the shipped folder carries for the scripts of the
// translations (fonts/scripts.txt), each loaded only once a page needs it:
// for the language the wizard speaks, or for a text it shows (the data
// files' title, text and log) that Liberation Sans does not write. A stick
// is read for the faces in use, not all eleven.

#include <QString>

#include <string>

namespace toolkit {

// Where the faces are (the folder's fonts/); none is loaded before a page
// asks. Called by UseShippedFonts.
void FindFolderFaces(const std::string& fontsFolder);

// Whether a file of the fonts folder is one of these faces, or a bold one.
bool IsFolderFace(const QString& fileName);
bool IsBoldFace(const QString& fileName);

// The folder's bold faces (Liberation Sans Bold), which only our title bar's
// caption is drawn in, on GNOME.
void UseBoldFaces();

// The faces that write a catalogue's language ("ar", "zh_Hans").
void UseFacesOfLanguage(const QString& catalogue);

// The faces that write what of text Liberation Sans does not, as the folder's
// faces map it; loaded before the text is laid out.
void UseFacesFor(const QString& text);

}  // namespace toolkit
