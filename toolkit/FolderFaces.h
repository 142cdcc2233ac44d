#pragma once

// FolderFaces: the faces the shipped folder carries for the scripts of the
// translations (fonts/scripts.txt), each loaded only once a page needs it:
// for the language the wizard speaks, or for a text it shows (the data
// files' title, text and log) that Liberation Sans does not write. A stick
// is read for the faces in use, not all eleven.

#include <QString>
#include <QStringList>

namespace toolkit {

// Of the files of the folder's fonts/ (names), those to load now: all but
// these faces and the bold ones, which are kept to be loaded as needed.
// Called by UseShippedFonts, which lists the folder.
QStringList KeepFolderFaces(const QString& fontsFolder, const QStringList& names);

// The folder's bold faces (Liberation Sans Bold), which only our title bar's
// caption is drawn in, on GNOME.
void UseBoldFaces();

// The faces that write a catalogue's language ("ar", "zh_Hans").
void UseFacesOfLanguage(const QString& catalogue);

// The faces that write what of text Liberation Sans does not, as the folder's
// faces map it; loaded before the text is laid out.
void UseFacesFor(const QString& text);

}  // namespace toolkit
