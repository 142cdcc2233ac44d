#pragma once

// Pictures of what the user will see, drawn offscreen by the wizard's own
// page classes with a folder's own files.

#include <QString>
#include <QStringList>

#include <string>

namespace setupcheck {

// Writes 1-information.png, 2-installation-type.png, 3-progress.png (the
// station log in full) and 4-completed.png into outputDir, each with the
// caption bar the window manager would draw, and the caption as the
// picture's "Title" text. folder: absolute, ending in "/"; outputDir: a
// relative path is the current directory's. The completion
// message is captioned with the title of the folder's program
// (setupfiles/ProgramFile); where the folder holds none or more than one, it
// is captioned as the program's shipped name would have it, and notice is
// the one line that says so. emptyBoxes, where given, gets a line for each
// text a picture shows with empty boxes (glyphs no font has), as
// "3-progress.png: the text box draws 2 empty boxes". Needs a QApplication.
// Returns the files written; on failure, empty, with error set.
QStringList WritePreview(const std::string& folder, const QString& outputDir, QString& error, std::string& notice,
                         QStringList* emptyBoxes = nullptr);

}  // namespace setupcheck
