#pragma once

#include <cstddef>
#include <string>

class QPlainTextEdit;

namespace toolkit {

// The most text a text box takes, in bytes; a larger text is refused whole.
inline constexpr size_t kTextBoxCapacity = 16 * 1024 * 1024;

// Replaces the text box's lines with the file's text: read whole, byte for
// byte, every CR LF, lone CR and lone LF one line break, up to the first NUL.
// Other processes may read the file meanwhile but not write it.
// Throws FileOpenError or TextCapacityError.
void LoadTextFile(QPlainTextEdit* textBox, const std::string& fileName);

}  // namespace toolkit
