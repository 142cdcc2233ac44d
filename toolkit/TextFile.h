#pragma once

// Loading a text file into a text box, as the information page does, on
// setupfiles/InformationText's reading of it.

#include "setupfiles/InformationText.h"

#include <cstddef>
#include <string>

class QPlainTextEdit;

namespace toolkit {

// The most text a text box takes; a larger text is refused whole.
inline constexpr size_t kTextBoxCapacity = setupfiles::kTextBoxCapacity;

// Replaces the text box's lines with the file's text as
// setupfiles::ReadInformationText reads it: in the encoding its byte-order
// mark names, else as data-file text; up to the first NUL character; every
// CR LF, lone CR and lone LF one line break.
// While it is read, a read lease keeps other processes from opening it for
// writing where the system grants one (to the file's owner, on file systems
// with leases), and a file that such a lease finds open for writing elsewhere
// is refused. Without a lease, others can still write it meanwhile.
// Throws FileOpenError or TextCapacityError.
void LoadTextFile(QPlainTextEdit* textBox, const std::string& fileName);

}  // namespace toolkit
